// quillmar: the window-interface code builder.
#include <unistd.h>

#include <clocale>
#include <cstdio>

#include "console/curses_terminal.h"
#include "console/system_failure.h"
#include "frontend/quillmar_app.h"

int main() {
  std::setlocale(LC_ALL, "");
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("quillmar: standard input and output must be a terminal\n", stderr);
    return 2;
  }
  console::OutputFile file;
  int status = 0;
  try {
    console::CursesTerminal terminal;
    status = frontend::runQuillmar(terminal, file);
  } catch (const console::SystemFailure& failure) {
    std::fprintf(stderr, "quillmar: %s\n", failure.what());
    return 1;
  }
  return status;
}

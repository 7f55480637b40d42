// noframedemo: the example program of the kind that quillmar writes.
#include <unistd.h>

#include <cstdio>
#include <exception>

#include "console/curses_terminal.h"
#include "console/system_failure.h"
#include "console/terminal_locale.h"
#include "examples/noframedemo/noframe_demo.h"

int main() {
  console::useTerminalLocale();
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("noframedemo: standard input and output must be a terminal\n", stderr);
    return 2;
  }
  try {
    console::CursesTerminal terminal;
    return noframedemo::runNoframeDemo(terminal);
  } catch (const std::exception& failure) {
    // The terminal is restored by now; only the reason is left to tell.
    std::fprintf(stderr, "noframedemo: %s\n", failure.what());
    return 1;
  }
}

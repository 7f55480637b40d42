// quillmar: the window-interface code builder.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>

#include "console/curses_terminal.h"
#include "console/pty_command_runner.h"
#include "console/system_failure.h"
#include "console/terminal_locale.h"
#include "frontend/preview_run.h"
#include "frontend/quillmar_app.h"

namespace {

// quillmar --preview FILE [--dump | --dump=ansi]
int previewMain(int argc, char** argv) {
  std::optional<preview::DumpFormat> dump;
  if (argc == 4 && std::string_view(argv[3]) == "--dump") dump = preview::DumpFormat::Plain;
  if (argc == 4 && std::string_view(argv[3]) == "--dump=ansi") dump = preview::DumpFormat::Ansi;
  if (argc < 3 || argc > 4 || (argc == 4 && !dump)) {
    std::fputs("quillmar: usage: quillmar --preview FILE.bas [--dump | --dump=ansi]\n", stderr);
    return frontend::kPreviewFaultStatus;
  }
  return frontend::runPreview(argv[2], dump);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string_view(argv[1]) == "--preview") return previewMain(argc, argv);
  console::useTerminalLocale();
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fputs("quillmar: standard input and output must be a terminal\n", stderr);
    return 2;
  }
  console::OutputFile file;
  // Commands get the terminal's modes as they were before curses set its own.
  console::PtyCommandRunner runner(console::PtyCommandRunner::modesOf(STDIN_FILENO));
  int status = 0;
  try {
    console::CursesTerminal terminal;
    status = frontend::runQuillmar(terminal, file, &runner);
  } catch (const std::exception& failure) {
    // The terminal is restored by now; only the reason is left to tell.
    std::fprintf(stderr, "quillmar: %s\n", failure.what());
    return 1;
  }
  return status;
}

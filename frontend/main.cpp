// quillmar: the window-interface code builder.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/pty_command_runner.h"
#include "console/system_failure.h"
#include "console/terminal_check.h"
#include "console/terminal_locale.h"
#include "console/terminal_signals.h"
#include "frontend/option_replies.h"
#include "frontend/options.h"
#include "console/tty_terminal.h"
#include "frontend/quillmar_app.h"

int main(int argc, char** argv) {
  // The command line is answered first: its help, version and usage errors need no terminal.
  std::vector<std::string_view> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (auto status = frontend::replyToOptions(frontend::parseOptions(words), QUILLMAR_VERSION))
    return *status;

  console::useTerminalLocale();
  if (std::optional<std::string> reason = console::unusableTerminal()) {
    std::fprintf(stderr, "quillmar: %s\n", reason->c_str());
    return 2;
  }
  console::OutputFile file;
  // Commands get the terminal's modes as they were before the program set its own.
  console::PtyCommandRunner runner(console::PtyCommandRunner::modesOf(STDIN_FILENO));
  int status = 0;
  try {
    console::TtyTerminal terminal;
    status = frontend::runQuillmar(terminal, file, &runner);
  } catch (const std::exception& failure) {
    // The terminal is restored by now; only the reason is left to tell.
    std::fprintf(stderr, "quillmar: %s\n", failure.what());
    return 1;
  }
  console::endAsSignalled(status);
  return status;
}

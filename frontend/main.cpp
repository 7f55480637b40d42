// quillmar: the window-interface code builder.
#include <string_view>

#include "console/terminal_locale.h"
#include "frontend/replay_command.h"
#include "frontend/terminal_run.h"

int main(int argc, char** argv) {
  console::useTerminalLocale();
  if (argc > 1 && std::string_view(argv[1]) == "--replay")
    return frontend::runReplayArguments(argc, argv);
  return frontend::runOnTerminal();
}

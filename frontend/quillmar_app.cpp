#include "frontend/quillmar_app.h"

#include <exception>

#include "builder/builder_state.h"
#include "builder/command_prompt.h"
#include "console/console.h"
#include "console/system_failure.h"
#include "frontend/dos_window.h"
#include "frontend/error_panel.h"
#include "frontend/main_menu.h"
#include "frontend/start_up.h"
#include "help/tutorial_browser.h"

namespace frontend {
namespace {

Screen runScreen(Screen screen, console::Console& console, builder::BuilderState& state) {
  switch (screen) {
    case Screen::MainMenu:
      return mainMenu(console);
    case Screen::Builder:
      builder::runBuilder(console, state);
      break;
    case Screen::Tutorials:
      help::runTutorialBrowser(console);
      break;
    case Screen::DosWindow:
      return dosWindow(console);
  }
  return Screen::MainMenu;
}

}  // namespace

int runQuillmar(console::Terminal& terminal, console::OutputFile& file,
                console::CommandRunner* runner) {
  console::Console console(terminal, file);
  console.setCommandRunner(runner);
  builder::BuilderState state;
  try {
    try {
      startUp(console);
      for (Screen screen = Screen::MainMenu;;) screen = runScreen(screen, console, state);
    } catch (const std::exception&) {
      // A SystemFailure, or one nobody foresaw (out of memory): both end on the error
      // panel, with the file closed and the terminal restored, never with an abort.
      errorPanel(console);
    }
  } catch (const console::ProgramEnd& end) {
    file.closeQuietly();
    terminal.show(console.screen());
    return end.status;
  }
}

}  // namespace frontend

#include "builder/command_prompt.h"

#include "builder/builder_context.h"

namespace builder {
namespace {

const ModuleTable& tableOf(Module module) {
  switch (module) {
    case Module::BeforeStart:
      return beforeStartModule();
    case Module::Start:
      return startModule();
    case Module::WindowMaking:
      return windowMakingModule();
    case Module::Ending:
      return endingModule();
  }
  return beforeStartModule();
}

}  // namespace

void runBuilder(console::Console& console, BuilderState& state, console::OutputFile& file) {
  console.clearScreen();
  console.moveCursor(1, 1);
  console.setColors(0, 7);
  console.printLine(
      "           COMMAND PROMPT 1.4     Type 'list#' to get help...                   ");
  console.setColors(15, 9);
  console.printLine("Write qcommand to get more info<");

  BuilderContext context{console, state, file};
  Module module = Module::BeforeStart;
  for (;;) {
    const ModuleTable& table = tableOf(module);
    std::string answer = console.askText(table.prompt);
    Next next = Next::Stay;
    bool known = false;
    for (const Command& command : table.commands) {
      if (answer == command.keyword) {
        next = command.run(context);
        known = true;
        break;
      }
    }
    if (!known) console.printLine("INVALID INPUT GIVEN<");
    switch (next) {
      case Next::Stay:
        break;
      case Next::BeforeStart:
        module = Module::BeforeStart;
        break;
      case Next::Start:
        module = Module::Start;
        break;
      case Next::WindowMaking:
        module = Module::WindowMaking;
        break;
      case Next::Ending:
        module = Module::Ending;
        break;
      case Next::MainMenu:
        return;
    }
  }
}

}  // namespace builder

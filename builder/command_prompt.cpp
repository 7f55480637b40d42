/*
 * Runs the builder's loop of prompt, lookup and command. Each turn asks with the current module's
 * prompt, calls the handler whose keyword equals the answer, and lets the returned Next decide
 * whether to stay, change tables or return. One BuilderContext serves all turns, so handlers share
 * its state, file and writer.
 */
#include "builder/command_prompt.h"

#include "builder/builder_context.h"

namespace builder {
void runBuilder(console::Console& console, BuilderState& state, console::OutputFile& file) {
  console.clearScreen();
  console.moveCursor(1, 1);
  console.setColors(0, 7);
  console.printLine(
      "           COMMAND PROMPT 1.4     Type 'list#' to get help...                   ");
  console.setColors(15, 9);
  console.printLine("Write qcommand to get more info<");

  BuilderContext context{console, state, file};
  context.module = &beforeStartModule();
  for (;;) {
    const ModuleTable& module = *context.module;
    std::string answer = console.askText(module.prompt);
    Next next = Next::stay();
    // A separate flag is needed because a command that stays returns the same value next starts
    // with.
    bool known = false;
    for (const Command& command : module.commands) {
      if (answer == command.keyword) {
        next = command.run(context);
        known = true;
        break;
      }
    }
    if (!known) console.printLine("INVALID INPUT GIVEN<");
    if (next.toMainMenu) return;
    // Switching comes after the handler, so list# and qcommand see the module that asked.
    if (next.module != nullptr) context.module = next.module;
  }
}

}  // namespace builder

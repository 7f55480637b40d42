/*
 * Handlers for commands that work alike in several modules; they all return stay(), so the prompt
 * keeps its table. The print and shell handlers store their answer in BuilderState before using
 * it, while the list and info handlers read the table that runBuilder puts in the context.
 */
#include "builder/common_commands.h"

namespace builder {

Next printTextLine(BuilderContext& context) {
  context.state.lineText = context.console.askText(">>");
  context.writer.line({context.state.lineText});
  context.console.printLine("Written to file<");
  return Next::stay();
}

Next printWholeLine(BuilderContext& context) {
  context.state.lineText = context.console.askLine(">>");
  context.writer.line({context.state.lineText});
  context.console.printLine("Written to file<");
  return Next::stay();
}

Next shellCommand(BuilderContext& context) {
  context.state.shellCommand = context.console.askText(">>");
  context.console.runCommand(context.state.shellCommand);
  return Next::stay();
}

void showList(BuilderContext& context, const ModuleTable& module) {
  context.console.printLine("");
  for (std::string_view line : module.listLines) context.console.printLine(line);
}

// context.module is null until runBuilder sets it; then nothing is printed.
Next listCommands(BuilderContext& context) {
  if (context.module != nullptr) showList(context, *context.module);
  return Next::stay();
}

// The command list comes from showList, so qcommand and list# show the same lines.
Next moduleInfo(BuilderContext& context) {
  if (context.module == nullptr) return Next::stay();
  console::Console& console = context.console;
  console.printLine("");
  console.printLine("Command prompt (q-builder)              /version 1.4");
  console.printLine("info:");
  console.printLine(context.module->moduleLine);
  console.printLine("/commands in module:");
  showList(context, *context.module);
  return Next::stay();
}

}  // namespace builder

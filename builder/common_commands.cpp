#include "builder/common_commands.h"

#include "builder/module_texts.h"

namespace builder {

Next printTextLine(BuilderContext& context) {
  context.state.lineText = context.console.askText(">>");
  context.writer.line({context.state.lineText});
  context.console.printLine("Written to file<");
  return Next::Stay;
}

Next printWholeLine(BuilderContext& context) {
  context.state.lineText = context.console.askLine(">>");
  context.writer.line({context.state.lineText});
  context.console.printLine("Written to file<");
  return Next::Stay;
}

Next shellCommand(BuilderContext& context) {
  context.state.shellCommand = context.console.askText(">>");
  context.console.runCommand(context.state.shellCommand);
  return Next::Stay;
}

void showList(BuilderContext& context, Module module) {
  context.console.printLine("");
  for (std::string_view line : textsOf(module).listLines) context.console.printLine(line);
}

void showModuleInfo(BuilderContext& context, Module module) {
  console::Console& console = context.console;
  console.printLine("");
  console.printLine("Command prompt (q-builder)              /version 1.4");
  console.printLine("info:");
  console.printLine(textsOf(module).moduleLine);
  console.printLine("/commands in module:");
  showList(context, module);
}

}  // namespace builder

// The before start module, prompt ">": the output file, free lines and the way in.
#include "builder/builder_context.h"
#include "builder/common_commands.h"

namespace builder {
namespace {

Next startCommand(BuilderContext& context) {
  context.console.printLine("START MODULE (commands change)<");
  return Next::Start;
}

Next openCommand(BuilderContext& context) {
  std::string name = context.console.askText(">>");
  context.file.open(name);
  context.console.printLine("file " + name + " opened as #1<");
  return Next::Stay;
}

Next filesCommand(BuilderContext& context) {
  context.console.listDirectory();
  return Next::Stay;
}

Next closeCommand(BuilderContext& context) {
  context.file.close();
  context.console.printLine("file #1 closed<");
  return Next::Stay;
}

Next fullScreenCommand(BuilderContext& context) {
  context.writer.line({"screen 12"});
  context.writer.line({"screen 0"});
  return Next::Stay;
}

Next exitCommand(BuilderContext&) { return Next::MainMenu; }

constexpr Command kCommands[] = {
    {"print#", printTextLine},
    {"start<@>", startCommand},
    {"open#", openCommand},
    {"files#", filesCommand},
    {"list#", listCommands<Module::BeforeStart>},
    {"close#", closeCommand},
    {"shell>", shellCommand},
    {"full$", fullScreenCommand},
    {"exitX", exitCommand},
    {"qcommand", moduleInfo<Module::BeforeStart>},
};

}  // namespace

const ModuleTable& beforeStartModule() {
  static constexpr ModuleTable table{">", kCommands};
  return table;
}

}  // namespace builder

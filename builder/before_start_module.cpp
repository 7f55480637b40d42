// The before start module, prompt ">": the output file, free lines and the way in.
#include "builder/builder_context.h"
#include "builder/common_commands.h"

namespace builder {
namespace {

// The handler only names the next table. runBuilder switches to it once the handler has returned,
// so the next answer is compared with the start module's keywords.
Next startCommand(BuilderContext& context) {
  context.console.printLine("START MODULE (commands change)<");
  return Next::to(startModule());
}

Next openCommand(BuilderContext& context) {
  std::string name = context.console.askText(">>");
  context.file.open(name);
  context.console.printLine("file " + name + " opened as #1<");
  return Next::stay();
}

Next filesCommand(BuilderContext& context) {
  context.console.listDirectory();
  return Next::stay();
}

Next closeCommand(BuilderContext& context) {
  context.file.close();
  context.console.printLine("file #1 closed<");
  return Next::stay();
}

// Nothing changes on the builder's own console: both statements go into the output file and run in
// the generated program. They land wherever the file has got to, so they act at startup only when
// given before other lines are written.
Next fullScreenCommand(BuilderContext& context) {
  context.writer.line({"screen 12"});
  context.writer.line({"screen 0"});
  return Next::stay();
}

// mainMenu() makes runBuilder return. The shared state and the output file are left as they are.
Next exitCommand(BuilderContext&) { return Next::mainMenu(); }

// What list# shows.
constexpr std::string_view kList[] = {
    "print# -print txt to file   start<@> -first module   open# -open file #1 <",
    "files# -directory content  list# -list commands  full$ -full screen at startup<",
    "close# -close file   shell> -dos shell   exitX -exit<",
    "",
};

// An answer must equal a keyword in full, signs and case included: "start" alone is refused,
// "start<@>" is taken.
constexpr Command kCommands[] = {
    {"print#", printTextLine}, {"start<@>", startCommand},   {"open#", openCommand},
    {"files#", filesCommand},  {"list#", listCommands},      {"close#", closeCommand},
    {"shell>", shellCommand},  {"full$", fullScreenCommand}, {"exitX", exitCommand},
    {"qcommand", moduleInfo},
};

}  // namespace

// The table is static because Next and BuilderContext keep bare pointers to it between commands.
const ModuleTable& beforeStartModule() {
  static constexpr ModuleTable table{">", kCommands, kList, "/in module: before start module 1/4"};
  return table;
}

}  // namespace builder

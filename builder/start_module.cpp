// The start module, prompt "@>": the desktop of the generated program.
#include "builder/builder_context.h"
#include "builder/common_commands.h"

namespace builder {
namespace {

Next endCommand(BuilderContext& context) { context.console.endProgram(); }

constexpr Command kCommands[] = {
    {"print#", printWholeLine},
    {"list#", listCommands<Module::Start>},
    {"shell>", shellCommand},
    {"exitX", endCommand},
    {"qcommand", moduleInfo<Module::Start>},
};

}  // namespace

const ModuleTable& startModule() {
  static constexpr ModuleTable table{"@>", kCommands};
  return table;
}

}  // namespace builder

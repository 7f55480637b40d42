// The start module, prompt "@>": the desktop of the generated program.
#include "builder/builder_context.h"
#include "builder/common_commands.h"
#include "builder/desktop_commands.h"

namespace builder {
namespace {

Next endCommand(BuilderContext& context) { context.console.endProgram(); }

constexpr Command kCommands[] = {
    {"desktop color#", askDesktopColors},
    {"desktop title#", writeDesktopTitle},
    {"print#", printWholeLine},
    {"MODULE<$>", writeDesktop},
    {"list#", listCommands<Module::Start>},
    {"shell>", shellCommand},
    {"cls$", skipDesktop},
    {"exitX", endCommand},
    {"qcommand", moduleInfo<Module::Start>},
};

}  // namespace

const ModuleTable& startModule() {
  static constexpr ModuleTable table{"@>", kCommands};
  return table;
}

}  // namespace builder

// The ending module, prompt "%>": additions to the window and the credit trailer.
#include "builder/builder_context.h"
#include "builder/common_commands.h"

namespace builder {
namespace {

constexpr Command kCommands[] = {
    {"print#", printWholeLine},
    {"list#", listCommands<Module::Ending>},
    {"qcommand", moduleInfo<Module::Ending>},
};

}  // namespace

const ModuleTable& endingModule() {
  static constexpr ModuleTable table{"%>", kCommands};
  return table;
}

}  // namespace builder

// The window making module, prompt "$>": a framed or frameless window.
#include "builder/builder_context.h"
#include "builder/common_commands.h"

namespace builder {
namespace {

constexpr Command kCommands[] = {
    {"print#", printWholeLine},
    {"list#", listCommands<Module::WindowMaking>},
    {"qcommand", moduleInfo<Module::WindowMaking>},
};

}  // namespace

const ModuleTable& windowMakingModule() {
  static constexpr ModuleTable table{"$>", kCommands};
  return table;
}

}  // namespace builder

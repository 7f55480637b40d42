// The window making module, prompt "$>": a framed or frameless window.
#include "builder/builder_context.h"
#include "builder/common_commands.h"
#include "builder/window_commands.h"

namespace builder {
namespace {

constexpr Command kCommands[] = {
    {"window start#", askWindowCorner},
    {"window frame#", askWindowFrame},
    {"window color#", askWindowColors},
    {"print#", printWholeLine},
    {"saveX", writeFramedWindow},
    {"goto%", skipWindow},
    {"noframe#", writeFramelessWindow},
    {"list#", listCommands<Module::WindowMaking>},
    {"qcommand", moduleInfo<Module::WindowMaking>},
};

}  // namespace

const ModuleTable& windowMakingModule() {
  static constexpr ModuleTable table{"$>", kCommands};
  return table;
}

}  // namespace builder

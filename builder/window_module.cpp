// The window making module, prompt "$>": a framed or frameless window.
#include "builder/builder_context.h"
#include "builder/common_commands.h"
#include "builder/window_commands.h"

namespace builder {
namespace {

// What list# shows.
constexpr std::string_view kList[] = {
    "window start# -define window start point  window frame# -set window variables<",
    "window color# -window color and font color  print# -print to file<",
    "saveX- prepare document for compiling and edit   list# -help<",
    "goto% -skip window creation   noframe# -no frame window<",
};

constexpr Command kCommands[] = {
    {"window start#", askWindowCorner}, {"window frame#", askWindowFrame},
    {"window color#", askWindowColors}, {"print#", printWholeLine},
    {"saveX", writeFramedWindow},       {"goto%", skipWindow},
    {"noframe#", writeFramelessWindow}, {"list#", listCommands},
    {"qcommand", moduleInfo},
};

}  // namespace

const ModuleTable& windowMakingModule() {
  static constexpr ModuleTable table{"$>", kCommands, kList,
                                     "/in module: window making module 3/4"};
  return table;
}

}  // namespace builder

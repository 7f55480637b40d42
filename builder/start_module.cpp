// The start module, prompt "@>": the desktop of the generated program.
#include "builder/builder_context.h"
#include "builder/common_commands.h"
#include "builder/desktop_commands.h"

namespace builder {
namespace {

Next endCommand(BuilderContext& context) { context.console.endProgram(); }

// What list# shows.
constexpr std::string_view kList[] = {
    "desktop color# -define desktop color  window desktop title# -set desktop title<",
    "#MODULE<$> -next module  print# -print to file<",
    "exitX- end  list# -help  shell -dos shell   cls$ -skip cls at startup",
    "goto% -skip window creation   noframe# -no frame window<",
};

constexpr Command kCommands[] = {
    {"desktop color#", askDesktopColors},
    {"desktop title#", writeDesktopTitle},
    {"print#", printWholeLine},
    {"MODULE<$>", writeDesktop},
    {"list#", listCommands},
    {"shell>", shellCommand},
    {"cls$", skipDesktop},
    {"exitX", endCommand},
    {"qcommand", moduleInfo},
};

}  // namespace

const ModuleTable& startModule() {
  static constexpr ModuleTable table{"@>", kCommands, kList, "/in module: start module 2/4"};
  return table;
}

}  // namespace builder

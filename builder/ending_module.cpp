// The ending module, prompt "%>": additions to the window and the credit trailer.
#include "builder/builder_context.h"
#include "builder/common_commands.h"
#include "builder/ending_commands.h"

namespace builder {
namespace {

constexpr Command kCommands[] = {
    {"print#", printWholeLine},
    {"color$", colorStatement},
    {"locate$", locateStatement},
    {"copy$", copyrightLines},
    {"saveXcopy", creditTrailer},
    {"list#", listCommands<Module::Ending>},
    {"divide#", divisionWizard},
    {"button#", buttonWizard},
    {"fill#", fillInBoxWizard},
    {"box$", boxWizard},
    {"mark$=", markFieldWizard},
    {"bar$", installBarWizard},
    {"qcommand", moduleInfo<Module::Ending>},
};

}  // namespace

const ModuleTable& endingModule() {
  static constexpr ModuleTable table{"%>", kCommands};
  return table;
}

}  // namespace builder

// The ending module, prompt "%>": additions to the window and the credit trailer.
#include "builder/builder_context.h"
#include "builder/common_commands.h"
#include "builder/ending_commands.h"

namespace builder {
namespace {

// What list# shows.
constexpr std::string_view kList[] = {
    "locate$ -adds locate statment to the #1   color$ -adds color statment to the #1<",
    "print# -prints to file (no commas allowed)   copy$ -adds your copyrights<",
    "saveXcopy -adds Build copyrights and close #1   list# -list commands<",
    "divide# -divides the window (vertical division)   fill# -fill in box <",
    "bar$ -makes installation like bar   mark$ -mark field example: [ ]  [x]<",
    "button# -creates buttons",
};

// Keywords match in full, so the mark field wizard needs "mark$=" with its equals sign. print#
// leads to printWholeLine here, unlike the same keyword in the before start module, so commas and
// quotes reach the file. divide# relies on the window position that saveX left in the state, and
// saveXcopy ends the builder's loop by returning mainMenu().
constexpr Command kCommands[] = {
    {"print#", printWholeLine},  {"color$", colorStatement},   {"locate$", locateStatement},
    {"copy$", copyrightLines},   {"saveXcopy", creditTrailer}, {"list#", listCommands},
    {"divide#", divisionWizard}, {"button#", buttonWizard},    {"fill#", fillInBoxWizard},
    {"box$", boxWizard},         {"mark$=", markFieldWizard},  {"bar$", installBarWizard},
    {"qcommand", moduleInfo},
};

}  // namespace

const ModuleTable& endingModule() {
  static constexpr ModuleTable table{"%>", kCommands, kList, "/in module: ending module 4/4"};
  return table;
}

}  // namespace builder

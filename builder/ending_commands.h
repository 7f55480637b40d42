#pragma once

#include <span>
#include <string_view>

#include "builder/builder_context.h"

namespace builder {

// The commands of the ending module, after the window: additions, wizards and the trailer.

Next colorStatement(BuilderContext& context);    // color$
Next locateStatement(BuilderContext& context);   // locate$
Next copyrightLines(BuilderContext& context);    // copy$
Next creditTrailer(BuilderContext& context);     // saveXcopy
Next divisionWizard(BuilderContext& context);    // divide#
Next buttonWizard(BuilderContext& context);      // button#
Next fillInBoxWizard(BuilderContext& context);   // fill#
Next boxWizard(BuilderContext& context);         // box$
Next markFieldWizard(BuilderContext& context);   // mark$=
Next installBarWizard(BuilderContext& context);  // bar$

// Fixed console texts, one line each.
inline void printLines(console::Console& console, std::span<const std::string_view> lines) {
  for (std::string_view line : lines) console.printLine(line);
}

}  // namespace builder

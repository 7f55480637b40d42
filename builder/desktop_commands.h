#pragma once

#include "builder/builder_context.h"

namespace builder {

// The start module's own commands: the desktop of the generated program.

// desktop color#: asks and keeps the desktop colours; writes nothing.
Next askDesktopColors(BuilderContext& context);
// desktop title#: asks colours, column and text, and writes the title on row 1.
Next writeDesktopTitle(BuilderContext& context);
// MODULE<$>: writes the desktop colour line and "cls", then goes on to the window module.
Next writeDesktop(BuilderContext& context);
// cls$: goes on to the window module without a desktop section.
Next skipDesktop(BuilderContext& context);

}  // namespace builder

#pragma once

#include "builder/builder_context.h"

namespace builder {

// The window making module's own commands: a framed window (described by three commands and
// written by saveX) or a frameless one (noframe#), and the ways on to the ending module.

// window start#: asks the top-left corner.
Next askWindowCorner(BuilderContext& context);
// window frame#: shows the plan and asks the name, filler, frame colours and body rows.
Next askWindowFrame(BuilderContext& context);
// window color#: asks the body colours.
Next askWindowColors(BuilderContext& context);
// saveX: writes the framed window with its shadow, then goes on to the ending module.
Next writeFramedWindow(BuilderContext& context);
// goto%: goes on to the ending module without a window section.
Next skipWindow(BuilderContext& context);
// noframe#: asks its own answers, writes a frameless window and goes on to the ending module.
Next writeFramelessWindow(BuilderContext& context);

// The messages on the way out of the window making module.
Next enterEndingModule(BuilderContext& context);

// The number of characters of a typed text, as the generated window counts its width.
float textLength(std::string_view text);

}  // namespace builder

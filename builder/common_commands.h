#pragma once

#include "builder/builder_context.h"

namespace builder {

// Commands that several modules share.

// print# of the before start module: one text answer, so commas need quotes.
Next printTextLine(BuilderContext& context);
// print# of the other modules: the whole typed line, commas and quotes included.
Next printWholeLine(BuilderContext& context);
// shell>: asks a command line and runs it; the prompt comes back with no message.
Next shellCommand(BuilderContext& context);

// The module's list#: an empty line, then its commands.
void showList(BuilderContext& context, const ModuleTable& module);
// list# and qcommand of the module whose prompt asked for them.
Next listCommands(BuilderContext& context);
Next moduleInfo(BuilderContext& context);

}  // namespace builder

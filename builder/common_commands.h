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

void showList(BuilderContext& context, Module module);
void showModuleInfo(BuilderContext& context, Module module);

template <Module M>
Next listCommands(BuilderContext& context) {
  showList(context, M);
  return Next::Stay;
}

template <Module M>
Next moduleInfo(BuilderContext& context) {
  showModuleInfo(context, M);
  return Next::Stay;
}

}  // namespace builder

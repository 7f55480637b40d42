/*
 * Gathers the desktop's colours and writes the opening lines of the generated program.
 * askDesktopColors only fills BuilderState; writeDesktop turns those values into statements, and
 * later window, button and trailer commands read them again to return to the desktop's colours.
 * The colours should therefore be asked first, or the values already in the state are used.
 */
#include "builder/desktop_commands.h"

namespace builder {

Next askDesktopColors(BuilderContext& context) {
  context.state.desktopTextColor = context.console.askNumber(">text>");
  context.state.desktopBackColor = context.console.askNumber(">background>");
  return Next::stay();
}

// The answers stay in locals, so the title's colours do not replace the desktop colours in the
// state.
Next writeDesktopTitle(BuilderContext& context) {
  console::Console& console = context.console;
  const float textColor = console.askNumber("COLOR txt>");
  const float backColor = console.askNumber("COLOR background>");
  const float column = console.askNumber("Locate 1,", console::PromptEnd::QuestionMark);
  const std::string title = console.askText(">>");
  // The title keeps its colours in the generated program: nothing puts the desktop's back.
  context.writer.lines({
      {"LOCATE 1", ",", N(column)},
      {"color ", N(textColor), ",", N(backColor)},
      {"print ", dq, title, dq},
  });
  console.printLine("WRITTEN TO FILE!<");
  return Next::stay();
}

// The colour line must precede "cls", which clears the screen to the background colour then in
// force.
Next writeDesktop(BuilderContext& context) {
  const BuilderState& state = context.state;
  context.console.printLine("PLEASE WAIT PRINTING TO FILE...<");
  context.writer.lines({
      {"color ", N(state.desktopTextColor), ",", N(state.desktopBackColor)},
      {"cls"},
      {""},
  });
  context.console.printLine("PRINTING FINISHED SUCCESFULLY<");
  return Next::to(windowMakingModule());
}

// The desktop colours in the state stay as they are, and later commands still write them.
Next skipDesktop(BuilderContext&) { return Next::to(windowMakingModule()); }

}  // namespace builder

// saveXcopy: the builder's credit trailer ends the generated program, then the SUCCESS panel.
#include "builder/ending_commands.h"
#include "builder/success_panel.h"

namespace builder {

Next creditTrailer(BuilderContext& context) {
  const BuilderState& state = context.state;
  // The generated program waits with the built screen shown, then shows the credits in
  // mode 12 and ends at the second key.
  context.writer.lines({
      {"color ", N(state.desktopTextColor), ",", N(state.desktopBackColor)},
      {""},
      {"do"},
      {"loop while inkey$ = ", dq, dq},
      {"cls"},
      {"screen 12"},
      {"print ", dq, " ", dq},
      {"print ", dq, "", dq},
      {"print ", dq, "", dq},
      {"print ", dq, "press any key to exit... ", dq},
      {"do "},
      {"loop while inkey$ = ", dq, dq},
  });

  // The file stays open: a later pass through the builder appends to it.
  console::Console& console = context.console;
  console.moveCursor(1, 1);
  console.setColors(0, 0);
  console.printLine("");
  console::drawPanel(console, successPanel());
  console::drawOkButton(console, kSuccessOk);
  console.waitKey("the SUCCESS panel");
  return Next::mainMenu();
}

}  // namespace builder

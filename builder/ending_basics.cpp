// color$, locate$ and copy$: one statement, or the user's copyright, added to the program.
#include "builder/common_commands.h"
#include "builder/ending_commands.h"

namespace builder {

Next colorStatement(BuilderContext& context) {
  const float text = context.console.askNumber("text>>");
  const float desktop = context.console.askNumber("desktop>>");
  context.writer.line({"color ", N(text), ",", N(desktop)});
  context.console.printLine("Written to file<");
  return Next::stay();
}

Next locateStatement(BuilderContext& context) {
  const float row = context.console.askNumber("X,y>>");
  const float column = context.console.askNumber("x,Y>>");
  context.writer.line({"locate ", N(row), ",", N(column)});
  context.console.printLine("Written to file<");
  return Next::stay();
}

Next copyrightLines(BuilderContext& context) {
  const std::string owner = context.console.askText("COPYRIGHT BY>>");
  const std::string date = context.console.askText("@ [date] all rights reserved.   DATE:>>");
  // Both are print statements: the generated program shows the words, remark text included.
  context.writer.lines({
      {"print ", dq, "rem your copyrights...", dq},
      {"print ", dq, "COPYRIGHT BY ", owner, " @ ", date, " all rights reserved.", dq},
  });
  context.console.printLine("Written to file<");
  showList(context, endingModule());
  return Next::stay();
}

}  // namespace builder

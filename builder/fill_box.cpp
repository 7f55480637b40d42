// fill#, an input field in the generated program, and box$, which only asks about a box.
#include "builder/ending_commands.h"

namespace builder {
namespace {

constexpr std::string_view kFillIntro[] = {
    "          FILL IN BOX WIZARD", "", " ENTER YOUR DATA HERE:", "",
    " ####enter data here#######",  "",
};

constexpr std::string_view kBoxPicture[] = {
    "",
    "          %%%%%%%%%%%%%%%%%%%%%%%%",
    "          %%%%%%%%%%%%%%%%%%%%%%%%",
    "          %%%%%%%%%%%%%%%%%%%%%%%%",
    "",
};

}  // namespace

Next fillInBoxWizard(BuilderContext& context) {
  console::Console& console = context.console;
  printLines(console, kFillIntro);
  const float row = console.askNumber("enter x,y of the fill in box X,y>");
  const float column = console.askNumber("enter x,y of the fill in box Y,x>");
  const float textColor = console.askNumber("enter color of text>");
  const float backColor = console.askNumber("enter color of backgraund>");
  console.printLine("enter a sign that is in fillinbox for non use 2 inverted commas>");
  const std::string sign = console.askLine("(example: enter data here)>");
  const float length = console.askNumber("lenght>");
  const std::string variable = console.askText("input x$ or x what x is to be>");
  console.printLine("WRITTING TO FILE<");
  // No colour line after the input: the program goes on in the field's colours.
  const std::string position = "locate " + N(row) + "," + N(column);
  context.writer.lines({
      {position},
      {"color ", N(textColor), ",", N(backColor)},
      {"print ", dq, repeated(" ", length), dq},
      {position},
      {"input ", dq, sign, dq, ",", variable},
  });
  console.printLine("compleate<");
  return Next::stay();
}

// The answers describe a rectangle of cells, but nothing is written for them.
Next boxWizard(BuilderContext& context) {
  console::Console& console = context.console;
  printLines(console, kBoxPicture);
  console.askNumber("how many columns of % is needed>", console::PromptEnd::QuestionMark);
  console.askNumber("how many rows of % is needed>", console::PromptEnd::QuestionMark);
  console.askNumber("color text>", console::PromptEnd::QuestionMark);
  console.askNumber("color backgraund>", console::PromptEnd::QuestionMark);
  console.askNumber(">LOCATE LEFT TOP WINDOW CORNER X,y>");
  console.askNumber(">LOCATE LEFT TOP WINDOW CORNER x,Y>");
  return Next::stay();
}

}  // namespace builder

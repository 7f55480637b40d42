// mark$=: a caption with a check box, an optional wait for its key, and the if-block that
// puts an "x" into the box.
#include "builder/ending_commands.h"

namespace builder {
namespace {

constexpr std::string_view kExamples[] = {
    " EXAMPLES:",
    "",
    " 1[ ] Use Q-builder?   ===after pressing 1===>   1[x] Use Q-builder? ",
    "",
    " a[ ] Use 'a' letter?    ===after pressing a===> a[x] Use 'a' letter?",
    "",
    "",
};

constexpr std::string_view kPreviewHead[] = {
    "Do you want to use the following method? Write omitt not to write this section.",
    "1.4",
    "REM mark input...",
    "do",
    "key$ = inkey$",
};

struct MarkField {
  float row, column;
  std::string key, caption;
};

std::string loopEnd(const MarkField& m) {
  return "loop until key$ =" + std::string(dq) + m.key + std::string(dq);
}

void showPreview(console::Console& console, const MarkField& m) {
  printLines(console, kPreviewHead);
  // The line the user may edit stands out in red.
  console.setColors(4, 9);
  console.printLine(loopEnd(m));
  console.setColors(15, 9);
  console.printLine("if you want more key$ option you may add or  (see example below):");
  console.printLine("(" + loopEnd(m) + " or...)");
}

std::string askChoice(console::Console& console) {
  for (;;) {
    console.printLine("write 'edit' to edit the red line or 'omitt' to omitt this section");
    std::string choice = console.askText("or write 'continue' to continue as it is now>",
                                         console::PromptEnd::QuestionMark);
    if (choice == "omitt" || choice == "continue" || choice == "edit") return choice;
  }
}

}  // namespace

Next markFieldWizard(BuilderContext& context) {
  console::Console& console = context.console;
  LineWriter& writer = context.writer;
  printLines(console, kExamples);
  MarkField m;
  m.row = console.askNumber("LOCATE Starting POINT X,y>", console::PromptEnd::QuestionMark);
  m.column = console.askNumber("LOCATE Starting POINT x,Y>", console::PromptEnd::QuestionMark);
  m.key = console.askText("What button should deactivite and activite the marking point (1 sign)>",
                          console::PromptEnd::QuestionMark);
  m.caption = console.askLine("What to write near (example: Use Q-Builder?)>");
  console.printLine("Writting...<");
  writer.lines({
      {"rem mark"},
      {"locate ", N(m.row), ",", N(m.column)},
      {"print ", dq, m.key, "[ ] ", m.caption, dq},
  });
  showPreview(console, m);
  const std::string choice = askChoice(console);
  if (choice != "omitt") {
    const std::string last = choice == "edit" ? console.askLine("edit>") : loopEnd(m);
    writer.lines({{"REM mark input..."}, {"do"}, {"key$ = inkey$"}, {last}});
  }
  console.printLine("Writting to file...<");
  // The box's blank is two columns right of the key: "k[ ]".
  writer.lines({
      {"if key$ =", dq, m.key, dq, " then"},
      {"locate ", N(m.row), ",", N(m.column + 2)},
      {"print ", dq, "x", dq},
      {"end if"},
  });
  console.printLine("Please do not forget to set variables for mark option!<");
  return Next::stay();
}

}  // namespace builder

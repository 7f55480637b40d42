#include "examples/noframedemo/noframe_demo.h"

#include "console/system_failure.h"
#include "examples/noframedemo/demo_texts.h"

namespace noframedemo {
namespace {

void setColors(console::Console& console, Colors colors) {
  console.setColors(colors.text, colors.back);
}

void drawDesktop(console::Console& console) {
  setColors(console, kDesktop);
  console.clearScreen();
  console.moveCursor(1, kDesktopTitleColumn);
  setColors(console, kDesktopTitleColors);
  console.printLine(kDesktopTitle);
}

void drawWindow(console::Console& console, const WindowLayout& window) {
  console.moveCursor(window.row, window.column);
  setColors(console, window.head);
  console.printText(window.sideBlanks);
  console.printText(window.title);
  console.printLine(window.sideBlanks);
  int row = window.row;
  for (std::string_view text : window.bodyRows) {
    console.moveCursor(++row, window.column);
    setColors(console, window.body);
    console.printLine(text);
  }
}

}  // namespace

void runSteps(console::Console& console) {
  drawDesktop(console);
  drawWindow(console, kWindow);
  setColors(console, kDesktop);
  console.waitKey();

  // The credits come in the colours that the switch to mode 12 leaves.
  console.clearScreen();
  console.setDisplayMode(12);
  for (std::string_view line : kCreditLines) console.printLine(line);
  console.waitKey();
  console.endProgram();
}

int runNoframeDemo(console::Terminal& terminal) {
  // The program writes no file.
  console::Console console(terminal);
  try {
    runSteps(console);
  } catch (const console::ProgramEnd& end) {
    terminal.show(console.screen());
    return end.status;
  }
}

}  // namespace noframedemo

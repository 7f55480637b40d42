/*
 * Draws dialog boxes, OK buttons and input fields with plain cursor moves, colour changes and
 * prints on a Console. Shadows are blanks in 0 on 0, so after each shadow cell the colours must be
 * set again before visible text follows. Each drawing ends in colours meant for whatever its
 * caller prints next.
 */
#include "console/panel.h"

#include <string>

namespace console {
namespace {

void shadowCell(Console& console) {
  console.setColors(0, 0);
  console.printLine(" ");
}

}  // namespace

void drawPanel(Console& console, const Panel& panel) {
  if (panel.desktop) {
    console.setColors(15, 9);
    console.clearScreen();
    console.moveCursor(1, 1);
    console.printLine(panel.caption);
  }
  // rows needs at least the title and the rule. With top 5 and six rows, the body takes rows 6 to
  // 9, the rule row 10 and the shadow row 11.
  const int bodyRows = static_cast<int>(panel.rows.size()) - 2;
  console.moveCursor(panel.top, panel.left);
  console.setColors(panel.titleColors.text, panel.titleColors.background);
  console.printLine(panel.rows.front());
  for (int k = 1; k <= bodyRows; ++k) {
    console.moveCursor(panel.top + k, panel.left);
    console.setColors(panel.bodyColors.text, panel.bodyColors.background);
    console.printText(panel.rows[k]);
    shadowCell(console);
  }
  console.setColors(panel.bodyColors.text, panel.bodyColors.background);
  console.moveCursor(panel.top + bodyRows + 1, panel.left);
  console.printText(panel.rows.back());
  shadowCell(console);
  console.moveCursor(panel.top + bodyRows + 2, panel.left + 1);
  console.setColors(0, 0);
  console.printLine(std::string(panel.shadowWidth, ' '));
  console.setColors(panel.closingColors.text, panel.closingColors.background);
}

void drawOkButton(Console& console, const OkButton& button) {
  console.moveCursor(button.row, button.column);
  console.setColors(button.colors.text, button.colors.background);
  console.printLine("+----+");
  console.moveCursor(button.row + 1, button.column);
  console.printText("| OK |");
  shadowCell(console);
  console.setColors(button.colors.text, button.colors.background);
  console.moveCursor(button.row + 2, button.column);
  console.printText("+----+");
  shadowCell(console);
  console.moveCursor(button.row + 3, button.column + 1);
  // Still in 0 on 0 from shadowCell. For column 20 the button covers 20 to 25 and this shadow 21
  // to 26.
  console.printLine("      ");
  console.setColors(button.closingColors.text, button.closingColors.background);
}

void drawInputField(Console& console, int row, int column, int width) {
  console.moveCursor(row, column);
  console.setColors(15, 0);
  console.printLine(std::string(width, ' '));
  console.moveCursor(row, column);
}

}  // namespace console

#include "frontend/dos_window.h"

#include <string_view>

#include "console/panel.h"

namespace frontend {
namespace {

constexpr std::string_view kBlankRow = "|                                                    |";

struct FieldPlace {
  int row, column, width;
};
constexpr FieldPlace kCommandField{13, 19, 45};

}  // namespace

const console::Panel& dosShellPanel() {
  static const console::Panel panel{
      .desktop = false,
      .caption = "",
      .top = 11,
      .left = 15,
      .titleColors = {15, 3},
      .bodyColors = {15, 3},
      .rows = {"+==================| MS-DOS SHELL |==================+", kBlankRow, kBlankRow,
               kBlankRow, "+----------------------------------------------------+"},
      .shadowWidth = 54,
      .closingColors = {0, 0}};
  return panel;
}

Screen dosWindow(console::Console& console) {
  console::drawPanel(console, dosShellPanel());
  console::drawInputField(console, kCommandField.row, kCommandField.column, kCommandField.width);
  std::string dosCommandLine = console.askText("");
  console.setColors(0, 0);
  // Mode 12 gave the command a full screen of its own on the original console.
  console.setDisplayMode(12);
  console.runCommand(dosCommandLine);
  // No message: the output stays until a key is pressed.
  console.waitKey("the DOS window, after the command");
  console.setDisplayMode(0);
  return Screen::MainMenu;
}

}  // namespace frontend

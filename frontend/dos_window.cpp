#include "frontend/dos_window.h"

#include "console/panel.h"
#include "frontend/panels.h"

namespace frontend {

Screen dosWindow(console::Console& console) {
  console::drawPanel(console, dosShellPanel());
  console::drawInputField(console, kDosCommandField.row, kDosCommandField.column,
                          kDosCommandField.width);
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

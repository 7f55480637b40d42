/*
 * Shows the menu, reads a typed answer and maps it to a screen through a small table.
 */
#include "frontend/main_menu.h"

#include <string_view>

#include "frontend/panels.h"

namespace frontend {
namespace {

struct Choice {
  std::string_view answer;
  Screen screen;
};

constexpr Choice kChoices[] = {
    {"3", Screen::DosWindow},
    {"2", Screen::Tutorials},
    {"1", Screen::Builder},
};

}  // namespace

Screen mainMenu(console::Console& console) {
  console::drawPanel(console, mainMenuPanel());
  console::drawInputField(console, kMainMenuField.row, kMainMenuField.column, kMainMenuField.width);
  std::string answer = console.askText(">");
  console::drawOkButton(console, kMainMenuOk);
  // The answer is acted on only after this key, so even "4" waits at the OK button.
  console.waitKey("the main menu's OK button");
  if (answer == "4") console.endProgram();
  for (const Choice& choice : kChoices)
    if (answer == choice.answer) return choice.screen;
  // Any other answer, such as "5", gives the menu itself rather than an error.
  return Screen::MainMenu;
}

}  // namespace frontend

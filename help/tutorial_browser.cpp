#include "help/tutorial_browser.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "help/tutorial_menu.h"
#include "help/tutorial_texts.h"

namespace help {
namespace {

// Draws a menu page anew, in whatever colours the screen was left in (15 on 9 on every way
// in), and asks on row 25. Nothing when the answer is not one of the page's.
std::optional<MenuTarget> askMenuPage(console::Console& console, std::span<const MenuEntry> page) {
  console.clearScreen();
  console.moveCursor(1, 1);
  console.setColors(0, 7);
  console.printLine(kTutorialMenuHeader);
  console.setColors(15, 9);
  for (const MenuEntry& entry : page) {
    if (entry.label.empty()) continue;
    console.moveCursor(entry.row, entry.column);
    console.printLine(entry.label);
  }
  console.moveCursor(25, 1);
  std::string answer = console.askText(kTutorialMenuPrompt);
  for (const MenuEntry& entry : page)
    if (answer == entry.answer) return entry.opens;
  return std::nullopt;
}

void showTutorialScreen(console::Console& console, TutorialScreen screen) {
  console.clearScreen();
  for (std::string_view line : screen) console.printLine(line);
  console.waitKey("a tutorial screen");
}

}  // namespace

void runTutorialBrowser(console::Console& console) {
  int page = 1;
  // The tutorial being shown, 0 while a menu page is; a tutorial returns to the page that
  // opened it, which is the page that lists it.
  int shown = 0;
  std::size_t screen = 0;
  for (;;) {
    if (shown != 0) {
      std::span<const TutorialScreen> screens = tutorialScreens(shown);
      if (screen < screens.size()) showTutorialScreen(console, screens[screen]);
      if (++screen >= screens.size()) shown = 0;
      continue;
    }
    std::optional<MenuTarget> target = askMenuPage(console, tutorialMenuPage(page));
    if (!target) continue;
    switch (target->kind) {
      case MenuTarget::Kind::Tutorial:
        shown = target->number;
        screen = 0;
        break;
      case MenuTarget::Kind::MenuPage:
        page = target->number;
        break;
      case MenuTarget::Kind::MainMenu:
        return;
    }
  }
}

}  // namespace help

#pragma once

#include <span>
#include <string_view>

namespace help {

// Where a menu answer leads: a tutorial by its number, a menu page by its number, or the main
// menu.
struct MenuTarget {
  enum class Kind { Tutorial, MenuPage, MainMenu };
  Kind kind;
  int number = 0;
  bool operator==(const MenuTarget&) const = default;
};

constexpr MenuTarget tutorial(int number) { return {MenuTarget::Kind::Tutorial, number}; }
constexpr MenuTarget menuPage(int number) { return {MenuTarget::Kind::MenuPage, number}; }
constexpr MenuTarget mainMenu() { return {MenuTarget::Kind::MainMenu}; }

// One answer of a tutorial menu page. Answers without a label are not shown on the page.
struct MenuEntry {
  std::string_view answer;
  int row = 0;
  int column = 0;
  std::string_view label;
  MenuTarget opens;
};

// The header bar on row 1 of both pages; 80 characters, so it fills its row.
inline constexpr std::string_view kTutorialMenuHeader =
    "               x-exit  help     Press number of the tutorial or 'x' to exit.    ";
static_assert(kTutorialMenuHeader.size() == 80);

// Asked on row 25, below the text area, so it stays visible under the tutorial screens.
inline constexpr std::string_view kTutorialMenuPrompt = ">press 'm' for more tutorials>";

// Answers are tried in this order; the first equal one decides.
inline constexpr MenuEntry tutorialMenuPage1[] = {
    {"1", 5, 10, "1. Starting...", tutorial(1)},
    {"2", 8, 10, "2. Double windows programs.", tutorial(2)},
    {"3", 11, 10, "3. Buttons, windows dividing and their uses.", tutorial(3)},
    {"4", 14, 10, "4. The easiest window. (step by stap tutorial)", tutorial(4)},
    {"5", 17, 10, "5. 'Noframe#' windows.", tutorial(5)},
    {"6", 20, 10, "6. 'print# box# fill$", tutorial(6)},
    {"7", 23, 10, "7. 'modules (start<@>, MODULE<$>, saveX, saveXcopy)", tutorial(7)},
    {"m", 0, 0, "", menuPage(2)},
    {"x", 0, 0, "", mainMenu()},
};

inline constexpr MenuEntry tutorialMenuPage2[] = {
    {"8", 5, 10, "8. Running under Windows.", tutorial(8)},
    {"9", 8, 10, "9. fill$ command notes.", tutorial(9)},
    {"10", 11, 10, "10. mark$ and bar$ commands and help/.", tutorial(10)},
    {"m", 0, 0, "", menuPage(1)},
    {"x", 0, 0, "", mainMenu()},
};

// The entries of menu page 1 or 2.
constexpr std::span<const MenuEntry> tutorialMenuPage(int number) {
  if (number == 2) return tutorialMenuPage2;
  return tutorialMenuPage1;
}

}  // namespace help

#pragma once

#include <array>
#include <span>
#include <string_view>

namespace noframedemo {

// A text colour on a background, as QuickBasic colour numbers.
struct Colors {
  int text;
  int back;
};

// The frameless window: a title row of blanks around the title, then plain rows of the
// same width under it.
struct WindowLayout {
  int row;
  int column;
  Colors head;
  std::string_view sideBlanks;
  std::string_view title;
  Colors body;
  std::span<const std::string_view> bodyRows;
};

// The desktop, and its title on row 1: black on black and empty, so nothing shows.
inline constexpr Colors kDesktop{15, 9};
inline constexpr Colors kDesktopTitleColors{0, 0};
inline constexpr int kDesktopTitleColumn = 1;
inline constexpr std::string_view kDesktopTitle = "";

extern const WindowLayout kWindow;

// The builder's credit trailer, shown after the first key.
extern const std::array<std::string_view, 4> kCreditLines;

}  // namespace noframedemo

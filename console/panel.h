#pragma once

#include <string_view>
#include <vector>

#include "console/console.h"

namespace console {

struct Colors {
  int text;
  int background;
};

// A boxed dialog: a title row, body rows and a rule row, each row after the title with one
// black shadow cell on its right, and a black shadow row under the box one column right.
struct Panel {
  bool desktop = false;      // first clears the screen in 15 on 9 and prints the caption
  std::string_view caption;  // on row 1, desktop panels only
  int top = 1, left = 1;     // where the title row starts
  Colors titleColors{15, 4};
  Colors bodyColors{0, 7};
  std::vector<std::string_view> rows;  // title row, body rows, rule row; all of one width
  int shadowWidth = 0;                 // cells of the shadow row
  Colors closingColors{15, 9};
};

// The three-row OK button, six columns wide, with its own shadow.
struct OkButton {
  int row, column;
  Colors colors;
  Colors closingColors;
};

void drawPanel(Console& console, const Panel& panel);
void drawOkButton(Console& console, const OkButton& button);
// Draws a black field of width cells and leaves the cursor at its start, in 15 on 0, for the
// prompt that its owner asks there.
void drawInputField(Console& console, int row, int column, int width);

}  // namespace console

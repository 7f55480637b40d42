#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "console/screen_buffer.h"
#include "qbasic/pc_palette.h"

namespace terminal {

// What the terminal is to show at its top left: cells as the terminal draws them (one column
// each), and the cursor. Cells beyond the frame are left as they are.
struct Frame {
  int rows = 0;
  int columns = 0;
  std::vector<console::Cell> cells;
  int cursorRow = 1;
  int cursorColumn = 1;
  bool cursorVisible = false;
  // The attribute that text typed at the cursor will have: left set at the end, a typed
  // character then costs its own bytes alone.
  std::optional<std::uint8_t> nextAttr;
  // What the colour numbers of the attributes show.
  qbasic::Palette palette = qbasic::kDefaultPalette;

  const console::Cell& at(int row, int column) const {
    return cells[static_cast<std::size_t>((row - 1) * columns + (column - 1))];
  }
};

// The character a terminal cell shows for a character of the model. A terminal draws a
// control as two cells or none, a wide character across two and a combining one into the
// cell before; any of them would push the rest of the row out of the model's grid, so such
// a character stands as '?'. C0 controls show as blanks. The program prints one-column
// text itself, but a command's output and the names in a directory listing are whatever
// they are.
char32_t shownCharacter(char32_t ch);

// The 80 x 25 model as a frame; a cursor behind column 80 stands on column 80.
Frame frameOfScreen(const console::ScreenBuffer& screen);

// The notice that fills a terminal too small for the grid: white on blue lines on black.
Frame noticeFrame(int rows, int columns);

}  // namespace terminal

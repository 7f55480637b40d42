/*
 * Compares a screen with a compact description of what it should show. paint() turns the
 * description into a full screen, and pictureDifferences() checks that against the real one cell
 * by cell, colours included.
 */
#include "tests/support/screen_picture.h"

#include <cstdio>

namespace testing_support {

using console::Cell;
using console::ScreenBuffer;

console::ScreenBuffer paint(const ScreenPicture& picture) {
  ScreenBuffer screen;
  // Later blocks overwrite earlier ones where they overlap, so the order of the list matters.
  for (const CellBlock& block : picture.blocks)
    for (int row = block.top; row <= block.bottom; ++row)
      for (int column = block.left; column <= block.right; ++column)
        screen.cell(row, column) = Cell{U' ', console::pcAttribute(block.text, block.back)};
  for (const CellText& text : picture.texts) {
    int column = text.column;
    // Assigns the character alone, so the attribute painted by the blocks survives; texts must
    // therefore come after them.
    for (char32_t ch : console::decodeUtf8(text.text)) screen.cell(text.row, column++).ch = ch;
  }
  return screen;
}

std::string pictureDifferences(const ScreenBuffer& screen, const ScreenPicture& picture) {
  constexpr int kShown = 12;
  ScreenBuffer expected = paint(picture);
  std::string report;
  int differences = 0;
  for (int row = 1; row <= ScreenBuffer::kRows; ++row) {
    for (int column = 1; column <= ScreenBuffer::kColumns; ++column) {
      const Cell& got = screen.cell(row, column);
      const Cell& want = expected.cell(row, column);
      if (got == want) continue;
      // Counting goes on past the cells listed: 14 differences give 12 lines and "... 2 more cells
      // differ".
      if (++differences > kShown) continue;
      char line[96];
      std::snprintf(line, sizeof line, "%d,%d: '%s' attr %02X, expected '%s' attr %02X\n", row,
                    column, console::encodeUtf8(got.ch).c_str(), got.attr,
                    console::encodeUtf8(want.ch).c_str(), want.attr);
      report += line;
    }
  }
  if (differences == 0) return report;
  if (differences > kShown)
    report += "... " + std::to_string(differences - kShown) + " more cells differ\n";
  return report + screen.dump();
}

}  // namespace testing_support

// Inputs the fuzz targets found faults with, kept so the faults stay fixed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/line_editor.h"
#include "console/screen_buffer.h"

namespace console {
namespace {

using T = Key::Type;

std::vector<Key> typed(std::u32string_view text) {
  std::vector<Key> keys;
  for (char32_t ch : text) keys.push_back(Key::character(ch));
  return keys;
}

std::vector<Key> operator+(std::vector<Key> keys, const std::vector<Key>& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

std::vector<Key> pressed(T type, int times = 1) { return std::vector<Key>(times, Key::of(type)); }

// A screen whose every cell differs from a blank and from its neighbours, so that an echo
// out of place shows.
ScreenBuffer patterned() {
  ScreenBuffer screen;
  for (int row = 1; row <= ScreenBuffer::kRows; ++row)
    for (int column = 1; column <= ScreenBuffer::kColumns; ++column)
      screen.cell(row, column).ch = U'A' + (row * 7 + column) % 58;
  return screen;
}

// Prompts that leave the cursor on the bottom rows, behind column 80 included: the echo
// must stand where printing the line (and the blanks of a longer line before) would put it.
TEST(FuzzRegressions, EchoOnTheBottomRowsStandsWherePrintingPutsIt) {
  struct Case {
    const char* name;
    int row, column;
    std::vector<Key> keys;
    std::u32string line;
    std::size_t longest;
  } cases[] = {
      {"row 25 behind column 80, then Escape", 25, 81,
       typed(U"row twenty-five behind column eighty") + pressed(T::Escape) + typed(U" again"),
       U" again", 36},
      {"row 25 column 80, wrapping to row 24", 25, 80, typed(U"\u00f7\u00f7\u00f7"),
       U"\u00f7\u00f7\u00f7", 3},
      {"row 24 behind column 80, then Escape", 24, 81,
       typed(U"abc") + pressed(T::Escape) + typed(U"de"), U"de", 3},
      {"row 25, inserting before a wrap", 25, 1,
       typed(std::u32string(100, U'x')) + pressed(T::Home) + typed(U"y"),
       U"y" + std::u32string(100, U'x'), 101},
      {"row 25 column 41, deleting across the wrap", 25, 41,
       typed(std::u32string(120, U'z')) + pressed(T::Home) + pressed(T::Delete, 5) +
           pressed(T::End) + pressed(T::Backspace),
       std::u32string(114, U'z'), 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenBuffer screen = patterned();
    screen.moveCursor(c.row, c.column);
    ScreenBuffer expected = screen;
    std::vector<Key> keys = c.keys + pressed(T::Enter);
    std::size_t next = 0;
    LineEditor::Io io{[&] { return keys.at(next++); }, [] {}};
    EXPECT_EQ(LineEditor(screen, io, 255).read(), c.line);

    EXPECT_GE(screen.cursorRow(), 1);
    EXPECT_LE(screen.cursorRow(), ScreenBuffer::kRows);
    for (char32_t ch : c.line) expected.putChar(ch);
    for (std::size_t i = c.line.size(); i < c.longest; ++i) expected.putChar(U' ');
    EXPECT_EQ(screen.dump(), expected.dump());
  }
}

}  // namespace
}  // namespace console

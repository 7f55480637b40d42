#include "terminal/screen_frame.h"

#include <algorithm>
#include <string>

#include "console/cell_width.h"
#include "terminal/terminal_size_notice.h"

namespace terminal {
namespace {

constexpr std::uint8_t kNoticeAttr = console::pcAttribute(15, 1);
constexpr std::uint8_t kNoticeBlankAttr = console::pcAttribute(7, 0);

}  // namespace

char32_t shownCharacter(char32_t ch) {
  if (ch < 0x20) return U' ';
  return console::showsInOneColumn(ch) ? ch : U'?';
}

Frame frameOfScreen(const console::ScreenBuffer& screen) {
  Frame frame;
  frame.rows = console::ScreenBuffer::kRows;
  frame.columns = console::ScreenBuffer::kColumns;
  frame.cells.reserve(console::ScreenBuffer::kRows * console::ScreenBuffer::kColumns);
  for (int row = 1; row <= console::ScreenBuffer::kRows; ++row)
    for (int column = 1; column <= console::ScreenBuffer::kColumns; ++column) {
      const console::Cell& cell = screen.cell(row, column);
      frame.cells.push_back(console::Cell{shownCharacter(cell.ch), cell.attr});
    }
  frame.cursorRow = screen.cursorRow();
  frame.cursorColumn = std::min(screen.cursorColumn(), console::ScreenBuffer::kColumns);
  frame.cursorVisible = screen.cursorVisible();
  if (frame.cursorVisible) frame.nextAttr = screen.attribute();
  frame.palette = screen.palette();
  return frame;
}

Frame noticeFrame(int rows, int columns) {
  Frame frame;
  frame.rows = rows;
  frame.columns = columns;
  frame.cells.assign(static_cast<std::size_t>(rows * columns),
                     console::Cell{U' ', kNoticeBlankAttr});
  int row = 0;
  for (const std::string& line : sizeNotice(rows, columns)) {
    if (row >= rows) break;
    for (int column = 0; column < columns && column < static_cast<int>(line.size()); ++column)
      frame.cells[static_cast<std::size_t>(row * columns + column)] = console::Cell{
          static_cast<unsigned char>(line[static_cast<std::size_t>(column)]), kNoticeAttr};
    ++row;
  }
  return frame;
}

}  // namespace terminal

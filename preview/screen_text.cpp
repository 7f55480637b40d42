#include "preview/screen_text.h"

#include "qbasic/pc_colors.h"

namespace preview {
namespace {

char32_t shown(char32_t ch) { return ch < 0x20 || (ch >= 0x7f && ch < 0xa0) ? U' ' : ch; }

}  // namespace

std::string screenText(const console::ScreenBuffer& screen, DumpFormat format) {
  std::string text;
  for (int row = 1; row <= console::ScreenBuffer::kRows; ++row) {
    std::string line;
    if (format == DumpFormat::Plain) {
      for (int column = 1; column <= screen.columns(); ++column)
        line += console::encodeUtf8(shown(screen.cell(row, column).ch));
      line.erase(line.find_last_not_of(' ') + 1);
    } else {
      int attr = -1;
      for (int column = 1; column <= screen.columns(); ++column) {
        const console::Cell& cell = screen.cell(row, column);
        if (cell.attr != attr) line += qbasic::attributeSgr(cell.attr, screen.palette());
        attr = cell.attr;
        line += console::encodeUtf8(shown(cell.ch));
      }
      line += "\x1b[0m";
    }
    text += line + "\n";
  }
  return text;
}

}  // namespace preview

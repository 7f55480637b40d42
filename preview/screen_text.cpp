#include "preview/screen_text.h"

#include "console/pc_palette.h"

namespace preview {
namespace {

char32_t shown(char32_t ch) { return ch < 0x20 || (ch >= 0x7f && ch < 0xa0) ? U' ' : ch; }

std::string sgr(std::uint8_t attr) {
  int text = console::ansiOfPc(attr & 15);
  int back = console::ansiOfPc((attr >> 4) & 7);
  std::string codes = "\x1b[0;" + std::to_string(text < 8 ? 30 + text : 90 + text - 8) + ";" +
                      std::to_string(40 + back);
  if (attr & 128) codes += ";5";
  return codes + "m";
}

}  // namespace

std::string screenText(const console::ScreenBuffer& screen, DumpFormat format) {
  std::string text;
  for (int row = 1; row <= console::ScreenBuffer::kRows; ++row) {
    std::string line;
    if (format == DumpFormat::Plain) {
      for (int column = 1; column <= console::ScreenBuffer::kColumns; ++column)
        line += console::encodeUtf8(shown(screen.cell(row, column).ch));
      line.erase(line.find_last_not_of(' ') + 1);
    } else {
      int attr = -1;
      for (int column = 1; column <= console::ScreenBuffer::kColumns; ++column) {
        const console::Cell& cell = screen.cell(row, column);
        if (cell.attr != attr) line += sgr(cell.attr);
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

#include "console/screen_buffer.h"

#include <algorithm>

#include "console/utf8_reader.h"

namespace console {
ScreenBuffer::ScreenBuffer() { cells_.fill(Cell{U' ', pcAttribute(7, 0)}); }

void ScreenBuffer::setColors(int text, int background) {
  textColor_ = text;
  backColor_ = background;
}

void ScreenBuffer::moveCursor(int row, int column) {
  cursorRow_ = row;
  cursorColumn_ = column;
}

void ScreenBuffer::putChar(char32_t ch) {
  if (cursorColumn_ > columns_) endLine();
  cell(cursorRow_, cursorColumn_) = Cell{ch, attribute()};
  ++cursorColumn_;
}

void ScreenBuffer::putText(std::string_view utf8) {
  for (char32_t ch : decodeUtf8(utf8)) putChar(ch);
}

void ScreenBuffer::endLine() {
  cursorColumn_ = 1;
  if (cursorRow_ >= textBottom_) {
    scrollTextArea();
    cursorRow_ = textBottom_;
  } else {
    ++cursorRow_;
  }
}

void ScreenBuffer::scrollTextArea() {
  for (int row = textTop_; row < textBottom_; ++row)
    for (int column = 1; column <= kColumns; ++column) cell(row, column) = cell(row + 1, column);
  blankRow(textBottom_);
  ++scrollCount_;
}

void ScreenBuffer::blankRow(int row) {
  for (int column = 1; column <= kColumns; ++column) cell(row, column) = Cell{U' ', attribute()};
}

void ScreenBuffer::clearTextArea() {
  for (int row = textTop_; row <= textBottom_; ++row) blankRow(row);
  moveCursor(textTop_, 1);
}

void ScreenBuffer::setTextWindow(int top, int bottom) {
  textTop_ = std::clamp(top, 1, kRows);
  textBottom_ = std::clamp(bottom, textTop_, kRows);
  moveCursor(textTop_, 1);
}

void ScreenBuffer::setColumns(int columns) {
  columns_ = columns == 40 ? 40 : kColumns;
  for (int row = 1; row <= kRows; ++row) blankRow(row);
  resetTextWindow();
  resetPalette();
}

void ScreenBuffer::switchMode(int mode, int text, int background) {
  displayMode_ = mode;
  setColors(text, background);
  for (int row = 1; row <= kRows; ++row) blankRow(row);
  resetTextWindow();
  resetPalette();
}

std::string ScreenBuffer::rowText(int row) const {
  std::string text;
  for (int column = 1; column <= columns_; ++column) appendUtf8(text, cell(row, column).ch);
  return text;
}

std::string ScreenBuffer::dump() const {
  std::string text;
  for (int row = 1; row <= kRows; ++row) {
    char label[8];
    std::snprintf(label, sizeof label, "%2d|", row);
    text += label + rowText(row) + "|\n";
  }
  return text;
}

std::u32string decodeUtf8(std::string_view utf8) {
  std::u32string out;
  Utf8Reader reader;
  std::size_t i = 0;
  while (i < utf8.size()) {
    // The character that starts at i, by the reader's rule; else its first byte alone.
    reader.reset();
    std::size_t end = i;
    Utf8Reader::Step step = Utf8Reader::Step::Partial;
    while (step == Utf8Reader::Step::Partial && end < utf8.size())
      step = reader.push(static_cast<unsigned char>(utf8[end++]));
    if (step == Utf8Reader::Step::Character) {
      out += reader.character();
      i = end;
    } else {
      out += static_cast<char32_t>(static_cast<unsigned char>(utf8[i]));
      ++i;
    }
  }
  return out;
}

void appendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xc0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3f));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xe0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (ch & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (ch & 0x3f));
  }
}

std::string encodeUtf8(char32_t ch) {
  std::string out;
  appendUtf8(out, ch);
  return out;
}

std::string encodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t ch : text) appendUtf8(out, ch);
  return out;
}

}  // namespace console

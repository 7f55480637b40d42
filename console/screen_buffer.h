#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "qbasic/pc_palette.h"

namespace console {

// One character cell of the 80 x 25 text screen: a character and a PC attribute byte.
struct Cell {
  char32_t ch = U' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// The PC attribute byte of a text colour (0 to 31) on a background (0 to 15): background
// modulo 8 times 16, text colour modulo 16, and 128 for the blinking text colours 16 to 31.
constexpr std::uint8_t pcAttribute(int text, int background) {
  return static_cast<std::uint8_t>((background % 8) * 16 + text % 16 + (text >= 16 ? 128 : 0));
}

// The screen model: 25 rows of 80 cells (or of 40, after WIDTH 40), the cursor, the current
// colours, the palette and the display mode. It holds every rule of printing: text wraps before the
// character that would stand past the last column, ending a line on the last row of the text
// window (rows 1 to 24 unless a program set another) or below it scrolls the window, and the
// rows outside the window never scroll. It does no I/O; a terminal copies it out.
class ScreenBuffer {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  static constexpr int kTextRows = 24;

  ScreenBuffer();

  // Rows and columns count from 1, as everywhere on this screen.
  const Cell& cell(int row, int column) const { return cells_[index(row, column)]; }
  Cell& cell(int row, int column) { return cells_[index(row, column)]; }

  // The width of the rows, 80 or 40: the cells beyond it stay blank.
  int columns() const { return columns_; }
  // The rows that scroll, and that a clear of the text area blanks.
  int textTop() const { return textTop_; }
  int textBottom() const { return textBottom_; }

  int cursorRow() const { return cursorRow_; }
  // May be one past the last column: the cursor stands behind a character written there.
  int cursorColumn() const { return cursorColumn_; }
  bool cursorVisible() const { return cursorVisible_; }
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }

  int textColor() const { return textColor_; }
  int backColor() const { return backColor_; }
  std::uint8_t attribute() const { return pcAttribute(textColor_, backColor_); }
  int displayMode() const { return displayMode_; }

  // What each colour number 0 to 15 shows. A change shows at once on every cell of that
  // number.
  const qbasic::Palette& palette() const { return palette_; }
  void setPaletteColor(int color, std::uint32_t rgb) {
    palette_[static_cast<std::size_t>(color & 15)] = rgb & 0xFFFFFF;
  }
  void resetPalette() { palette_ = qbasic::kDefaultPalette; }

  // Counts the scrolls of the text area, so that an editor can follow text that moved up.
  std::uint64_t scrollCount() const { return scrollCount_; }

  void setColors(int text, int background);
  void moveCursor(int row, int column);
  void putChar(char32_t ch);
  void putText(std::string_view utf8);
  void endLine();
  void scrollTextArea();
  // Blanks the rows of the text window in the current colours and puts the cursor at its
  // top left; the other rows keep their cells.
  void clearTextArea();
  // The rows from top to bottom become the text window (1 to 24 when reset), the cursor at
  // its top left. The rows must lie within 1 to 25, top not below bottom.
  void setTextWindow(int top, int bottom);
  void resetTextWindow() { setTextWindow(1, kTextRows); }
  // A new width of 40 or 80 columns: all 25 rows blanked, the cursor home, the text window
  // and the palette reset.
  void setColumns(int columns);
  // Blanks all 25 rows, homes the cursor, resets the palette and records the mode.
  void switchMode(int mode, int text, int background);

  // The characters of one row as UTF-8, all of its width.
  std::string rowText(int row) const;
  // Every row joined by newlines, for failure messages.
  std::string dump() const;

  bool operator==(const ScreenBuffer&) const = default;

 private:
  static int index(int row, int column) { return (row - 1) * kColumns + (column - 1); }
  void blankRow(int row);

  std::array<Cell, kRows * kColumns> cells_;
  int columns_ = kColumns;
  int textTop_ = 1;
  int textBottom_ = kTextRows;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool cursorVisible_ = false;
  int textColor_ = 7;
  int backColor_ = 0;
  int displayMode_ = 0;
  qbasic::Palette palette_ = qbasic::kDefaultPalette;
  std::uint64_t scrollCount_ = 0;
};

// Decodes UTF-8 into code points by Utf8Reader's rule (shortest forms only, no surrogates,
// nothing past U+10FFFF); a byte that starts no valid character stands for itself.
std::u32string decodeUtf8(std::string_view utf8);
// Adds the UTF-8 bytes of a character to out.
void appendUtf8(std::string& out, char32_t ch);
std::string encodeUtf8(char32_t ch);
std::string encodeUtf8(std::u32string_view text);

}  // namespace console

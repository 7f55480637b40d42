#include "terminal/screen_renderer.h"

#include <algorithm>
#include <map>
#include <utility>

#include "terminal/cursor_moves.h"

namespace terminal {

ScreenRenderer::ScreenRenderer(TerminalCaps caps, int rows, int columns)
    : caps_(std::move(caps)),
      ansi_(hasAnsiColors(caps_)),
      rows_(rows),
      columns_(columns),
      cells_(static_cast<std::size_t>(rows * columns)) {}

void ScreenRenderer::forget() {
  std::fill(cells_.begin(), cells_.end(), Shown{});
  known_ = false;
  cursorRow_ = cursorColumn_ = 0;
  penAttr_ = kUnknown;
  cursorShown_.reset();
}

void ScreenRenderer::resize(int rows, int columns) {
  if (rows == rows_ && columns == columns_) return;
  bool scrolled = rows < rows_ && (cursorRow_ == 0 || cursorRow_ > rows);
  std::vector<Shown> cells(static_cast<std::size_t>(rows * columns));
  if (!scrolled)
    for (int row = 1; row <= std::min(rows, rows_); ++row)
      for (int column = 1; column <= std::min(columns, columns_); ++column)
        cells[static_cast<std::size_t>((row - 1) * columns + (column - 1))] = shown(row, column);
  cells_ = std::move(cells);
  rows_ = rows;
  columns_ = columns;
  if (scrolled) {
    forget();
  } else if (cursorColumn_ > columns) {
    cursorColumn_ = 0;
  }
}

Pen ScreenRenderer::penFor(int attr) const {
  Pen pen =
      attr == kTerminalOwn ? Pen{} : penOf(static_cast<std::uint8_t>(attr), palette_, caps_.colors);
  if (!hasColors()) pen.foreground = pen.background = -1;
  return pen;
}

std::optional<Pen> ScreenRenderer::pen() const {
  if (penAttr_ == kUnknown) return std::nullopt;
  return penFor(penAttr_);
}

void ScreenRenderer::setAttr(int attr, std::string& out) {
  if (attr == penAttr_) return;
  out += penChange(caps_, ansi_, pen(), penFor(attr));
  penAttr_ = attr;
}

void ScreenRenderer::clear(const Frame& frame, std::string& out) {
  // With back-colour erase the clear paints the frame's commonest blank, which then needs no
  // drawing; the frame must cover the whole terminal, since the clear paints all of it.
  int fill = kTerminalOwn;
  if (caps_.backColorErase && frame.rows == rows_ && frame.columns == columns_) {
    std::map<int, int> blanks;
    for (const console::Cell& cell : frame.cells)
      if (cell.ch == U' ') ++blanks[cell.attr];
    int most = 0;
    for (auto [attr, count] : blanks)
      if (count > most) {
        most = count;
        fill = attr;
      }
  }
  // Nothing is known here, the pen included: setAttr starts from a reset, which is also what
  // reaches the terminal's own colours.
  setAttr(fill, out);
  out += caps_.clearScreen;
  std::fill(cells_.begin(), cells_.end(), Shown{U' ', fill});
  cursorRow_ = cursorColumn_ = 1;
  known_ = true;
}

void ScreenRenderer::advanceTo(int row, int column) {
  cursorRow_ = row;
  if (column <= columns_) {
    cursorColumn_ = column;
  } else if (!caps_.autoMargins) {
    cursorColumn_ = columns_;
  } else if (caps_.wrapsLate) {
    cursorColumn_ = 0;  // the wrap waits for the next character; terminals differ here
  } else {
    cursorRow_ = row + 1;
    cursorColumn_ = 1;
  }
}

void ScreenRenderer::moveTo(int row, int column, const Frame& frame, std::string& out) {
  if (cursorRow_ == row && cursorColumn_ == column) return;
  std::string move = cursorMove(caps_, cursorRow_, cursorColumn_, row, column);
  // Writing the cells in between again, when they are already right in the present
  // attributes, may be shorter than any move.
  if (cursorRow_ == row && cursorColumn_ > 0 && cursorColumn_ < column) {
    std::string again;
    for (int at = cursorColumn_; at < column && again.size() < move.size(); ++at) {
      const console::Cell& cell = frame.at(row, at);
      if (cell.attr != penAttr_ || !same(shown(row, at), cell)) {
        again = move;
        break;
      }
      again += console::encodeUtf8(cell.ch);
    }
    if (again.size() < move.size()) move = again;
  }
  out += move;
  cursorRow_ = row;
  cursorColumn_ = column;
}

void ScreenRenderer::drawRun(int row, int first, int last, const Frame& frame, std::string& out) {
  const console::Cell& cell = frame.at(row, first);
  int count = last - first + 1;
  std::string glyph = console::encodeUtf8(cell.ch);
  std::string best;
  for (int k = 0; k < count; ++k) best += glyph;
  bool moves = true;  // whether the cursor ends behind the run
  if (count >= 2 && !caps_.repeat.empty() && cell.ch >= 0x20 && cell.ch < 0x7f) {
    std::string repeated = expandCapability(caps_.repeat, static_cast<int>(cell.ch), count);
    if (repeated.size() < best.size()) best = repeated;
  }
  if (cell.ch == U' ' && caps_.backColorErase && hasColors()) {
    // An erase leaves the cursor where it was: moving on costs a move when more of the row
    // is drawn right after the run.
    std::string erase;
    if (last == columns_ && !caps_.eraseLine.empty())
      erase = caps_.eraseLine;
    else if (count >= 2 && !caps_.eraseChars.empty())
      erase = expandCapability(caps_.eraseChars, count);
    if (!erase.empty()) {
      std::size_t cost = erase.size();
      if (last < frame.columns && !same(shown(row, last + 1), frame.at(row, last + 1)))
        cost += cursorMove(caps_, row, first, row, last + 1).size();
      if (cost < best.size()) {
        best = erase;
        moves = false;
      }
    }
  }
  out += best;
  for (int column = first; column <= last; ++column) shown(row, column) = Shown{cell.ch, cell.attr};
  if (moves) advanceTo(row, last + 1);
}

std::string ScreenRenderer::render(const Frame& frame) {
  std::string out;
  if (cursorShown_ != false && !frame.cursorVisible && !caps_.cursorHidden.empty()) {
    out += caps_.cursorHidden;
    cursorShown_ = false;
  }
  if (frame.palette != palette_) {
    // What the terminal shows was drawn in other colours: every cell is drawn again, and
    // the pen is set anew from a reset.
    palette_ = frame.palette;
    for (Shown& cell : cells_) cell.attr = kUnknown;
    penAttr_ = kUnknown;
  }
  if (!known_) clear(frame, out);
  int rows = std::min(frame.rows, rows_);
  int columns = std::min(frame.columns, columns_);
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns;) {
      const console::Cell& want = frame.at(row, column);
      if (same(shown(row, column), want)) {
        ++column;
        continue;
      }
      int end = column;
      while (end < columns && frame.at(row, end + 1) == want) ++end;
      int last = end;
      while (last > column && same(shown(row, last), want)) --last;
      // A terminal that wraps at once would scroll after its bottom right cell.
      if (caps_.autoMargins && !caps_.wrapsLate && row == rows_ && last == columns_) {
        if (last == column) break;
        --last;
      }
      moveTo(row, column, frame, out);
      setAttr(want.attr, out);
      drawRun(row, column, last, frame, out);
      column = last + 1;
    }
  }
  if (frame.cursorVisible) {
    moveTo(std::min(frame.cursorRow, rows_), std::min(frame.cursorColumn, columns_), frame, out);
    if (cursorShown_ != true) {
      out += caps_.cursorNormal;
      cursorShown_ = true;
    }
    if (frame.nextAttr) setAttr(*frame.nextAttr, out);
  }
  return out;
}

std::string ScreenRenderer::leave() {
  std::string out;
  if (pen() != Pen{}) out += ownAttributes();  // not known, or not the terminal's own
  if (cursorShown_ != true) out += caps_.cursorNormal;
  if (rows_ > console::ScreenBuffer::kRows)
    out += expandCapability(caps_.cursorAddress, console::ScreenBuffer::kRows, 0);
  else
    out += expandCapability(caps_.cursorAddress, rows_ - 1, 0) + "\r\n";
  forget();
  return out;
}

std::string ScreenRenderer::resetBytes() const {
  return ownAttributes() + caps_.cursorNormal + "\r\n";
}

std::string ScreenRenderer::ownAttributes() const {
  std::string out = caps_.attributesOff;
  if (!ansi_ && hasColors()) out += caps_.originalColors;
  return out;
}

}  // namespace terminal

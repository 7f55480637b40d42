#pragma once

#include <optional>
#include <string>
#include <vector>

#include "terminal/screen_frame.h"
#include "terminal/terminal_caps.h"
#include "terminal/terminal_pen.h"

namespace terminal {

// Turns frames into the bytes that show them, with no I/O of its own. It keeps what it has
// sent, cell by cell, and sends only what differs, in the fewest bytes the terminal's
// capabilities allow: the one attribute change a run needs, erases and repeats for runs of
// one character, the shortest cursor move. Cells it cannot know (at the start, after a stop,
// newly visible after a resize) are drawn; a clear comes first when nothing is known. A
// frame with another palette is drawn whole, since the same attributes look different.
class ScreenRenderer {
 public:
  ScreenRenderer(TerminalCaps caps, int rows, int columns);

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  bool hasColors() const { return caps_.colors >= 8 && !caps_.foreground.empty(); }

  // The terminal's size changed. What stays inside both sizes is kept, as terminals keep it;
  // the rest is not known. When the rows shrink past the cursor the terminal scrolls, and
  // nothing is known.
  void resize(int rows, int columns);
  // The terminal may show anything now (another program used it): the next frame is drawn
  // whole, after a clear.
  void forget();

  // The bytes that make the terminal show the frame; none when it already does.
  std::string render(const Frame& frame);
  // The bytes that hand the terminal back: its own attributes, the cursor shown, on the
  // line under the grid (scrolling by one when there is none). Forgets everything.
  std::string leave();
  // The bytes that a crash writes, knowing nothing of the screen.
  std::string resetBytes() const;
  std::string bell() const { return caps_.bell.empty() ? std::string("\a") : caps_.bell; }

 private:
  // What a cell of the terminal shows; attr kUnknown when not known, kTerminalOwn for a
  // blank in the terminal's own colours.
  struct Shown {
    char32_t ch = U' ';
    int attr = kUnknown;
    bool operator==(const Shown&) const = default;
  };
  static constexpr int kUnknown = -1;
  static constexpr int kTerminalOwn = -2;

  Shown& shown(int row, int column) {
    return cells_[static_cast<std::size_t>((row - 1) * columns_ + (column - 1))];
  }
  static bool same(const Shown& shown, const console::Cell& cell) {
    return shown.attr == cell.attr && shown.ch == cell.ch;
  }
  void clear(const Frame& frame, std::string& out);
  // The pen that draws an attribute here, under the palette of the last frame: no colours on
  // a terminal without them.
  Pen penFor(int attr) const;
  // The pen the terminal draws with now; none when not known.
  std::optional<Pen> pen() const;
  void setAttr(int attr, std::string& out);
  // The bytes that give the terminal its own attributes and colours back.
  std::string ownAttributes() const;
  void moveTo(int row, int column, const Frame& frame, std::string& out);
  // Draws columns first to last of a row, all holding one cell's character and attribute.
  void drawRun(int row, int first, int last, const Frame& frame, std::string& out);
  // The cursor after writing up to the column before `column`.
  void advanceTo(int row, int column);

  TerminalCaps caps_;
  bool ansi_;
  int rows_;
  int columns_;
  std::vector<Shown> cells_;
  bool known_ = false;      // whether anything is: false until the first clear
  int cursorRow_ = 0;       // 0: not known
  int cursorColumn_ = 0;    // 0: not known
  int penAttr_ = kUnknown;  // the attribute the terminal draws in now
  qbasic::Palette palette_ = qbasic::kDefaultPalette;
  std::optional<bool> cursorShown_;
};

}  // namespace terminal

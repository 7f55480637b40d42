#pragma once

#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace e2e {

// One cell as a terminal shows it, with its colours mapped back onto the PC palette.
struct TerminalCell {
  std::string text = " ";  // UTF-8; a blank for an empty cell
  int textColor = -1;      // PC colour 0 to 15; -1 for the terminal's own default
  int background = -1;     // PC colour 0 to 15; -1 for the terminal's own default
  bool bold = false;
  bool blink = false;
  bool reverse = false;

  bool operator==(const TerminalCell&) const = default;

  // The text colour the eye sees: an 8-colour terminal shows bright text as bold.
  int shownTextColor() const {
    return bold && textColor >= 0 && textColor < 8 ? textColor + 8 : textColor;
  }
};

// A terminal emulator (libvterm) fed with what a program sent: the screen a user would
// see, with the cursor. Like xterm it has an alternate screen, which vanishes when left.
class VtermScreen {
 public:
  VtermScreen(int rows, int columns);
  ~VtermScreen();
  VtermScreen(const VtermScreen&) = delete;
  VtermScreen& operator=(const VtermScreen&) = delete;

  void feed(std::string_view bytes);
  // What the terminal answers the program (cursor reports and the like), and encoded keys.
  std::string takeReplies();
  void resize(int rows, int columns);
  // Overwrites everything, as another program drawing on the terminal would.
  void scribble();

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  // Rows and columns count from 1.
  TerminalCell cell(int row, int column) const;
  std::string rowText(int row) const;
  // Every row, joined by newlines.
  std::string text() const;
  bool contains(std::string_view text) const;
  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  bool cursorVisible() const { return cursorVisible_; }
  bool onAlternateScreen() const { return alternateScreen_; }
  // Whether the cursor keys are in application mode, as a program's keypad setting leaves
  // them: the terminal then encodes Up as ESC O A instead of ESC [ A.
  bool cursorKeysInApplicationMode();
  // The rows that scrolled off the top, oldest first.
  const std::vector<std::string>& scrolledOff() const { return scrolledOff_; }

 private:
  friend struct VtermCallbacks;

  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int rows_;
  int columns_;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool cursorVisible_ = true;
  bool alternateScreen_ = false;
  std::string replies_;
  std::vector<std::string> scrolledOff_;
};

}  // namespace e2e

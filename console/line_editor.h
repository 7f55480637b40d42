#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "console/key.h"
#include "console/screen_buffer.h"

namespace console {

// Edits one answer line in place on the screen, echoing at the cursor in the current colours
// so that the echo wraps and scrolls like printed text. Keys: characters, Backspace, Delete,
// Left, Right, Home, End, Insert (overwrite), Escape (clear). A character that would make the
// line longer than the limit is refused with a beep; one that does not fill exactly one cell
// is ignored like any other key it has no use for.
class LineEditor {
 public:
  struct Io {
    std::function<Key()> readKey;  // shows the screen, then waits for a key
    std::function<void()> beep;
  };

  LineEditor(ScreenBuffer& screen, Io io, std::size_t limit)
      : screen_(screen), io_(std::move(io)), limit_(limit) {}

  // Reads until Enter and leaves the cursor just behind the echo, line not yet ended.
  // Returns nothing when Ctrl+C was typed.
  std::optional<std::u32string> read();

  // Whether a typed character goes into the line. The echo keeps one cell per character, so
  // only those a terminal shows in one column do: the terminal's cursor would part from the
  // screen model's on any other.
  static bool accepts(char32_t ch);

 private:
  struct Place {
    int row, column;
  };
  long rowOf(long segment) const;
  Place placeOf(std::size_t index) const;
  Place behind(std::size_t index) const;
  void redrawFrom(std::size_t index, std::size_t oldLength);
  void placeCursor();
  bool handle(const Key& key);  // false when the line is finished

  ScreenBuffer& screen_;
  Io io_;
  std::size_t limit_;
  std::u32string text_;
  std::size_t position_ = 0;
  bool overwrite_ = false;
  int startRow_ = 1;
  int startColumn_ = 1;
  std::uint64_t startScrolls_ = 0;
  std::size_t echoed_ = 0;  // cells the echo has covered, blanks included
};

}  // namespace console

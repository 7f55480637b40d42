// Edits one answer line from any key stream, starting wherever a prompt may leave the cursor,
// and checks that the cursor stays on the screen, the line keeps its limit, the line read is
// the one the keys make, and the screen shows what printing that line would.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/line_editor.h"
#include "console/screen_buffer.h"
#include "fuzz/key_stream.h"
#include "fuzz/screen_failure.h"
#include "tests/support/screen_checks.h"

namespace {

using console::Key;
using console::ScreenBuffer;

using fuzzing::failWithScreen;

void checkCursor(const ScreenBuffer& screen) {
  if (!testing_support::cursorOnScreen(screen)) failWithScreen("cursor off the screen", screen);
}

// What the keys make of the line, kept apart from the screen: the editor must agree.
class LineModel {
 public:
  explicit LineModel(std::size_t limit) : limit_(limit) {}
  const std::u32string& text() const { return text_; }
  // The longest the line has been: the echo has blanked what is no longer there.
  std::size_t longest() const { return longest_; }

  void apply(const Key& key) {
    edit(key);
    longest_ = std::max(longest_, text_.size());
  }

 private:
  void edit(const Key& key) {
    using T = Key::Type;
    switch (key.type) {
      case T::Character:
        if (!console::LineEditor::accepts(key.ch)) return;
        if (overwrite_ && position_ < text_.size())
          text_[position_++] = key.ch;
        else if (text_.size() < limit_)
          text_.insert(position_++, 1, key.ch);
        return;
      case T::Backspace:
        if (position_ > 0) text_.erase(--position_, 1);
        return;
      case T::Delete:
        if (position_ < text_.size()) text_.erase(position_, 1);
        return;
      case T::Escape:
        text_.clear(), position_ = 0;
        return;
      case T::Left:
        position_ -= position_ > 0;
        return;
      case T::Right:
        position_ += position_ < text_.size();
        return;
      case T::Home:
        position_ = 0;
        return;
      case T::End:
        position_ = text_.size();
        return;
      case T::Insert:
        overwrite_ = !overwrite_;
        return;
      default:
        return;
    }
  }

  std::size_t limit_;
  std::u32string text_;
  std::size_t position_ = 0;
  bool overwrite_ = false;
  std::size_t longest_ = 0;
};

// The screen that printing the line and the blanks behind it from the start would make.
ScreenBuffer printed(ScreenBuffer screen, const LineModel& model) {
  for (char32_t ch : model.text()) screen.putChar(ch);
  for (std::size_t i = model.text().size(); i < model.longest(); ++i) screen.putChar(U' ');
  return screen;
}

bool sameCells(const ScreenBuffer& a, const ScreenBuffer& b) {
  for (int row = 1; row <= ScreenBuffer::kRows; ++row)
    for (int column = 1; column <= ScreenBuffer::kColumns; ++column)
      if (!(a.cell(row, column) == b.cell(row, column))) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  ScreenBuffer screen;
  // Cells that differ from each other and from blanks show any echo out of place.
  for (int row = 1; row <= ScreenBuffer::kRows; ++row)
    for (int column = 1; column <= ScreenBuffer::kColumns; ++column)
      screen.cell(row, column).ch = U'A' + (row * 7 + column) % 58;
  // A prompt may end anywhere, behind column 80 and on row 25 included.
  screen.moveCursor(data[0] % ScreenBuffer::kRows + 1, data[1] % (ScreenBuffer::kColumns + 1) + 1);
  std::vector<Key> keys = fuzzing::keysOf(data + 2, size - 2);

  // One line after the other, as the prompts of a program read them, each where the last
  // one left the cursor.
  constexpr std::size_t kLimit = console::Console::kAnswerLimit;
  std::size_t next = 0;
  while (next < keys.size()) {
    LineModel model(kLimit);
    const ScreenBuffer before = screen;
    bool interrupted = false;
    console::LineEditor::Io io{[&] {
                                 checkCursor(screen);
                                 if (next == keys.size()) return Key::of(Key::Type::Enter);
                                 Key key = keys[next++];
                                 if (key.type == Key::Type::Interrupt) interrupted = true;
                                 model.apply(key);
                                 return key;
                               },
                               [] {}};
    std::optional<std::u32string> line = console::LineEditor(screen, io, kLimit).read();
    checkCursor(screen);
    if (line.has_value() == interrupted)
      failWithScreen("Ctrl+C and the end of the line disagree", screen);
    if (line && line->size() > kLimit) failWithScreen("line longer than its limit", screen);
    if (line && *line != model.text())
      failWithScreen("line differs from what the keys make", screen);
    if (!sameCells(screen, printed(before, model)))
      failWithScreen("echo differs from the line printed", screen);
    screen.endLine();
  }
  return 0;
}

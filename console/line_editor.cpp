#include "console/line_editor.h"

#include <algorithm>

#include "console/cell_width.h"

namespace console {

bool LineEditor::accepts(char32_t ch) { return showsInOneColumn(ch); }

std::optional<std::u32string> LineEditor::read() {
  startRow_ = screen_.cursorRow();
  startColumn_ = screen_.cursorColumn();
  startScrolls_ = screen_.scrollCount();
  for (;;) {
    Key key = io_.readKey();
    if (key.type == Key::Type::Interrupt) return std::nullopt;
    if (!handle(key)) break;
  }
  position_ = text_.size();
  placeCursor();
  return text_;
}

// The row that segment (each 80 cells of the echo, from the start of the prompt's row) of the
// echo stands on now; the echo may have scrolled up since it began. Row 25 never scrolls:
// an echo begun there keeps its first segment on it and goes on from row 24.
long LineEditor::rowOf(long segment) const {
  long scrolls = static_cast<long>(screen_.scrollCount() - startScrolls_);
  if (startRow_ == ScreenBuffer::kRows)
    return segment == 0 ? ScreenBuffer::kRows : ScreenBuffer::kTextRows + segment - scrolls;
  return startRow_ + segment - scrolls;
}

// Where the character at index stands now.
LineEditor::Place LineEditor::placeOf(std::size_t index) const {
  long offset = startColumn_ - 1 + static_cast<long>(index);
  return {static_cast<int>(rowOf(offset / ScreenBuffer::kColumns)),
          static_cast<int>(offset % ScreenBuffer::kColumns + 1)};
}

// Where printing goes on to echo the character at index: behind the one before it, or where
// the prompt left the cursor. Column 81 there makes the echo wrap as printed text does.
LineEditor::Place LineEditor::behind(std::size_t index) const {
  if (index == 0) return {static_cast<int>(rowOf(0)), startColumn_};
  Place before = placeOf(index - 1);
  return {before.row, before.column + 1};
}

// Prints the text from index to its end, then blanks what a longer old text left behind.
// Cells the echo has covered before are written in place: printing into them could wrap
// and scroll a second time.
void LineEditor::redrawFrom(std::size_t index, std::size_t oldLength) {
  std::size_t end = std::max(text_.size(), oldLength);
  for (std::size_t i = index; i < end; ++i) {
    if (i < echoed_) {
      Place place = placeOf(i);
      if (place.row < 1) continue;  // scrolled off the top
      screen_.moveCursor(place.row, place.column);
    } else if (i == index) {
      Place place = behind(i);
      screen_.moveCursor(std::max(place.row, 1), place.column);
    }
    screen_.putChar(i < text_.size() ? text_[i] : U' ');
  }
  echoed_ = std::max(echoed_, end);
}

void LineEditor::placeCursor() {
  Place place = position_ < text_.size() ? placeOf(position_) : behind(position_);
  if (place.row < 1) place = {1, 1};
  screen_.moveCursor(place.row, place.column);
}

bool LineEditor::handle(const Key& key) {
  std::size_t oldLength = text_.size();
  switch (key.type) {
    case Key::Type::Enter:
      return false;
    case Key::Type::Character: {
      if (!accepts(key.ch)) return true;
      bool replaces = overwrite_ && position_ < text_.size();
      if (!replaces && text_.size() >= limit_) {
        io_.beep();
        return true;
      }
      if (replaces)
        text_[position_] = key.ch;
      else
        text_.insert(position_, 1, key.ch);
      redrawFrom(position_, oldLength);
      ++position_;
      break;
    }
    case Key::Type::Backspace:
      if (position_ == 0) return true;
      text_.erase(--position_, 1);
      redrawFrom(position_, oldLength);
      break;
    case Key::Type::Delete:
      if (position_ == text_.size()) return true;
      text_.erase(position_, 1);
      redrawFrom(position_, oldLength);
      break;
    case Key::Type::Escape:
      text_.clear();
      position_ = 0;
      redrawFrom(0, oldLength);
      break;
    case Key::Type::Left:
      if (position_ > 0) --position_;
      break;
    case Key::Type::Right:
      if (position_ < text_.size()) ++position_;
      break;
    case Key::Type::Home:
      position_ = 0;
      break;
    case Key::Type::End:
      position_ = text_.size();
      break;
    case Key::Type::Insert:
      overwrite_ = !overwrite_;
      return true;
    default:
      return true;
  }
  placeCursor();
  return true;
}

}  // namespace console

#include "console/line_editor.h"

namespace console {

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

// Where the character at index stands now; the echo may have scrolled up since it began.
LineEditor::Place LineEditor::placeOf(std::size_t index) const {
  long row = startRow_ - static_cast<long>(screen_.scrollCount() - startScrolls_);
  long offset = startColumn_ - 1 + static_cast<long>(index);
  return {static_cast<int>(row + offset / ScreenBuffer::kColumns),
          static_cast<int>(offset % ScreenBuffer::kColumns + 1)};
}

// Prints the text from index to its end, then blanks what a longer old text left behind.
void LineEditor::redrawFrom(std::size_t index, std::size_t oldLength) {
  if (index == 0) {
    Place start = placeOf(0);
    screen_.moveCursor(start.row, start.column);
  } else {
    Place before = placeOf(index - 1);
    screen_.moveCursor(before.row, before.column + 1);
  }
  if (screen_.cursorRow() < 1) screen_.moveCursor(1, screen_.cursorColumn());
  for (std::size_t i = index; i < text_.size(); ++i) screen_.putChar(text_[i]);
  for (std::size_t i = text_.size(); i < oldLength; ++i) screen_.putChar(U' ');
}

void LineEditor::placeCursor() {
  if (position_ == 0) {
    Place start = placeOf(0);
    screen_.moveCursor(start.row, start.column);
  } else {
    Place before = placeOf(position_ - 1);
    if (position_ == text_.size() || before.column < ScreenBuffer::kColumns)
      screen_.moveCursor(before.row, before.column + 1);
    else
      screen_.moveCursor(before.row + 1, 1);
  }
  if (screen_.cursorRow() < 1) screen_.moveCursor(1, 1);
}

bool LineEditor::handle(const Key& key) {
  std::size_t oldLength = text_.size();
  switch (key.type) {
    case Key::Type::Enter:
      return false;
    case Key::Type::Character: {
      if (key.ch < 0x20 || key.ch == 0x7f) return true;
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

/*
 * Turns the most recent keys of a run into one line of readable text, walking a ring of kKept
 * slots from the oldest key to the newest and joining the description of each.
 */
#include "tests/soak/last_keys.h"

#include <cstdio>

#include "console/screen_buffer.h"

namespace soak {

std::string describeKey(const console::Key& key) {
  using T = console::Key::Type;
  switch (key.type) {
    case T::Character: {
      // A typed '<' is written as <U+003C>, so it cannot be mistaken for the start of a name such
      // as <Enter>.
      if (key.ch >= 0x20 && key.ch != 0x7f && key.ch != U'<') return console::encodeUtf8(key.ch);
      char text[16];
      std::snprintf(text, sizeof text, "<U+%04X>", static_cast<unsigned>(key.ch));
      return text;
    }
    case T::Function:
      return "<F" + std::to_string(key.number) + ">";
    case T::Enter:
      return "<Enter>";
    case T::Backspace:
      return "<Backspace>";
    case T::Tab:
      return "<Tab>";
    case T::Escape:
      return "<Esc>";
    case T::Delete:
      return "<Delete>";
    case T::Insert:
      return "<Insert>";
    case T::Left:
      return "<Left>";
    case T::Right:
      return "<Right>";
    case T::Up:
      return "<Up>";
    case T::Down:
      return "<Down>";
    case T::Home:
      return "<Home>";
    case T::End:
      return "<End>";
    case T::PageUp:
      return "<PageUp>";
    case T::PageDown:
      return "<PageDown>";
    case T::Interrupt:
      return "<Ctrl+C>";
    case T::Other:
      return "<Other>";
  }
  return "<?>";
}

std::string LastKeys::describe() const {
  std::string text;
  // Once count_ exceeds kKept, older keys are overwritten: at kKept + 3 the walk starts with key
  // 3, in slot 3 % kKept.
  std::size_t first = count_ > kKept ? count_ - kKept : 0;
  for (std::size_t i = first; i < count_; ++i) text += describeKey(keys_[i % kKept]);
  return text;
}

}  // namespace soak

#include "fuzz/key_stream.h"

#include <string_view>

#include "console/screen_buffer.h"

namespace fuzzing {
namespace {

using console::Key;
using T = Key::Type;

// The key of each control byte. Two rows type control characters, which the line editor
// has to ignore.
const Key kControlKeys[0x20] = {
    Key::of(T::Other),        // 0x00
    Key::of(T::Left),         // 0x01
    Key::of(T::Right),        // 0x02
    Key::of(T::Interrupt),    // 0x03 Ctrl+C
    Key::of(T::Delete),       // 0x04
    Key::of(T::End),          // 0x05
    Key::of(T::Home),         // 0x06
    Key::of(T::Insert),       // 0x07
    Key::of(T::Backspace),    // 0x08
    Key::of(T::Tab),          // 0x09
    Key::of(T::Enter),        // 0x0a
    Key::of(T::Up),           // 0x0b
    Key::of(T::Down),         // 0x0c
    Key::of(T::Enter),        // 0x0d
    Key::of(T::PageUp),       // 0x0e
    Key::of(T::PageDown),     // 0x0f
    Key::function(1),         // 0x10
    Key::function(2),         // 0x11
    Key::function(3),         // 0x12
    Key::function(4),         // 0x13
    Key::function(5),         // 0x14
    Key::function(6),         // 0x15
    Key::function(7),         // 0x16
    Key::function(8),         // 0x17
    Key::function(9),         // 0x18
    Key::function(10),        // 0x19
    Key::function(11),        // 0x1a
    Key::of(T::Escape),       // 0x1b
    Key::function(12),        // 0x1c
    Key::character(U'\x01'),  // 0x1d
    Key::character(U'\x7f'),  // 0x1e
    Key::character(U'\0'),    // 0x1f
};

}  // namespace

std::vector<Key> keysOf(const std::uint8_t* data, std::size_t size) {
  std::vector<Key> keys;
  std::size_t i = 0;
  while (i < size) {
    if (data[i] < 0x20) {
      keys.push_back(kControlKeys[data[i++]]);
      continue;
    }
    std::size_t end = i;
    while (end < size && data[end] >= 0x20) ++end;
    std::string_view text(reinterpret_cast<const char*>(data + i), end - i);
    for (char32_t ch : console::decodeUtf8(text)) keys.push_back(Key::character(ch));
    i = end;
  }
  return keys;
}

}  // namespace fuzzing

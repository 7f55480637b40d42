#include "console/printable_text.h"

#include <cstdio>

#include "console/screen_buffer.h"

namespace console {
namespace {

bool isControl(char32_t ch) { return ch < 0x20 || (ch >= 0x7f && ch < 0xa0); }

// The character the bytes at `at` encode, when they are its shortest UTF-8 form.
bool validCharacterAt(std::string_view text, std::size_t at, std::size_t& length, char32_t& ch) {
  length = static_cast<std::size_t>(utf8SequenceLength(static_cast<unsigned char>(text[at])));
  if (length == 0 || at + length > text.size()) return false;
  std::u32string decoded = decodeUtf8(text.substr(at, length));
  if (decoded.size() != 1) return false;
  ch = decoded[0];
  return encodeUtf8(ch) == text.substr(at, length) && !(ch >= 0xd800 && ch < 0xe000);
}

}  // namespace

std::string printableText(std::string_view text, std::size_t most) {
  std::string shown;
  std::size_t at = 0;
  while (at < text.size() && at < most) {
    std::size_t length = 0;
    char32_t ch = 0;
    if (validCharacterAt(text, at, length, ch) && !isControl(ch)) {
      shown.append(text.substr(at, length));
      at += length;
      continue;
    }
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[at]));
    shown += escape;
    ++at;
  }
  if (at < text.size()) shown += "...";
  return shown;
}

}  // namespace console

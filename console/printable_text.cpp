/*
 * Copies text character by character, letting whole printable UTF-8 characters through and
 * escaping everything else one byte at a time, so that reading resumes right after a bad byte.
 */
#include "console/printable_text.h"

#include <cstdio>

#include "console/utf8_reader.h"

namespace console {
namespace {

bool isControl(char32_t ch) { return ch < 0x20 || (ch >= 0x7f && ch < 0xa0); }

// The bytes of the UTF-8 character at `at`, in its shortest form; 0 when there is none.
std::size_t characterAt(std::string_view text, std::size_t at, char32_t& ch) {
  Utf8Reader reader;
  for (std::size_t end = at; end < text.size(); ++end) {
    Utf8Reader::Step step = reader.push(static_cast<unsigned char>(text[end]));
    if (step == Utf8Reader::Step::Partial) continue;
    if (step != Utf8Reader::Step::Character) return 0;
    ch = reader.character();
    return end + 1 - at;
  }
  // The text ended inside a character.
  return 0;
}

}  // namespace

std::string printableText(std::string_view text, std::size_t most) {
  std::string shown;
  std::size_t at = 0;
  while (at < text.size() && at < most) {
    char32_t ch = 0;
    std::size_t length = characterAt(text, at, ch);
    if (length > 0 && !isControl(ch)) {
      shown.append(text.substr(at, length));
      at += length;
      continue;
    }
    // Backslash, x, two digits and the closing NUL.
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(text[at]));
    shown += escape;
    // Only one byte is passed, so the control U+009B, stored as c2 9b, becomes \xc2\x9b in two
    // rounds.
    ++at;
  }
  if (at < text.size()) shown += "...";
  return shown;
}

}  // namespace console

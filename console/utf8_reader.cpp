#include "console/utf8_reader.h"

namespace console {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// The smallest code point that needs each length: shorter forms of it are invalid.
char32_t smallestOfLength(int length) { return length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000; }

}  // namespace

Utf8Reader::Step Utf8Reader::push(unsigned char byte) {
  if (needed_ > 0) {
    if (!isContinuation(byte)) {
      needed_ = 0;
      return Step::BrokenOff;
    }
    character_ = (character_ << 6) | (byte & 0x3f);
    if (--needed_ > 0) return Step::Partial;
    bool valid = character_ >= smallestOfLength(length_) && character_ <= 0x10ffff &&
                 !(character_ >= 0xd800 && character_ <= 0xdfff);
    return valid ? Step::Character : Step::Invalid;
  }
  if (byte < 0x80) {
    character_ = byte;
    return Step::Character;
  }
  // 0xc0 and 0xc1 can only start overlong forms, 0xf5 and up only what is past U+10FFFF.
  if (byte < 0xc2 || byte > 0xf4) return Step::Invalid;
  length_ = byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
  needed_ = length_ - 1;
  character_ = byte & (0x7f >> length_);
  return Step::Partial;
}

std::u32string utf8Characters(std::string_view bytes) {
  Utf8Reader reader;
  std::u32string characters;
  for (char byte : bytes) {
    auto code = static_cast<unsigned char>(byte);
    Utf8Reader::Step step = reader.push(code);
    if (step == Utf8Reader::Step::BrokenOff) step = reader.push(code);
    if (step == Utf8Reader::Step::Character) characters += reader.character();
  }
  return characters;
}

}  // namespace console

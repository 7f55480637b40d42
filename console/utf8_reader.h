#pragma once

#include <string>
#include <string_view>

namespace console {

// Reads UTF-8 one byte at a time, as bytes arrive from outside: a character is taken only
// in its shortest form, with no surrogate and nothing past U+10FFFF.
class Utf8Reader {
 public:
  enum class Step {
    Partial,    // the byte began or continued a character that needs more
    Character,  // the byte ended a character: character() gives it
    Invalid,    // the byte ended an invalid form, or starts no character at all
    BrokenOff,  // the byte does not continue the character held, which is dropped: the
                // byte has not been read and is to be pushed again
  };

  Step push(unsigned char byte);
  char32_t character() const { return character_; }
  // Whether the first bytes of a character are held.
  bool pending() const { return needed_ > 0; }
  // Drops what is held.
  void reset() { needed_ = 0; }

 private:
  char32_t character_ = 0;
  int needed_ = 0;  // continuation bytes still to come
  int length_ = 0;  // bytes of the character held
};

// The characters that bytes from outside hold by the same rule: every byte that ends no
// character, and the start of one cut off at the end, are dropped.
std::u32string utf8Characters(std::string_view bytes);

}  // namespace console

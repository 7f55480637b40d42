#pragma once

#include <cstdint>

namespace console {

// A decoded key press. Modifiers alone never make one: a terminal does not send them.
struct Key {
  enum class Type : std::uint8_t {
    Character,  // ch holds the character
    Enter,
    Backspace,
    Tab,
    Escape,
    Delete,
    Insert,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Function,   // number holds 1 to 12
    Interrupt,  // Ctrl+C
    Other,      // any other key code the terminal decoded
  };
  Type type = Type::Other;
  char32_t ch = 0;
  int number = 0;

  static Key character(char32_t c) { return Key{Type::Character, c, 0}; }
  static Key of(Type t) { return Key{t, 0, 0}; }
  static Key function(int n) { return Key{Type::Function, 0, n}; }
  bool operator==(const Key&) const = default;
};

}  // namespace console

#pragma once

namespace console {

// The terminal colour (ANSI 0 to 15) that shows a PC colour (0 to 15): the PC palette orders
// blue, green, red, ANSI orders red, green, blue, so bits 0 and 2 swap. PC 1 blue is ANSI 4,
// PC 4 red is ANSI 1, PC 6 brown is ANSI 3; 8 to 15 are the bright ones in both.
constexpr int ansiColorOf(int pc) {
  return (pc & 8) | ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2);
}

}  // namespace console

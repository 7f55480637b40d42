#pragma once

#include <cstdint>
#include <string>

#include "qbasic/pc_palette.h"

namespace qbasic {

// The PC palette orders its colour bits blue, green, red; ANSI terminals order them red,
// green, blue. Both keep bright as 8. The mapping is its own inverse: PC 1 blue is ANSI 4,
// PC 4 red is ANSI 1, PC 3 cyan is ANSI 6, PC 6 brown is ANSI 3.
constexpr int ansiOfPc(int pc) { return (pc & 10) | ((pc & 1) << 2) | ((pc & 4) >> 2); }
constexpr int pcOfAnsi(int ansi) { return ansiOfPc(ansi); }

// The SGR parameters of the ANSI colours 0 to 15: text 30 to 37 and 90 to 97, background 40
// to 47 and 100 to 107; and of the attributes a PC attribute byte needs.
constexpr int sgrText(int ansi) { return ansi < 8 ? 30 + ansi : 90 + ansi - 8; }
constexpr int sgrBackground(int ansi) { return ansi < 8 ? 40 + ansi : 100 + ansi - 8; }
inline constexpr int kSgrReset = 0;
inline constexpr int kSgrBold = 1;
inline constexpr int kSgrBlink = 5;

// The one SGR sequence that draws a PC attribute byte on a terminal of 16 colours, from
// whatever was drawn before: reset, text colour, background, and blink for bit 128; each
// colour number as the nearest PC colour to what it shows under the palette.
std::string attributeSgr(std::uint8_t attr, const Palette& palette = kDefaultPalette);

}  // namespace qbasic

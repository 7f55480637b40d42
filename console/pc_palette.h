#pragma once

namespace console {

// The PC palette orders its colour bits blue, green, red; ANSI terminals order them red,
// green, blue. Both keep bright as 8. The mapping is its own inverse: PC 1 blue is ANSI 4,
// PC 4 red is ANSI 1, PC 3 cyan is ANSI 6, PC 6 brown is ANSI 3.
constexpr int ansiOfPc(int pc) { return (pc & 10) | ((pc & 1) << 2) | ((pc & 4) >> 2); }
constexpr int pcOfAnsi(int ansi) { return ansiOfPc(ansi); }

}  // namespace console

#pragma once

#include <array>
#include <cstdint>

namespace qbasic {

// What the colour numbers 0 to 15 show, each as 0xRRGGBB. PALETTE changes an entry; a switch
// of mode or width, or PALETTE alone, restores the colours of the PC: the dark ones at two
// thirds of full, brown (6) with its green halved, the bright ones a third brighter.
using Palette = std::array<std::uint32_t, 16>;
inline constexpr Palette kDefaultPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The colours PALETTE takes. In the text mode one of the EGA's 64, whose bits are blue,
// green and red at two thirds of full, then blue, green and red at one third.
inline constexpr int kEgaColors = 64;
constexpr std::uint32_t egaRgb(int ega) {
  auto level = [ega](int full, int third) {
    return static_cast<std::uint32_t>(((ega >> full) & 1) * 0xAA + ((ega >> third) & 1) * 0x55);
  };
  return level(2, 5) << 16 | level(1, 4) << 8 | level(0, 3);
}
// In the VGA's mode 12, 65536 * blue + 256 * green + red, each 0 to 63: false for another
// number.
bool isVgaColor(std::int64_t color);
std::uint32_t vgaRgb(std::int64_t color);

// The PC colour 0 to 15 nearest to a colour: the one that shows it, when one does.
int pcColorOfRgb(int red, int green, int blue);

// The PC colour a terminal of 16 colours draws colour number 0 to 15 with under a palette:
// the number itself under the default one.
int pcColorShown(const Palette& palette, int color);

}  // namespace qbasic

#include "qbasic/pc_palette.h"

namespace qbasic {

bool isVgaColor(std::int64_t color) { return color >= 0 && (color & ~0x3F3F3FLL) == 0; }

std::uint32_t vgaRgb(std::int64_t color) {
  // Six bits a channel: the top two bits again below them, so that 63 is full.
  auto level = [color](int shift) {
    auto six = static_cast<std::uint32_t>((color >> shift) & 63);
    return six << 2 | six >> 4;
  };
  return level(0) << 16 | level(8) << 8 | level(16);
}

int pcColorOfRgb(int red, int green, int blue) {
  int best = 0;
  long bestDistance = -1;
  for (int pc = 0; pc < 16; ++pc) {
    const std::uint32_t c = kDefaultPalette[static_cast<std::size_t>(pc)];
    const long r = red - static_cast<int>(c >> 16);
    const long g = green - static_cast<int>((c >> 8) & 0xFF);
    const long b = blue - static_cast<int>(c & 0xFF);
    const long distance = r * r + g * g + b * b;
    if (bestDistance < 0 || distance < bestDistance) {
      best = pc;
      bestDistance = distance;
    }
  }
  return best;
}

int pcColorShown(const Palette& palette, int color) {
  const std::size_t at = static_cast<std::size_t>(color & 15);
  const std::uint32_t rgb = palette[at];
  if (rgb == kDefaultPalette[at]) return color & 15;
  return pcColorOfRgb(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
                      static_cast<int>(rgb & 0xFF));
}

}  // namespace qbasic

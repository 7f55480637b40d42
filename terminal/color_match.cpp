#include "terminal/color_match.h"

#include <array>
#include <cstddef>

#include "qbasic/pc_colors.h"
#include "qbasic/pc_palette.h"

namespace terminal {
namespace {

// The levels of the 6 x 6 x 6 colour cube of 256-colour terminals.
constexpr std::array<int, 6> kCubeLevels{0, 95, 135, 175, 215, 255};

}  // namespace

int pcColorOfIndex(int index) {
  if (index < 16) return qbasic::pcOfAnsi(index);
  if (index < 232) {
    int cube = index - 16;
    return qbasic::pcColorOfRgb(kCubeLevels[static_cast<std::size_t>(cube / 36)],
                                kCubeLevels[static_cast<std::size_t>(cube / 6 % 6)],
                                kCubeLevels[static_cast<std::size_t>(cube % 6)]);
  }
  int grey = 8 + 10 * (index - 232);
  return qbasic::pcColorOfRgb(grey, grey, grey);
}

}  // namespace terminal

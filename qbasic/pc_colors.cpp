#include "qbasic/pc_colors.h"

namespace qbasic {

std::string attributeSgr(std::uint8_t attr, const Palette& palette) {
  std::string codes =
      "\x1b[" + std::to_string(kSgrReset) + ";" +
      std::to_string(sgrText(ansiOfPc(pcColorShown(palette, attr & 15)))) + ";" +
      std::to_string(sgrBackground(ansiOfPc(pcColorShown(palette, (attr >> 4) & 7))));
  if (attr & 128) codes += ";" + std::to_string(kSgrBlink);
  return codes + "m";
}

}  // namespace qbasic

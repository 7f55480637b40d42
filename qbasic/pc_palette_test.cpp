// The colours PALETTE takes, and how a terminal of 16 colours draws them.
#include "qbasic/pc_palette.h"

#include <gtest/gtest.h>

namespace qbasic {
namespace {

TEST(PcPalette, TheDefaultColoursAreTheEgaColoursTheTextModeStartsWith) {
  const int kEgaOfNumber[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (int number = 0; number < 16; ++number) {
    EXPECT_EQ(egaRgb(kEgaOfNumber[number]), kDefaultPalette[static_cast<std::size_t>(number)])
        << number;
    EXPECT_EQ(pcColorShown(kDefaultPalette, number), number);
  }
}

TEST(PcPalette, VgaColoursAreRedGreenAndBlueOfSixBitsFromTheLowByteUp) {
  EXPECT_EQ(vgaRgb(63), 0xFF0000u);
  EXPECT_EQ(vgaRgb(63 * 256), 0x00FF00u);
  EXPECT_EQ(vgaRgb(63 * 65536), 0x0000FFu);
  EXPECT_EQ(vgaRgb(42 + 21 * 256), 0xAA5500u);  // brown
  EXPECT_TRUE(isVgaColor(0x3F3F3F));
  for (std::int64_t outside : {-1LL, 64LL, 0x4000LL, 0x400000LL, 0x1000000LL})
    EXPECT_FALSE(isVgaColor(outside)) << outside;
}

TEST(PcPalette, ATerminalDrawsAChangedNumberInTheNearestPcColour) {
  Palette palette = kDefaultPalette;
  palette[1] = egaRgb(4);   // blue shows red: PC red exactly
  palette[2] = egaRgb(63);  // green shows bright white
  palette[3] = egaRgb(36);  // full red, none of the 16: nearer red than bright red
  EXPECT_EQ(pcColorShown(palette, 1), 4);
  EXPECT_EQ(pcColorShown(palette, 2), 15);
  EXPECT_EQ(pcColorShown(palette, 3), 4);
  EXPECT_EQ(pcColorShown(palette, 4), 4);
}

}  // namespace
}  // namespace qbasic

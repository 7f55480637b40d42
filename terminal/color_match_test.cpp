// Terminal colours, by index and by RGB, to the nearest PC colour.
#include "terminal/color_match.h"

#include <gtest/gtest.h>

#include "qbasic/pc_palette.h"

namespace terminal {
namespace {

TEST(ColorMatch, IndexesSwapRedAndBlue) {
  const int pcOfAnsi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int index = 0; index < 16; ++index) EXPECT_EQ(pcColorOfIndex(index), pcOfAnsi[index]);
  EXPECT_EQ(pcColorOfIndex(16), 0);
  EXPECT_EQ(pcColorOfIndex(231), 15);
  EXPECT_EQ(qbasic::pcColorOfRgb(250, 250, 80), 14);
}

}  // namespace
}  // namespace terminal

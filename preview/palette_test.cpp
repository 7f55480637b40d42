// PALETTE: what the colour numbers show, in the text mode and in mode 12, and what restores
// the colours the mode starts with.
#include <gtest/gtest.h>

#include <map>

#include "qbasic/pc_palette.h"
#include "tests/support/printed_rows.h"

namespace {

using testing_support::basicLines;
using testing_support::expectFault;
using testing_support::FaultCase;
using testing_support::ScriptedBasic;

struct PaletteCase {
  const char* name;
  std::vector<std::string> lines;
  std::map<int, std::uint32_t> changed;  // the numbers whose colour is not the default
};

TEST(Palette, EachNumberShowsTheColourPaletteGaveIt) {
  const PaletteCase kCases[] = {
      {"a number takes one of the EGA's 64 colours",
       {"PALETTE 1, 4", "PALETTE 14, 0"},
       {{1, 0xAA0000}, {14, 0x000000}}},
      {"PALETTE alone restores all", {"PALETTE 1, 4", "PALETTE 0, 63", "PALETTE"}, {}},
      {"CLS keeps the palette", {"PALETTE 2, 1", "CLS"}, {{2, 0x0000AA}}},
      {"a switch of mode restores it", {"PALETTE 1, 4", "SCREEN 0"}, {}},
      {"a switch of width restores it", {"PALETTE 1, 4", "WIDTH 40"}, {}},
      {"USING takes 16 elements from the one named; -1 leaves its number as it is",
       {"DIM p(1 TO 20)", "FOR i = 1 TO 20: p(i) = -1: NEXT", "p(3) = 63: p(5) = 0", "PALETTE 4, 1",
        "PALETTE USING p(2)"},
       {{1, 0xFFFFFF}, {3, 0x000000}, {4, 0x0000AA}}},
      {"USING an array without a subscript starts at its first element",
       {"DIM p%(15)", "FOR i = 0 TO 15: p%(i) = -1: NEXT", "p%(15) = 1", "PALETTE USING p%"},
       {{15, 0x0000AA}}},
      {"USING takes the elements in QuickBasic's order, the first subscript the fastest",
       {"DIM a(3, 4)", "FOR i = 0 TO 3: FOR j = 0 TO 4: a(i, j) = -1: NEXT j, i",
        "a(3, 0) = 1: a(0, 1) = 63: a(1, 0) = 4", "PALETTE USING a(3, 0)"},
       {{0, 0x0000AA}, {1, 0xFFFFFF}}},
      {"mode 12 takes 65536 * blue + 256 * green + red, each 0 to 63",
       {"SCREEN 12", "PALETTE 1, 63", "PALETTE 2, 63 * 65536 + 21 * 256"},
       {{1, 0xFF0000}, {2, 0x0055FF}}},
  };
  for (const PaletteCase& c : kCases) {
    ScriptedBasic basic;
    basic.run(basicLines(c.lines));
    qbasic::Palette want = qbasic::kDefaultPalette;
    for (auto [number, rgb] : c.changed) want[static_cast<std::size_t>(number)] = rgb;
    EXPECT_EQ(basic.screen().palette(), want) << c.name;
  }
}

TEST(Palette, ColoursOutsideTheModeAreRefusedAndChangeNothing) {
  const FaultCase kFaults[] = {
      {{"PALETTE 16, 1"}, 1, "Illegal function call"},
      {{"PALETTE -1, 1"}, 1, "Illegal function call"},
      {{"PALETTE 1, 64"}, 1, "Illegal function call"},
      {{"SCREEN 12", "PALETTE 1, 64"}, 2, "Illegal function call"},
      {{"DIM p(10)", "PALETTE USING p(0)"}, 2, "Illegal function call"},
      {{"DIM p(20)", "p(3) = 99", "PALETTE USING p(0)"}, 3, "Illegal function call"},
      {{"DIM p$(20)", "PALETTE USING p$(0)"}, 2, "Type mismatch"},
      {{"TYPE t", "x AS INTEGER", "END TYPE", "DIM r(20) AS t", "PALETTE USING r"},
       5,
       "Type mismatch"},
      {{"DIM a(15, 1)", "PALETTE USING a(15, 1)"}, 2, "Illegal function call"},
  };
  for (const FaultCase& f : kFaults) expectFault(f);

  // A refused element leaves the numbers before it as they were.
  ScriptedBasic basic;
  EXPECT_THROW(basic.run(basicLines({"DIM p(20)", "p(5) = 99", "PALETTE USING p(0)"})),
               preview::BasicError);
  EXPECT_EQ(basic.screen().palette(), qbasic::kDefaultPalette);
}

}  // namespace

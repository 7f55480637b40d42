#include "tests/support/noframe_pictures.h"

namespace testing_support {
namespace {

// Rows 1 to 24 in the desktop colours; the empty title leaves row 1 blank and row 25 keeps
// the blank it started with.
constexpr CellBlock kWindowBlocks[] = {
    {1, 1, 24, 80, 15, 9},  // the desktop
    {6, 10, 6, 62, 15, 5},  // the title row
    {7, 10, 11, 62, 0, 7},  // the five rows under it
};
constexpr CellText kWindowTexts[] = {
    {6, 30, "My_pplication"},  // 20 blanks on either side
    {9, 14, "Noframe application example."},
};

constexpr CellBlock kCreditsBlocks[] = {{1, 1, 25, 80, 15, 0}};
constexpr CellText kCreditsTexts[] = {{4, 1, "press any key to exit... "}};

}  // namespace

const ScreenPicture kNoframeWindowPicture{kWindowBlocks, kWindowTexts};
const ScreenPicture kNoframeCreditsPicture{kCreditsBlocks, kCreditsTexts};

}  // namespace testing_support

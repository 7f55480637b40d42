#include "examples/noframedemo/demo_texts.h"

namespace noframedemo {
namespace {

constexpr std::string_view kSideBlanks = "                    ";
constexpr std::string_view kTitle = "My_pplication";
constexpr std::string_view kEmptyRow = "                                                     ";
constexpr std::string_view kTextRow = "    Noframe application example.                     ";

// Every row of the window is as wide as the title row.
constexpr std::size_t kWidth = 2 * kSideBlanks.size() + kTitle.size();
static_assert(kWidth == 53);
static_assert(kEmptyRow.size() == kWidth && kTextRow.size() == kWidth);

constexpr std::string_view kBodyRows[] = {kEmptyRow, kEmptyRow, kTextRow, kEmptyRow, kEmptyRow};

}  // namespace

const WindowLayout kWindow{6, 10, {15, 5}, kSideBlanks, kTitle, {0, 7}, kBodyRows};

const std::array<std::string_view, 4> kCreditLines{" ", "", "", "press any key to exit... "};

}  // namespace noframedemo

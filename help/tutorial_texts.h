#pragma once

#include <span>
#include <string_view>

namespace help {

// One full screen of a tutorial: line n is printed on row n, from column 1.
using TutorialScreen = std::span<const std::string_view>;

inline constexpr int kTutorialCount = 10;

// The screens of tutorial 1 to 10, in the order they are shown; none for another number.
std::span<const TutorialScreen> tutorialScreens(int number);

}  // namespace help

#pragma once

#include "tests/support/screen_picture.h"

namespace testing_support {

// The two screens of the frameless example window: noframedemo shows them, and so does the
// program that quillmar writes for the same window. Both are checked against these.

// While the first key is awaited: the desktop and the window titled "My_pplication".
extern const ScreenPicture kNoframeWindowPicture;
// While the second key is awaited: the credit lines in mode 12.
extern const ScreenPicture kNoframeCreditsPicture;

}  // namespace testing_support

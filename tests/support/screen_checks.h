#pragma once

#include "console/screen_buffer.h"

namespace testing_support {

// Where printing can leave the cursor: rows 1 to 25, columns 1 to 80 and just behind the
// last, where it waits for the next character to wrap.
inline bool cursorOnScreen(const console::ScreenBuffer& screen) {
  return screen.cursorRow() >= 1 && screen.cursorRow() <= console::ScreenBuffer::kRows &&
         screen.cursorColumn() >= 1 && screen.cursorColumn() <= console::ScreenBuffer::kColumns + 1;
}

}  // namespace testing_support

#pragma once

#include <cstdio>
#include <cstdlib>

#include "console/screen_buffer.h"

namespace fuzzing {

// Reports a broken check with the screen it was found on, and stops the run as a finding.
[[noreturn]] inline void failWithScreen(const char* what, const console::ScreenBuffer& screen) {
  std::fprintf(stderr, "%s; cursor at %d,%d\n%s", what, screen.cursorRow(), screen.cursorColumn(),
               screen.dump().c_str());
  std::abort();
}

}  // namespace fuzzing

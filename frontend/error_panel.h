#pragma once

#include "console/console.h"

namespace frontend {

// Status of a run that ended on the error panel, so that a script can tell it from success.
inline constexpr int kFailureStatus = 1;

// Shows the ERROR panel over whatever the screen shows, waits for a key and ends the program.
// A failure in mode 12 first switches back to mode 0, which clears the screen.
[[noreturn]] void errorPanel(console::Console& console);

}  // namespace frontend

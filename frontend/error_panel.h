#pragma once

#include "console/console.h"

namespace frontend {

// Status of a run that ended on the error panel, so that a script can tell it from success.
inline constexpr int kFailureStatus = 1;
// Status of a run that cannot do what it was asked: a command line it cannot follow, no
// terminal to run on, a journal that cannot be read or does not fit the program.
inline constexpr int kUsageStatus = 2;

// Shows the ERROR panel over whatever the screen shows, waits for a key and ends the program.
// A failure in mode 12 first switches back to mode 0, which clears the screen.
[[noreturn]] void errorPanel(console::Console& console);

}  // namespace frontend

#pragma once

#include "console/console.h"
#include "frontend/screen.h"

namespace frontend {

// The DOS command window: asks one command line in the MS-DOS SHELL panel over the main menu,
// runs it on a screen of its own in mode 12, waits for a key and goes back to the main menu.
Screen dosWindow(console::Console& console);

}  // namespace frontend

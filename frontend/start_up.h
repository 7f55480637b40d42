#pragma once

#include "console/console.h"

namespace frontend {

// Switches to mode 12 and straight back to mode 0, then shows the welcome panel and waits
// for a key. A display without mode 12 fails at once, before the welcome panel.
void startUp(console::Console& console);

}  // namespace frontend

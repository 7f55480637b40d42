#pragma once

#include "console/console.h"
#include "frontend/screen.h"

namespace frontend {

// Draws "What to do?", asks the choice in its field, draws the OK button over the field and
// waits for a key; then the choice takes effect. "4" ends the program.
Screen mainMenu(console::Console& console);

}  // namespace frontend

#pragma once

#include "console/console.h"

namespace help {

// The help of quillmar: the two tutorial menu pages and the tutorial screens they open. It
// always opens on menu page 1 and returns when the user answers "x" on either page.
void runTutorialBrowser(console::Console& console);

}  // namespace help

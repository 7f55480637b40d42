#pragma once

#include "builder/builder_state.h"
#include "console/console.h"
#include "console/output_file.h"

namespace builder {

// The code builder: clears the screen, shows the banner and runs the command prompt from the
// before start module on, its commands writing into the output file. Returns when a command
// leaves for the main menu.
void runBuilder(console::Console& console, BuilderState& state, console::OutputFile& file);

}  // namespace builder

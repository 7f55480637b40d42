#pragma once

#include "console/console.h"
#include "console/terminal.h"

namespace noframedemo {

// The example program's steps, from the desktop to the end after the second key. It ends
// through endProgram, which throws console::ProgramEnd.
[[noreturn]] void runSteps(console::Console& console);

// Runs the program on the terminal and returns its exit status, with its last screen shown.
int runNoframeDemo(console::Terminal& terminal);

}  // namespace noframedemo

#pragma once

#include "console/command_runner.h"
#include "console/output_file.h"
#include "console/terminal.h"

namespace frontend {

// Runs quillmar from start-up to its end on the given terminal and returns the exit status:
// 0 for the normal ends, 1 after the error panel. The output file is closed at the end.
int runQuillmar(console::Terminal& terminal, console::OutputFile& file,
                console::CommandRunner* runner = nullptr);

}  // namespace frontend

#pragma once

#include <span>
#include <string_view>

#include "builder/builder_state.h"
#include "builder/line_writer.h"
#include "console/console.h"
#include "console/output_file.h"

namespace builder {

// The four modules of the command prompt, in the order a pass goes through them.
enum class Module { BeforeStart, Start, WindowMaking, Ending };

// Where the prompt goes after a command: a module, or out of the builder to the main menu.
enum class Next { Stay, BeforeStart, Start, WindowMaking, Ending, MainMenu };

// What a command works with: the console, the record of shared values, and the output file
// with the writer of its lines. open# and close# reach the file here, every written line
// through the writer: the file has no other way in.
struct BuilderContext {
  console::Console& console;
  BuilderState& state;
  console::OutputFile& file;
  LineWriter writer{file};
};

using CommandHandler = Next (*)(BuilderContext&);

// One row of a module's command table: the keyword typed at the prompt and its command.
struct Command {
  std::string_view keyword;
  CommandHandler run;
};

// A module's prompt and its commands, in the order they are compared.
struct ModuleTable {
  std::string_view prompt;
  std::span<const Command> commands;
};

const ModuleTable& beforeStartModule();
const ModuleTable& startModule();
const ModuleTable& windowMakingModule();
const ModuleTable& endingModule();

}  // namespace builder

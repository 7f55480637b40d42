#pragma once

#include <stdexcept>
#include <string>

namespace console {

// The one failure of the system. Any operation that the platform refuses raises it; it is
// caught once, by the error panel. The message names the cause in plain words, for the user:
// the screen never shows it, but once the terminal is restored it goes to standard error.
class SystemFailure : public std::runtime_error {
 public:
  explicit SystemFailure(const std::string& what) : std::runtime_error(what) {}
};

// Ends the program: thrown by endProgram and by a hang-up or kill signal, caught in main,
// which closes the output file, restores the terminal and exits with the status.
struct ProgramEnd {
  int status = 0;
};

}  // namespace console

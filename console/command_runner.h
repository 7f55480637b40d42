#pragma once

#include <string>

#include "console/screen_buffer.h"
#include "console/terminal.h"

namespace console {

// Runs one line through the command interpreter, showing its output in the screen model
// from the cursor on, and returns when it ends. Fails with SystemFailure when the
// interpreter cannot be started.
class CommandRunner {
 public:
  virtual ~CommandRunner() = default;
  virtual void run(const std::string& line, ScreenBuffer& screen, Terminal& terminal) = 0;
};

}  // namespace console

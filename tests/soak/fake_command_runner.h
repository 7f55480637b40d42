#pragma once

#include <string>

#include "console/command_runner.h"

namespace soak {

// Stands in for the command interpreter: runs nothing, and shows one line of output as a
// command would, from the cursor on, so shell> and the DOS window go on as after a command.
class FakeCommandRunner : public console::CommandRunner {
 public:
  void run(const std::string& line, console::ScreenBuffer& screen, console::Terminal&) override {
    screen.putText("(not run) " + line);
    screen.endLine();
    ++runs_;
  }
  int runs() const { return runs_; }

 private:
  int runs_ = 0;
};

}  // namespace soak

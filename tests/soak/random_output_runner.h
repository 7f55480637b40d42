#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "terminal/pty_command_runner.h"

namespace soak {

// Runs a real command in a pseudo-terminal for every line, whatever was typed: one that
// prints random bytes, heavy in the pieces that terminal output is made of (escape and
// control sequences, repeats, UTF-8 lead and continuation bytes, strings), so the run goes
// through the command runner and the terminal interpreter too.
class RandomOutputRunner : public console::CommandRunner {
 public:
  explicit RandomOutputRunner(std::uint64_t seed) : random_(seed) {}

  void run(const std::string& line, console::ScreenBuffer& screen,
           console::Terminal& terminal) override;
  int runs() const { return runs_; }

 private:
  std::string randomOutput();

  std::mt19937_64 random_;
  console::PtyCommandRunner runner_;
  int runs_ = 0;
};

}  // namespace soak

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tests/soak/screen_kinds.h"

namespace soak {

struct SoakOptions {
  std::uint64_t seed = 1;
  std::uint64_t keys = 1000000;
  // No wait for this long is a hang: the run prints its report and the process ends.
  int hangSeconds = 30;
  // Commands run for real, each printing random bytes, instead of by the fake runner. Their
  // output may draw anything, so screens that are none of quillmar's are counted, not failed.
  bool realCommands = false;
};

// What a random-key run did. `screens` counts the screens the planner answered, by kind:
// one per key wait, one per answer of a prompt (a prompt waits once for every key typed).
struct SoakReport {
  std::uint64_t seed = 0;
  std::uint64_t keys = 0;
  std::uint64_t runs = 0;
  std::uint64_t normalEnds = 0;  // status 0: menu 4, exitX, *Break*
  std::uint64_t errorEnds = 0;   // status 1: after the error panel
  std::uint64_t commandsFaked = 0;
  std::uint64_t commandsRun = 0;
  std::array<std::uint64_t, kScreenKindCount> screens{};
  double seconds = 0;
  // Empty when every check held; otherwise what failed, where, the seed and the last keys.
  std::string failure;
};

// Runs the whole of quillmar in-process on the scripted terminal, in a temporary current
// directory, with random keys chosen for each screen, starting it again whenever it ends,
// until the keys are typed or a check fails. At every wait: the cursor is on the screen, the
// screen is one of quillmar's, and the output file is empty or ends with CR LF. The program
// must end with status 0 or 1 and nothing may escape it. shell> and the DOS window get a fake
// command runner, or in one run of eight none at all (which is the error panel).
SoakReport runRandomKeys(const SoakOptions& options);

// The figures of a run as lines of text, ending with the failure if there is one.
std::string describe(const SoakReport& report);

}  // namespace soak

// A short random-key run of the whole program in the suite, so a fault that the long run
// (make soak) would meet shows up in every build, the sanitized one too.
#include <gtest/gtest.h>

#include "tests/soak/random_keys_soak.h"

namespace {

using soak::ScreenKind;

TEST(RandomKeys, ThirtyThousandKeysMeetNoFault) {
  soak::SoakOptions options;
  options.seed = 20240917;
  options.keys = 30000;
  options.hangSeconds = 60;
  soak::SoakReport report = soak::runRandomKeys(options);
  ASSERT_TRUE(report.failure.empty()) << soak::describe(report);
  EXPECT_GE(report.keys, options.keys);
  // The keys get deep: every kind of screen is met, so a change that stops the run short
  // of the wizards or the panels shows here too.
  for (int kind = 0; kind < soak::kScreenKindCount; ++kind) {
    if (static_cast<ScreenKind>(kind) == ScreenKind::Unknown) continue;
    EXPECT_GT(report.screens[kind], 0u) << soak::nameOf(static_cast<ScreenKind>(kind)) << "\n"
                                        << soak::describe(report);
  }
}

// Commands run for real, each printing random bytes into the terminal interpreter.
TEST(RandomKeys, RealCommandsOfRandomOutputMeetNoFault) {
  soak::SoakOptions options;
  options.seed = 20261224;
  options.keys = 20000;
  options.hangSeconds = 60;
  options.realCommands = true;
  soak::SoakReport report = soak::runRandomKeys(options);
  ASSERT_TRUE(report.failure.empty()) << soak::describe(report);
  EXPECT_GT(report.commandsRun, 20u) << soak::describe(report);
}

}  // namespace

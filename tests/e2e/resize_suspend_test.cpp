// A terminal too small for the screen, and a stop and continue: the program keeps its state
// and draws everything again.
#include <gtest/gtest.h>
#include <signal.h>

#include <functional>

#include "tests/e2e/quillmar_session.h"

namespace e2e {
namespace {

constexpr const char* kNotice = "needs a terminal of at least 80 x 25";

bool menuWithAnswerShown(const VtermScreen& screen, const std::string& answer) {
  return rowPart(screen, 5, 5, 65) ==
             "+=====================| What to do? |=======================+" &&
         rowPart(screen, 18, 30, 31 + static_cast<int>(answer.size())) == ">" + answer + " " &&
         screen.cell(22, 6).background == 0 && screen.cell(1, 1).background == 1;
}

TEST(Resize, SmallTerminalShowsTheNoticeUntilLargeEnough) {
  ScratchDir dir;
  PtySession session(quillmarOptions(dir, 20, 70));
  ASSERT_SHOWS(session, kNotice);
  // The notice may reach the terminal in more than one read.
  ASSERT_SHOWS(session, "This one is 70 x 20.");
  EXPECT_FALSE(session.screen().contains("WELCOME"));
  session.resize(25, 80);
  ASSERT_SHOWS(session, "WELCOME TO Quillmar BUILDER 3.0");
  ASSERT_TRUE(session.waitForQuiet(100ms));
  EXPECT_FALSE(session.screen().contains(kNotice));
  expectCell(session.screen(), 5, 5, "+", 15, 4);
  expectCell(session.screen(), 22, 66, " ", 0, 0);
}

TEST(Resize, StateIsKeptWhileTooSmall) {
  ScratchDir dir;
  PtySession session(quillmarOptions(dir));
  ASSERT_SHOWS(session, "WELCOME");
  session.type("\r");
  ASSERT_SHOWS(session, "4) Exit.");
  session.type("12");
  ASSERT_SHOWS(session, ">12");
  session.resize(24, 80);
  ASSERT_SHOWS(session, kNotice);
  session.type("3");  // typed while the notice shows
  session.resize(30, 100);
  ASSERT_TRUE(session.waitUntil([&] { return menuWithAnswerShown(session.screen(), "123"); }))
      << session.screen().text();
  ASSERT_TRUE(session.waitForQuiet(100ms));
  EXPECT_EQ(session.screen().cursorRow(), 18);
  EXPECT_EQ(session.screen().cursorColumn(), 34);
  EXPECT_TRUE(session.screen().cursorVisible());
  EXPECT_EQ(rowPart(session.screen(), 1, 81, 100), std::string(20, ' '));
}

struct StopCase {
  const char* name;
  std::function<void(PtySession&)> stop;
};

class Suspend : public ::testing::TestWithParam<StopCase> {};

TEST_P(Suspend, RestoresTheTerminalThenRedrawsOnContinue) {
  ScratchDir dir;
  PtySession session(quillmarOptions(dir));
  ASSERT_SHOWS(session, "WELCOME");
  session.type("\r");
  ASSERT_SHOWS(session, "4) Exit.");
  session.type("4");
  ASSERT_SHOWS(session, ">4");

  GetParam().stop(session);
  ASSERT_TRUE(session.waitForStop()) << session.screen().text();
  ASSERT_TRUE(session.waitForQuiet(50ms));
  expectTerminalAsBefore(session);
  // What a shell prints meanwhile covers the screen.
  session.screen().scribble();

  session.sendSignal(SIGCONT);
  ASSERT_TRUE(session.waitUntil([&] { return menuWithAnswerShown(session.screen(), "4"); }))
      << session.screen().text();
  EXPECT_FALSE(session.screen().contains("#"));
  EXPECT_FALSE(session.screen().onAlternateScreen());
  EXPECT_NE(modesText(session.modes()), modesText(session.modesBefore()));  // raw again

  session.type("\r");
  ASSERT_TRUE(session.waitUntil([&] { return rowPart(session.screen(), 18, 30, 35) == "| OK |"; }));
  session.type("x");
  EXPECT_EQ(session.waitForExit(), 0);
  expectTerminalAsBefore(session);
  EXPECT_TRUE(session.screen().contains("4) Exit."));
}

INSTANTIATE_TEST_SUITE_P(
    Stops, Suspend,
    ::testing::Values(StopCase{"CtrlZ", [](PtySession& session) { session.type("\x1a"); }},
                      StopCase{"SIGTSTP",
                               [](PtySession& session) { session.sendSignal(SIGTSTP); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e

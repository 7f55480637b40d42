// A terminal too small for the screen, and a stop and continue: the program keeps its state
// and draws everything again.
#include <gtest/gtest.h>
#include <signal.h>

#include <functional>
#include <string_view>

#include "tests/e2e/quillmar_session.h"

namespace e2e {
namespace {

constexpr const char* kNotice = "needs a terminal of at least 80 x 25";
// What clears the screen on xterm-256color, the sessions' terminal.
constexpr std::string_view kClear = "\x1b[2J";

// From start-up to the main menu, with an answer typed at it.
void typeAtTheMenu(PtySession& session, const std::string& answer) {
  ASSERT_NO_FATAL_FAILURE(reachMenu(session));
  session.type(answer);
  ASSERT_SHOWS(session, ">" + answer);
}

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
  session.resize(22, 75);  // still too small: the notice tells the new size
  ASSERT_SHOWS(session, "This one is 75 x 22.");
  EXPECT_FALSE(session.screen().contains("70 x 20"));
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
  ASSERT_NO_FATAL_FAILURE(typeAtTheMenu(session, "12"));
  session.resize(24, 80);
  ASSERT_SHOWS(session, kNotice);
  ASSERT_TRUE(session.waitForQuiet(100ms));
  const std::size_t noticeEnd = session.output().size();
  session.type("3");  // typed while the notice shows
  ASSERT_TRUE(session.waitUntil([&] { return session.unreadInput() == 0; }));
  ASSERT_TRUE(session.waitForQuiet(100ms));
  // The key changes the screen under the notice, not the notice: nothing to send.
  EXPECT_EQ(session.output().substr(noticeEnd), "");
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
  ASSERT_NO_FATAL_FAILURE(typeAtTheMenu(session, "4"));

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

struct ContinueCase {
  const char* name;
  int stopSignal;  // 0: Ctrl+Z typed
  bool resizedMeanwhile;
};

class Continue : public ::testing::TestWithParam<ContinueCase> {};

// However the program was stopped, and whatever the terminal did meanwhile, the continue
// draws the whole screen once.
TEST_P(Continue, DrawsTheScreenOnce) {
  ScratchDir dir;
  PtySession session(quillmarOptions(dir));
  ASSERT_NO_FATAL_FAILURE(typeAtTheMenu(session, "4"));

  if (GetParam().stopSignal == 0)
    session.type("\x1a");
  else
    session.sendSignal(GetParam().stopSignal);
  ASSERT_TRUE(session.waitForStop()) << session.screen().text();
  ASSERT_TRUE(session.waitForQuiet(50ms));
  if (GetParam().resizedMeanwhile) session.resize(30, 100);
  const std::size_t stopped = session.output().size();

  session.sendSignal(SIGCONT);
  ASSERT_TRUE(session.waitUntil([&] { return menuWithAnswerShown(session.screen(), "4"); }))
      << session.screen().text();
  ASSERT_TRUE(session.waitForQuiet(200ms));
  std::string_view redraw = std::string_view(session.output()).substr(stopped);
  EXPECT_EQ(countOf(redraw, kClear), 1u) << redraw.size() << " bytes";
}

INSTANTIATE_TEST_SUITE_P(Stops, Continue,
                         ::testing::Values(ContinueCase{"CtrlZ", 0, false},
                                           ContinueCase{"SIGTSTP", SIGTSTP, false},
                                           ContinueCase{"SIGSTOP", SIGSTOP, false},
                                           ContinueCase{"CtrlZResized", 0, true},
                                           ContinueCase{"SIGTSTPResized", SIGTSTP, true},
                                           ContinueCase{"SIGSTOPResized", SIGSTOP, true}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Stops, Suspend,
    ::testing::Values(StopCase{"CtrlZ", [](PtySession& session) { session.type("\x1a"); }},
                      StopCase{"SIGTSTP",
                               [](PtySession& session) { session.sendSignal(SIGTSTP); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e

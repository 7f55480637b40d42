// noframedemo on a real terminal: the window on the blue desktop, the credits after the first
// key, and after the second the end with the credits left on the screen.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>
#include <string>

#include "tests/e2e/process_checks.h"
#include "tests/e2e/quillmar_session.h"

namespace e2e {
namespace {

constexpr const char* kCredit = "press any key to exit... ";

PtyOptions demoOptions(const ScratchDir& dir) {
  PtyOptions options;
  options.program = NOFRAMEDEMO_BINARY;
  options.directory = dir.path().string();
  return options;
}

bool windowShown(const VtermScreen& screen) {
  return screen.contains("Noframe application example.") && screen.cell(11, 62).background == 7;
}

// The window's rows as the terminal shows them: the only text on the desktop.
void expectWindowOnTheDesktop(const VtermScreen& screen) {
  for (int row = 1; row <= 25; ++row) {
    std::string expected(80, ' ');
    if (row == 6) expected.replace(29, 13, "My_pplication");
    if (row == 9) expected.replace(13, 28, "Noframe application example.");
    EXPECT_EQ(screen.rowText(row), expected) << "row " << row;
  }
  expectCell(screen, 1, 1, " ", 15, 1);  // the empty desktop title shows only the desktop
  expectCell(screen, 1, 80, " ", 15, 1);
  expectCell(screen, 24, 80, " ", 15, 1);
  // The title row, 15 on 5 from column 10 to 62, and nothing beside it.
  expectCell(screen, 6, 9, " ", 15, 1);
  expectCell(screen, 6, 10, " ", 15, 5);
  expectCell(screen, 6, 30, "M", 15, 5);
  expectCell(screen, 6, 42, "n", 15, 5);
  expectCell(screen, 6, 62, " ", 15, 5);
  expectCell(screen, 6, 63, " ", 15, 1);
  // The body rows, 0 on 7 over the same columns; no frame and no shadow.
  for (int row = 7; row <= 11; ++row) {
    expectCell(screen, row, 9, " ", 15, 1);
    expectCell(screen, row, 10, " ", 0, 7);
    expectCell(screen, row, 62, " ", 0, 7);
    expectCell(screen, row, 63, " ", 15, 1);
  }
  expectCell(screen, 9, 14, "N", 0, 7);
  expectCell(screen, 9, 41, ".", 0, 7);
  expectCell(screen, 12, 11, " ", 15, 1);
  EXPECT_FALSE(screen.cursorVisible());
}

TEST(NoframeDemo, WindowThenCreditsThenTheEndWithTheCreditsLeft) {
  ScratchDir dir;
  PtySession session(demoOptions(dir));
  ASSERT_TRUE(session.waitUntil([&] { return windowShown(session.screen()); }))
      << session.screen().text();
  ASSERT_TRUE(session.waitForQuiet(100ms));
  expectWindowOnTheDesktop(session.screen());

  session.type("x");
  ASSERT_SHOWS(session, kCredit);
  ASSERT_TRUE(session.waitForQuiet(100ms));
  {
    const VtermScreen& screen = session.screen();
    // A cleared screen in the colours that mode 12 leaves, the credits from row 1.
    for (int row = 1; row <= 25; ++row)
      EXPECT_EQ(screen.rowText(row),
                row == 4 ? kCredit + std::string(55, ' ') : std::string(80, ' '))
          << "row " << row;
    expectCell(screen, 4, 1, "p", 15, 0);
    expectCell(screen, 1, 1, " ", 15, 0);
    expectCell(screen, 6, 10, " ", 15, 0);
    expectCell(screen, 25, 80, " ", 15, 0);
  }

  session.type("y");
  EXPECT_EQ(session.waitForExit(), 0);
  expectTerminalAsBefore(session);
  // The credits stay, one row higher, with the cursor under them.
  const VtermScreen& screen = session.screen();
  EXPECT_EQ(screen.rowText(3), kCredit + std::string(55, ' ')) << screen.text();
  EXPECT_EQ(screen.cursorRow(), 25);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_FALSE(screen.contains("My_pplication"));
}

// Keys typed before the window is drawn end both waits at once.
TEST(NoframeDemo, KeysTypedAheadEndBothWaits) {
  ScratchDir dir;
  PtySession session(demoOptions(dir));
  session.type("xy");
  EXPECT_EQ(session.waitForExit(), 0);
  expectTerminalAsBefore(session);
  EXPECT_TRUE(session.screen().contains(kCredit)) << session.screen().text();
  EXPECT_NE(session.output().find("Noframe application example."), std::string::npos);
}

// Signals of each kind that end a process, at the demo's wait: each restores the terminal
// first, then ends the demo as itself.
TEST(NoframeDemo, EndingSignalsRestoreTheTerminal) {
  for (int signo : {SIGTERM, SIGUSR1, SIGRTMIN, SIGILL, SIGSEGV}) {
    ScratchDir dir;
    PtySession session(demoOptions(dir));
    ASSERT_TRUE(session.waitUntil([&] { return windowShown(session.screen()); }))
        << session.screen().text();
    session.sendSignal(signo);
    EXPECT_EQ(session.waitForExit(), 128 + signo) << strsignal(signo);
    expectTerminalAsBefore(session);
    EXPECT_TRUE(session.screen().contains("Noframe application example.")) << strsignal(signo);
  }
}

}  // namespace
}  // namespace e2e

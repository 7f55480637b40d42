// The welcome panel and the main menu as a real terminal shows them.
#include <gtest/gtest.h>

#include "tests/e2e/quillmar_session.h"

namespace e2e {
namespace {

// Text colours as the terminal shows them: bright text is bold on an 8-colour terminal.
class ScreenOnTerminal : public ::testing::TestWithParam<const char*> {
 protected:
  // The suite's parameter becomes TERM, so the same expectations run against each terminal type in
  // the list below.
  PtyOptions options() {
    PtyOptions options = quillmarOptions(dir_);
    options.environment["TERM"] = GetParam();
    return options;
  }
  ScratchDir dir_;
};

// Checks the parts that both panels share: a box on rows 5 to 21 and columns 5 to 65, and its
// black shadow one cell to the right and one row below. shadowRowEnd is the last black column of
// row 22. With 66 the blue must start again at column 67, with 65 at column 66.
void expectDesktopPanel(const VtermScreen& screen, int shadowRowEnd) {
  // The desktop is 15 on 9, and background 9 shows as blue.
  expectCell(screen, 1, 80, " ", 15, 1);
  expectCell(screen, 4, 1, " ", 15, 1);
  expectCell(screen, 5, 5, "+", 15, 4);
  expectCell(screen, 5, 65, "+", 15, 4);
  expectCell(screen, 5, 66, " ", 15, 1);  // no shadow beside the title row
  // Row 21 is the bottom border, so its left edge is a corner. The blue expected at column 67
  // limits the side shadow to one column.
  for (int row = 6; row <= 21; ++row) {
    expectCell(screen, row, 5, row == 21 ? "+" : "|", 0, 7);
    expectCell(screen, row, 66, " ", 0, 0);
    expectCell(screen, row, 67, " ", 15, 1);
  }
  expectCell(screen, 22, 5, " ", 15, 1);
  for (int column = 6; column <= shadowRowEnd; ++column) expectCell(screen, 22, column, " ", 0, 0);
  expectCell(screen, 22, shadowRowEnd + 1, " ", 15, 1);
  // The last row lies outside the blue desktop and keeps grey on black.
  expectCell(screen, 25, 1, " ", 7, 0);
}

// A cell reports -1 for a colour the program left to the terminal. ASSERT ends this helper at the
// first such cell, so an unpainted screen gives one message instead of up to 2000, and the calling
// test carries on.
void expectNoTerminalDefaultColours(const VtermScreen& screen) {
  for (int row = 1; row <= 25; ++row)
    for (int column = 1; column <= 80; ++column) {
      TerminalCell cell = screen.cell(row, column);
      ASSERT_TRUE(cell.textColor >= 0 && cell.background >= 0)
          << "default colours at " << row << "," << column << ": " << describe(cell);
    }
}

TEST_P(ScreenOnTerminal, WelcomePanelThenMenu) {
  PtySession session(options());
  ASSERT_SHOWS(session, "WELCOME TO Quillmar BUILDER 3.0");
  // The awaited title can arrive before the rest of the panel, so the cells are read only once the
  // output has settled.
  ASSERT_TRUE(session.waitForQuiet(100ms));
  // The reference is used again after the key press, where it has to show the menu and not a copy
  // of the welcome panel.
  const VtermScreen& screen = session.screen();
  EXPECT_EQ(rowPart(screen, 1, 1, 38), "                               WELCOME");
  EXPECT_EQ(rowPart(screen, 5, 5, 65),
            "+========================| WELCOME |========================+");
  EXPECT_EQ(rowPart(screen, 15, 5, 65),
            "|          quillmar.example.org                             |");
  // Column 32 follows from the row above: the corner at 5, 24 fillers up to 29, the bar at 30, a
  // blank, then the W.
  expectCell(screen, 5, 32, "W", 15, 4);
  expectCell(screen, 6, 12, "W", 0, 7);
  expectDesktopPanel(screen, 66);
  EXPECT_EQ(rowPart(screen, 18, 30, 35), "| OK |");
  // The button covers columns 30 to 35, and its own shadow begins at 36.
  expectCell(screen, 18, 32, "O", 15, 4);
  expectCell(screen, 18, 36, " ", 0, 0);
  expectNoTerminalDefaultColours(screen);
  EXPECT_FALSE(screen.cursorVisible());
  EXPECT_FALSE(screen.onAlternateScreen());

  session.type("\r");
  ASSERT_SHOWS(session, "What to do?");
  ASSERT_TRUE(session.waitForQuiet(100ms));
  EXPECT_EQ(rowPart(screen, 5, 5, 65),
            "+=====================| What to do? |=======================+");
  EXPECT_EQ(rowPart(screen, 15, 5, 65),
            "|    4) Exit.                                               |");
  expectDesktopPanel(screen, 65);
  // The prompt in its black field, and the cursor behind it.
  expectCell(screen, 18, 30, ">", 15, 0);
  // The field ends at column 34, and the panel's grey resumes at 35.
  expectCell(screen, 18, 34, " ", 15, 0);
  expectCell(screen, 18, 35, " ", 0, 7);
  EXPECT_TRUE(screen.cursorVisible());
  EXPECT_EQ(screen.cursorRow(), 18);
  EXPECT_EQ(screen.cursorColumn(), 31);
  expectNoTerminalDefaultColours(screen);
}

INSTANTIATE_TEST_SUITE_P(Terminals, ScreenOnTerminal,
                         ::testing::Values("xterm-256color", "xterm", "screen"),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, so "xterm-256color" becomes "xterm_256color".
                           std::string name = info.param;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace e2e

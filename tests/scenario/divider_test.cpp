// divide#: the divider through the window that saveX left in the builder's state.
#include <gtest/gtest.h>

#include "builder/ending_commands.h"
#include "tests/support/builder_script.h"
#include "tests/support/command_rig.h"

namespace {

using testing_support::CommandRig;
using testing_support::crlf;
using Lines = std::vector<std::string>;

// window start# 5, 10; three body rows; frame 15 on 4, body 0 on 7; saveX left row 8.
void prepareWindow(builder::BuilderState& state, float bodyRows = 3) {
  // The state is filled in directly, without running the window commands. Row 8 is the start row 5
  // plus three body rows, the last body row, and the divider is drawn upwards from there.
  state.windowRow = 8;
  state.windowColumn = 10;
  state.bodyRowCount = bodyRows;
  state.frameTextColor = 15;
  state.frameBackColor = 4;
  state.bodyTextColor = 0;
  state.bodyBackColor = 7;
}

// The column is 10 + 6 = 16. The lower junction goes on row 8 + 1 = 9, three bars on rows 8, 7 and
// 6, and the upper junction on row 5 in the frame's colours. Each bar takes one off the stored
// row.
const Lines kExample = {
    "color  0 , 7 ",   "LOCATE  9 , 16 ", "print \"+\"", "color  0 , 7 ",   "LOCATE  8 , 16 ",
    "print \"|\"",     "LOCATE  7 , 16 ", "print \"|\"", "LOCATE  6 , 16 ", "print \"|\"",
    "LOCATE  5 , 16 ", "color  15 , 4 ",  "print \"+\"",
};

TEST(Divider, WorkedExampleEndsOnTheTitleRow) {
  CommandRig bench;
  prepareWindow(bench.state);
  EXPECT_EQ(bench.written(builder::divisionWizard, {"1", "6"}), crlf(kExample));
  EXPECT_EQ(bench.state.windowRow, 5);
}

TEST(Divider, DistanceZeroPutsTheDividerOnTheLeftBorder) {
  CommandRig bench;
  prepareWindow(bench.state);
  Lines expected = kExample;
  // Moves only the positions, from column 16 to 10 + 0 = 10. If a LOCATE line lacked the searched
  // text, replace would throw, so a changed example cannot slip through unedited.
  for (std::string& line : expected)
    if (line.starts_with("LOCATE")) line.replace(line.find(", 16 "), 5, ", 10 ");
  EXPECT_EQ(bench.written(builder::divisionWizard, {"1", "0"}), crlf(expected));
}

// "X" and "2" repeat the question but do not draw the plan again, while " 1 " is accepted once
// trimmed. The file is the same as after a direct "1".
TEST(Divider, OtherAnswersAskAgainWithoutThePlan) {
  CommandRig bench;
  prepareWindow(bench.state);
  EXPECT_EQ(bench.written(builder::divisionWizard, {"X", "2", " 1 ", "6"}), crlf(kExample));
  const console::ScreenBuffer& screen = bench.console().screen();
  EXPECT_EQ(testing_support::trimmedRows(screen, 1, 16),
            (Lines{"   DIVISION WIZARD 1.0     ( WARNING IF YOU HAVE CHOOSED UNFRAMED WINDOW",
                   "                             YOU WILL GET ERROR   [type 'x' to quit])", "",
                   "                  +=====+====| dialog 1 |========+",
                   "                  |     |                        |",
                   "                  |     |                        |",
                   "                  |     |                        |",
                   "                  +-----+------------------------+", "",
                   ">divide? ('x' to exit, '1' to continue)>X",
                   ">divide? ('x' to exit, '1' to continue)>2",
                   ">divide? ('x' to exit, '1' to continue)> 1",
                   ">choose distance between left | and division |>6", "WRITTING TO FILE<",
                   "SUCCESS   (WARNING!!!  YOU SHOULD NOT DIVIDE THIS WINDOW AGAIN OR YOU<",
                   "           MAY GET ERROR)"}));
}

TEST(Divider, LowerCaseXLeavesWithoutWritingOrMoving) {
  CommandRig bench;
  prepareWindow(bench.state);
  EXPECT_EQ(bench.written(builder::divisionWizard, {"X", "x"}), "");
  EXPECT_EQ(bench.state.windowRow, 8);
  // Had the capital X already left the wizard, the answer "x" would still be unread.
  EXPECT_EQ(bench.terminal.keysLeft(), 0u);
}

// With zero or fewer body rows no bar is drawn and the upper junction stays on row 8. With 2.5 the
// count runs through 1 and 2, giving bars on rows 8 and 7 and the junction on row 6.
TEST(Divider, CountsOfBodyRows) {
  struct Case {
    float bodyRows;
    Lines bars;  // between the second colour line and the upper junction's position
    const char* top;
    float rowAfter;
  } cases[] = {
      {0, {}, "LOCATE  8 , 16 ", 8},
      {-2, {}, "LOCATE  8 , 16 ", 8},
      {2.5,
       {"LOCATE  8 , 16 ", "print \"|\"", "LOCATE  7 , 16 ", "print \"|\""},
       "LOCATE  6 , 16 ",
       6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bodyRows);
    CommandRig bench;
    prepareWindow(bench.state, c.bodyRows);
    Lines expected{"color  0 , 7 ", "LOCATE  9 , 16 ", "print \"+\"", "color  0 , 7 "};
    expected.insert(expected.end(), c.bars.begin(), c.bars.end());
    expected.insert(expected.end(), {c.top, "color  15 , 4 ", "print \"+\""});
    EXPECT_EQ(bench.written(builder::divisionWizard, {"1", "6"}), crlf(expected));
    EXPECT_EQ(bench.state.windowRow, c.rowAfter);
  }
}

// The first divider leaves the stored row at 5, and the second takes that for the last body row:
// junction on 6, bars on 5, 4 and 3, junction on 2. The column is 10 + 0.5, written as 10.5.
TEST(Divider, ASecondDividerClimbsAboveTheWindow) {
  CommandRig bench;
  prepareWindow(bench.state);
  Lines expected = kExample;
  expected.insert(
      expected.end(),
      {"color  0 , 7 ", "LOCATE  6 , 10.5 ", "print \"+\"", "color  0 , 7 ", "LOCATE  5 , 10.5 ",
       "print \"|\"", "LOCATE  4 , 10.5 ", "print \"|\"", "LOCATE  3 , 10.5 ", "print \"|\"",
       "LOCATE  2 , 10.5 ", "color  15 , 4 ", "print \"+\""});
  EXPECT_EQ(bench.written(builder::divisionWizard, {"1", "6"}), crlf(kExample));
  // written returns all that the file holds so far, so the second expectation begins with the
  // first divider's lines.
  EXPECT_EQ(bench.written(builder::divisionWizard, {"1", "0.5"}), crlf(expected));
  EXPECT_EQ(bench.state.windowRow, 2);
}

}  // namespace

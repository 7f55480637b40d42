// saveXcopy: the trailer, the SUCCESS panel over the builder's screen, and the way back to
// the main menu with the file still open.
#include <gtest/gtest.h>

#include "builder/ending_commands.h"
#include "tests/support/builder_script.h"

namespace {

using console::Key;
using console::pcAttribute;
using console::ScreenBuffer;
using console::ScriptedTerminal;
using testing_support::crlf;
using testing_support::rowText;
using Lines = std::vector<std::string>;

Lines trailer(const std::string& colorLine) {
  return {colorLine,     "",
          "do",          "loop while inkey$ = \"\"",
          "cls",         "screen 12",
          "print \" \"", "print \"\"",
          "print \"\"",  "print \"press any key to exit... \"",
          "do ",         "loop while inkey$ = \"\""};
}

TEST(CreditTrailer, FirstLineHoldsTheDesktopColours) {
  struct Case {
    float text, back;
    const char* colorLine;
  } cases[] = {{15, 9, "color  15 , 9 "}, {0, 0, "color  0 , 0 "}, {-1, 2.5, "color -1 , 2.5 "}};
  for (const Case& c : cases) {
    testing_support::CommandBench bench;
    bench.state.desktopTextColor = c.text;
    bench.state.desktopBackColor = c.back;
    bench.terminal.key(Key::character(' '));
    EXPECT_EQ(bench.run(builder::creditTrailer, {}), crlf(trailer(c.colorLine)));
  }
}

TEST(CreditTrailer, NoDesktopColoursGivenWritesZeroes) {
  testing_support::TempDir dir;
  ScriptedTerminal terminal;
  testing_support::toEndingModule(terminal);
  terminal.line("saveXcopy").key(Key::character(' '));
  testing_support::runQuillmar(terminal);
  EXPECT_EQ(dir.read(testing_support::kOutputName), crlf(trailer("color  0 , 0 ")));
}

bool inSuccessPanel(int row, int column) {
  if (row == 12) return column >= 15 && column <= 69;
  if (row >= 13 && row <= 20) return column >= 15 && column <= 70;
  return row == 21 && column >= 16 && column <= 68;
}

void expectCell(const ScreenBuffer& screen, int row, int column, char32_t ch, int text, int back) {
  const console::Cell& cell = screen.cell(row, column);
  EXPECT_EQ(cell.ch, ch) << "at " << row << "," << column << "\n" << screen.dump();
  EXPECT_EQ(cell.attr, pcAttribute(text, back)) << "at " << row << "," << column;
}

TEST(CreditTrailer, SuccessPanelLiesOverTheBuilderScreenThenTheMainMenuComes) {
  testing_support::TempDir dir;
  ScriptedTerminal terminal;
  testing_support::toEndingModule(terminal);
  terminal.line("saveXcopy").key(Key::character(' '));
  EXPECT_EQ(testing_support::runQuillmar(terminal), console::ScriptEnded::kStatus);
  // ... the Enter after saveXcopy, the panel's key, then the main menu's prompt.
  const auto& waits = terminal.waits();
  ASSERT_GE(waits.size(), 3u);
  const ScreenBuffer& before = waits[waits.size() - 3];
  const ScreenBuffer& panel = waits[waits.size() - 2];

  // Nothing is cleared: every cell outside the panel is as the builder left it, row 21's
  // columns 69 and 70 and the cell right of the title row included.
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      if (inSuccessPanel(row, column)) continue;
      EXPECT_EQ(panel.cell(row, column), before.cell(row, column)) << row << "," << column;
    }
  }
  EXPECT_EQ(rowText(panel, 12, 15, 69), "+=====================| SUCCESS |=====================+");
  EXPECT_EQ(rowText(panel, 14, 15, 69), "| You have succesfully compleate this file. You may   |");
  EXPECT_EQ(rowText(panel, 15, 15, 69), "| edit it in QuickBasic or compile it.                |");
  EXPECT_EQ(rowText(panel, 16, 15, 69), "|                     +----+                          |");
  EXPECT_EQ(rowText(panel, 17, 15, 69), "|                     | OK |                          |");
  EXPECT_EQ(rowText(panel, 20, 15, 69), "+-----------------------------------------------------+");
  for (int column = 15; column <= 69; ++column)
    EXPECT_EQ(panel.cell(12, column).attr, pcAttribute(15, 3)) << column;
  for (int row = 13; row <= 20; ++row) {
    expectCell(panel, row, 15, row == 20 ? U'+' : U'|', 15, 3);
    expectCell(panel, row, 70, U' ', 0, 0);
  }
  for (int column = 16; column <= 68; ++column) expectCell(panel, 21, column, U' ', 0, 0);

  // The OK button: no shadow on its top row, black cells right of and under the others.
  expectCell(panel, 16, 37, U'+', 15, 4);
  expectCell(panel, 17, 40, U'K', 15, 4);
  expectCell(panel, 18, 42, U'+', 15, 4);
  expectCell(panel, 16, 43, U' ', 15, 3);
  expectCell(panel, 17, 43, U' ', 0, 0);
  expectCell(panel, 18, 43, U' ', 0, 0);
  expectCell(panel, 19, 37, U' ', 15, 3);
  for (int column = 38; column <= 43; ++column) expectCell(panel, 19, column, U' ', 0, 0);
  expectCell(panel, 19, 44, U' ', 15, 3);
  EXPECT_EQ(panel.textColor(), 0);
  EXPECT_EQ(panel.backColor(), 0);

  const ScreenBuffer& menu = waits.back();
  EXPECT_EQ(rowText(menu, 5, 5, 65),
            "+=====================| What to do? |=======================+");
  expectCell(menu, 18, 30, U'>', 15, 0);
}

TEST(CreditTrailer, ASecondPassAppendsAfterTheFirstTrailer) {
  testing_support::TempDir dir;
  ScriptedTerminal terminal;
  testing_support::toEndingModule(terminal);
  terminal.line("color$").line("14").line("1").line("saveXcopy").key(Key::character(' '));
  terminal.line("1").key(Key::character(' '));  // the main menu, the builder again
  terminal.line("start<@>").line("cls$").line("goto%");
  terminal.line("locate$").line("3").line("5").line("saveXcopy").key(Key::character(' '));
  terminal.line("4").key(Key::character(' '));
  EXPECT_EQ(testing_support::runQuillmar(terminal), 0);
  Lines expected{"color  14 , 1 "};
  for (const Lines& more :
       {trailer("color  0 , 0 "), Lines{"locate  3 , 5 "}, trailer("color  0 , 0 ")})
    expected.insert(expected.end(), more.begin(), more.end());
  EXPECT_EQ(dir.read(testing_support::kOutputName), crlf(expected));
}

TEST(CreditTrailer, LeavesTheFileOpenSoOpenInTheNextPassFails) {
  testing_support::TempDir dir;
  ScriptedTerminal terminal;
  testing_support::toEndingModule(terminal);
  terminal.line("saveXcopy").key(Key::character(' '));
  terminal.line("1").key(Key::character(' '));
  terminal.line("open#").line("other.bas").key(Key::character(' '));
  EXPECT_EQ(testing_support::runQuillmar(terminal), 1);
  EXPECT_EQ(terminal.keysLeft(), 0u);
  EXPECT_EQ(rowText(terminal.shown(), 12, 15, 67),
            "+=====================| ERROR |=====================+");
  EXPECT_EQ(dir.read("other.bas"), "<missing>");
  EXPECT_EQ(dir.read(testing_support::kOutputName), crlf(trailer("color  0 , 0 ")));
}

}  // namespace

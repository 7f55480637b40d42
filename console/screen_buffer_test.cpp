#include "console/screen_buffer.h"

#include <gtest/gtest.h>

namespace console {
namespace {

TEST(ScreenBuffer, ClearingFillsTheTextAreaInTheCurrentColoursAndKeepsRow25) {
  ScreenBuffer screen;
  screen.moveCursor(25, 1);
  screen.putText("bottom");
  screen.setColors(15, 9);
  screen.clearTextArea();
  EXPECT_EQ(screen.cell(1, 1), (Cell{U' ', pcAttribute(15, 9)}));
  EXPECT_EQ(screen.cell(24, 80).attr, 0x1f);
  EXPECT_EQ(screen.rowText(25).substr(0, 6), "bottom");
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(ScreenBuffer, AttributeFollowsThePcRules) {
  EXPECT_EQ(pcAttribute(15, 9), 0x1f);  // background 9 shows as blue, no blink
  EXPECT_EQ(pcAttribute(20, 2), 128 + 0x20 + 4);
  EXPECT_EQ(pcAttribute(0, 7), 0x70);
}

TEST(ScreenBuffer, EndingALineOnRow24Or25ScrollsOnlyTheTextArea) {
  for (int startRow : {24, 25}) {
    ScreenBuffer screen;
    screen.moveCursor(1, 1);
    screen.putText("first");
    screen.moveCursor(2, 1);
    screen.putText("second");
    screen.moveCursor(25, 1);
    screen.putText("status");
    screen.moveCursor(startRow, 10);
    screen.putText("x");
    screen.setColors(14, 4);
    screen.endLine();
    EXPECT_EQ(screen.rowText(1).substr(0, 6), "second") << startRow;
    EXPECT_EQ(screen.rowText(25).substr(0, 6), "status");
    EXPECT_EQ(screen.cell(25, 1).attr, pcAttribute(7, 0));
    // The row brought in is blank in the colours current at the scroll.
    EXPECT_EQ(screen.rowText(24), std::string(80, ' ')) << startRow;
    for (int column = 1; column <= 80; ++column)
      EXPECT_EQ(screen.cell(24, column).attr, pcAttribute(14, 4)) << column;
    EXPECT_EQ(screen.cursorRow(), 24);
    EXPECT_EQ(screen.cursorColumn(), 1);
  }
}

TEST(ScreenBuffer, EightyCharactersTakeExactlyOneRow) {
  ScreenBuffer screen;
  screen.putText(std::string(80, 'a'));
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 81);
  screen.endLine();
  screen.putText("b");
  EXPECT_EQ(screen.cell(2, 1).ch, U'b');
  screen.moveCursor(3, 80);
  screen.putText("cd");
  EXPECT_EQ(screen.cell(3, 80).ch, U'c');
  EXPECT_EQ(screen.cell(4, 1).ch, U'd');
}

TEST(ScreenBuffer, Utf8CharactersTakeOneCellEach) {
  ScreenBuffer screen;
  screen.putText("é€x");
  EXPECT_EQ(screen.cell(1, 1).ch, U'é');
  EXPECT_EQ(screen.cell(1, 2).ch, U'€');
  EXPECT_EQ(screen.cell(1, 3).ch, U'x');
  EXPECT_EQ(encodeUtf8(decodeUtf8("é€x")), "é€x");
}

}  // namespace
}  // namespace console

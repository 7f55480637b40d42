// The test interpreter on programs of the forms the builder writes, taken from the worked
// examples of each command: the pictures they draw, and the faults they must not hide.
#include "tests/support/qbasic_interpreter.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/support/noframe_pictures.h"
#include "tests/support/screen_picture.h"

namespace {

using testing_support::BasicError;
using testing_support::CellBlock;
using testing_support::CellText;
using testing_support::pictureDifferences;
using testing_support::QBasicInterpreter;
using testing_support::ScreenPicture;
using Outcome = QBasicInterpreter::Outcome;

// A program as the builder writes it: every line ended by CR LF.
std::string program(std::initializer_list<std::string> lines) {
  // Since the last line gets its line end too, pieces built here can be joined with + and no
  // statement runs into the next. An empty string gives a blank line.
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The count must not be negative: it becomes an unsigned length, and std::string throws on one
// that large.
std::string blanks(int count) { return std::string(count, ' '); }
// The text goes in as it is, so it must hold no double quote of its own. An empty text gives the
// two quotes of an empty BASIC string.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The desktop section with the colours 15 on 9.
const std::string kDesktop = program({"color  15 , 9 ", "cls", ""});

// The credit trailer for the desktop colours 15 on 9.
const std::string kCreditTrailer = program(
    {"color  15 , 9 ", "", "do", "loop while inkey$ = " + quoted(""), "cls", "screen 12",
     "print " + quoted(" "), "print " + quoted(""), "print " + quoted(""),
     "print " + quoted("press any key to exit... "), "do ", "loop while inkey$ = " + quoted("")});

// The framed window of the worked example: corner 5,10, name Demo, filler ====, 15 on 1,
// two body rows in 0 on 7.
const std::string kFramedWindow = program({
    "rem main code...",
    "locate  5 , 10 ",
    "color 15 , 1 ",
    "print " + quoted("+====| Demo |====+"),
    "locate  6 , 10 ",
    "color 0 , 7 ",
    "print " + quoted("|" + blanks(16) + "|") + ";",
    "color 0,0",
    "print" + quoted(" "),
    "locate  7 , 10 ",
    "color 0 , 7 ",
    "print " + quoted("|" + blanks(16) + "|") + ";",
    "color 0,0",
    "print" + quoted(" "),
    "color  0 , 7 ",
    "LOCATE  8 , 10 ",
    "print" + quoted("+" + std::string(16, '-') + "+") + ";",
    "color 0,0",
    "print " + quoted(" "),
    "LOCATE  9 , 11 ",
    "color 0,0",
    "print" + quoted(blanks(18)),
    "color  15 , 9 ",
    "rem end...",
});

// Each block is top, left, bottom, right, text colour, back colour. The desktop block covers the
// window's cells too, so the order matters: later blocks lie over earlier ones. The title is 18
// characters wide, which puts the window in columns 10 to 27 and its shadow in column 28. The
// desktop stops at row 24.
constexpr CellBlock kFramedBlocks[] = {
    {1, 1, 24, 80, 15, 9},  // desktop
    {5, 10, 5, 27, 15, 1},  // title row, no shadow cell
    {6, 10, 8, 27, 0, 7},   // body rows and bottom rule
    {6, 28, 8, 28, 0, 0},   // shadow cells right of them
    {9, 11, 9, 28, 0, 0},   // shadow row, one column to the right
};
// Row, column and text of what shows. The blanks inside the frame are not listed; the sides stand
// at columns 10 and 27, with the 16 blanks of a body row between them.
constexpr CellText kFramedTexts[] = {
    {5, 10, "+====| Demo |====+"}, {6, 10, "|"}, {6, 27, "|"}, {7, 10, "|"}, {7, 27, "|"},
    {8, 10, "+----------------+"},
};
const ScreenPicture kFramedPicture{kFramedBlocks, kFramedTexts};

TEST(QBasicInterpreter, FramedWindowWithItsShadowWaitsAtTheTrailer) {
  QBasicInterpreter basic;
  EXPECT_EQ(basic.run(kDesktop + kFramedWindow + kCreditTrailer), Outcome::WaitingForKey);
  // With no keys given, the run stops at the first inkey$ that finds none instead of looping for
  // ever. That read comes before the trailer's cls, so the window is still on the screen.
  ASSERT_EQ(basic.reads().size(), 1u);
  EXPECT_EQ(pictureDifferences(basic.screen(), kFramedPicture), "");
}

// Each of the trailer's two loops takes one key: "x" leaves the window for the credits, "y" lets
// the program run off its end.
TEST(QBasicInterpreter, CreditTrailerShowsTheCreditsAfterAKeyAndEndsAfterTheSecond) {
  QBasicInterpreter basic({"x", "y"});
  EXPECT_EQ(basic.run(kDesktop + kFramedWindow + kCreditTrailer), Outcome::Ended);
  ASSERT_EQ(basic.reads().size(), 2u);
  // The screen kept with the first read is the one shown while waiting for "x", before cls and
  // screen 12 wiped it.
  EXPECT_EQ(pictureDifferences(basic.reads()[0], kFramedPicture), "");
  EXPECT_EQ(pictureDifferences(basic.screen(), testing_support::kNoframeCreditsPicture), "");
  EXPECT_EQ(basic.screen().displayMode(), 12);
  EXPECT_EQ(basic.keysLeft(), 0u);
}

// The frameless window of the worked example, the demo's window, with the text of its third
// row put over the blanks as an added locate, color and print would.
TEST(QBasicInterpreter, FramelessWindowOfTheWorkedExampleIsTheDemosWindow) {
  // Five body rows of 53 blanks, as wide as the title row: 20 blanks, the 13 characters of the
  // name and 20 blanks again.
  std::string rows;
  for (int row = 7; row <= 11; ++row)
    rows += program({"locate  " + std::to_string(row) + " , 10 ", "color 0 , 7 ",
                     "print " + quoted(blanks(53))});
  // The semicolons keep the three title pieces on one row, so the name starts at column 30. The
  // text for row 9 has to come after the body rows, or their blanks would wipe it out.
  std::string window =
      program({"LOCATE 1, 1 ", "color  0 , 0 ", "print " + quoted("")}) + kDesktop +
      program({"rem main code...", "locate  6 , 10 ", "color 15 , 5 ",
               "print " + quoted(blanks(20)) + ";", "print" + quoted("My_pplication") + ";",
               "print " + quoted(blanks(20))}) +
      rows + program({"color  15 , 9 ", "rem end..."}) +
      program({"locate  9 , 10 ", "color  0 , 7 ",
               "print " + quoted("    Noframe application example.                     ")});
  QBasicInterpreter basic;
  EXPECT_EQ(basic.run(window + kCreditTrailer), Outcome::WaitingForKey);
  EXPECT_EQ(pictureDifferences(basic.screen(), testing_support::kNoframeWindowPicture), "");
}

TEST(QBasicInterpreter, DividerRunsThroughTheFramedWindow) {
  // Column 16 is the window's column 10 plus 6. The divider goes from the bottom rule up to the
  // title row and takes the colours of each row it crosses, so the colour blocks of the plain
  // window still hold.
  std::string divider =
      program({"color  0 , 7 ", "LOCATE  8 , 16 ", "print " + quoted("+"), "color  0 , 7 ",
               "LOCATE  7 , 16 ", "print " + quoted("|"), "LOCATE  6 , 16 ", "print " + quoted("|"),
               "LOCATE  5 , 16 ", "color  15 , 1 ", "print " + quoted("+")});
  // The last four entries lie over the frame's own texts and must follow them. At row 8 the plus
  // replaces a dash; at row 5 it falls on the blank between the bar and Demo.
  constexpr CellText kTexts[] = {
      {5, 10, "+====| Demo |====+"}, {6, 10, "|"}, {6, 27, "|"}, {7, 10, "|"}, {7, 27, "|"},
      {8, 10, "+----------------+"}, {8, 16, "+"}, {7, 16, "|"}, {6, 16, "|"}, {5, 16, "+"},
  };
  // There is no credit trailer here, so nothing reads a key and the run ends by itself.
  QBasicInterpreter basic;
  EXPECT_EQ(basic.run(kDesktop + kFramedWindow + divider), Outcome::Ended);
  EXPECT_EQ(pictureDifferences(basic.screen(), ScreenPicture{kFramedBlocks, kTexts}), "");
}

TEST(QBasicInterpreter, ButtonsOfBothTypesWithTheShadowOfTheBox) {
  // First the flat button, then the boxed one. The box's top row prints no shadow cell; rows 11
  // and 12 print one after a semicolon, and row 13 prints 7 blanks one column to the right.
  std::string buttons = program({
      "rem buttons...",
      "locate  3 , 5 ",
      "color  0 , 7 ",
      "print " + quoted("  <OK>  "),
      "color  15 , 9 ",
      "rem buttons...",
      "locate  10 , 30 ",
      "color  15 , 4 ",
      "print" + quoted("+-----+"),
      "locate  11 , 30 ",
      "print " + quoted("| OK! |") + ";",
      "color 0,0",
      "print " + quoted(" "),
      "color  15 , 4 ",
      "locate  12 , 30 ",
      "print" + quoted("+-----+") + ";",
      "color 0,0",
      "print " + quoted(" "),
      "locate  13 , 31 ",
      "print " + quoted(blanks(7)),
      "color  15 , 9 ",
  });
  // The box is 7 wide, columns 30 to 36, so its shadow stands in column 37 and, below it, in
  // columns 31 to 37. The flat button covers columns 5 to 12 and has no shadow.
  constexpr CellBlock kBlocks[] = {
      {1, 1, 24, 80, 15, 9},  {3, 5, 3, 12, 0, 7},    {10, 30, 12, 36, 15, 4},
      {11, 37, 12, 37, 0, 0}, {13, 31, 13, 37, 0, 0},
  };
  constexpr CellText kTexts[] = {
      {3, 5, "  <OK>  "}, {10, 30, "+-----+"}, {11, 30, "| OK! |"}, {12, 30, "+-----+"}};
  QBasicInterpreter basic;
  EXPECT_EQ(basic.run(kDesktop + buttons), Outcome::Ended);
  EXPECT_EQ(pictureDifferences(basic.screen(), ScreenPicture{kBlocks, kTexts}), "");
}

TEST(QBasicInterpreter, FillInFieldWaitsForTheAnswerInItsColours) {
  // The prompt is printed over the 12 blanks from the same place. The comma after it, unlike a
  // semicolon, keeps INPUT from adding a question mark.
  std::string field = program({"locate  10 , 20 ", "color  0 , 7 ", "print " + quoted(blanks(12)),
                               "locate  10 , 20 ", "input " + quoted("enter data here") + ",x$"});
  // The coloured part ends at column 34, not 31: the prompt's 15 characters reach past the 12
  // blanks.
  constexpr CellBlock kBlocks[] = {{1, 1, 24, 80, 15, 9}, {10, 20, 10, 34, 0, 7}};
  constexpr CellText kTexts[] = {{10, 20, "enter data here"}};
  QBasicInterpreter waiting;
  EXPECT_EQ(waiting.run(kDesktop + field), Outcome::WaitingForKey);
  EXPECT_EQ(pictureDifferences(waiting.screen(), ScreenPicture{kBlocks, kTexts}), "");

  // For an INPUT one entry of the key list is the whole answer, not a single key.
  QBasicInterpreter answered({"Ann"});
  EXPECT_EQ(answered.run(kDesktop + field), Outcome::Ended);
  EXPECT_EQ(answered.variable("x$"), "Ann");
  // The answer is echoed right behind the prompt in the current colours, so three letters widen
  // the field from column 34 to 37.
  constexpr CellBlock kAnsweredBlocks[] = {{1, 1, 24, 80, 15, 9}, {10, 20, 10, 37, 0, 7}};
  constexpr CellText kAnsweredTexts[] = {{10, 20, "enter data hereAnn"}};
  EXPECT_EQ(pictureDifferences(answered.screen(), ScreenPicture{kAnsweredBlocks, kAnsweredTexts}),
            "");
  // Entering the answer moves the cursor to the row below the field.
  EXPECT_EQ(answered.screen().cursorRow(), 11);
}

TEST(QBasicInterpreter, MarkFieldShowsXInItsBoxOnlyAfterItsKey) {
  // The text starts at column 10, so the blank between the brackets is column 12, where the tail
  // prints its x.
  const std::string kField =
      program({"rem mark", "locate  5 , 10 ", "print " + quoted("a[ ] Use 'a' letter?")});
  const std::string kLoop = program({"REM mark input...", "do", "key$ = inkey$"});
  // The tail tests key$ after the loop. Without a loop key$ was never set and counts as empty, so
  // the box stays blank.
  const std::string kTail = program(
      {"if key$ =" + quoted("a") + " then", "locate  5 , 12 ", "print " + quoted("x"), "end if"});
  // The lines stand between the field and the tail; row5 is what the 20 columns from column 10
  // must show at the end.
  struct Case {
    const char* name;
    std::string lines;
    std::vector<std::string> keys;
    Outcome outcome;
    const char* row5;
  };
  const Case kCases[] = {
      {"continue, other keys first",
       kLoop + program({"loop until key$ =" + quoted("a")}),
       {"b", "\r", "a"},
       Outcome::Ended,
       "a[x] Use 'a' letter?"},
      {"continue, key never pressed",
       kLoop + program({"loop until key$ =" + quoted("a")}),
       {"b"},
       Outcome::WaitingForKey,
       "a[ ] Use 'a' letter?"},
      {"omitt: no loop, no key", "", {}, Outcome::Ended, "a[ ] Use 'a' letter?"},
      {"edit: another key ends the loop",
       kLoop + program({"loop until key$ =" + quoted("a") + " or key$ = " + quoted("q")}),
       {"q"},
       Outcome::Ended,
       "a[ ] Use 'a' letter?"},
  };
  for (const Case& c : kCases) {
    QBasicInterpreter basic(c.keys);
    EXPECT_EQ(basic.run(kDesktop + kField + c.lines + kTail), c.outcome) << c.name;
    // Offset 9 is column 10, and 20 is the length of the field's text.
    EXPECT_EQ(basic.screen().rowText(5).substr(9, 20), c.row5) << c.name;
    // The field sets no colours of its own, so the box keeps the desktop's, with or without the x.
    EXPECT_EQ(basic.screen().cell(5, 12).attr, console::pcAttribute(15, 9)) << c.name;
    // Keys that do not match are used up as well, even in the case that ends waiting.
    EXPECT_EQ(basic.keysLeft(), 0u) << c.name;
  }
}

// The bar of the worked example: rows 10 and 11, columns 20 to 22, 4 filled by 2, one
// column a step; with the delay, every step also counts in an invisible corner.
TEST(QBasicInterpreter, BarFillsColumnByColumn) {
  // Text and back colour are the same, so the blanks show as a plain block of colour.
  const std::string kEmptyBar =
      program({"Rem Bar...", "locate  10 , 20 ", "color  4 , 4 ", "print " + quoted(blanks(3)),
               "locate  11 , 20 ", "color  4 , 4 ", "print " + quoted(blanks(3))});
  // The lines of one step: the delay loop if asked for, then one column of the bar, lower row
  // first.
  auto step = [](int column, bool delay) {
    std::string c = " " + std::to_string(column) + " ";
    return program({"rem NEXT STEP" + std::string(37, '.')}) +
           (delay ? program({"FOR time = 1 TO  3 ", "locate 1,1", "color  9 , 9 ",
                             "print " + quoted("%"), "NEXT time"})
                  : "") +
           program({"color  2 , 2 ", "locate  11 ," + c, "print " + quoted("#"), "locate  10 ," + c,
                    "print " + quoted("#")});
  };
  for (bool delay : {false, true}) {
    std::string bar = kDesktop + kEmptyBar;
    // The program grows by one step a pass and is run from its start in a new interpreter, so the
    // picture is checked after each step and not just at the end.
    for (int steps = 0; steps <= 3; ++steps) {
      // Step 1 fills column 20, step 3 column 22.
      if (steps > 0) bar += step(19 + steps, delay);
      QBasicInterpreter basic;
      EXPECT_EQ(basic.run(bar), Outcome::Ended);
      for (int row = 10; row <= 11; ++row) {
        for (int column = 20; column <= 23; ++column) {
          // After 2 steps columns 20 and 21 are filled. Column 23 lies just outside the bar and
          // never counts as filled, since 20 + 3 is not above it.
          bool filled = column < 20 + steps;
          // -1 stands for the desktop's colours, which column 23 must keep.
          int color = column == 23 ? -1 : filled ? 2 : 4;
          const console::Cell& cell = basic.screen().cell(row, column);
          EXPECT_EQ(cell.ch, filled ? U'#' : U' ') << row << "," << column << " after " << steps;
          EXPECT_EQ(cell.attr,
                    color < 0 ? console::pcAttribute(15, 9) : console::pcAttribute(color, color))
              << row << "," << column << " after " << steps;
        }
      }
      if (delay && steps > 0) {
        EXPECT_EQ(basic.screen().cell(1, 1), (console::Cell{U'%', console::pcAttribute(9, 9)}));
        // NEXT adds 1 before the limit is tested, so a loop from 1 to 3 leaves its counter at 4.
        EXPECT_EQ(basic.variable("time"), "4");
      }
    }
  }
}

TEST(QBasicInterpreter, FullScreenSwitchLeavesABlankTextScreen) {
  QBasicInterpreter basic;
  EXPECT_EQ(basic.run(kDesktop + program({"print " + quoted("gone"), "screen 12", "screen 0"})),
            Outcome::Ended);
  // Comparing with a new buffer shows that neither the text nor the desktop's colours outlive the
  // mode switches.
  EXPECT_EQ(basic.screen(), console::ScreenBuffer());
}

// The limit is tested before the first pass: 1 is already above .5, so the print is skipped and
// the counter keeps its start value.
TEST(QBasicInterpreter, CountedLoopBelowOneRunsNoPass) {
  QBasicInterpreter basic;
  EXPECT_EQ(basic.run(program({"FOR time = 1 TO  .5 ", "print " + quoted("x"), "NEXT time"})),
            Outcome::Ended);
  EXPECT_EQ(basic.screen().cell(1, 1).ch, U' ');
  EXPECT_EQ(basic.variable("time"), "1");
}

// A fractional place, as a bar of 2.5 rows writes, goes to the nearest row, halves to the
// even one.
TEST(QBasicInterpreter, FractionalPlacesRoundHalvesToEven) {
  QBasicInterpreter basic;
  // 11.5 goes up to 12 but 10.5 down to 10; rounding halves up would put the b on row 11. The
  // column 21.4 is no half and goes to 21.
  EXPECT_EQ(basic.run(program({"locate  11.5 , 21 ", "print " + quoted("a"), "locate  10.5 , 21.4 ",
                               "print " + quoted("b")})),
            Outcome::Ended);
  EXPECT_EQ(basic.screen().cell(12, 21).ch, U'a');
  EXPECT_EQ(basic.screen().cell(10, 21).ch, U'b');
}

// A statement the interpreter does not know, or one QuickBasic refuses, is never skipped.
TEST(QBasicInterpreter, UnknownOrRefusedStatementsFail) {
  // Some of these are valid BASIC, such as beep, end and cls 2, but are refused all the same.
  // Others break a rule: a loop, NEXT or if without its partner, a place outside 25 rows by 80
  // columns, a text colour above 31 or a back colour above 15. In the last one the same color line
  // that works in text mode must fail after screen 12.
  const std::vector<std::string> kPrograms[] = {
      {"beep"},
      {"printx"},
      {"color15 , 9 "},
      {"print x"},
      {"print " + quoted("a") + " " + quoted("b")},
      {"locate 5"},
      {"locate  5 , "},
      {"color"},
      {"goto 10"},
      {"locate 5,10: print " + quoted("a")},
      {"cls 2"},
      {"screen 13"},
      {"end"},
      {"do"},
      {"loop while inkey$ = " + quoted("")},
      {"NEXT time"},
      {"FOR time = 1 TO  3 "},
      {"if key$ =" + quoted("a") + " then"},
      {"key$ = 5"},
      {"locate 0,1"},
      {"locate 26,1"},
      {"locate 1,81"},
      {"color 32,0"},
      {"color 1,16"},
      {"color-1 , 9 "},
      {"locate  1E+07 , 1 "},
      {"screen 12", "color  15 , 9 "},
  };
  for (const std::vector<std::string>& lines : kPrograms) {
    // Joined by hand because program() takes an initializer list, not a vector.
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    QBasicInterpreter basic;
    EXPECT_THROW(basic.run(text), BasicError) << text;
  }
}

TEST(QBasicInterpreter, AFailureNamesItsLine) {
  QBasicInterpreter basic;
  try {
    basic.run(program({"cls", "rem fine", "locate  3 , 4 ", "beep"}));
    // Reached when run() returns without throwing; without it the test would pass with no check
    // made.
    FAIL() << "beep was run";
  } catch (const BasicError& error) {
    EXPECT_EQ(error.line(), 4u);
    EXPECT_STREQ(error.what(), "line 4: unknown statement: \"beep\"");
  }
}

}  // namespace

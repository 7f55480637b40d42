// The test interpreter on programs of the forms the builder writes, taken from the worked
// examples of each command: the pictures they draw, and the faults they must not hide.
#include <gtest/gtest.h>

#include <clocale>
#include <initializer_list>
#include <string>

#include "qbasic/pc_palette.h"
#include "tests/support/noframe_pictures.h"
#include "tests/support/screen_picture.h"
#include "tests/support/scripted_basic.h"

namespace {

using preview::BasicError;
using testing_support::CellBlock;
using testing_support::CellText;
using testing_support::pictureDifferences;
using testing_support::ScreenPicture;
using testing_support::ScriptedBasic;
using Outcome = ScriptedBasic::Outcome;

// A program as the builder writes it: every line ended by CR LF.
std::string program(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string blanks(int count) { return std::string(count, ' '); }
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

constexpr CellBlock kFramedBlocks[] = {
    {1, 1, 24, 80, 15, 9},  // desktop
    {5, 10, 5, 27, 15, 1},  // title row, no shadow cell
    {6, 10, 8, 27, 0, 7},   // body rows and bottom rule
    {6, 28, 8, 28, 0, 0},   // shadow cells right of them
    {9, 11, 9, 28, 0, 0},   // shadow row, one column to the right
};
constexpr CellText kFramedTexts[] = {
    {5, 10, "+====| Demo |====+"}, {6, 10, "|"}, {6, 27, "|"}, {7, 10, "|"}, {7, 27, "|"},
    {8, 10, "+----------------+"},
};
const ScreenPicture kFramedPicture{kFramedBlocks, kFramedTexts};

TEST(QBasicInterpreter, FramedWindowWithItsShadowWaitsAtTheTrailer) {
  ScriptedBasic basic;
  EXPECT_EQ(basic.run(kDesktop + kFramedWindow + kCreditTrailer), Outcome::WaitingForKey);
  ASSERT_EQ(basic.reads().size(), 1u);
  EXPECT_EQ(pictureDifferences(basic.screen(), kFramedPicture), "");
}

TEST(QBasicInterpreter, CreditTrailerShowsTheCreditsAfterAKeyAndEndsAfterTheSecond) {
  ScriptedBasic basic({"x", "y"});
  EXPECT_EQ(basic.run(kDesktop + kFramedWindow + kCreditTrailer), Outcome::Ended);
  ASSERT_EQ(basic.reads().size(), 2u);
  EXPECT_EQ(pictureDifferences(basic.reads()[0], kFramedPicture), "");
  EXPECT_EQ(pictureDifferences(basic.screen(), testing_support::kNoframeCreditsPicture), "");
  EXPECT_EQ(basic.screen().displayMode(), 12);
  EXPECT_EQ(basic.keysLeft(), 0u);
}

// The frameless window of the worked example, the demo's window, with the text of its third
// row put over the blanks as an added locate, color and print would.
TEST(QBasicInterpreter, FramelessWindowOfTheWorkedExampleIsTheDemosWindow) {
  std::string rows;
  for (int row = 7; row <= 11; ++row)
    rows += program({"locate  " + std::to_string(row) + " , 10 ", "color 0 , 7 ",
                     "print " + quoted(blanks(53))});
  std::string window =
      program({"LOCATE 1, 1 ", "color  0 , 0 ", "print " + quoted("")}) + kDesktop +
      program({"rem main code...", "locate  6 , 10 ", "color 15 , 5 ",
               "print " + quoted(blanks(20)) + ";", "print" + quoted("My_pplication") + ";",
               "print " + quoted(blanks(20))}) +
      rows + program({"color  15 , 9 ", "rem end..."}) +
      program({"locate  9 , 10 ", "color  0 , 7 ",
               "print " + quoted("    Noframe application example.                     ")});
  ScriptedBasic basic;
  EXPECT_EQ(basic.run(window + kCreditTrailer), Outcome::WaitingForKey);
  EXPECT_EQ(pictureDifferences(basic.screen(), testing_support::kNoframeWindowPicture), "");
}

TEST(QBasicInterpreter, DividerRunsThroughTheFramedWindow) {
  std::string divider =
      program({"color  0 , 7 ", "LOCATE  8 , 16 ", "print " + quoted("+"), "color  0 , 7 ",
               "LOCATE  7 , 16 ", "print " + quoted("|"), "LOCATE  6 , 16 ", "print " + quoted("|"),
               "LOCATE  5 , 16 ", "color  15 , 1 ", "print " + quoted("+")});
  constexpr CellText kTexts[] = {
      {5, 10, "+====| Demo |====+"}, {6, 10, "|"}, {6, 27, "|"}, {7, 10, "|"}, {7, 27, "|"},
      {8, 10, "+----------------+"}, {8, 16, "+"}, {7, 16, "|"}, {6, 16, "|"}, {5, 16, "+"},
  };
  ScriptedBasic basic;
  EXPECT_EQ(basic.run(kDesktop + kFramedWindow + divider), Outcome::Ended);
  EXPECT_EQ(pictureDifferences(basic.screen(), ScreenPicture{kFramedBlocks, kTexts}), "");
}

TEST(QBasicInterpreter, ButtonsOfBothTypesWithTheShadowOfTheBox) {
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
  constexpr CellBlock kBlocks[] = {
      {1, 1, 24, 80, 15, 9},  {3, 5, 3, 12, 0, 7},    {10, 30, 12, 36, 15, 4},
      {11, 37, 12, 37, 0, 0}, {13, 31, 13, 37, 0, 0},
  };
  constexpr CellText kTexts[] = {
      {3, 5, "  <OK>  "}, {10, 30, "+-----+"}, {11, 30, "| OK! |"}, {12, 30, "+-----+"}};
  ScriptedBasic basic;
  EXPECT_EQ(basic.run(kDesktop + buttons), Outcome::Ended);
  EXPECT_EQ(pictureDifferences(basic.screen(), ScreenPicture{kBlocks, kTexts}), "");
}

TEST(QBasicInterpreter, FillInFieldWaitsForTheAnswerInItsColours) {
  std::string field = program({"locate  10 , 20 ", "color  0 , 7 ", "print " + quoted(blanks(12)),
                               "locate  10 , 20 ", "input " + quoted("enter data here") + ",x$"});
  constexpr CellBlock kBlocks[] = {{1, 1, 24, 80, 15, 9}, {10, 20, 10, 34, 0, 7}};
  constexpr CellText kTexts[] = {{10, 20, "enter data here"}};
  ScriptedBasic waiting;
  EXPECT_EQ(waiting.run(kDesktop + field), Outcome::WaitingForKey);
  EXPECT_EQ(pictureDifferences(waiting.screen(), ScreenPicture{kBlocks, kTexts}), "");

  ScriptedBasic answered({"Ann"});
  EXPECT_EQ(answered.run(kDesktop + field), Outcome::Ended);
  EXPECT_EQ(answered.variable("x$"), "Ann");
  constexpr CellBlock kAnsweredBlocks[] = {{1, 1, 24, 80, 15, 9}, {10, 20, 10, 37, 0, 7}};
  constexpr CellText kAnsweredTexts[] = {{10, 20, "enter data hereAnn"}};
  EXPECT_EQ(pictureDifferences(answered.screen(), ScreenPicture{kAnsweredBlocks, kAnsweredTexts}),
            "");
  EXPECT_EQ(answered.screen().cursorRow(), 11);
}

TEST(QBasicInterpreter, MarkFieldShowsXInItsBoxOnlyAfterItsKey) {
  const std::string kField =
      program({"rem mark", "locate  5 , 10 ", "print " + quoted("a[ ] Use 'a' letter?")});
  const std::string kLoop = program({"REM mark input...", "do", "key$ = inkey$"});
  const std::string kTail = program(
      {"if key$ =" + quoted("a") + " then", "locate  5 , 12 ", "print " + quoted("x"), "end if"});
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
    ScriptedBasic basic(c.keys);
    EXPECT_EQ(basic.run(kDesktop + kField + c.lines + kTail), c.outcome) << c.name;
    EXPECT_EQ(basic.screen().rowText(5).substr(9, 20), c.row5) << c.name;
    EXPECT_EQ(basic.screen().cell(5, 12).attr, console::pcAttribute(15, 9)) << c.name;
    EXPECT_EQ(basic.keysLeft(), 0u) << c.name;
  }
}

// The bar of the worked example: rows 10 and 11, columns 20 to 22, 4 filled by 2, one
// column a step; with the delay, every step also counts in an invisible corner.
TEST(QBasicInterpreter, BarFillsColumnByColumn) {
  const std::string kEmptyBar =
      program({"Rem Bar...", "locate  10 , 20 ", "color  4 , 4 ", "print " + quoted(blanks(3)),
               "locate  11 , 20 ", "color  4 , 4 ", "print " + quoted(blanks(3))});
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
    for (int steps = 0; steps <= 3; ++steps) {
      if (steps > 0) bar += step(19 + steps, delay);
      ScriptedBasic basic;
      EXPECT_EQ(basic.run(bar), Outcome::Ended);
      for (int row = 10; row <= 11; ++row) {
        for (int column = 20; column <= 23; ++column) {
          bool filled = column < 20 + steps;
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
        EXPECT_EQ(basic.variable("time"), "4");
      }
    }
  }
}

TEST(QBasicInterpreter, FullScreenSwitchLeavesABlankTextScreen) {
  ScriptedBasic basic;
  EXPECT_EQ(basic.run(kDesktop + program({"print " + quoted("gone"), "screen 12", "screen 0"})),
            Outcome::Ended);
  EXPECT_EQ(basic.screen(), console::ScreenBuffer());
}

TEST(QBasicInterpreter, CountedLoopBelowOneRunsNoPass) {
  ScriptedBasic basic;
  EXPECT_EQ(basic.run(program({"FOR time = 1 TO  .5 ", "print " + quoted("x"), "NEXT time"})),
            Outcome::Ended);
  EXPECT_EQ(basic.screen().cell(1, 1).ch, U' ');
  EXPECT_EQ(basic.variable("time"), "1");
}

// A fractional place, as a bar of 2.5 rows writes, goes to the nearest row, halves to the
// even one.
TEST(QBasicInterpreter, FractionalPlacesRoundHalvesToEven) {
  ScriptedBasic basic;
  EXPECT_EQ(basic.run(program({"locate  11.5 , 21 ", "print " + quoted("a"), "locate  10.5 , 21.4 ",
                               "print " + quoted("b")})),
            Outcome::Ended);
  EXPECT_EQ(basic.screen().cell(12, 21).ch, U'a');
  EXPECT_EQ(basic.screen().cell(10, 21).ch, U'b');
}

// A statement the interpreter does not know, or one QuickBasic refuses, is never skipped.
// Every fault stops the program with its line and cause: a statement or expression the
// interpreter does not know, a block left open, a type that does not fit (all found before
// the program runs), or an error QuickBasic reports while it runs.
TEST(QBasicInterpreter, FaultsNameTheirLineAndCause) {
  struct Case {
    std::vector<std::string> lines;
    std::size_t line;
    std::string message;
  };
  const std::string kDeep = "x = " + std::string(500, '(') + "1" + std::string(500, ')');
  std::string longSum = "x = 1";
  for (int i = 0; i < 1000; ++i) longSum += " + 1";
  const Case kCases[] = {
      {{"cls", "rem fine", "locate  3 , 4 ", "beeep"}, 4, "unknown statement BEEEP"},
      {{"printx"}, 1, "unknown statement PRINTX"},
      {{"color15 , 9 "}, 1, "unknown statement COLOR15"},
      {{"locate  5 , "}, 1, "unexpected end of statement"},
      {{"color"}, 1, "unexpected end of statement"},
      {{"goto 10"}, 1, "Label not defined"},
      {{"cls 3"}, 1, "Illegal function call"},
      {{"if x then 20"}, 1, "Label not defined"},
      {{"x = chr$("}, 1, "expected an expression"},
      {{"print cvi(a$)"}, 1, "unknown function CVI"},
      {{"x = tab(3)"}, 1, "unexpected ("},
      {{"pset (1, 2)"}, 1, "graphics statement PSET is not shown by the preview"},
      {{"circle (1, 2), 3"}, 1, "graphics statement CIRCLE is not shown by the preview"},
      {{"line (1, 2)-(3, 4)"}, 1, "graphics statement LINE is not shown by the preview"},
      {{"print 1", "  ioctl 1, x$"}, 2, "unknown statement IOCTL"},
      {{"field #1, 2 AS a$"}, 1, "unknown statement FIELD"},
      {{"x = 1: chain \"b\""}, 1, "unknown statement CHAIN"},
      {{"cvi(x$) = 2"}, 1, "unknown statement CVI"},
      {{"print sin"}, 1, "expected an expression"},
      {{"print", "do"}, 2, "DO without LOOP"},
      {{"loop while inkey$ = " + quoted("")}, 1, "LOOP without DO"},
      {{"NEXT time"}, 1, "NEXT without FOR"},
      {{"FOR time = 1 TO  3 "}, 1, "FOR without NEXT"},
      {{"for i = 1 to 2", "for j = 1 to 2", "next i"}, 3, "NEXT without FOR"},
      {{"if key$ =" + quoted("a") + " then"}, 1, "Block IF without END IF"},
      {{"end if"}, 1, "END IF without block IF"},
      {{"else"}, 1, "ELSE without IF"},
      {{"while 1"}, 1, "WHILE without WEND"},
      {{"exit do"}, 1, "EXIT DO not within DO...LOOP"},
      {{"key$ = 5"}, 1, "Type mismatch"},
      {{"print 1 + " + quoted("a")}, 1, "Type mismatch"},
      {{"if " + quoted("a") + " then print"}, 1, "Type mismatch"},
      {{kDeep}, 1, "Expression too complex"},
      {{longSum}, 1, "Expression too complex"},
      {{"locate 0,1"}, 1, "Illegal function call"},
      {{"locate 26,1"}, 1, "Illegal function call"},
      {{"locate 1,81"}, 1, "Illegal function call"},
      {{"color 32,0"}, 1, "Illegal function call"},
      {{"color 1,16"}, 1, "Illegal function call"},
      {{"color-1 , 9 "}, 1, "Illegal function call"},
      {{"locate  1E+07 , 1 "}, 1, "Overflow"},
      {{"screen 12", "color  15 , 9 "}, 2, "Illegal function call"},
      {{"screen 13"}, 1, "graphics statement SCREEN 13 is not shown by the preview"},
      {{"m = 7", "screen m"}, 2, "graphics statement SCREEN 7 is not shown by the preview"},
      {{"screen 5"}, 1, "Illegal function call"},
      {{"x = 1 / 0"}, 1, "Division by zero"},
      {{"i% = 32767", "i% = i% + 1"}, 2, "Overflow"},
      {{"a% = -32768", "print a% \\ -1"}, 2, "Overflow"},
      {{"for i% = 32766 to 32767", "next"}, 2, "Overflow"},
      {{"print chr$(256)"}, 1, "Illegal function call"},
      {{"print asc(" + quoted("") + ")"}, 1, "Illegal function call"},
      {{"a$ = space$(30000)", "a$ = a$ + a$"}, 2, "String too long"},
      {{"x = sqr(-1)"}, 1, "Illegal function call"},
  };
  for (const Case& c : kCases) {
    std::string text;
    for (const std::string& line : c.lines) text += line + "\r\n";
    ScriptedBasic basic;
    try {
      basic.run(text);
      ADD_FAILURE() << "no fault: " << text;
    } catch (const BasicError& error) {
      EXPECT_EQ(error.line(), c.line) << text;
      EXPECT_EQ(error.what(), c.message) << text;
    }
  }
}

// No program text may fill the memory or the stack: what goes past the bounds is refused
// before anything runs.
TEST(QBasicInterpreter, ProgramsPastTheBoundsAreRefused) {
  std::string manyWords = "print ";
  for (int i = 0; i < 6000; ++i) manyWords += "1;";
  std::string deepIfs;
  for (int i = 0; i < 200; ++i) deepIfs += "if 1 then ";
  struct Case {
    const char* name;
    std::string text;
    std::size_t nodes;
    std::size_t line;
    std::string message;
  };
  const Case kCases[] = {
      {"words on one line", manyWords + "\r\n", 250'000, 1, "Line too long"},
      {"statements and expressions", program({"a = 1", "a = 1", "a = 1", "a = 1", "a = 1"}), 10, 4,
       "Out of memory"},
      {"one-line IFs within one another", deepIfs + "print\r\n", 250'000, 1,
       "Expression too complex"},
  };
  for (const Case& c : kCases) {
    preview::ParseLimits limits;
    limits.nodes = c.nodes;
    try {
      preview::parseProgram(c.text, limits);
      ADD_FAILURE() << "read: " << c.name;
    } catch (const BasicError& error) {
      EXPECT_EQ(error.line(), c.line) << c.name;
      EXPECT_EQ(error.what(), c.message) << c.name;
    }
  }
}

// A statement the interpreter does not know stops the program before it draws anything.
TEST(QBasicInterpreter, AnUnknownStatementStopsTheProgramBeforeItRuns) {
  testing_support::ListKeyboard keys;
  preview::QBasicInterpreter basic(keys);
  EXPECT_THROW(basic.run(program({"cls", "print " + quoted("drawn"), "beeep"})), BasicError);
  EXPECT_EQ(basic.screen(), console::ScreenBuffer());
}

// What the builder never writes, but a hand-written program of its kind does: each program
// and the rows it leaves (trailing blanks cut, from row 1).
TEST(QBasicInterpreter, QuickBasicFormsBeyondTheBuilders) {
  struct Case {
    std::vector<std::string> lines;
    std::vector<std::string> rows;
  };
  const Case kCases[] = {
      {{"print x"}, {" 0"}},
      {{"print " + quoted("a") + " " + quoted("b")}, {"ab"}},
      {{"print " + quoted("ab") + ";", "locate 3", "print " + quoted("c")}, {"ab", "", "  c"}},
      {{"locate 2,3: print " + quoted("a") + ": print " + quoted("b")}, {"", "  a", "b"}},
      {{"print " + quoted("a"), "end", "print " + quoted("b")}, {"a"}},
      {{"? " + quoted("short")}, {"short"}},
      {{"print 1; -2; 2.5; 1 / 3; 1e7; 10000000; 1.5 + 1.25"},
       {" 1 -2  2.5  .3333333  1E+07  10000000  2.75"}},
      {{"x# = 1 / 3#", "print x#; 2 ^ 10; 7 \\ 2; 7 mod 3; -7 mod 3"},
       {" .3333333333333333  1024  3  1 -1"}},
      {{"print 1 < 2; " + quoted("a") + " = " + quoted("b") + "; not 0; 6 and 3; 6 or 3"},
       {"-1  0 -1  2  7"}},
      {{"a& = 20000: print (a& and a&) * 2; (not a&) * 2", "a& = -32768: b& = -1: print a& \\ b&"},
       {" 40000 -40002", " 32768"}},
      {{"print " + quoted("a") + ", " + quoted("b") + ",", "print 1, 2"},
       {"a             b              1             2"}},
      {{"print tab(10); " + quoted("x") + "; spc(3); " + quoted("y") + "; tab(2); " + quoted("z")},
       {"         x   y", " z"}},
      {{"print left$(" + quoted("hello") + ", 2); mid$(" + quoted("hello") + ", 2, 3); right$(" +
        quoted("hello") + ", 1); len(" + quoted("abc") + "); ucase$(" + quoted("q") + ")"},
       {"heello 3 Q"}},
      {{"print str$(5); val(" + quoted(" 1 2abc") + ") + 1; chr$(65); asc(" + quoted("A") + ")"},
       {" 5 13 A 65"}},
      {{"for i = 3 to 1 step -1", "print i;", "next", "print i"}, {" 3  2  1  0"}},
      {{"for i = 1 to 2: for j = 1 to 2", "print i * 10 + j;", "next j, i"}, {" 11  12  21  22"}},
      {{"x = 2", "if x = 1 then", "print " + quoted("one"), "elseif x = 2 then",
        "print " + quoted("two"), "else", "print " + quoted("other"), "end if"},
       {"two"}},
      {{"x = 0", "if x then print " + quoted("yes") + " else print " + quoted("no")}, {"no"}},
      {{"i = 0", "while i < 3", "i = i + 1", "wend", "print i"}, {" 3"}},
      {{"do while i < 2: i = i + 1: loop", "do until i = 0: i = i - 1: loop", "print i"}, {" 0"}},
      {{"do", "i = i + 1", "if i = 5 then exit do", "loop", "print i"}, {" 5"}},
      {{"for i = 1 to 10: if i = 3 then exit for", "next", "print i"}, {" 3"}},
      {{"print " + quoted("a") + " + chr$(13) + " + quoted("b") + ";",
        "print chr$(9); " + quoted("t")},
       {"a", "b       t"}},
  };
  for (const Case& c : kCases) {
    std::string text;
    for (const std::string& line : c.lines) text += line + "\r\n";
    ScriptedBasic basic;
    EXPECT_EQ(basic.run(text), Outcome::Ended) << text;
    std::vector<std::string> rows;
    for (int row = 1; row <= static_cast<int>(c.rows.size()); ++row) {
      std::string shown = basic.screen().rowText(row);
      rows.push_back(shown.substr(0, shown.find_last_not_of(' ') + 1));
    }
    EXPECT_EQ(rows, c.rows) << text;
  }
}

// Keywords, names and LCASE$ and UCASE$ follow QuickBasic's ASCII rules of case under any
// locale: under a Turkish one the C library lower-cases 'I' to itself.
TEST(QBasicInterpreter, CaseIsAsciiUnderAnyLocale) {
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  for (const char* locale : {"C", "tr_TR.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, locale) == nullptr) continue;  // not installed
    ScriptedBasic basic;
    EXPECT_EQ(basic.run(program({"Ix = 5: PRINT ix; LCase$(" + quoted("ID") + "); UCASE$(" +
                                 quoted("if") + ")"})),
              Outcome::Ended)
        << locale;
    EXPECT_EQ(basic.screen().rowText(1).substr(0, 7), " 5 idIF") << locale;
    EXPECT_EQ(basic.variable("IX"), "5") << locale;
  }
  std::setlocale(LC_CTYPE, before.c_str());
}

TEST(QBasicInterpreter, InputReadsItemsAndAsksAgainForWhatDoesNotFit) {
  struct Case {
    std::string statement;
    std::vector<std::string> typed;
    std::vector<std::pair<std::string, std::string>> variables;
    std::vector<std::string> rows;
  };
  const Case kCases[] = {
      {"input " + quoted("n") + "; n",
       {"x", " 5 "},
       {{"n", "5"}},
       {"n? x", "Redo from start", "n?  5"}},
      {"input a$, b", {"hi, 3"}, {{"a$", "hi"}, {"b", "3"}}, {"? hi, 3"}},
      {"input a$",
       {"a, b", quoted("a, b")},
       {{"a$", "a, b"}},
       {"? a, b", "Redo from start", "? \"a, b\""}},
      {"input i%",
       {"40000", "-2"},
       {{"i%", "-2"}},
       {"? 40000", "Overflow", "Redo from start", "? -2"}},
      {"input " + quoted("empty") + ", n", {""}, {{"n", "0"}}, {"empty"}},
      {"line input " + quoted("t: ") + "; a$", {"a, \"b\""}, {{"a$", "a, \"b\""}}, {"t: a, \"b\""}},
  };
  for (const Case& c : kCases) {
    ScriptedBasic basic(c.typed);
    EXPECT_EQ(basic.run(program({c.statement})), Outcome::Ended) << c.statement;
    for (const auto& [name, value] : c.variables)
      EXPECT_EQ(basic.variable(name), value) << c.statement;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      std::string shown = basic.screen().rowText(static_cast<int>(i) + 1);
      EXPECT_EQ(shown.substr(0, shown.find_last_not_of(' ') + 1), c.rows[i]) << c.statement;
    }
    EXPECT_EQ(basic.screen().cursorRow(), static_cast<int>(c.rows.size()) + 1) << c.statement;
  }
}

// A program that can only go on after a key waits for one; one that polls INKEY$ while it
// changes something goes on by itself. With no key to come, the run ends at the wait.
TEST(QBasicInterpreter, WaitsForAKeyOnlyWhereNothingElseCanHappen) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    Outcome outcome;
    const char* row1;
  };
  const Case kCases[] = {
      {"sleep without a time",
       {"print " + quoted("a"), "sleep", "print " + quoted("b")},
       Outcome::WaitingForKey,
       "a"},
      {"sleep 0", {"sleep 0", "print " + quoted("b")}, Outcome::WaitingForKey, ""},
      {"sleep with a time passes", {"sleep 5", "print " + quoted("b")}, Outcome::Ended, "b"},
      {"a loop that redraws the same",
       {"do", "locate 1,1: print " + quoted("x") + ";", "loop while inkey$ = " + quoted("")},
       Outcome::WaitingForKey,
       "x"},
      {"a loop that counts",
       {"do", "i = i + 1", "k$ = inkey$", "loop until i = 100 or k$ <> " + quoted(""), "print i"},
       Outcome::Ended,
       " 100"},
      {"input", {"input x"}, Outcome::WaitingForKey, "?"},
  };
  for (const Case& c : kCases) {
    ScriptedBasic basic;
    EXPECT_EQ(basic.run(program(c.lines)), c.outcome) << c.name;
    std::string shown = basic.screen().rowText(1);
    EXPECT_EQ(shown.substr(0, shown.find_last_not_of(' ') + 1), c.row1) << c.name;
  }
  ScriptedBasic timed;
  timed.run(program({"sleep 5", "sleep 2"}));
  EXPECT_EQ(timed.keyboard().slept(), 7);
}

// A program that does not end is stopped at the limit, and while it runs the keyboard is
// given a chance to serve keys and signals every thousand steps.
TEST(QBasicInterpreter, AnEndlessLoopStopsAtTheLimitAndPausesOnTheWay) {
  struct CountingKeyboard : preview::NoKeyboard {
    int pauses = 0;
    void pause(const console::ScreenBuffer&) override { ++pauses; }
  } keyboard;
  preview::QBasicInterpreter::Limits limits;
  limits.steps = 10'000;
  limits.pauseEvery = 1000;
  preview::QBasicInterpreter basic(keyboard, limits);
  try {
    basic.run(program({"do", "i = i + 1", "loop"}));
    ADD_FAILURE() << "the loop ended";
  } catch (const BasicError& error) {
    EXPECT_STREQ(error.what(), "the program does not end: 10000 steps run");
  }
  // One pause for each thousand steps the program took.
  EXPECT_LE(keyboard.pauses, 10);
  EXPECT_GE(keyboard.pauses, 9);
  // A loop that prints and scrolls counts its characters and its scrolls too.
  keyboard.pauses = 0;
  try {
    basic.run(program({"do", "print " + quoted(std::string(79, 'x')), "loop"}));
    ADD_FAILURE() << "the loop ended";
  } catch (const BasicError&) {
  }
  // 24 rows fill without a scroll; each line after them costs 3 + 79 + 250 steps.
  EXPECT_LE(keyboard.pauses, 10);
  EXPECT_GE(keyboard.pauses, 9);
}

}  // namespace

namespace {

// A keyboard on which no key ever comes and whose clock runs only while the program waits.
class ClockOnlyKeyboard : public preview::Keyboard {
 public:
  std::string inkey(const console::ScreenBuffer&) override { return ""; }
  bool waitForKey(const console::ScreenBuffer&) override { return false; }
  std::optional<std::string> readLine(console::ScreenBuffer&) override { return std::nullopt; }
  void sleep(const console::ScreenBuffer&, double seconds) override { now_ += seconds; }
  double clock(std::uint64_t) override { return now_; }
  bool timePasses() const override { return true; }

 private:
  double now_ = 0;
};

// An animation by TIMER that polls INKEY$ changes nothing between two polls, but it goes by
// the clock: it is given time, and runs on, where a loop that reads no clock waits for a key.
TEST(QBasicInterpreter, ALoopThatGoesByTheClockIsGivenTimeNotHeldForAKey) {
  const char* kAnimation =
      "t! = TIMER\r\n"
      "DO\r\n"
      "  IF TIMER > t! + .1 THEN c = c + 1: PALETTE 1, c: t! = TIMER\r\n"
      "  k$ = INKEY$\r\n"
      "LOOP UNTIL k$ <> \"\" OR c = 5\r\n";
  ClockOnlyKeyboard keyboard;
  preview::QBasicInterpreter basic(keyboard);
  EXPECT_EQ(basic.run(kAnimation), Outcome::Ended);
  EXPECT_EQ(basic.screen().palette()[1], qbasic::egaRgb(5));
  EXPECT_EQ(basic.run("DO: LOOP WHILE INKEY$ = \"\"\r\n"), Outcome::WaitingForKey);
}

}  // namespace

// The bytes that the builder's commands write, typed through the whole program.
#include <gtest/gtest.h>

#include "tests/support/builder_run.h"
#include "tests/support/command_rig.h"

namespace {

using testing_support::BuilderRun;
using testing_support::crlf;
using testing_support::runBuilder;
using testing_support::withFile;

// The answers are typed one after another, and an empty string is an answer of its own.
struct FileCase {
  const char* name;
  std::vector<std::string> answers;  // after open# out.bas
  std::vector<std::string> lines;    // the whole file, each line then CR LF
};

// Each case gets its own run, and the whole file is compared, so an extra line fails as much as a
// missing one. The count of unused keys is checked as well, because a run could write the right
// file and still leave answers untyped. EXPECT lets the remaining cases run after a failure.
void expectFile(const std::vector<FileCase>& cases) {
  for (const FileCase& c : cases) {
    BuilderRun run = runBuilder(withFile(c.answers));
    EXPECT_EQ(run.file, crlf(c.lines)) << c.name << "\n" << run.describe();
    EXPECT_EQ(run.keysLeft, 0u) << c.name << ": the wizard asked fewer prompts than typed\n"
                                << run.describe();
  }
}

using testing_support::operator+;

// The count must not be negative: it would convert to a huge size and make the string constructor
// throw.
std::string spaces(int count) { return std::string(count, ' '); }

// The frame example: corner 5, 10; name Demo; filler ====; frame 15 on 1; two body rows;
// body 0 on 7; desktop 15 on 9. A later saveX without window start# draws it from `row` on.
std::vector<std::string> framedExample(int row = 5) {
  // A keyword arrives with its own trailing blank and gets a second one here, so "locate " with 5
  // and 10 gives "locate  5 , 10 ".
  auto at = [](const char* keyword, int r, int column) {
    return keyword + std::string(" ") + std::to_string(r) + " , " + std::to_string(column) + " ";
  };
  // The box is as wide as the name, both fillers and six more: 4 + 8 + 6 = 18, which leaves 16
  // between the edges. A body line ends in a semicolon so that the black blank after it lands on
  // the same row as its shadow. The bottom border follows the two body rows at row + 3, and the
  // lower shadow is 18 blanks at row + 4, one column to the right. The closing color line puts the
  // desktop's colours back.
  return {
      "rem main code...",
      at("locate ", row, 10),
      "color 15 , 1 ",
      "print \"+====| Demo |====+\"",
      at("locate ", row + 1, 10),
      "color 0 , 7 ",
      "print \"|" + spaces(16) + "|\";",
      "color 0,0",
      "print\" \"",
      at("locate ", row + 2, 10),
      "color 0 , 7 ",
      "print \"|" + spaces(16) + "|\";",
      "color 0,0",
      "print\" \"",
      "color  0 , 7 ",
      at("LOCATE ", row + 3, 10),
      "print\"+" + std::string(16, '-') + "+\";",
      "color 0,0",
      "print \" \"",
      at("LOCATE ", row + 4, 11),
      "color 0,0",
      "print\"" + spaces(18) + "\"",
      "color  15 , 9 ",
      "rem end...",
  };
}

// What saveXcopy writes, the way back to the main menu.
std::vector<std::string> creditTrailer(const std::string& colorLine) {
  // The caller passes the first line because it holds the desktop's colours, which differ with the
  // answers typed before.
  return {colorLine,     "",
          "do",          "loop while inkey$ = \"\"",
          "cls",         "screen 12",
          "print \" \"", "print \"\"",
          "print \"\"",  "print \"press any key to exit... \"",
          "do ",         "loop while inkey$ = \"\""};
}

// The number of body rows stays text, so that a case can type a fraction such as 2.5 exactly as a
// user would.
std::vector<std::string> framedExampleAnswers(const std::string& bodyRows) {
  return {"start<@>",
          "desktop color#",
          "15",
          "9",
          "cls$",
          "window start#",
          "5",
          "10",
          "window frame#",
          "Demo",
          "====",
          "15",
          "1",
          bodyRows,
          "window color#",
          "0",
          "7",
          "saveX"};
}

// Before start<@>, print# reads its line as BASIC's INPUT does: outer blanks and enclosing quotes
// go, and a comma outside quotes makes it ask again. That is why the refused "a,b" needs "ok" as
// one more answer. Blanks inside quotes stay, as the one after b shows. The last case proves that
// coming back from the menu appends to the file and does not start it anew.
TEST(BuilderFile, BeforeStartModule) {
  expectFile({
      {"print# writes the typed line", {"print#", "hello there"}, {"hello there"}},
      {"print# drops the blanks around it", {"print#", "   padded  "}, {"padded"}},
      {"print# keeps commas between quotes", {"print#", "\"a, b \""}, {"a, b "}},
      {"print# refuses a comma and asks again", {"print#", "a,b", "ok"}, {"ok"}},
      {"print# of nothing is an empty line", {"print#", ""}, {""}},
      {"full$", {"full$"}, {"screen 12", "screen 0"}},
      {"close# keeps what was written", {"print#", "kept", "close#", "close#"}, {"kept"}},
      {"exitX and 1 again write on into the same file",
       {"print#", "one", "exitX", "1", "", "print#", "two"},
       {"one", "two"}},
  });
}

// One line holds outer blanks, quotes and a comma, so it would show if any of the treatment given
// before start<@> were still applied.
TEST(BuilderFile, PrintOfTheLaterModulesKeepsTheWholeLine) {
  const std::string typed = "  say \"hi\", there ";
  expectFile({
      {"start module", {"start<@>", "print#", typed}, {typed}},
      {"window making module", {"start<@>", "cls$", "print#", typed}, {typed}},
      {"empty line", {"start<@>", "print#", ""}, {""}},
  });
}

// desktop color# only stores its two numbers, and MODULE<$> writes them, which is why a second
// pair replaces the first. A title is written at once, so it comes before the color line, and its
// third answer is the column on row 1. Numbers are laid out as BASIC prints them, with a blank in
// place of a plus sign: 15.5 and -1 give "color  15.5 ,-1 ". Leaving with cls$ instead of
// MODULE<$> writes neither the colours nor the cls line.
TEST(BuilderFile, StartModule) {
  const std::vector<std::string> title = {"LOCATE 1, 30 ", "color  15 , 1 ", "print \"My file\""};
  expectFile({
      {"typical desktop",
       {"start<@>", "desktop color#", "15", "9", "MODULE<$>"},
       {"color  15 , 9 ", "cls", ""}},
      {"desktop title#", {"start<@>", "desktop title#", "15", "1", "30", "My file"}, title},
      {"MODULE<$> before any desktop color#",
       {"start<@>", "MODULE<$>"},
       {"color  0 , 0 ", "cls", ""}},
      {"fractions and negatives as typed",
       {"start<@>", "desktop color#", "15.5", "-1", "MODULE<$>"},
       {"color  15.5 ,-1 ", "cls", ""}},
      {"the last desktop color# counts",
       {"start<@>", "desktop color#", "1", "2", "desktop color#", "3", "4", "MODULE<$>"},
       {"color  3 , 4 ", "cls", ""}},
      {"title before the desktop, in the order given",
       {"start<@>", "desktop title#", "15", "1", "30", "My file", "MODULE<$>"},
       title + std::vector<std::string>{"color  0 , 0 ", "cls", ""}},
      {"empty title",
       {"start<@>", "desktop title#", "0", "0", "1", ""},
       {"LOCATE 1, 1 ", "color  0 , 0 ", "print \"\""}},
      {"cls$ writes nothing", {"start<@>", "cls$"}, {}},
  });
}

// Each body row adds five lines to the 14 of an empty window, so two rows make 24. Fractions of a
// row are dropped: 2.5 draws two and 0.9 none. The width rule also holds at the extremes: a
// 14-character name with 12-character fillers gives 14 + 24 + 6 = 44, and no name or filler leaves
// 6. In the last case the stored row has moved from 5 to 5 + 2 = 7 while drawing, so a second
// saveX without a new corner starts there.
TEST(BuilderFile, FramedWindow) {
  expectFile({
      {"worked example", framedExampleAnswers("2"), framedExample()},
      {"2.5 body rows are two", framedExampleAnswers("2.5"), framedExample()},
      {"typical run: desktop, then window",
       std::vector<std::string>{"start<@>", "desktop color#", "15", "9", "MODULE<$>",
                                "window start#", "5", "10", "window frame#", "Demo", "====", "15",
                                "1", "2", "window color#", "0", "7", "saveX"},
       std::vector<std::string>{"color  15 , 9 ", "cls", ""} + framedExample()},
      {"no window frame#: 14 lines",
       {"start<@>", "cls$", "window start#", "5", "10", "saveX"},
       {"rem main code...", "locate  5 , 10 ", "color 0 , 0 ", "print \"+|  |+\"", "color  0 , 0 ",
        "LOCATE  6 , 10 ", "print\"+----+\";", "color 0,0", "print \" \"", "LOCATE  7 , 11 ",
        "color 0,0", "print\"      \"", "color  0 , 0 ", "rem end..."}},
      {"12-character filler and 14-character name: rows 44 wide",
       {"start<@>", "cls$", "window start#", "2", "3", "window frame#", "ABCDEFGHIJKLMN",
        "============", "1", "2", "1", "window color#", "3", "4", "saveX"},
       {"rem main code...", "locate  2 , 3 ", "color 1 , 2 ",
        "print \"+============| ABCDEFGHIJKLMN |============+\"", "locate  3 , 3 ", "color 3 , 4 ",
        "print \"|" + spaces(42) + "|\";", "color 0,0", "print\" \"", "color  3 , 4 ",
        "LOCATE  4 , 3 ", "print\"+" + std::string(42, '-') + "+\";", "color 0,0", "print \" \"",
        "LOCATE  5 , 4 ", "color 0,0", "print\"" + spaces(44) + "\"", "color  0 , 0 ",
        "rem end..."}},
      {"no rows below 1, and typed quotes go in unchanged",
       {"start<@>", "cls$", "window frame#", "a\"b", "", "0", "0", "0.9", "saveX"},
       {"rem main code...", "locate  0 , 0 ", "color 0 , 0 ", "print \"+| a\"b |+\"",
        "color  0 , 0 ", "LOCATE  1 , 0 ", "print\"+-------+\";", "color 0,0", "print \" \"",
        "LOCATE  2 , 1 ", "color 0,0", "print\"" + spaces(9) + "\"", "color  0 , 0 ",
        "rem end..."}},
      {"goto% writes nothing", {"start<@>", "cls$", "goto%"}, {}},
      {"a later pass keeps the desktop and the window, and starts on their last body row",
       framedExampleAnswers("2") +
           std::vector<std::string>{"saveXcopy", "", "1", "", "start<@>", "cls$", "saveX"},
       framedExample() + creditTrailer("color  15 , 9 ") + framedExample(7)},
  });
}

// The small frameless window of the edge cases: corner 3, 4; title row 1 on 2; rows 3 on 4;
// the title "ab".
std::vector<std::string> smallFramelessAnswers(const std::string& rows, const std::string& pad) {
  // No saveX follows: the window is written as soon as the last answer, the pad, is in.
  return {"start<@>", "cls$", "window start#", "3", "4", "noframe#", "1", "2", "3", "4", "ab",
          rows,       pad};
}

// The widths are passed in as plain numbers instead of being worked out from the pad, so the
// rounding under test is not repeated in the expectation.
std::vector<std::string> smallFramelessLines(int sideSpaces, int rows, int rowWidth) {
  std::vector<std::string> lines = {"rem main code...", "locate  3 , 4 ",
                                    "color 1 , 2 ",     "print \"" + spaces(sideSpaces) + "\";",
                                    "print\"ab\";",     "print \"" + spaces(sideSpaces) + "\""};
  // The title takes row 3, so the first body row is 4. With 0 rows the loop adds nothing and 6 + 2
  // = 8 lines remain.
  for (int row = 1; row <= rows; ++row)
    lines = lines + std::vector<std::string>{"locate  " + std::to_string(3 + row) + " , 4 ",
                                             "color 3 , 4 ", "print \"" + spaces(rowWidth) + "\""};
  // These cases never set a desktop colour, so the closing line restores 0 on 0.
  return lines + std::vector<std::string>{"color  0 , 0 ", "rem end..."};
}

TEST(BuilderFile, FramelessWindow) {
  std::vector<std::string> example = {"rem main code...",        "locate  6 , 10 ",
                                      "color 15 , 5 ",           "print \"" + spaces(20) + "\";",
                                      "print\"My_pplication\";", "print \"" + spaces(20) + "\""};
  // The title is on row 6, so five body rows cover 7 to 11.
  for (int row = 7; row <= 11; ++row)
    example = example + std::vector<std::string>{"locate  " + std::to_string(row) + " , 10 ",
                                                 "color 0 , 7 ", "print \"" + spaces(53) + "\""};
  example = example + std::vector<std::string>{"color  15 , 9 ", "rem end..."};
  // Checks the hand-built expectation before it is used: 6 title lines, 5 rows of 3 lines and 2
  // closing lines make 23.
  ASSERT_EQ(example.size(), 23u);

  expectFile({
      {"worked example",
       {"start<@>", "desktop color#", "15", "9", "cls$", "window start#", "6", "10", "noframe#",
        "15", "5", "0", "7", "My_pplication", "5", "40"},
       example},
      {"odd pad: the rows reach one column further", smallFramelessAnswers("1", "5"),
       smallFramelessLines(2, 1, 7)},
      {"pad 1: no side spaces", smallFramelessAnswers("2", "1"), smallFramelessLines(0, 2, 3)},
      {"pad 4.5: two each side, rows of L + 4", smallFramelessAnswers("1", "4.5"),
       smallFramelessLines(2, 1, 6)},
      {"no rows: 8 lines", smallFramelessAnswers("0", "2"), smallFramelessLines(1, 0, 4)},
      {"negative rows: 8 lines", smallFramelessAnswers("-3", "2"), smallFramelessLines(1, 0, 4)},
      {"a 300-space row stays one line",
       {"start<@>", "cls$", "noframe#", "0", "0", "0", "0", "", "1", "300"},
       {"rem main code...", "locate  0 , 0 ", "color 0 , 0 ", "print \"" + spaces(150) + "\";",
        "print\"\";", "print \"" + spaces(150) + "\"", "locate  1 , 0 ", "color 0 , 0 ",
        "print \"" + spaces(300) + "\"", "color  0 , 0 ", "rem end..."}},
  });
}

}  // namespace

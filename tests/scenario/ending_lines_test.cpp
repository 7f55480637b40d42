// What each command of the ending module writes, typed as a user types it at "%>".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builder/ending_commands.h"
#include "tests/support/builder_script.h"
#include "tests/support/command_rig.h"

namespace {

using testing_support::crlf;
using testing_support::endingModuleFile;
using Lines = std::vector<std::string>;

const std::string q = "\"";

struct Case {
  const char* name;
  Lines typed;  // the command, then its answers
  Lines written;
};

void expectWritten(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(endingModuleFile(c.typed), crlf(c.written));
  }
}

TEST(EndingModuleLines, OneStatementCommandsAndCopyright) {
  expectWritten({
      {"color$", {"color$", "14", "1"}, {"color  14 , 1 "}},
      {"color$ negative", {"color$", "-1", "2"}, {"color -1 , 2 "}},
      {"color$ fraction", {"color$", "2.5", "0"}, {"color  2.5 , 0 "}},
      {"locate$", {"locate$", "3", "5"}, {"locate  3 , 5 "}},
      {"print# keeps commas", {"print#", "a, b"}, {"a, b"}},
      {"print# empty", {"print#", ""}, {""}},
      {"copy$",
       {"copy$", "ABC", "2003"},
       {"print " + q + "rem your copyrights..." + q,
        "print " + q + "COPYRIGHT BY ABC @ 2003 all rights reserved." + q}},
      {"copy$ empty",
       {"copy$", "", ""},
       {"print " + q + "rem your copyrights..." + q,
        "print " + q + "COPYRIGHT BY  @  all rights reserved." + q}},
      {"two commands in turn",
       {"color$", "14", "1", "locate$", "3", "5"},
       {"color  14 , 1 ", "locate  3 , 5 "}},
  });
}

TEST(EndingModuleLines, FillInBox) {
  auto fill = [](const char* row, const std::string& spaces, const std::string& sign) {
    const std::string place = "locate " + std::string(row) + " , 20 ";
    return Lines{place, "color  0 , 7 ", "print " + q + spaces + q, place,
                 "input " + q + sign + q + ",x$"};
  };
  expectWritten({
      {"example",
       {"fill#", "10", "20", "0", "7", "enter data here", "12", "x$"},
       fill(" 10", std::string(12, ' '), "enter data here")},
      {"length 0", {"fill#", "10", "20", "0", "7", "s", "0", "x$"}, fill(" 10", "", "s")},
      {"length 3.5", {"fill#", "10", "20", "0", "7", "s", "3.5", "x$"}, fill(" 10", "   ", "s")},
      {"sign keeps commas and blanks",
       {"fill#", "-3", "20", "0", "7", "  a, \"b\"", "1", "x$"},
       fill("-3", " ", "  a, \"b\"")},
  });
}

TEST(EndingModuleLines, BoxWritesNothing) {
  expectWritten({
      {"box$", {"box$", "24", "3", "15", "1", "5", "10"}, {}},
      {"box$ between two lines",
       {"print#", "a", "box$", "1", "2", "3", "4", "5", "6", "print#", "b"},
       {"a", "b"}},
  });
}

TEST(EndingModuleLines, Buttons) {
  // desktop color# was never given, so both types end on colour 0 on 0.
  expectWritten({
      {"type 1",
       {"button#", "1", "10", "30", "15", "4", "OK!"},
       {"rem buttons...", "locate  10 , 30 ", "color  15 , 4 ", "print " + q + "  <OK!>  " + q,
        "color  0 , 0 "}},
      {"type 1 empty label",
       {"button#", "1", "10", "30", "15", "4", ""},
       {"rem buttons...", "locate  10 , 30 ", "color  15 , 4 ", "print " + q + "  <>  " + q,
        "color  0 , 0 "}},
      {"type 2 empty label",
       {"button#", "2", "1", "2", "0", "7", ""},
       {"rem buttons...", "locate  1 , 2 ", "color  0 , 7 ", "print" + q + "+--+" + q,
        "locate  2 , 2 ", "print " + q + "|  |" + q + ";", "color 0,0", "print " + q + " " + q,
        "color  0 , 7 ", "locate  3 , 2 ", "print" + q + "+--+" + q + ";", "color 0,0",
        "print " + q + " " + q, "locate  4 , 3 ", "print " + q + "    " + q, "color  0 , 0 "}},
      {"type 2 label counts blanks, commas and characters",
       {"button#", "2", "1", "2.5", "0", "7", " é, b "},
       {"rem buttons...", "locate  1 , 2.5 ", "color  0 , 7 ", "print" + q + "+--------+" + q,
        "locate  2 , 2.5 ", "print " + q + "|  é, b  |" + q + ";", "color 0,0",
        "print " + q + " " + q, "color  0 , 7 ", "locate  3 , 2.5 ",
        "print" + q + "+--------+" + q + ";", "color 0,0", "print " + q + " " + q,
        "locate  4 , 3.5 ", "print " + q + std::string(10, ' ') + q, "color  0 , 0 "}},
  });
}

Lines markField(const std::string& key, const std::string& caption, const Lines& loop,
                const char* boxColumn = "12") {
  Lines lines{"rem mark", "locate  5 , 10 ", "print " + q + key + "[ ] " + caption + q};
  lines.insert(lines.end(), loop.begin(), loop.end());
  for (const std::string& tail :
       {"if key$ =" + q + key + q + " then", "locate  5 , " + std::string(boxColumn) + " ",
        "print " + q + "x" + q, std::string("end if")})
    lines.push_back(tail);
  return lines;
}

Lines keyLoop(const std::string& last) {
  return {"REM mark input...", "do", "key$ = inkey$", last};
}

TEST(EndingModuleLines, MarkField) {
  const std::string until1 = "loop until key$ =" + q + "1" + q;
  expectWritten({
      {"continue",
       {"mark$=", "5", "10", "1", "Use Q-builder?", "continue"},
       markField("1", "Use Q-builder?", keyLoop(until1))},
      {"edit",
       {"mark$=", "5", "10", "1", "Use Q-builder?", "edit", "loop until key$ = \"1\" or x, y"},
       markField("1", "Use Q-builder?", keyLoop("loop until key$ = \"1\" or x, y"))},
      {"edit with an empty line",
       {"mark$=", "5", "10", "1", "Cap", "edit", ""},
       markField("1", "Cap", keyLoop(""))},
      {"omitt",
       {"mark$=", "5", "10", "1", "Use Q-builder?", "omitt"},
       markField("1", "Use Q-builder?", {})},
      {"empty key",
       {"mark$=", "5", "10", "", "Cap", "continue"},
       markField("", "Cap", keyLoop("loop until key$ =" + q + q))},
      {"several characters",
       {"mark$=", "5", "10", "abc", "Cap", "continue"},
       markField("abc", "Cap", keyLoop("loop until key$ =" + q + "abc" + q))},
      {"fractional column",
       {"mark$=", "5", "10.5", "1", "Cap", "omitt"},
       [&] {
         Lines lines = markField("1", "Cap", {}, "12.5");
         lines[1] = "locate  5 , 10.5 ";
         return lines;
       }()},
  });
  EXPECT_EQ(
      testing_support::fileLines(endingModuleFile({"mark$=", "5", "10", "1", "Cap", "continue"}))
          .size(),
      11u);
  EXPECT_EQ(testing_support::fileLines(endingModuleFile({"mark$=", "5", "10", "1", "Cap", "omitt"}))
                .size(),
            7u);
}

// One step of the bar example's column, its cells written from the bottom row up.
Lines barStep(const std::string& column, bool delay, const char* lower = "11",
              const char* upper = "10") {
  Lines lines{"rem NEXT STEP....................................."};
  if (delay)
    lines.insert(lines.end(), {"FOR time = 1 TO  8000 ", "locate 1,1", "color  0 , 0 ",
                               "print " + q + "%" + q, "NEXT time"});
  lines.insert(
      lines.end(),
      {"color  2 , 2 ", "locate  " + std::string(lower) + " , " + column, "print " + q + "#" + q,
       "locate  " + std::string(upper) + " , " + column, "print " + q + "#" + q});
  return lines;
}

Lines barExample(bool delay) {
  Lines lines{
      "Rem Bar...",       "locate  10 , 20 ", "color  4 , 4 ",         "print " + q + "   " + q,
      "locate  11 , 20 ", "color  4 , 4 ",    "print " + q + "   " + q};
  for (const char* column : {"20 ", "21 ", "22 "}) {
    Lines step = barStep(column, delay);
    lines.insert(lines.end(), step.begin(), step.end());
  }
  return lines;
}

TEST(EndingModuleLines, InstallationBar) {
  const Lines bar = {"bar$", "10", "20", "4", "3", "2", "2"};
  auto with = [&](std::initializer_list<std::string> more) {
    Lines typed = bar;
    typed.insert(typed.end(), more);
    return typed;
  };
  ASSERT_EQ(barExample(false).size(), 25u);
  ASSERT_EQ(barExample(true).size(), 40u);
  expectWritten({
      {"example", with({"n"}), barExample(false)},
      {"delay", with({"y", "8000"}), barExample(true)},
      // Only "y" asks the speed: a speed prompt here would leave the script short of lines.
      {"capital Y", with({"Y"}), barExample(false)},
      {"empty answer", with({""}), barExample(false)},
      {"no rows",
       {"bar$", "10", "20", "4", "3", "2", "0", "n"},
       {"Rem Bar...", "rem NEXT STEP.....................................", "color  2 , 2 ",
        "rem NEXT STEP.....................................", "color  2 , 2 ",
        "rem NEXT STEP.....................................", "color  2 , 2 "}},
      {"no length",
       {"bar$", "10", "20", "4", "0", "2", "2", "n"},
       {"Rem Bar...", "locate  10 , 20 ", "color  4 , 4 ", "print " + q + q, "locate  11 , 20 ",
        "color  4 , 4 ", "print " + q + q}},
      {"both 2.5",
       {"bar$", "10", "20", "4", "2.5", "2", "2.5", "n"},
       [&] {
         Lines lines{"Rem Bar...",           "locate  10 , 20 ",
                     "color  4 , 4 ",        "print " + q + "  " + q,
                     "locate  11 , 20 ",     "color  4 , 4 ",
                     "print " + q + "  " + q};
         for (const Lines& step : {barStep("20 ", false), barStep("21 ", false, "11.5", "10.5")})
           lines.insert(lines.end(), step.begin(), step.end());
         return lines;
       }()},
  });
}

}  // namespace

// The desktop colours that desktop color# left in the state, read by button# and bar$.
TEST(EndingModuleLines, DesktopColoursFromTheState) {
  {
    testing_support::CommandRig bench;
    bench.state.desktopTextColor = 15;
    bench.state.desktopBackColor = 9;
    EXPECT_EQ(
        bench.written(builder::buttonWizard, {"2", "10", "30", "15", "4", "OK!"}),
        crlf({"rem buttons...", "locate  10 , 30 ", "color  15 , 4 ", "print" + q + "+-----+" + q,
              "locate  11 , 30 ", "print " + q + "| OK! |" + q + ";", "color 0,0",
              "print " + q + " " + q, "color  15 , 4 ", "locate  12 , 30 ",
              "print" + q + "+-----+" + q + ";", "color 0,0", "print " + q + " " + q,
              "locate  13 , 31 ", "print " + q + "       " + q, "color  15 , 9 "}));
  }
  {
    testing_support::CommandRig bench;
    bench.state.desktopBackColor = 9;
    const Lines lines = testing_support::fileLines(
        bench.written(builder::installBarWizard, {"1", "1", "4", "1", "2", "1", "y", "10"}));
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[5], "FOR time = 1 TO  10 ");
    EXPECT_EQ(lines[7], "color  9 , 9 ");
  }
}

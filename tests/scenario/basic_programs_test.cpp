// The test corpus of whole programs of the kind people publish: menus with GOSUB, text games,
// school exercises with SUBs and FUNCTIONs, SELECT CASE, DATA tables, a file utility. Every
// one runs to its end or its first wait with no fault, and draws what QuickBasic draws.
#include "tests/support/basic_programs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "preview_host/preview_run.h"

namespace {

using testing_support::basicProgramNames;
using testing_support::basicProgramPath;
using testing_support::basicProgramText;

// Row `number` (from 1) of a plain dump.
std::string row(const std::string& dump, int number) {
  std::size_t at = 0;
  for (int i = 1; i < number; ++i) {
    at = dump.find('\n', at);
    if (at == std::string::npos) return "";
    ++at;
  }
  return dump.substr(at, dump.find('\n', at) - at);
}

TEST(BasicPrograms, EveryProgramOfTheCorpusRuns) {
  std::vector<std::string> names = basicProgramNames();
  ASSERT_GE(names.size(), 8u);
  for (const std::string& name : names) {
    preview_host::PreviewOutput output = preview_host::dumpPreview(
        basicProgramPath(name), basicProgramText(name), preview::DumpFormat::Plain);
    EXPECT_EQ(output.status, 0) << name << "\n" << output.err;
    EXPECT_EQ(output.err, "") << name;
  }
}

TEST(BasicPrograms, EachDrawsWhatQuickBasicDraws) {
  struct Row {
    const char* program;
    int row;
    const char* text;
  };
  const Row kRows[] = {
      {"menu_gosub.bas", 2, "                             MAIN MENU"},
      {"menu_gosub.bas", 5, "          2 . List"},
      {"menu_gosub.bas", 12, "         3 records"},
      {"primes.bas", 2, " 79  83  89  97"},
      {"grades.bas", 3, "Smith, Ann     82           B"},
      {"grades.bas", 9, "Average: 71.6"},
      {"grades.bas", 10, "Best: Brown with 91"},
      {"recursion.bas", 1, "Moves: 15"},
      {"recursion.bas", 11, " 10 ! = 3628800"},
      {"recursion.bas", 14, "Tally called 3 times"},
      {"recursion.bas", 15, "Square of 12: 144"},
      {"inventory.bas", 2, "Drill               2         179.98"},
      {"inventory.bas", 5, "Nails               500       10"},
      {"inventory.bas", 6, "First in the table: HAMMER"},
      {"errors.bas", 2, "Error 11"},
      {"errors.bas", 7, "All done"},
      {"word_game.bas", 8, "  PRE-IE- ( 7 letters)"},
      {"word_game.bas", 11, "Not yet solved"},
      {"word_game.bas", 25, "Press a key"},
      {"file_report.bas", 3, "Cy, Jr.     91"},
      {"file_report.bas", 7, "> Average: 71.25"},
      {"file_report.bas", 8, "> \"done\",4"},
      {"file_report.bas", 10, "The report is gone: 53"},
      {"title_fade.bas", 10, "                                THE DARK TOWER"},
  };
  for (const Row& r : kRows) {
    preview_host::PreviewOutput output = preview_host::dumpPreview(
        basicProgramPath(r.program), basicProgramText(r.program), preview::DumpFormat::Plain);
    EXPECT_EQ(row(output.out, r.row), r.text) << r.program << " row " << r.row;
  }
}

// The title fades in by PALETTE: at the wait its blue shows bright blue, and its dark grey
// the grey of number 7, in every cell of those numbers.
TEST(BasicPrograms, TheTitleShowsInThePaletteItFadedTo) {
  preview_host::PreviewOutput output =
      preview_host::dumpPreview(basicProgramPath("title_fade.bas"),
                                basicProgramText("title_fade.bas"), preview::DumpFormat::Ansi);
  EXPECT_NE(row(output.out, 10).find("\x1b[0;94;40mTHE DARK TOWER"), std::string::npos)
      << row(output.out, 10);
  EXPECT_NE(row(output.out, 12).find("\x1b[0;37;40mPress any key"), std::string::npos)
      << row(output.out, 12);
}

// The file utility reads the file beside it and writes a report, which it reads back and
// deletes: the directory is as it was.
TEST(BasicPrograms, TheFileUtilityChangesNoFile) {
  std::vector<std::string> before = basicProgramNames();
  preview_host::dumpPreview(basicProgramPath("file_report.bas"),
                            basicProgramText("file_report.bas"), preview::DumpFormat::Plain);
  EXPECT_EQ(basicProgramNames(), before);
  EXPECT_FALSE(std::ifstream(basicProgramPath("REPORT.TXT")).good());
}

}  // namespace

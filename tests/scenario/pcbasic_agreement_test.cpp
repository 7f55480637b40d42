// The preview's interpreter against one nobody here wrote: PC-BASIC, an interpreter of the
// older GW-BASIC dialect, runs the builder's programs for the worked examples of every
// command after a mechanical translation, and both must draw the same rows 1 to 24 up to
// the first wait for a key. Known differences of the dialect are kept out of the examples
// or of the comparison: its CLS clears row 25 too (row 25 is not compared), and it clears
// in text colour 7 (a blank cell is compared by its background only); it rounds halves up
// and moves a PRINT that does not fit the rest of a row to the next row, which no example
// here needs. Skipped when PC-BASIC is not installed (Debian's python3-pcbasic).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/builder_run.h"
#include "tests/support/gwbasic_translation.h"
#include "tests/support/quillmar_run.h"
#include "tests/support/scripted_basic.h"

namespace {

using testing_support::withFile;

struct Example {
  const char* name;
  std::vector<std::string> answers;  // after the main menu's "1", open# included
};

const std::vector<std::string> kDesktop = {"start<@>", "desktop color#", "15", "9", "MODULE<$>"};

std::vector<std::string> afterDesktop(std::vector<std::string> answers) {
  answers.insert(answers.begin(), kDesktop.begin(), kDesktop.end());
  return withFile(answers);
}

const Example kExamples[] = {
    {"desktop title", withFile({"start<@>", "desktop title#", "15", "1", "30", "My file", "cls$",
                                "goto%", "saveXcopy"})},
    {"full-screen switch", withFile({"full$", "start<@>", "desktop color#", "15", "9", "MODULE<$>",
                                     "goto%", "saveXcopy"})},
    {"framed window",
     afterDesktop({"window start#", "5", "10", "window frame#", "Demo", "====", "15", "1", "2",
                   "window color#", "0", "7", "saveX", "saveXcopy"})},
    {"frameless window",
     afterDesktop({"window start#", "6", "10", "noframe#", "15", "5", "0", "7", "My_pplication",
                   "5", "40", "print#", "locate 9, 10", "print#", "color 0, 7", "print#",
                   "print \"    Noframe application example.                     \"",
                   "saveXcopy"})},
    {"colour, place and copyright lines",
     afterDesktop(
         {"goto%", "color$", "14", "1", "locate$", "3", "5", "copy$", "ABC", "2003", "saveXcopy"})},
    {"divider",
     afterDesktop({"window start#", "5", "10", "window frame#", "dialog 1", "====", "15", "4", "3",
                   "window color#", "0", "7", "saveX", "divide#", "1", "6", "saveXcopy"})},
    {"buttons", afterDesktop({"goto%", "button#", "2", "10", "30", "15", "4", "OK!", "button#", "1",
                              "3", "5", "0", "7", "OK", "saveXcopy"})},
    {"fill-in box",
     afterDesktop({"goto%", "fill#", "10", "20", "0", "7", "enter data here", "12", "x$"})},
    {"mark field",
     afterDesktop({"goto%", "mark$=", "5", "10", "a", "Use 'a' letter?", "continue"})},
    {"installation bar",
     afterDesktop({"goto%", "bar$", "10", "20", "4", "3", "2", "2", "n", "saveXcopy"})},
    // A shorter delay than the example's 8000 draws the same, and PC-BASIC takes seconds
    // for each 8000 passes.
    {"installation bar with its delay",
     afterDesktop({"goto%", "bar$", "10", "20", "4", "3", "2", "2", "y", "80", "saveXcopy"})},
};

// The cells where the two pictures differ, at most a few of them, for the failure message.
std::string differences(const console::ScreenBuffer& ours,
                        const std::vector<std::vector<testing_support::DumpedCell>>& theirs) {
  std::string found;
  int shown = 0;
  for (int row = 1; row <= 24; ++row)
    for (int column = 1; column <= 80; ++column) {
      const console::Cell& cell = ours.cell(row, column);
      const testing_support::DumpedCell& other =
          theirs[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
      char ch = cell.ch < 0x80 ? static_cast<char>(cell.ch) : '?';
      bool same = ch == other.ch && (cell.attr & 0x70) == (other.attr & 0x70) &&
                  (ch == ' ' || (cell.attr & 0x8f) == (other.attr & 0x8f));
      if (same || ++shown > 8) continue;
      char text[120];
      std::snprintf(text, sizeof text, "  %d,%d: ours '%c' %02X, PC-BASIC's '%c' %02X\n", row,
                    column, ch, cell.attr, other.ch, other.attr);
      found += text;
    }
  return found;
}

TEST(PcBasicAgreement, TheBuildersProgramsDrawTheSameRows) {
  if (std::system("command -v pcbasic >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "PC-BASIC is not installed (Debian's python3-pcbasic)";
  std::vector<std::string> programs;
  std::vector<console::ScreenBuffer> screens;
  for (const Example& example : kExamples) {
    testing_support::BuilderRun built = testing_support::runBuilder(example.answers);
    programs.push_back(built.file);
    testing_support::ScriptedBasic basic;
    basic.run(built.file);
    screens.push_back(basic.screen());
  }
  testing_support::TempDir dir;
  std::ofstream("ALL.BAS", std::ios::binary) << testing_support::gwBasicProgram(programs);
  int status = std::system(
      "timeout 120 pcbasic ALL.BAS --interface=none --quit=True </dev/null >pcbasic.log 2>&1");
  ASSERT_EQ(status, 0) << dir.read("pcbasic.log");
  for (std::size_t i = 0; i < programs.size(); ++i) {
    auto theirs =
        testing_support::readDumpedScreen(dir.read("SCREEN" + std::to_string(i + 1) + ".BIN"));
    ASSERT_EQ(theirs.size(), 24u) << kExamples[i].name << ": PC-BASIC left no screen\n"
                                  << dir.read("pcbasic.log") << programs[i];
    EXPECT_EQ(differences(screens[i], theirs), "") << kExamples[i].name << "\n"
                                                   << screens[i].dump() << programs[i];
  }
}

}  // namespace

// Ends in the middle of a run, with an output file open and a line written: the error panel
// after a failure, and Ctrl+C at the builder's prompt. The terminal gets its modes back, the
// last screen stays, and the file holds the finished line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "tests/e2e/process_checks.h"
#include "tests/e2e/quillmar_session.h"

namespace e2e {
namespace {

bool okButtonAt(const VtermScreen& screen, int row, int column) {
  return rowPart(screen, row, column, column + 5) == "| OK |";
}

struct FailureCase {
  const char* name;
  std::function<void(PtySession&)> fail;
  const char* shownAround;  // left of the screen the panel was drawn over; "" when cleared
  // What is printed once the terminal is restored, after "quillmar: ", for the run's directory.
  std::function<std::string(const ScratchDir&)> cause;
};

class FailureMidRun : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailureMidRun, ErrorPanelStaysAndTheFileKeepsItsLine) {
  ScratchDir dir, state;
  PtyOptions options = quillmarOptions(dir);
  options.environment["SHELL"] = (dir.path() / "missing-shell").string();
  options.environment["XDG_STATE_HOME"] = state.path().string();
  PtySession session(options);
  writeOneLine(session);
  GetParam().fail(session);
  ASSERT_SHOWS(session, "ERROR OCURED! SOORY FOT AMY INCONVINIENCE CAUSED.");
  ASSERT_TRUE(session.waitUntil([&] { return okButtonAt(session.screen(), 17, 37); }))
      << session.screen().text();
  session.type("x");
  EXPECT_EQ(session.waitForExit(), 1);
  expectTerminalAsBefore(session);
  EXPECT_EQ(dir.read("out.bas"), "hello, world\r\n");

  // The panel stays, with the cause under the screen: one row higher, and higher again by
  // the rows of the cause.
  const VtermScreen& screen = session.screen();
  const std::string cause =
      "quillmar: " + GetParam().cause(dir) + " (answers kept in " + onlyJournal(state) + ")";
  const int up = expectPrintedUnderScreen(screen, cause);
  EXPECT_EQ(rowPart(screen, 11 - up, 15, 67),
            "+=====================| ERROR |=====================+")
      << screen.text();
  EXPECT_EQ(rowPart(screen, 13 - up, 15, 67),
            "| ERROR OCURED! SOORY FOT AMY INCONVINIENCE CAUSED. |");
  EXPECT_EQ(rowPart(screen, 19 - up, 15, 67),
            "+---------------------------------------------------+");
  expectCell(screen, 11 - up, 15, "+", 15, 4);
  expectCell(screen, 13 - up, 17, "E", 15, 4);
  expectCell(screen, 16 - up, 39, "O", 15, 5);
  if (*GetParam().shownAround != '\0') {
    const std::vector<std::string>& above = screen.scrolledOff();
    EXPECT_TRUE(screen.contains(GetParam().shownAround) ||
                std::any_of(above.begin(), above.end(),
                            [](const std::string& row) {
                              return row.find(GetParam().shownAround) != std::string::npos;
                            }))
        << screen.text();
  } else {
    EXPECT_EQ(screen.rowText(1), std::string(80, ' ')) << screen.text();
    expectCell(screen, 5 - up, 5, " ", 7, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailureMidRun,
    ::testing::Values(
        // A second open# while out.bas is open: the panel over the builder's text.
        FailureCase{"SecondOpen", [](PtySession& session) { session.type("open#\rother.bas\r"); },
                    "Written to file<",
                    [](const ScratchDir&) -> std::string {
                      return "an output file is already open (\"out.bas\"); close# closes it first";
                    }},
        // The DOS command window with an interpreter that cannot be started: mode 0 again,
        // so the panel is on a cleared text screen.
        FailureCase{"DosWindowWithoutInterpreter",
                    [](PtySession& session) {
                      session.type("exitX\r");
                      ASSERT_SHOWS(session, "4) Exit.");
                      session.type("3\r");
                      ASSERT_TRUE(
                          session.waitUntil([&] { return okButtonAt(session.screen(), 18, 30); }));
                      session.type("x");
                      ASSERT_SHOWS(session, "| MS-DOS SHELL |");
                      session.type("echo never\r");
                    },
                    "",
                    [](const ScratchDir& dir) {
                      return "cannot start " + (dir.path() / "missing-shell").string() +
                             ": No such file or directory";
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CtrlCMidRun, AtTheBuilderPromptBreaksAndTheFileKeepsItsLine) {
  ScratchDir dir;
  PtySession session(quillmarOptions(dir));
  writeOneLine(session);
  session.type("unfinished\x03");
  EXPECT_EQ(session.waitForExit(), 0);
  expectTerminalAsBefore(session);
  EXPECT_EQ(dir.read("out.bas"), "hello, world\r\n");
  EXPECT_TRUE(session.screen().contains(">unfinished")) << session.screen().text();
  EXPECT_TRUE(session.screen().contains("*Break*"));
  EXPECT_EQ(session.screen().cursorRow(), 25);
  EXPECT_EQ(session.screen().cursorColumn(), 1);
}

}  // namespace
}  // namespace e2e

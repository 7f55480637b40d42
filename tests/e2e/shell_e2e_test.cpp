// Commands run from the real quillmar: shell> in the builder and the DOS command window.
// The command's output shows on the terminal, the program carries on, nothing the command
// started is left running, and the terminal is as it was once the program ends.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <string>

#include "tests/e2e/process_checks.h"
#include "tests/e2e/quillmar_session.h"

namespace e2e {
namespace {

// The builder's rows: ">shell>" on 3, ">>" and the command on 4, its output from 5.
constexpr int kCommandRow = 4;
constexpr int kOutputRow = 5;

std::string trimmedRow(const VtermScreen& screen, int row) {
  std::string text = screen.rowText(row);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

class CommandRun : public ::testing::Test {
 protected:
  CommandRun() {
    options_ = quillmarOptions(dir_);
    options_.environment["SHELL"] = "/bin/sh";
  }

  // The command writes the number of its shell, which leads the command's session.
  pid_t commandSession() const { return std::stoi(dir_.read("sid")); }

  // Nothing the command started runs on, or waits to be reaped. The command may still be
  // ending when its output shows.
  void expectCommandGone(PtySession& session) {
    EXPECT_TRUE(session.waitUntil([&] { return descendantsOf(session.pid()).empty(); }))
        << "left below the program: " << describe(descendantsOf(session.pid()));
    pid_t sid = commandSession();
    EXPECT_TRUE(session.waitUntil([&] { return sessionMembers(sid).empty(); }))
        << "left of the command: " << describe(sessionMembers(sid));
    for (const ProcessEntry& process : sessionMembers(sid)) kill(process.pid, SIGKILL);
  }

  void exitFromMenu(PtySession& session) {
    choose(session, "4");
    EXPECT_EQ(session.waitForExit(), 0);
    expectTerminalAsBefore(session);
    EXPECT_TRUE(session.screen().contains("4) Exit.")) << session.screen().text();
  }

  ScratchDir dir_;
  PtyOptions options_;
};

struct ShellCase {
  const char* name;
  const char* command;  // writes its shell's number to sid, then "hello"
};

class ShellInTheBuilder : public CommandRun, public ::testing::WithParamInterface<ShellCase> {};

TEST_P(ShellInTheBuilder, OutputUnderThePromptThenThePromptAgain) {
  PtySession session(options_);
  ASSERT_NO_FATAL_FAILURE(enterBuilder(session));
  session.type("shell>\r");
  ASSERT_TRUE(session.waitUntil([&] { return trimmedRow(session.screen(), kCommandRow) == ">>"; }))
      << session.screen().text();
  session.type(std::string(GetParam().command) + "\r");
  ASSERT_TRUE(session.waitUntil([&] {
    return trimmedRow(session.screen(), kOutputRow) == "hello" &&
           trimmedRow(session.screen(), kOutputRow + 1) == ">";
  })) << session.screen().text();

  const VtermScreen& screen = session.screen();
  EXPECT_EQ(trimmedRow(screen, kCommandRow), ">>" + std::string(GetParam().command));
  expectCell(screen, kOutputRow, 1, "h", 15, 1);  // in the builder's colours, on blue
  EXPECT_EQ(screen.cursorRow(), kOutputRow + 1);
  EXPECT_EQ(screen.cursorColumn(), 2);
  EXPECT_TRUE(screen.cursorVisible());
  // With the prompt back, nothing of the command may remain.
  expectCommandGone(session);

  session.type("exitX\r");
  ASSERT_SHOWS(session, "4) Exit.");
  exitFromMenu(session);
  expectCommandGone(session);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ShellInTheBuilder,
    ::testing::Values(ShellCase{"Plain", "echo $$ >sid; echo hello"},
                      // The background job shares the command's group, hung up at its end.
                      ShellCase{"BackgroundJob", "sleep 300 & echo $$ >sid; echo hello"}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty line opens the interpreter itself, with job control: a job left running at exit
// has a group of its own in the command's session.
TEST_F(CommandRun, InteractiveShellLeavesNoJobBehind) {
  std::ofstream(dir_.path() / "rc") << "PS1='child$ '\n";
  options_.environment["ENV"] = (dir_.path() / "rc").string();
  PtySession session(options_);
  ASSERT_NO_FATAL_FAILURE(enterBuilder(session));
  session.type("shell>\r");
  ASSERT_TRUE(session.waitUntil([&] { return trimmedRow(session.screen(), kCommandRow) == ">>"; }))
      << session.screen().text();
  session.type("\r");
  ASSERT_SHOWS(session, "child$ ");
  session.type("sleep 300 & echo $$ >sid; echo started\r");
  // The shell's next prompt, under what the command printed.
  ASSERT_TRUE(session.waitUntil([&] {
    const VtermScreen& screen = session.screen();
    int row = screen.cursorRow();
    return row > 1 && trimmedRow(screen, row - 1) == "started" &&
           trimmedRow(screen, row) == "child$";
  })) << session.screen().text();
  session.type("exit\r");
  ASSERT_TRUE(session.waitUntil([&] {
    return trimmedRow(session.screen(), session.screen().cursorRow()) == ">";
  })) << session.screen().text();
  expectCommandGone(session);

  session.type("exitX\r");
  ASSERT_SHOWS(session, "4) Exit.");
  exitFromMenu(session);
}

// The terminal goes away while a command runs, and no hang-up signal tells the program:
// its parent had it ignored. The program ends as on a hang-up, and the command with it.
TEST_F(CommandRun, TerminalGoneDuringACommandEndsTheProgram) {
  options_.arguments = {"-c", "trap '' HUP; exec \"$0\"", options_.program};
  options_.program = "/bin/sh";
  PtySession session(options_);
  ASSERT_NO_FATAL_FAILURE(enterBuilder(session));
  session.type("shell>\r");
  ASSERT_TRUE(session.waitUntil([&] { return trimmedRow(session.screen(), kCommandRow) == ">>"; }))
      << session.screen().text();
  session.type("echo $$ >sid; echo started; sleep 300\r");
  ASSERT_TRUE(session.waitUntil([&] {
    return trimmedRow(session.screen(), kOutputRow) == "started";
  })) << session.screen().text();
  session.hangUp();
  EXPECT_EQ(session.waitForExit(), 128 + SIGHUP);
  expectCommandGone(session);
}

TEST_F(CommandRun, DosWindowRunsTheCommandOnAClearedScreenThenTheMenuReturns) {
  PtySession session(options_);
  reachMenu(session);
  choose(session, "3");
  ASSERT_SHOWS(session, "| MS-DOS SHELL |");
  ASSERT_TRUE(session.waitForQuiet(100ms));
  {
    const VtermScreen& screen = session.screen();
    // Over the menu, which shows around it.
    EXPECT_EQ(rowPart(screen, 11, 15, 68),
              "+==================| MS-DOS SHELL |==================+");
    EXPECT_EQ(rowPart(screen, 15, 15, 68),
              "+----------------------------------------------------+");
    EXPECT_EQ(rowPart(screen, 5, 5, 65),
              "+=====================| What to do? |=======================+");
    expectCell(screen, 11, 15, "+", 15, 3);
    expectCell(screen, 12, 16, " ", 15, 3);
    expectCell(screen, 13, 18, " ", 15, 3);
    expectCell(screen, 13, 19, " ", 15, 0);  // the field, black from 19 to 63
    expectCell(screen, 13, 63, " ", 15, 0);
    expectCell(screen, 13, 64, " ", 15, 3);
    expectCell(screen, 12, 69, " ", 0, 0);  // the shadow
    expectCell(screen, 16, 16, " ", 0, 0);
    expectCell(screen, 16, 70, " ", 15, 1);
    EXPECT_EQ(screen.cursorRow(), 13);
    EXPECT_EQ(screen.cursorColumn(), 19);
  }

  session.type("echo $$ >sid; echo dos output\r");
  ASSERT_TRUE(session.waitUntil([&] {
    return trimmedRow(session.screen(), 1) == "dos output" && session.screen().cursorRow() == 2;
  })) << session.screen().text();
  // The key must come after the command's end, or it goes to the command.
  expectCommandGone(session);
  ASSERT_TRUE(session.waitForQuiet(100ms));
  {
    const VtermScreen& screen = session.screen();
    for (int row = 2; row <= 25; ++row) EXPECT_EQ(trimmedRow(screen, row), "") << screen.text();
    EXPECT_FALSE(screen.contains("What to do?"));
    expectCell(screen, 1, 1, "d", 15, 0);
    EXPECT_EQ(screen.cursorColumn(), 1);
  }

  session.type("x");
  ASSERT_SHOWS(session, "4) Exit.");
  ASSERT_TRUE(session.waitForQuiet(100ms));
  EXPECT_FALSE(session.screen().contains("dos output")) << session.screen().text();
  EXPECT_FALSE(session.screen().contains("MS-DOS"));
  expectCell(session.screen(), 13, 19, "s", 0, 7);
  exitFromMenu(session);
  expectCommandGone(session);
}

}  // namespace
}  // namespace e2e

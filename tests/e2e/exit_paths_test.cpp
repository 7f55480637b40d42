// However quillmar ends, the terminal gets its modes back and keeps the last screen, and the
// output file holds every finished line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "tests/e2e/quillmar_session.h"

namespace e2e {
namespace {

// The last screen stays, scrolled up one line so that the cursor stands under it.
void expectCursorUnderGrid(const VtermScreen& screen) {
  EXPECT_EQ(screen.cursorRow(), 25);
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.rowText(25), std::string(80, ' '));
}

TEST(ExitPaths, MenuExitLeavesTheMenuOnScreen) {
  ScratchDir dir;
  PtySession session(quillmarOptions(dir));
  reachMenu(session);
  session.type("4\r");
  ASSERT_TRUE(session.waitUntil([&] { return rowPart(session.screen(), 18, 30, 35) == "| OK |"; }));
  session.type("x");
  EXPECT_EQ(session.waitForExit(), 0);
  expectTerminalAsBefore(session);

  const VtermScreen& screen = session.screen();
  ASSERT_EQ(screen.scrolledOff().size(), 1u) << screen.text();
  EXPECT_NE(screen.scrolledOff()[0].find("What to do?"), std::string::npos);
  // Every row one higher than the program drew it.
  EXPECT_EQ(rowPart(screen, 4, 5, 65),
            "+=====================| What to do? |=======================+");
  EXPECT_EQ(rowPart(screen, 14, 5, 65),
            "|    4) Exit.                                               |");
  EXPECT_EQ(rowPart(screen, 17, 30, 35), "| OK |");
  expectCell(screen, 4, 5, "+", 15, 4);
  expectCell(screen, 10, 66, " ", 0, 0);
  expectCell(screen, 1, 80, " ", 15, 1);
  expectCursorUnderGrid(screen);
}

TEST(ExitPaths, DisplayWithoutColoursGetsTheErrorPanelAtOnce) {
  ScratchDir dir, state;
  PtyOptions options = quillmarOptions(dir);
  options.environment["TERM"] = "vt100";
  options.environment["XDG_STATE_HOME"] = state.path().string();
  PtySession session(options);
  ASSERT_SHOWS(session, "ERROR OCURED! SOORY FOT AMY INCONVINIENCE CAUSED.");
  session.type("x");
  EXPECT_EQ(session.waitForExit(), 1);
  expectTerminalAsBefore(session);
  EXPECT_EQ(session.output().find("WELCOME"), std::string::npos);
  // The cause follows the screen, which moved up by its rows.
  const int shift = expectPrintedUnderScreen(
      session.screen(), "quillmar: the terminal has no colours (TERM=vt100) (answers kept in " +
                            onlyJournal(state) + ")");
  EXPECT_EQ(rowPart(session.screen(), 11 - shift, 15, 67),
            "+=====================| ERROR |=====================+");
}

TEST(ExitPaths, CtrlCAtThePromptBreaks) {
  ScratchDir dir;
  PtySession session(quillmarOptions(dir));
  reachMenu(session);
  session.type("1\x03");
  EXPECT_EQ(session.waitForExit(), 0);
  expectTerminalAsBefore(session);
  EXPECT_TRUE(session.screen().contains("*Break*")) << session.screen().text();
  EXPECT_TRUE(session.screen().contains("4) Exit."));
}

struct SignalCase {
  const char* name;
  int signo;
};

// The output file is a FIFO whose reader lives but does not read: a write-out waits for it,
// and a signal still ends the program at once, with the terminal restored. The file is
// opened at the builder's prompt, or by a journal replayed on the terminal, whose run goes on
// there.
struct WriteWaitCase {
  const char* name;
  bool replayed;
};

class EndingSignalDuringAWrite : public ::testing::TestWithParam<WriteWaitCase> {};

TEST_P(EndingSignalDuringAWrite, EndsTheWriteThatWaitsForTheReaderOfAFifo) {
  ScratchDir dir, state;
  std::string fifo = (dir.path() / "f.bas").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The smallest pipe fills soonest.
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  int room = fcntl(reader, F_SETPIPE_SZ, 4096);
  ASSERT_GT(room, 0);
  PtyOptions options = quillmarOptions(dir);
  if (GetParam().replayed) {
    const std::string journal = (state.path() / "given.journal").string();
    std::ofstream(journal) << "# quillmar journal 1\n.\n= 1\n.\n= open#\n= f.bas\n";
    options.arguments = {"--replay", journal, "--show"};
    options.environment["XDG_STATE_HOME"] = state.path().string();
  }
  PtySession session(options);
  if (GetParam().replayed) {
    ASSERT_SHOWS(session, "file f.bas opened as #1<");
  } else {
    ASSERT_NO_FATAL_FAILURE(enterBuilder(session));
    ASSERT_NO_FATAL_FAILURE(openOutputFile(session, "f.bas"));
  }
  // Each line is written out at the wait for the next answer, so the pipe fills line by line
  // until a line more does not fit. The program has read every key: it waits to write that
  // line, or is about to. Whichever it is, the signal must end it; once the program settles
  // it waits.
  const std::string text(200, 'a');
  const int line = static_cast<int>(text.size()) + 2;
  for (int written = 1; written <= room / line + 1; ++written) {
    session.type("print#\r" + text + "\r");
    ASSERT_TRUE(session.waitUntil([&] {
      int waiting = 0;
      return ioctl(reader, FIONREAD, &waiting) == 0 && session.unreadInput() == 0 &&
             waiting == std::min(written, room / line) * line;
    })) << session.screen().text();
  }
  session.waitForQuiet(100ms);

  session.sendSignal(SIGTERM);
  EXPECT_EQ(session.waitForExit(), 128 + SIGTERM);
  expectTerminalAsBefore(session);
  close(reader);
}

INSTANTIATE_TEST_SUITE_P(Starts, EndingSignalDuringAWrite,
                         ::testing::Values(WriteWaitCase{"AtThePrompt", false},
                                           WriteWaitCase{"ByAReplayOnTheTerminal", true}),
                         [](const auto& info) { return std::string(info.param.name); });

class EndingSignal : public ::testing::TestWithParam<SignalCase> {};

TEST_P(EndingSignal, RestoresTheTerminalAndKeepsTheWrittenLines) {
  ScratchDir dir;
  PtySession session(quillmarOptions(dir));
  ASSERT_NO_FATAL_FAILURE(writeOneLine(session));
  session.type("unfinished");
  ASSERT_SHOWS(session, ">unfinished");

  session.sendSignal(GetParam().signo);
  EXPECT_EQ(session.waitForExit(), 128 + GetParam().signo);
  expectTerminalAsBefore(session);
  EXPECT_EQ(dir.read("out.bas"), "hello, world\r\n");
  EXPECT_TRUE(session.screen().contains("Written to file<")) << session.screen().text();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal,
                         ::testing::Values(SignalCase{"TERM", SIGTERM}, SignalCase{"HUP", SIGHUP},
                                           SignalCase{"QUIT", SIGQUIT}, SignalCase{"INT", SIGINT},
                                           SignalCase{"SEGV", SIGSEGV}, SignalCase{"BUS", SIGBUS},
                                           SignalCase{"FPE", SIGFPE}, SignalCase{"ABRT", SIGABRT},
                                           SignalCase{"ILL", SIGILL}, SignalCase{"TRAP", SIGTRAP},
                                           SignalCase{"SYS", SIGSYS}, SignalCase{"ALRM", SIGALRM},
                                           SignalCase{"USR1", SIGUSR1}, SignalCase{"USR2", SIGUSR2},
                                           SignalCase{"XCPU", SIGXCPU},
                                           SignalCase{"VTALRM", SIGVTALRM},
                                           SignalCase{"PROF", SIGPROF}, SignalCase{"PWR", SIGPWR},
                                           SignalCase{"STKFLT", SIGSTKFLT}, SignalCase{"IO", SIGIO},
                                           SignalCase{"RTMIN", SIGRTMIN},
                                           SignalCase{"RTMAX", SIGRTMAX}),
                         [](const auto& info) { return std::string(info.param.name); });

// A hang-up or SIGTERM in the middle of a wizard, after several finished commands: their
// lines are all in the file, the wizard's answers so far write nothing.
class EndingSignalMidRun : public ::testing::TestWithParam<SignalCase> {};

TEST_P(EndingSignalMidRun, KeepsEveryFinishedCommandsLines) {
  ScratchDir dir;
  PtySession session(quillmarOptions(dir));
  ASSERT_NO_FATAL_FAILURE(reachFrameColourPrompt(session, "first"));

  session.sendSignal(GetParam().signo);
  EXPECT_EQ(session.waitForExit(), 128 + GetParam().signo);
  expectTerminalAsBefore(session);
  EXPECT_EQ(dir.read("out.bas"),
            "first\r\nLOCATE 1, 30 \r\ncolor  15 , 1 \r\nprint \"My file\"\r\n"
            "color  15 , 9 \r\ncls\r\n\r\n");
  EXPECT_TRUE(session.screen().contains(">ENTER FRAME COLOUR (upper only) COLOR text>1"))
      << session.screen().text();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignalMidRun,
                         ::testing::Values(SignalCase{"TERM", SIGTERM}, SignalCase{"HUP", SIGHUP}),
                         [](const auto& info) { return std::string(info.param.name); });

// Standard input or output elsewhere than a terminal: one line on standard error, status 2,
// and nothing sent to the terminal.
class NotATerminal : public ::testing::TestWithParam<const char*> {};

TEST_P(NotATerminal, RefusesWithOneLine) {
  ScratchDir dir;
  PtyOptions options = quillmarOptions(dir);
  options.program = "/bin/sh";
  options.arguments = {"-c", std::string("exec \"$0\" ") + GetParam() + " 2>err.txt",
                       QUILLMAR_BINARY};
  PtySession session(options);
  EXPECT_EQ(session.waitForExit(), 2);
  std::string error = dir.read("err.txt");
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
  EXPECT_EQ(error.back(), '\n');
  EXPECT_EQ(session.output(), "");
}

std::string redirectionName(const ::testing::TestParamInfo<const char*>& info) {
  static const char* const kNames[] = {"InputNull", "OutputFile", "Both"};
  return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(Redirections, NotATerminal,
                         ::testing::Values("</dev/null", ">out.txt", "</dev/null >out.txt"),
                         redirectionName);

struct TerminalTypeCase {
  const char* name;
  const char* term;
  const char* reason;  // the line on standard error
};

// A terminal on which the grid cannot be drawn is refused as a non-terminal is, before
// anything is sent to it; both programs check the same way.
class UnusableTerminalType : public ::testing::TestWithParam<TerminalTypeCase> {};

TEST_P(UnusableTerminalType, IsRefusedWithOneLineAndNothingDrawn) {
  for (const char* program : {QUILLMAR_BINARY, NOFRAMEDEMO_BINARY}) {
    ScratchDir dir;
    PtyOptions options = quillmarOptions(dir);
    options.environment["TERM"] = GetParam().term;
    options.program = "/bin/sh";
    options.arguments = {"-c", "exec \"$0\" 2>err.txt", program};
    PtySession session(options);
    EXPECT_EQ(session.waitForExit(), 2) << program;
    std::string name = std::string(program).substr(std::string(program).rfind('/') + 1);
    EXPECT_EQ(dir.read("err.txt"), name + ": " + GetParam().reason + "\n");
    EXPECT_EQ(session.output(), "");
    EXPECT_EQ(modesText(session.modes()), modesText(session.modesBefore()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Types, UnusableTerminalType,
    ::testing::Values(TerminalTypeCase{"Dumb", "dumb",
                                       "the terminal TERM=dumb cannot place the cursor"},
                      TerminalTypeCase{"Unknown", "no-such\x1bterminal",
                                       "the terminal type TERM=no-such\\x1bterminal is not known"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e

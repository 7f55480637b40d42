// A command that writes without pause: the program still serves keys and signals, and what it
// keeps for the command stays bounded.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "tests/e2e/quillmar_session.h"

namespace e2e {
namespace {

// The builder's shell> running `yes` until the test acts.
void startFlood(PtySession& session, const std::string& command) {
  ASSERT_NO_FATAL_FAILURE(enterBuilder(session));
  session.type("shell>\r");
  ASSERT_SHOWS(session, ">>");
  session.type(command + "\r");
  ASSERT_SHOWS(session, "flood2");
}

struct EndCase {
  const char* name;
  int status;
  void (*end)(PtySession&);
  bool terminalLeft = true;  // a closed terminal has no modes left to look at
};

class FloodThenEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(FloodThenEnd, EndsTheProgramWithTheTerminalRestored) {
  ScratchDir dir;
  PtySession session(quillmarOptions(dir));
  ASSERT_NO_FATAL_FAILURE(startFlood(session, "yes flood$((1+1))"));
  GetParam().end(session);
  EXPECT_EQ(session.waitForExit(), GetParam().status);
  if (GetParam().terminalLeft) expectTerminalAsBefore(session);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, FloodThenEnd,
    ::testing::Values(EndCase{"Term", 128 + SIGTERM, [](PtySession& s) { s.sendSignal(SIGTERM); }},
                      EndCase{"Hup", 128 + SIGHUP, [](PtySession& s) { s.sendSignal(SIGHUP); }},
                      EndCase{"TerminalClosed", 128 + SIGHUP, [](PtySession& s) { s.hangUp(); },
                              false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandFlood, CtrlCEndsTheCommandAndThePromptComesBack) {
  ScratchDir dir;
  PtySession session(quillmarOptions(dir));
  ASSERT_NO_FATAL_FAILURE(startFlood(session, "yes flood$((1+1))"));
  session.type("\x03");
  // The builder's prompt, wherever the command's last output left the cursor.
  ASSERT_TRUE(session.waitUntil([&] {
    const VtermScreen& screen = session.screen();
    int column = screen.cursorColumn();
    return column > 1 && screen.cell(screen.cursorRow(), column - 1).text == ">";
  })) << session.screen().text();
  session.type("\x03");  // at the prompt: *Break*
  EXPECT_EQ(session.waitForExit(), 0);
  expectTerminalAsBefore(session);
}

// A process that has ended holds no memory to read: its figure is none, not 0.
TEST(ResidentKilobytes, NoneForAProcessThatHasEnded) {
  EXPECT_GT(residentKilobytes(getpid()).value_or(0), 0);
  pid_t child = fork();
  if (child == 0) _exit(0);
  siginfo_t ended{};
  ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT), 0);
  EXPECT_EQ(residentKilobytes(child), std::nullopt);  // a zombie, not reaped yet
  waitpid(child, nullptr, 0);
  EXPECT_EQ(residentKilobytes(child), std::nullopt);
}

// The highest N of a row "floodN" on the screen: how far a numbered flood has come.
long floodReached(const VtermScreen& screen) {
  long reached = -1;
  for (int row = 1; row <= screen.rows(); ++row) {
    std::string text = screen.rowText(row);
    for (std::size_t at = text.find("flood"); at != std::string::npos;
         at = text.find("flood", at + 1)) {
      std::size_t digits = at + 5;
      long number = 0;
      std::size_t end = digits;
      for (; end < text.size() && end < digits + 12 && text[end] >= '0' && text[end] <= '9'; ++end)
        number = number * 10 + (text[end] - '0');
      if (end > digits && number > reached) reached = number;
    }
  }
  return reached;
}

// Queries that the command never reads the replies to, without end: the program's memory is
// measured once it has shown line 20000, and again a million lines later, when replies that
// piled up would hold megabytes (6 MB, when they were kept without bound).
TEST(CommandFlood, RepliesToQueriesDoNotPileUp) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "freed memory stays resident under AddressSanitizer";
#endif
  constexpr Milliseconds kFloodPatience = 120s;  // for a loaded machine: the waits are for lines
  ScratchDir dir;
  PtySession session(quillmarOptions(dir));
  // No comma in it: the prompt's answer is a list, which a comma would split.
  ASSERT_NO_FATAL_FAILURE(
      startFlood(session, R"(awk 'BEGIN{for(;;)print "flood" i++ "\033[6n\033[c\033[>c"}')"));
  auto reached = [&](long line) {
    return session.waitUntil([&] { return floodReached(session.screen()) >= line; },
                             kFloodPatience);
  };
  ASSERT_TRUE(reached(20000)) << session.screen().text();
  std::optional<long> before = residentKilobytes(session.pid());
  ASSERT_TRUE(reached(1020000)) << session.screen().text();
  std::optional<long> after = residentKilobytes(session.pid());
  ASSERT_TRUE(before && after);
  EXPECT_LT(*after - *before, 512) << *before << " KB, then " << *after << " KB";
  session.type("\x03");
  session.sendSignal(SIGTERM);
  EXPECT_EQ(session.waitForExit(), 128 + SIGTERM);
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// Keys typed while a command floods its terminal with queries and never reads: the replies
// fill its unread input, yet the keys come back whole as the next answers, and no byte of a
// reply becomes an answer or a journal record.
TEST(CommandFlood, KeysTypedBetweenQueriesComeBackAndRepliesDoNot) {
  const char* kQueries[] = {"\\033[6n", "\\033[c", "\\033[5n"};
  for (const char* query : kQueries) {
    ScratchDir dir, state;
    PtyOptions options = quillmarOptions(dir);
    options.environment["XDG_STATE_HOME"] = state.path().string();
    PtySession session(options);
    ASSERT_NO_FATAL_FAILURE(enterBuilder(session));
    ASSERT_NO_FATAL_FAILURE(openOutputFile(session, "out.bas"));
    session.type("shell>\r");
    ASSERT_SHOWS(session, ">>");
    // The keys come once the queries are out, while the command sleeps; unechoed, the
    // replies leave the mark on the screen.
    session.type(std::string("stty -echo; printf '") + query +
                 "%.0s' $(seq 2000); echo flo''oded; sleep 1\r");
    ASSERT_SHOWS(session, "flooded");
    session.type("print#\rXYZ\r");
    ASSERT_SHOWS(session, "Written to file<");
    session.type("close#\r");
    ASSERT_SHOWS(session, "closed");
    EXPECT_EQ(dir.read("out.bas"), "XYZ\r\n") << query;
    session.sendSignal(SIGTERM);
    EXPECT_EQ(session.waitForExit(), 128 + SIGTERM);
    std::ifstream in(onlyJournal(state), std::ios::binary);
    std::ostringstream journal;
    journal << in.rdbuf();
    EXPECT_EQ(journal.str().find('\x1b'), std::string::npos) << journal.str();
    EXPECT_EQ(journal.str().find("[0"), std::string::npos) << journal.str();
    EXPECT_NE(journal.str().find("= XYZ"), std::string::npos) << journal.str();
  }
}

// Replies fill the line that a line-editing command has not read yet; Ctrl+C typed after
// them still reaches the command and stops it.
TEST(CommandFlood, CtrlCGetsPastRepliesThatFillAnUnreadLine) {
  ScratchDir dir;
  PtySession session(quillmarOptions(dir));
  ASSERT_NO_FATAL_FAILURE(enterBuilder(session));
  session.type("shell>\r");
  ASSERT_SHOWS(session, ">>");
  // The program that reads prints the mark itself: a shell's own echo before it starts the
  // reader would leave a moment in which Ctrl+C reaches only the shell, which some shells
  // miss while they fork.
  session.type(
      "stty -echo; printf '\\033[6n%.0s' $(seq 1000); "
      "exec awk 'BEGIN { printf \"flo\" \"oded\\n\"; fflush(); getline }'\r");
  ASSERT_SHOWS(session, "flooded");
  session.type("\x03");
  // The builder's prompt again, under what the command left.
  ASSERT_TRUE(session.waitUntil([&] {
    const VtermScreen& screen = session.screen();
    int column = screen.cursorColumn();
    return screen.cursorRow() > 5 && column > 1 &&
           screen.cell(screen.cursorRow(), column - 1).text == ">";
  })) << session.screen().text();
  session.type("qcommand\r");
  ASSERT_SHOWS(session, "/in module: before start module 1/4");
  session.sendSignal(SIGTERM);
  EXPECT_EQ(session.waitForExit(), 128 + SIGTERM);
}

}  // namespace
}  // namespace e2e

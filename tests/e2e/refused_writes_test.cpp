// Output files that the system will not take as a disk would: a FIFO that nobody reads, one
// whose reader goes away, and a file size limit. Each ends on the error panel with status 1
// and the terminal restored, never frozen and never killed by a signal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tests/e2e/quillmar_session.h"

namespace e2e {
namespace {

constexpr const char* kErrorText = "ERROR OCURED! SOORY FOT AMY INCONVINIENCE CAUSED.";

void endOnTheErrorPanel(PtySession& session) {
  ASSERT_SHOWS(session, kErrorText);
  ASSERT_TRUE(session.waitUntil([&] { return rowPart(session.screen(), 17, 37, 42) == "| OK |"; }))
      << session.screen().text();
  session.type("x");
  EXPECT_EQ(session.waitForExit(), 1);
  expectTerminalAsBefore(session);
}

TEST(RefusedWrites, AFifoWithoutReaderIsRefusedAtOpen) {
  ScratchDir dir;
  ASSERT_EQ(mkfifo((dir.path() / "f.bas").c_str(), 0600), 0);
  PtySession session(quillmarOptions(dir));
  ASSERT_NO_FATAL_FAILURE(enterBuilder(session));
  session.type("open#\rf.bas\r");
  endOnTheErrorPanel(session);
}

TEST(RefusedWrites, AFifoWhoseReaderWentAwayEndsOnTheErrorPanel) {
  ScratchDir dir;
  std::string fifo = (dir.path() / "f.bas").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  PtySession session(quillmarOptions(dir));
  ASSERT_NO_FATAL_FAILURE(enterBuilder(session));
  // Opened only now, so that no process forked for the session holds it too.
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  session.type("open#\rf.bas\rprint#\rfirst\r");
  ASSERT_SHOWS(session, "Written to file<");
  char got[16] = {};
  EXPECT_EQ(read(reader, got, sizeof got), 7);
  EXPECT_EQ(std::string(got, 7), "first\r\n");
  close(reader);
  session.type("print#\rsecond\r");
  endOnTheErrorPanel(session);
}

TEST(RefusedWrites, AFileSizeLimitEndsOnTheErrorPanel) {
  ScratchDir dir;
  PtyOptions options = quillmarOptions(dir);
  options.arguments = {"-c", "ulimit -f 1; exec \"$0\"", options.program};
  options.program = "/bin/sh";
  PtySession session(options);
  ASSERT_NO_FATAL_FAILURE(enterBuilder(session));
  ASSERT_NO_FATAL_FAILURE(openOutputFile(session, "big.bas"));
  for (int line = 0; line < 8 && !session.screen().contains(kErrorText); ++line) {
    session.type("print#\r" + std::string(200, 'a' + line) + "\r");
    session.waitForQuiet(50ms);
  }
  endOnTheErrorPanel(session);
  EXPECT_LE(dir.read("big.bas").size(), 1024u);
}

}  // namespace
}  // namespace e2e

#include "terminal/command_input.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>

namespace console {
namespace {

// A command that floods the terminal with queries and never reads their replies.
TEST(CommandInput, RepliesStopPilingUpButTypedKeysStillGetIn) {
  CommandInput input;
  for (int n = 0; n < 100000; ++n) input.reply("\x1b[1;5R");
  EXPECT_LE(input.size(), CommandInput::kMostReplies);
  std::size_t replies = input.size();
  input.key("\x03");
  EXPECT_EQ(input.size(), replies + 1);
  std::string paste(CommandInput::kMostKeys, 'p');
  input.key(paste);  // past the room left for keys: dropped whole, not cut
  EXPECT_EQ(input.size(), replies + 1);
  EXPECT_EQ(input.take().back(), '\x03');
  EXPECT_TRUE(input.empty());
}

TEST(CommandInput, WritesWhatTheTerminalTakesAndKeepsTheRest) {
  int fds[2];
  ASSERT_EQ(pipe2(fds, O_NONBLOCK | O_CLOEXEC), 0);
  ASSERT_GT(fcntl(fds[1], F_SETPIPE_SZ, 4096), 0);
  CommandInput input;
  input.key(std::string(10000, 'k'));
  input.writeTo(fds[1]);
  EXPECT_EQ(input.size(), 10000 - 4096u);
  close(fds[0]);  // the other side goes: what waits can never be written
  sighandler_t previous = signal(SIGPIPE, SIG_IGN);
  input.writeTo(fds[1]);
  signal(SIGPIPE, previous);
  EXPECT_TRUE(input.empty());
  close(fds[1]);
}

}  // namespace
}  // namespace console

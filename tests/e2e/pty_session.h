#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/vterm_screen.h"

namespace e2e {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

// Generous: these waits are for a result, not a measure of speed.
constexpr Milliseconds kPatience = 5000ms;

struct PtyOptions {
  std::string program;
  std::vector<std::string> arguments;
  int rows = 25;
  int columns = 80;
  // Added to a small base: PATH, HOME, LANG=C.UTF-8, TERM=xterm-256color, and XDG_STATE_HOME
  // naming a temporary directory of the test process.
  std::map<std::string, std::string> environment;
  std::string directory;  // where the program starts; empty for ours
  // Start the program as a shell starts a job: in a process group of its own in the
  // foreground of the terminal, under a parent that waits for it. Without that its group
  // would be orphaned, and the kernel drops the stop signals of orphaned groups.
  bool asJob = true;
};

// A real program in a pseudo-terminal of its own, its output read into a terminal emulator.
// The test types into it, looks at the screen, resizes the terminal and sends signals.
class PtySession {
 public:
  explicit PtySession(const PtyOptions& options);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  void type(std::string_view bytes);
  // Reads the program's output until done() holds or the time is up; whether it held.
  bool waitUntil(const std::function<bool()>& done, Milliseconds limit = kPatience);
  bool waitForText(std::string_view text, Milliseconds limit = kPatience);
  // Reads until the program has sent nothing for quiet; false if that never happened.
  bool waitForQuiet(Milliseconds quiet, Milliseconds limit = kPatience);
  // Whether the program is stopped (by SIGTSTP or SIGSTOP).
  bool waitForStop(Milliseconds limit = kPatience);
  // The exit code, or 128 + the signal that killed it; none if it still runs.
  std::optional<int> waitForExit(Milliseconds limit = kPatience);

  void resize(int rows, int columns);
  void sendSignal(int signo);
  // Closes our side of the terminal, as a terminal window closing does: the program's side
  // is hung up. Nothing is read or typed afterwards.
  void hangUp();

  VtermScreen& screen() { return screen_; }
  const VtermScreen& screen() const { return screen_; }
  // Everything the program sent, in order.
  const std::string& output() const { return output_; }
  // The terminal's modes now, and as they were before the program started.
  termios modes() const;
  const termios& modesBefore() const { return modesBefore_; }
  // How many of the typed bytes the program has not read yet.
  int unreadInput() const;
  pid_t pid() const { return pid_; }
  // Resources of the ended program (peak memory in ru_maxrss); only without asJob.
  const rusage& usage() const { return usage_; }
  std::chrono::steady_clock::time_point startTime() const { return startTime_; }
  std::chrono::steady_clock::time_point lastOutputTime() const { return lastOutputTime_; }
  // When each read of the output ended, and how long the output was then: the benchmarks
  // replay it to find the moment a screen was complete.
  struct Arrival {
    std::chrono::steady_clock::time_point at;
    std::size_t outputSize;
  };
  const std::vector<Arrival>& arrivals() const { return arrivals_; }

 private:
  // Reads what is there, waiting up to wait for the first bytes; whether any came.
  bool pump(Milliseconds wait);
  void reap(bool block);

  VtermScreen screen_;
  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;     // the program
  pid_t waited_ = -1;  // our child: the program, or the parent that starts it as a job
  std::optional<int> status_;
  rusage usage_{};
  termios modesBefore_{};
  std::string output_;
  std::vector<Arrival> arrivals_;
  std::chrono::steady_clock::time_point startTime_;
  std::chrono::steady_clock::time_point lastOutputTime_;
};

// The modes as `stty -g` would print them, for comparing and for failure messages.
std::string modesText(const termios& modes);

// The resident memory of a process (VmRSS), in KB; none when /proc does not show it, as for a
// process that has ended.
std::optional<long> residentKilobytes(pid_t pid);

}  // namespace e2e

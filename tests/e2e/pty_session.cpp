/*
 * Runs a program on a pseudo-terminal and feeds what it writes to a terminal emulator. The
 * constructor builds the arguments and environment, forks and, for a job, forks again, learning
 * the program's pid through a pipe. From then on output moves only when pump() runs, which the
 * wait functions call in a loop until their condition holds or time is up. pump() also sends the
 * emulator's replies back through type(). reap() fills status_ once, and that value decides
 * whether the destructor still has to kill anything.
 */
#include "tests/e2e/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Reads errno, so it has to be called straight after the call that failed.
[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

// Exit code 3 gives 3, and death by SIGKILL (9) gives 137. A job's parent exits with this number
// itself, so decoding the parent's status yields 137 again.
int statusOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
  return -1;
}

// What the programs keep between runs (quillmar's answer journals) goes to a directory of
// this process's own, removed when it ends, never into the user's home.
class StateDirectory {
 public:
  StateDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quillmar-state-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the pattern has to be a writable
    // string.
    if (mkdtemp(pattern.data()) == nullptr) fail("mkdtemp");
    path_ = pattern;
  }
  ~StateDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::vector<std::string> environmentOf(const PtyOptions& options) {
  // Made at the first call and shared by the later sessions of this process. Its destructor runs
  // at normal exit; forked children leave by _exit, which skips it, so they don't delete the
  // directory.
  static const StateDirectory state;
  std::map<std::string, std::string> environment{{"PATH", "/usr/local/bin:/usr/bin:/bin"},
                                                 {"LANG", "C.UTF-8"},
                                                 {"TERM", "xterm-256color"},
                                                 {"XDG_STATE_HOME", state.path()}};
  if (const char* home = std::getenv("HOME")) environment["HOME"] = home;
  // Comes after the base entries so that a test's value replaces the base one of the same name.
  for (const auto& [name, value] : options.environment) environment[name] = value;
  std::vector<std::string> entries;
  for (const auto& [name, value] : environment) entries.push_back(name + "=" + value);
  return entries;
}

// The pointers lead into the strings of texts, which must outlive them and stay unchanged. The
// null at the end is what execve needs to find the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// In a forked child: only async-signal-safe calls from here to exec.
[[noreturn]] void execProgram(char* const* argv, char* const* envp, const sigset_t& mask) {
  sigprocmask(SIG_SETMASK, &mask, nullptr);
  execve(argv[0], argv, envp);
  _exit(127);
}

}  // namespace

PtySession::PtySession(const PtyOptions& options) : screen_(options.rows, options.columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(options.rows);
  size.ws_col = static_cast<unsigned short>(options.columns);
  // No termios: the kernel's defaults, as a fresh terminal has them.
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) fail("openpty");
  // The flag keeps these two descriptors out of the program. The copies that dup2 makes as 0, 1
  // and 2 don't carry it and survive exec.
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(slave_, F_SETFD, FD_CLOEXEC);
  // pump() reads until nothing is left; on a blocking descriptor its last read would hang.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  if (tcgetattr(slave_, &modesBefore_) != 0) fail("tcgetattr");

  std::vector<std::string> arguments{options.program};
  arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
  std::vector<std::string> environment = environmentOf(options);
  // Built before the fork, because allocating memory in the child is not async-signal-safe.
  std::vector<char*> argv = pointersTo(arguments);
  std::vector<char*> envp = pointersTo(environment);
  int jobPipe[2];
  if (pipe2(jobPipe, O_CLOEXEC) != 0) fail("pipe");

  // Every signal blocked across fork, and reset in the child before exec.
  sigset_t all, previous, none;
  sigfillset(&all);
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &all, &previous);
  startTime_ = lastOutputTime_ = Clock::now();
  waited_ = fork();
  if (waited_ == 0) {
    // Ignored signals would stay ignored across exec. The calls for SIGKILL and SIGSTOP fail,
    // which changes nothing.
    for (int signo = 1; signo < NSIG; ++signo) signal(signo, SIG_DFL);
    // The parent of a job never execs: it must not keep the terminal's other side open.
    close(master_);
    // TIOCSCTTY needs a session leader without a controlling terminal, so the new session comes
    // first.
    setsid();
    ioctl(slave_, TIOCSCTTY, 0);
    dup2(slave_, 0);
    dup2(slave_, 1);
    dup2(slave_, 2);
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (!options.directory.empty() && chdir(options.directory.c_str()) != 0) _exit(126);
    if (!options.asJob) execProgram(argv.data(), envp.data(), none);
    pid_t job = fork();
    if (job == 0) {
      // Takes the terminal while SIGTTOU is still blocked, so the call works from here.
      setpgid(0, 0);
      tcsetpgrp(0, getpid());
      execProgram(argv.data(), envp.data(), none);
    }
    // Parent and job both set the group, so it exists whichever runs first, and before the pid is
    // sent. If the fork failed, job is -1 and the constructor throws on receiving it.
    setpgid(job, job);
    ssize_t sent = write(jobPipe[1], &job, sizeof job);
    (void)sent;
    for (;;) {
      int status = 0;
      pid_t ended = waitpid(job, &status, 0);  // stops are not reported without WUNTRACED
      if (ended < 0 && errno == EINTR) continue;
      _exit(ended < 0 ? 125 : statusOf(status));
    }
  }
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  if (waited_ < 0) fail("fork");
  close(jobPipe[1]);
  pid_ = waited_;
  if (options.asJob) {
    pid_t job = -1;
    // Blocks until the pid arrives. If the child ends before sending it, as when chdir fails, read
    // returns 0 and job stays -1; this works only because our copy of the write end is closed
    // above.
    while (read(jobPipe[0], &job, sizeof job) < 0 && errno == EINTR) {
    }
    pid_ = job;
  }
  close(jobPipe[0]);
  if (pid_ <= 0) throw std::runtime_error("the program did not start");
}

PtySession::~PtySession() {
  // Once status_ is set, the child has been reaped and its pid may belong to another process, so
  // nothing is signalled.
  if (!status_) {
    kill(pid_, SIGKILL);
    kill(waited_, SIGKILL);
    reap(true);
  }
  close(master_);
  close(slave_);
}

void PtySession::reap(bool block) {
  if (status_) return;
  int status = 0;
  pid_t ended;
  do {
    // With WNOHANG the result is 0 while the child runs, and status_ stays empty for a later call.
    ended = wait4(waited_, &status, block ? 0 : WNOHANG, &usage_);
  } while (ended < 0 && errno == EINTR);
  if (ended == waited_) status_ = statusOf(status);
}

bool PtySession::pump(Milliseconds wait) {
  pollfd fd{master_, POLLIN, 0};
  // After hangUp() the descriptor is -1, which poll skips, so this only waits out the time.
  int ready = poll(&fd, 1, static_cast<int>(wait.count()));
  if (ready <= 0) return false;
  bool any = false;
  char buffer[8192];
  for (;;) {
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // EAGAIN: all read; EIO: nobody holds the terminal any more
    any = true;
    lastOutputTime_ = Clock::now();
    output_.append(buffer, static_cast<std::size_t>(n));
    // Sizes are running totals: reads of 100 and 50 bytes are recorded as 100 and 150.
    arrivals_.push_back({lastOutputTime_, output_.size()});
    screen_.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    // The terminal's answers go back at once: a program may wait for them.
    std::string replies = screen_.takeReplies();
    if (!replies.empty()) type(replies);
  }
  return any;
}

// A write may take only part of the bytes, or none while the terminal's input queue is full; the
// loop goes on until the rest is taken.
void PtySession::type(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd fd{master_, POLLOUT, 0};
      poll(&fd, 1, 100);
      continue;
    }
    if (n < 0) fail("writing to the terminal");
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool PtySession::waitUntil(const std::function<bool()>& done, Milliseconds limit) {
  Clock::time_point deadline = Clock::now() + limit;
  for (;;) {
    // Tested before the clock, so a limit of zero still checks once, and output from the last pump
    // still counts.
    if (done()) return true;
    if (Clock::now() >= deadline) return false;
    pump(20ms);
  }
}

bool PtySession::waitForText(std::string_view text, Milliseconds limit) {
  return waitUntil([&] { return screen_.contains(text); }, limit);
}

// The time limit is looked at only between pumps, so the call can overrun it by about one quiet
// period.
bool PtySession::waitForQuiet(Milliseconds quiet, Milliseconds limit) {
  Clock::time_point deadline = Clock::now() + limit;
  while (Clock::now() < deadline)
    if (!pump(quiet)) return true;
  return false;
}

bool PtySession::waitForStop(Milliseconds limit) {
  auto stopped = [this] {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::size_t after = line.rfind(')');  // the name in parentheses may hold anything
    // In "42 (a) b) T 1" the last parenthesis is followed by a blank and then the state, hence the
    // offset of 2.
    return after != std::string::npos && after + 2 < line.size() && line[after + 2] == 'T';
  };
  return waitUntil(stopped, limit);
}

std::optional<int> PtySession::waitForExit(Milliseconds limit) {
  Clock::time_point deadline = Clock::now() + limit;
  for (;;) {
    reap(false);
    if (status_) {
      waitForQuiet(50ms);  // what it wrote last may still be on its way through the pty
      return status_;
    }
    if (Clock::now() >= deadline) return std::nullopt;
    // Reading while waiting keeps a program with much output from blocking on a full terminal and
    // never ending.
    pump(10ms);
  }
}

void PtySession::resize(int rows, int columns) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  // The emulator changes first, so that what the program redraws after SIGWINCH meets a screen of
  // the new size.
  screen_.resize(rows, columns);
  // The kernel sends SIGWINCH to the terminal's foreground group itself.
  if (ioctl(master_, TIOCSWINSZ, &size) != 0) fail("TIOCSWINSZ");
}

void PtySession::hangUp() {
  close(master_);
  master_ = -1;
}

void PtySession::sendSignal(int signo) {
  if (kill(pid_, signo) != 0) fail("kill");
}

int PtySession::unreadInput() const {
  int waiting = 0;
  if (ioctl(slave_, FIONREAD, &waiting) != 0) fail("FIONREAD");
  return waiting;
}

termios PtySession::modes() const {
  termios now{};
  // Works after the program has ended too, since this process keeps slave_ open until the
  // destructor.
  if (tcgetattr(slave_, &now) != 0) fail("tcgetattr");
  return now;
}

std::string modesText(const termios& modes) {
  std::ostringstream text;
  text << std::hex << modes.c_iflag << ':' << modes.c_oflag << ':' << modes.c_cflag << ':'
       << modes.c_lflag;
  // Still in hex, so Ctrl+Z prints as 1a. Without the cast each value would print as a raw
  // character.
  for (cc_t c : modes.c_cc) text << ':' << static_cast<unsigned>(c);
  text << ":ispeed " << std::dec << cfgetispeed(&modes) << ":ospeed " << cfgetospeed(&modes);
  return text.str();
}

// From "VmRSS:   1234 kB" the text after the colon goes to stol, which skips the blanks and stops
// before the unit, giving 1234. A file that can't be opened yields no lines and so no value.
std::optional<long> residentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  return std::nullopt;
}

}  // namespace e2e

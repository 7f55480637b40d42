// child_usage <report file> <program> [arguments]: runs the program as its child and, when it
// has ended, writes to the report file the moment it was started (CLOCK_MONOTONIC, in
// nanoseconds), its peak memory (ru_maxrss, KB) and its exit status.
//
// The benchmark starts programs through this small process rather than forking them itself:
// a forked child's peak memory counts the pages it shared with its parent before exec, so a
// child of the benchmark would report at least the benchmark's own heap and stack.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: child_usage <report file> <program> [arguments]\n", stderr);
    return 2;
  }
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t child = fork();
  if (child < 0) {
    std::perror("child_usage: fork");
    return 2;
  }
  if (child == 0) {
    execv(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  pid_t ended;
  do {
    ended = wait4(child, &status, 0, &usage);
  } while (ended < 0 && errno == EINTR);
  if (ended != child) {
    std::perror("child_usage: wait4");
    return 2;
  }
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::FILE* report = std::fopen(argv[1], "w");
  if (report == nullptr) {
    std::perror("child_usage: report file");
    return 2;
  }
  std::fprintf(report, "%lld %ld %d\n",
               static_cast<long long>(start.tv_sec) * 1000000000LL + start.tv_nsec, usage.ru_maxrss,
               code);
  if (std::fclose(report) != 0) return 2;
  return code;
}

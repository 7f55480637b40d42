// random_keys_run: the long random-key run of quillmar (make soak).
//   random_keys_run [--keys N] [--seed S] [--hang-seconds T] [--real-commands]
// Without --seed the seed comes from the system; it is printed first either way, and a
// failure prints it again with the last keys and the command that replays the run.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include "tests/soak/random_keys_soak.h"

namespace {

bool readCount(const char* text, std::uint64_t& value) {
  char* end = nullptr;
  unsigned long long parsed = std::strtoull(text, &end, 10);
  if (end == text || *end != '\0') return false;
  value = parsed;
  return true;
}

int usage() {
  std::fputs("usage: random_keys_run [--keys N] [--seed S] [--hang-seconds T] [--real-commands]\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  soak::SoakOptions options;
  options.seed = std::random_device{}();
  for (int i = 1; i < argc; ++i) {
    std::string_view flag = argv[i];
    if (flag == "--real-commands") {
      options.realCommands = true;
      continue;
    }
    std::uint64_t value = 0;
    if (i + 1 >= argc || !readCount(argv[i + 1], value)) return usage();
    ++i;
    if (flag == "--keys") {
      options.keys = value;
    } else if (flag == "--seed") {
      options.seed = value;
    } else if (flag == "--hang-seconds" && value > 0) {
      options.hangSeconds = static_cast<int>(value);
    } else {
      return usage();
    }
  }
  std::printf("random-key run of quillmar: %llu keys, seed %llu%s\n",
              static_cast<unsigned long long>(options.keys),
              static_cast<unsigned long long>(options.seed),
              options.realCommands ? ", real commands" : "");
  std::fflush(stdout);
  soak::SoakReport report = soak::runRandomKeys(options);
  std::fputs(soak::describe(report).c_str(), report.failure.empty() ? stdout : stderr);
  return report.failure.empty() ? 0 : 1;
}

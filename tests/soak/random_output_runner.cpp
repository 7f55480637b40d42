#include "tests/soak/random_output_runner.h"

#include <array>
#include <fstream>
#include <string_view>

namespace soak {
namespace {

constexpr std::array<std::string_view, 24> kPieces{
    "\x1b[",        "\x1b",    "b",       ";",      "m",     "5",
    "999999",       "\xc2",    "\x9c",    "\xcc",   "\x80",  "\x81",
    "\xe2\x80\x8b", "\x1b]0;", "\x07",    "\x1b\\", "\x1bP", "\r\n",
    "\x1b[?25l",    "\x1b[6n", "\x1b[2J", "\x1b[H", "\t",    "\x1b[41;93m"};

}  // namespace

std::string RandomOutputRunner::randomOutput() {
  std::string bytes;
  std::size_t pieces = random_() % 400;
  for (std::size_t k = 0; k < pieces; ++k) {
    if (random_() % 3 == 0)
      bytes += static_cast<char>(random_() % 256);
    else
      bytes += kPieces[random_() % kPieces.size()];
  }
  // CAN breaks off whatever sequence is open, and the line ends, so the program's next prompt
  // starts a row of its own where the screen checks look for it.
  return bytes + "\x18\r\n";
}

void RandomOutputRunner::run(const std::string&, console::ScreenBuffer& screen,
                             console::Terminal& terminal) {
  ++runs_;
  // In the run's own current directory, which is a temporary one.
  std::ofstream("random-output.bin", std::ios::binary) << randomOutput();
  runner_.run("cat random-output.bin", screen, terminal);
}

}  // namespace soak

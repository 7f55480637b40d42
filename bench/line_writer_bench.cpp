// Throughput of the line writer: a million numbers as basicNumberText lines, and a frameless
// window of 100,000 rows written by noframe#, each against writing the same bytes with one
// plain buffered loop.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "builder/builder_context.h"
#include "builder/builder_state.h"
#include "builder/line_writer.h"
#include "console/console.h"
#include "console/output_file.h"
#include "console/scripted_terminal.h"

namespace {

using Clock = std::chrono::steady_clock;

// Times the line writer on two workloads and compares each with a plain stdio loop writing the
// same bytes. Each workload writes its output file and hands its time and the file's contents to
// report, which writes them again through plainWrite and prints both rates. The file names are
// relative, so main has to enter the scratch directory first and leave it before removing it.
double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string readFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The same bytes, line by line, through one buffered stdio loop.
double plainWrite(const std::string& bytes) {
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    // The + 1 keeps the newline in its line. The bytes have to end in one: npos + 1 is 0 and would
    // send at back to the start.
    std::size_t end = bytes.find('\n', at) + 1;
    lines.push_back(std::string_view(bytes).substr(at, end - at));
    at = end;
  }
  // The lines are split before the clock starts, and fclose comes before it is read so that the
  // flush of the stdio buffer counts.
  Clock::time_point start = Clock::now();
  std::FILE* out = std::fopen("plain.out", "wb");
  for (std::string_view line : lines) std::fwrite(line.data(), 1, line.size(), out);
  std::fclose(out);
  return secondsSince(start);
}

void report(const char* what, std::size_t lines, double builderSeconds, const std::string& bytes) {
  // The ratio below is plain time over builder time, so 0.05 s against 0.10 s gives 0.50.
  double plainSeconds = plainWrite(bytes);
  std::printf("%-34s %9zu lines %10.0f lines/s  plain loop %10.0f lines/s  ratio %.2f\n", what,
              lines, lines / builderSeconds, lines / plainSeconds, plainSeconds / builderSeconds);
}

void numbers() {
  std::mt19937 random(1);
  std::uniform_int_distribution<int> whole(-99999, 99999);
  std::vector<float> values(1000000);
  // 12345 becomes 123.45; the fixed seed repeats the same numbers from run to run.
  for (float& value : values) value = whole(random) / 100.0f;
  Clock::time_point start = Clock::now();
  {
    console::OutputFile file;
    file.open("numbers.out");
    builder::LineWriter writer(file);
    for (float value : values) writer.line({builder::N(value)});
    file.close();
  }
  report("basicNumberText lines", values.size(), secondsSince(start), readFile("numbers.out"));
}

void framelessWindow() {
  console::ScriptedTerminal terminal;
  terminal.setRecordWaits(false);
  for (const char* answer : {"15", "5", "0", "7", "My_pplication", "100000", "40"})
    terminal.line(answer);
  console::OutputFile file;
  file.open("window.out");
  console::Console console(terminal, file);
  builder::BuilderState state;
  builder::BuilderContext context{console, state, builder::LineWriter(file)};
  const builder::ModuleTable& table = builder::windowMakingModule();
  builder::CommandHandler noframe = nullptr;
  for (const builder::Command& command : table.commands)
    if (command.keyword == "noframe#") noframe = command.run;
  // The prompts are answered from the queue at once; the time is the writing.
  Clock::time_point start = Clock::now();
  noframe(context);
  file.close();
  // Stopped before the file is read back, so that readFile is not part of the writing time.
  double seconds = secondsSince(start);
  // The line count, 300008, is stated here and not counted from the file; changing it would shift
  // both lines/s figures but not the ratio.
  report("noframe# window of 100,000 rows", 3 * 100000 + 8, seconds, readFile("window.out"));
}

}  // namespace

int main() {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillmar-bench";
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  numbers();
  framelessWindow();
  std::filesystem::current_path("/");
  std::filesystem::remove_all(dir);
}

#pragma once

#include <optional>
#include <string>

namespace bench {

// What one start of a program in an 80 x 25 pseudo-terminal showed.
struct ProgramRun {
  double firstFrameMs = 0;          // from its start to its first complete screen
  double frameBytes = 0;            // sent to the terminal before it waited for the first key
  std::optional<double> echoBytes;  // one character typed at the main menu prompt
  double peakKb = 0;                // ru_maxrss of the program alone
};

// Where the programs start and where their reports go; removed by its owner.
struct BenchPlace {
  std::string directory;
};

// Each starts the program once, takes it through to its end and measures; none when it did
// not show what it should.
std::optional<ProgramRun> runQuillmar(const BenchPlace& place);
std::optional<ProgramRun> runNoframedemo(const BenchPlace& place);
std::optional<ProgramRun> runDialog(const BenchPlace& place);

// The dialog that the comparison runs, and whether it is there.
extern const char* const kDialogBinary;
bool haveDialog();

}  // namespace bench

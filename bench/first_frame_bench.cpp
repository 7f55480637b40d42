// Start-up to the first complete frame, the bytes of that frame and of one echoed key, and
// peak memory: quillmar's welcome panel against `dialog --msgbox` in the same 80 x 25
// pseudo-terminal, each started several times; medians.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/pty_session.h"

namespace {

using namespace e2e;

// Runs quillmar and dialog in turn, takes each through a fixed series of keys to a normal exit,
// and prints the medians side by side with their ratio. measureFirstFrame fills in the time and
// size of the first frame; the run functions then check the screen, type the keys and add peak
// memory once the child has ended. A run that strays from its expected texts or exit status yields
// nothing and is dropped, so the medians cover completed runs only. Without a completed quillmar
// run the program fails, while without dialog its column shows dashes.
constexpr int kRuns = 15;
constexpr const char* kDialog = "/usr/bin/dialog";
// A frame is complete once the program has sent nothing for this long: it waits for a key.
constexpr Milliseconds kSettled = 150ms;

// The figures of one completed run; echoBytes keeps its 0 for dialog, where no key echo is
// measured.
struct Run {
  double firstFrameMs = 0;
  double frameBytes = 0;
  double echoBytes = 0;
  double peakKb = 0;
};

PtyOptions optionsFor(const std::string& program, std::vector<std::string> arguments) {
  PtyOptions options;
  options.program = program;
  options.arguments = std::move(arguments);
  options.asJob = false;  // our own child, so wait4 reports its peak memory alone
  options.directory = "/tmp";
  return options;
}

// Time and bytes of the first frame: up to the last byte before the program fell quiet.
bool measureFirstFrame(PtySession& session, Run& run) {
  // A program that has not written yet is quiet too, so the first byte is awaited before the
  // silence.
  if (!session.waitUntil([&] { return !session.output().empty(); })) return false;
  if (!session.waitForQuiet(kSettled)) return false;
  // The silence that shows the frame is finished is left out of the time: the span ends at the
  // last output, not when waitForQuiet returns.
  run.firstFrameMs =
      std::chrono::duration<double, std::milli>(session.lastOutputTime() - session.startTime())
          .count();
  run.frameBytes = static_cast<double>(session.output().size());
  return true;
}

std::optional<Run> runQuillmar() {
  Run run;
  PtySession session(optionsFor(QUILLMAR_BINARY, {}));
  if (!measureFirstFrame(session, run)) return std::nullopt;
  if (!session.screen().contains("quillmar.example.org") || !session.screen().contains("| OK |"))
    return std::nullopt;  // fell quiet before the welcome panel was complete
  session.type("\r");
  if (!session.waitForText("4) Exit.") || !session.waitForQuiet(kSettled)) return std::nullopt;
  // Taken only after the menu has settled, so that the difference below holds what the 4 brought
  // and no late bytes of the menu.
  std::size_t before = session.output().size();
  session.type("4");
  if (!session.waitForText(">4") || !session.waitForQuiet(kSettled)) return std::nullopt;
  run.echoBytes = static_cast<double>(session.output().size() - before);
  session.type("\r");
  if (!session.waitForText("| OK |") || !session.waitForQuiet(kSettled)) return std::nullopt;
  session.type("x");
  if (session.waitForExit() != 0) return std::nullopt;
  // Read after waitForExit, because the peak is final only once the child has ended.
  run.peakKb = static_cast<double>(session.usage().ru_maxrss);
  return run;
}

std::optional<Run> runDialog() {
  Run run;
  std::string text =
      "WELCOME TO THE BENCH\n\nA message box of about the size of the welcome panel, "
      "drawn over the whole 80 x 25 screen.";
  PtySession session(optionsFor(kDialog, {"--msgbox", text, "20", "61"}));
  if (!measureFirstFrame(session, run)) return std::nullopt;
  if (!session.screen().contains("WELCOME TO THE BENCH")) return std::nullopt;
  session.type("\r");
  if (session.waitForExit() != 0) return std::nullopt;
  run.peakKb = static_cast<double>(session.usage().ru_maxrss);
  return run;
}

// Takes the upper of the two middle values for an even count: 14 runs give index 7, as 15 do. runs
// must not be empty; main checks ours, and its of lambda checks theirs.
double median(std::vector<Run>& runs, double Run::*field) {
  std::vector<double> values;
  for (const Run& run : runs) values.push_back(run.*field);
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string figure(std::optional<double> value) {
  if (!value) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", *value);
  return text;
}

void printRow(const char* name, double ours, std::optional<double> theirs, const char* target) {
  std::optional<double> ratio;
  // With no dialog figure, or one of 0, the ratio stays empty and prints as a dash; 3 against 6
  // gives 0.50.
  if (theirs && *theirs > 0) ratio = ours / *theirs;
  std::printf("%-30s %10s %10s %10s   %s\n", name, figure(ours).c_str(), figure(theirs).c_str(),
              figure(ratio).c_str(), target);
}

}  // namespace

int main() {
  bool haveDialog = access(kDialog, X_OK) == 0;
  std::vector<Run> ours, theirs;
  for (int i = 0; i < kRuns; ++i) {
    // A failed run is left out without a retry, so a median may rest on fewer than kRuns runs, as
    // the printed counts tell.
    if (std::optional<Run> run = runQuillmar()) ours.push_back(*run);
    if (haveDialog)
      if (std::optional<Run> run = runDialog()) theirs.push_back(*run);
  }
  if (ours.empty()) {
    std::fprintf(stderr, "quillmar did not come to its first frame\n");
    return 1;
  }
  bool compare = !theirs.empty();
  auto of = [&](double Run::*field) -> std::optional<double> {
    if (!compare) return std::nullopt;
    return median(theirs, field);
  };
  std::printf("80 x 25 pty, TERM=xterm-256color, median of %zu runs (dialog: %zu runs)\n\n",
              ours.size(), theirs.size());
  std::printf("%-30s %10s %10s %10s   %s\n", "", "quillmar", "dialog", "ours/dialog", "target");
  printRow("start to first frame, ms", median(ours, &Run::firstFrameMs), of(&Run::firstFrameMs),
           "below dialog");
  printRow("first frame, bytes", median(ours, &Run::frameBytes), of(&Run::frameBytes),
           "at most 3000");
  printRow("one echoed character, bytes", median(ours, &Run::echoBytes), std::nullopt,
           "at most 32");
  printRow("peak memory (ru_maxrss), KB", median(ours, &Run::peakKb), of(&Run::peakKb),
           "below dialog");
  if (!haveDialog) std::printf("\n%s is missing: no comparison\n", kDialog);
  return 0;
}

// quillmar_bench: the figures of `make bench` as one table. quillmar and noframedemo against
// `dialog` and `whiptail` (an input box of about the welcome panel's size) and a minimal
// ncurses program built here, each started in turn in the same 80 x 25 pseudo-terminal, the
// line writer against a plain write loop, and the preview's interpreter against PC-BASIC;
// medians throughout.
// quillmar_bench [commit [package-quillmar]]: what it measured, for the heading, and the
// quillmar of the package's build (the C++ runtime linked in, the other libraries shared),
// whose start-up is measured beside them.
// With QUILLMAR_BENCH_ONLY=start-up in the environment, only the start-up of the programs,
// in 41 rounds: for trying what makes the start faster.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/figure_table.h"
#include "bench/journal_figures.h"
#include "bench/line_writer_figures.h"
#include "bench/long_write_figures.h"
#include "bench/preview_figures.h"
#include "bench/program_runs.h"

namespace {

using bench::ProgramRun;

constexpr int kProgramRuns = 21;
constexpr int kStartUpRuns = 41;
constexpr int kLineWriterRuns = 5;
// Each writes a gigabyte or more.
constexpr int kLongWriteRuns = 3;

// The runs of one program that came through, and its medians.
struct Runs {
  std::vector<ProgramRun> done;
  int failed = 0;

  void add(std::optional<ProgramRun> run) {
    if (run)
      done.push_back(*run);
    else
      ++failed;
  }
  std::optional<double> of(double ProgramRun::*field) const {
    std::vector<double> values;
    for (const ProgramRun& run : done) values.push_back(run.*field);
    return bench::median(values);
  }
  std::optional<double> of(std::optional<double> ProgramRun::*field) const {
    std::vector<double> values;
    for (const ProgramRun& run : done)
      if (run.*field) values.push_back(*(run.*field));
    return bench::median(values);
  }
};

std::optional<double> ratio(std::optional<double> ours, std::optional<double> theirs) {
  if (!ours || !theirs || *theirs <= 0) return std::nullopt;
  return *ours / *theirs;
}

// The start-up of each, the package's build (what a Debian user runs) against its peers.
void printStartUp(const char* packageBinary, const Runs& package, const Runs& quillmar,
                  const Runs& demo, const Runs& dialog, const Runs& whiptail, const Runs& minimal) {
  std::printf("\nstart-up to first complete frame, package build: %s\n",
              packageBinary ? packageBinary : "not measured");
  bench::FigureTable startUp("start-up, ms", {"median", "x whiptail", "x ncurses"});
  auto started = [&](const char* name, const Runs& runs, const char* goal) {
    std::optional<double> ms = runs.of(&ProgramRun::firstFrameMs);
    startUp.row(name,
                {ms, ratio(ms, whiptail.of(&ProgramRun::firstFrameMs)),
                 ratio(ms, minimal.of(&ProgramRun::firstFrameMs))},
                goal);
  };
  started("quillmar, package build", package, "<= 0.95 x whiptail, <= 1.2 x ncurses");
  started("quillmar, this build", quillmar, "");
  started("noframedemo, this build", demo, "");
  started("dialog", dialog, "");
  started("whiptail", whiptail, "");
  started("ncurses (minimal, shared)", minimal, "");
  startUp.print();
}

}  // namespace

int main(int argc, char** argv) {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillmar-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("quillmar_bench: mkdtemp");
    return 1;
  }
  bench::BenchPlace place{pattern};
  bool withDialog = bench::havePeer(bench::kDialogBinary);
  bool withWhiptail = bench::havePeer(bench::kWhiptailBinary);

  const char* packageBinary = argc > 2 ? argv[2] : nullptr;
  const char* only = std::getenv("QUILLMAR_BENCH_ONLY");
  const bool startUpOnly = only != nullptr && std::string_view(only) == "start-up";

  // In turn, so that whatever else the machine does falls on all of them alike.
  Runs quillmar, package, demo, dialog, whiptail, minimal;
  for (int i = 0; i < (startUpOnly ? kStartUpRuns : kProgramRuns); ++i) {
    quillmar.add(bench::runQuillmar(place, QUILLMAR_BINARY));
    if (packageBinary) package.add(bench::runQuillmar(place, packageBinary));
    demo.add(bench::runNoframedemo(place));
    if (withDialog) dialog.add(bench::runDialog(place));
    if (withWhiptail) whiptail.add(bench::runWhiptail(place));
    minimal.add(bench::runMinimalCurses(place));
  }
  if (startUpOnly) {
    std::filesystem::remove_all(place.directory);
    printStartUp(packageBinary, package, quillmar, demo, dialog, whiptail, minimal);
    return 0;
  }
  bench::LineWriterFigures lines = bench::measureLineWriter(kLineWriterRuns);
  bench::PreviewFigures previewRuns = bench::measurePreview(place.directory.c_str(), kProgramRuns);
  bench::JournalFigures journal = bench::measureJournal(place, kProgramRuns);
  bench::LongWriteFigures longWrites =
      bench::measureLongWrites(place.directory.c_str(), kLongWriteRuns);
  std::filesystem::remove_all(place.directory);

  std::printf("measured: %s\n          %s, commit %s\n", QUILLMAR_BINARY, QUILLMAR_BUILD_KIND,
              argc > 1 ? argv[1] : "?");
  std::printf(
      "80 x 25 pty, TERM=xterm-256color; medians of %d runs, interleaved (line writer: %d, "
      "long writes: %d)\n",
      kProgramRuns, kLineWriterRuns, kLongWriteRuns);
  std::printf("dialog and whiptail: --inputbox 17 61; ncurses: minimal_curses, built here\n\n");
  bench::FigureTable table("", {"quillmar", "noframedemo", "dialog", "whiptail", "ncurses",
                                "q/dialog", "q/whiptail", "q/ncurses"});
  auto compared = [&](const char* name, auto field, const char* goal) {
    table.row(name,
              {quillmar.of(field), demo.of(field), dialog.of(field), whiptail.of(field),
               minimal.of(field), ratio(quillmar.of(field), dialog.of(field)),
               ratio(quillmar.of(field), whiptail.of(field)),
               ratio(quillmar.of(field), minimal.of(field))},
              goal);
  };
  compared("first frame (welcome panel), bytes", &ProgramRun::frameBytes, "<= 1200");
  compared("one echoed key at a prompt, bytes", &ProgramRun::echoBytes, "<= 6");
  compared("redraw after growing to 100 x 30, bytes", &ProgramRun::growBytes, "<= 100");
  compared("redraw after going back to 80 x 25, bytes", &ProgramRun::shrinkBytes, "<= 100");
  compared("start-up to first complete frame, ms", &ProgramRun::firstFrameMs, "<= 1.0 x ncurses");
  compared("resident memory at the first wait, KB", &ProgramRun::residentKb, "<= 2296");
  compared("peak memory (max RSS), KB", &ProgramRun::peakKb, "");
  std::optional<double> none;
  table.row("line writer, 1e6 numbers, x plain loop",
            {lines.numbersRatio, none, none, none, none, none, none, none}, ">= 0.5");
  table.row("line writer, noframe# 1e5 rows, x plain loop",
            {lines.windowRatio, none, none, none, none, none, none, none}, ">= 0.5");
  auto quillmarOnly = [&](const char* name, std::optional<double> figure, const char* goal) {
    table.row(name, {figure, none, none, none, none, none, none, none}, goal);
  };
  quillmarOnly("SIGTERM to exit, saveX write past 1 GB, ms", longWrites.termAt1GbMs, "<= 500");
  quillmarOnly("peak memory, fill# line of 16 MB, KB", longWrites.peakKb16Mb,
               "<= 1 KB line + 1024");
  quillmarOnly("peak memory, fill# line of 1 KB, KB", longWrites.peakKb1Kb, "");
  table.print();

  printStartUp(packageBinary, package, quillmar, demo, dialog, whiptail, minimal);
  std::printf(
      "\npreview: a loop of an assignment, a one-line IF and NEXT per pass; PC-BASIC's\n"
      "start-up taken off its time; start-up of a small program's --dump and --version\n\n");
  bench::FigureTable preview("", {"quillmar", "PC-BASIC", "ratio"});
  preview.row("statements per second",
              {previewRuns.statementsPerSecond, previewRuns.pcBasicStatementsPerSecond,
               ratio(previewRuns.statementsPerSecond, previewRuns.pcBasicStatementsPerSecond)},
              ">= 1000 x PC-BASIC");
  preview.row(
      "start-up, --preview --dump, ms",
      {previewRuns.dumpStartMs, none, ratio(previewRuns.dumpStartMs, previewRuns.versionStartMs)},
      "<= 2 x --version");
  preview.row("start-up, --version, ms", {previewRuns.versionStartMs, none, none}, "");
  preview.print();
  if (!previewRuns.pcBasicStatementsPerSecond)
    std::printf("\nPC-BASIC is missing: no comparison\n");
  std::printf(
      "\njournal: start-up with an empty journal folder and beside 100 old journals, "
      "interleaved\n");
  bench::FigureTable journalTable("", {"empty", "100 old", "100/empty"});
  journalTable.row("start-up to first complete frame, ms",
                   {journal.emptyFirstFrameMs, journal.hundredFirstFrameMs,
                    ratio(journal.hundredFirstFrameMs, journal.emptyFirstFrameMs)},
                   "<= 1.05 x empty");
  bench::FigureTable replayTable("", {"10", "1000000", "difference"});
  std::optional<double> difference;
  if (journal.smallReplayPeakKb && journal.largeReplayPeakKb)
    difference = *journal.largeReplayPeakKb - *journal.smallReplayPeakKb;
  replayTable.row("replay peak memory (max RSS) by answers, KB",
                  {journal.smallReplayPeakKb, journal.largeReplayPeakKb, difference}, "<= 1024");
  journalTable.print();
  std::printf("\n");
  replayTable.print();

  if (!withDialog) std::printf("\n%s is missing: no comparison\n", bench::kDialogBinary);
  if (!withWhiptail) std::printf("\n%s is missing: no comparison\n", bench::kWhiptailBinary);
  for (auto [name, runs] :
       {std::pair{"quillmar", &quillmar}, std::pair{"package quillmar", &package},
        std::pair{"noframedemo", &demo}, std::pair{"dialog", &dialog},
        std::pair{"whiptail", &whiptail}, std::pair{"ncurses", &minimal}})
    if (runs->failed > 0)
      std::printf("%s: %d of %d runs did not show what they should, left out\n", name, runs->failed,
                  kProgramRuns);
  return quillmar.done.empty() || demo.done.empty() ? 1 : 0;
}

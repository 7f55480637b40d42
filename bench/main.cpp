// quillmar_bench: the figures of `make bench` as one table. quillmar and noframedemo against
// `dialog --msgbox`, each started several times in turn in the same 80 x 25 pseudo-terminal,
// and the line writer against a plain write loop; medians throughout.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "bench/figure_table.h"
#include "bench/line_writer_figures.h"
#include "bench/program_runs.h"

namespace {

using bench::ProgramRun;

constexpr int kProgramRuns = 21;
constexpr int kLineWriterRuns = 5;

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
  std::optional<double> echoBytes() const {
    std::vector<double> values;
    for (const ProgramRun& run : done)
      if (run.echoBytes) values.push_back(*run.echoBytes);
    return bench::median(values);
  }
};

std::optional<double> ratio(std::optional<double> ours, std::optional<double> theirs) {
  if (!ours || !theirs || *theirs <= 0) return std::nullopt;
  return *ours / *theirs;
}

}  // namespace

int main() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillmar-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("quillmar_bench: mkdtemp");
    return 1;
  }
  bench::BenchPlace place{pattern};
  bool withDialog = bench::haveDialog();

  // In turn, so that whatever else the machine does falls on all three alike.
  Runs quillmar, demo, dialog;
  for (int i = 0; i < kProgramRuns; ++i) {
    quillmar.add(bench::runQuillmar(place));
    demo.add(bench::runNoframedemo(place));
    if (withDialog) dialog.add(bench::runDialog(place));
  }
  bench::LineWriterFigures lines = bench::measureLineWriter(kLineWriterRuns);
  std::filesystem::remove_all(place.directory);

  std::printf("measured: %s\n          %s\n", QUILLMAR_BINARY, QUILLMAR_BUILD_KIND);
  std::printf("80 x 25 pty, TERM=xterm-256color; medians of %d runs (line writer: %d)\n\n",
              kProgramRuns, kLineWriterRuns);
  bench::FigureTable table(
      "", {"quillmar", "noframedemo", "dialog", "quillmar/dialog", "noframedemo/dialog"});
  auto compared = [&](const char* name, double ProgramRun::*field, const char* target) {
    table.row(
        name,
        {quillmar.of(field), demo.of(field), dialog.of(field),
         ratio(quillmar.of(field), dialog.of(field)), ratio(demo.of(field), dialog.of(field))},
        target);
  };
  compared("start-up to first complete frame, ms", &ProgramRun::firstFrameMs, "below dialog");
  compared("first frame, bytes", &ProgramRun::frameBytes, "at most 3000");
  table.row("one echoed key at the menu prompt, bytes",
            {quillmar.echoBytes(), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
            "at most 32");
  compared("peak memory (max RSS), KB", &ProgramRun::peakKb, "below dialog");
  table.row("line writer, 1e6 numbers, x plain loop",
            {lines.numbersRatio, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
            "at least 0.5");
  table.row("line writer, noframe# 1e5 rows, x plain loop",
            {lines.windowRatio, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
            "at least 0.5");
  table.print();

  if (!withDialog) std::printf("\n%s is missing: no comparison\n", bench::kDialogBinary);
  for (auto [name, runs] : {std::pair{"quillmar", &quillmar}, std::pair{"noframedemo", &demo},
                            std::pair{"dialog", &dialog}})
    if (runs->failed > 0)
      std::printf("%s: %d of %d runs did not show what they should, left out\n", name, runs->failed,
                  kProgramRuns);
  return quillmar.done.empty() || demo.done.empty() ? 1 : 0;
}

#pragma once

namespace bench {

// The line writer's throughput as a ratio to writing the same bytes with one plain buffered
// loop: 1 is as fast as the loop, 0.5 half as fast.
struct LineWriterFigures {
  double numbersRatio = 0;  // a million numbers as basicNumberText lines
  double windowRatio = 0;   // a frameless window of 100,000 rows written by noframe#
};

// Writes in a scratch directory of its own, which it removes; medians of runs.
LineWriterFigures measureLineWriter(int runs);

}  // namespace bench

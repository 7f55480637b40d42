/*
 * Finds when a session's screen first reached its present look, by replaying the recorded output
 * into a second terminal and comparing all cells after each read until they match.
 */
#include "bench/first_frame.h"

#include <string_view>
#include <vector>

#include "tests/e2e/vterm_screen.h"

namespace bench {
namespace {

std::vector<e2e::TerminalCell> cellsOf(const e2e::VtermScreen& screen) {
  std::vector<e2e::TerminalCell> cells;
  cells.reserve(static_cast<std::size_t>(screen.rows() * screen.columns()));
  for (int row = 1; row <= screen.rows(); ++row)
    for (int column = 1; column <= screen.columns(); ++column)
      cells.push_back(screen.cell(row, column));
  return cells;
}

}  // namespace

FirstFrame firstCompleteFrame(const e2e::PtySession& session) {
  const e2e::VtermScreen& now = session.screen();
  const std::vector<e2e::TerminalCell> final = cellsOf(now);
  const std::string& output = session.output();
  FirstFrame frame;
  frame.bytesUntilQuiet = output.size();
  frame.bytesToComplete = output.size();
  frame.completeAt = session.lastOutputTime();
  // The size is the present one, so call this before any resize: output drawn for another size
  // could land on other cells.
  e2e::VtermScreen replay(now.rows(), now.columns());
  std::size_t fed = 0;
  for (const e2e::PtySession::Arrival& arrival : session.arrivals()) {
    // outputSize is a running total: after reads ending at 100 and 250, the second feed gets bytes
    // 100 to 249.
    replay.feed(std::string_view(output).substr(fed, arrival.outputSize - fed));
    fed = arrival.outputSize;
    if (cellsOf(replay) == final) {
      frame.completeAt = arrival.at;
      frame.bytesToComplete = arrival.outputSize;
      break;
    }
  }
  return frame;
}

}  // namespace bench

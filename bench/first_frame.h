#pragma once

#include <chrono>
#include <cstddef>

#include "tests/e2e/pty_session.h"

namespace bench {

// The moment a program's first screen was complete, found after the program fell quiet.
struct FirstFrame {
  std::chrono::steady_clock::time_point completeAt;
  std::size_t bytesToComplete = 0;  // up to the read that completed the screen
  std::size_t bytesUntilQuiet = 0;  // everything sent before the program waited for a key
};

// Replays what the program sent, read by read, into a fresh terminal of the same size and
// stops at the first read after which every cell (text and colours) is as it is now.
FirstFrame firstCompleteFrame(const e2e::PtySession& session);

}  // namespace bench

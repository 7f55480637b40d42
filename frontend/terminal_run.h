#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "frontend/journal_reader.h"

namespace frontend {

// How long each record of a replay on the terminal waits before its keys are taken.
inline constexpr std::chrono::milliseconds kShowPace{20};

// Runs quillmar on the real terminal and returns the exit status; standard input and output
// must be a terminal (status 2 otherwise). The run keeps an answer journal when it can. With
// records (read from the journal file named `replayed`) they are replayed first, visibly, and
// the run goes on from where they end. Once the terminal is restored, an end on the error
// panel prints its cause and the journal's name on standard error, and a replayed journal
// that did not fit prints where.
int runOnTerminal(const std::vector<JournalRecord>* records = nullptr,
                  const std::string& replayed = {});

}  // namespace frontend

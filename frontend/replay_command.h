#pragma once

#include <string>

namespace frontend {

// quillmar --replay JOURNAL: runs the journal's records through the program with no terminal,
// in the current directory, and prints "replayed N answers; FILE written" on standard output;
// 0 when the journal ended or the program did, 1 when it ended on the error panel (its cause
// on standard error). With show, replays on the terminal, visibly, and goes on interactively
// where the journal ends. A journal that does not fit the program: "JOURNAL:LINE: message" on
// standard error, status 2.
int runReplay(const std::string& journal, bool show);

}  // namespace frontend

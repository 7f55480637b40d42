#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/options.h"

namespace frontend {

// Answers a command line that needs no terminal (the help, the version, a usage error) and
// returns the exit status; nothing for one that runs the program. A reply that cannot be
// written out (a full disk, a closed pipe) is a failure, status 1.
std::optional<int> replyToOptions(const Options& options, std::string_view version,
                                  std::FILE* out = stdout, std::FILE* err = stderr);

// Writes a reply out whole and returns 0; one that cannot be written is told on err, and
// its status is 1.
int writeReply(const std::string& text, std::FILE* out, std::FILE* err);

}  // namespace frontend

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace frontend {

// One record of a journal, with the line it stands on.
struct JournalRecord {
  enum class Kind { Answer, Key, Break };
  Kind kind = Kind::Key;
  std::string answer;  // for an answer
  int line = 0;
};

// What does not fit in a journal, and on which line.
struct JournalError {
  int line = 0;
  std::string message;
};

using JournalRead = std::variant<std::vector<JournalRecord>, JournalError>;

// The most a journal may hold; a longer one is refused before anything runs.
inline constexpr std::size_t kJournalSizeLimit = 64 << 20;

// The records of a journal's text, or the first thing in it that is no record. Blank lines and
// comments are passed over; a CR before a line's end is dropped, as an editor may add one. An
// answer must be one that could be typed at a prompt, and nothing may follow a "!".
JournalRead parseJournal(std::string_view text);

// The same for the journal file at path.
JournalRead readJournalFile(const std::string& path);

}  // namespace frontend

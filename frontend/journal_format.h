#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace frontend {

// An answer journal is UTF-8 text, one record a line:
//   "# ..."    a comment: the prompt being answered, or the screen that waits for a key;
//   "= TEXT"   an answer, the line exactly as the prompt's editor returned it;
//   "."        a wait for any key that a key ended;
//   "!"        Ctrl+C ended the run at a prompt ("*Break*").
// The first line names the format and its version.
inline constexpr std::string_view kJournalFirstLine = "# quillmar journal 1";
inline constexpr std::string_view kAnswerMark = "= ";
inline constexpr std::string_view kKeyRecord = ".";
inline constexpr std::string_view kBreakRecord = "!";
// Stands where an answer could not be kept; no record, so a replay stops there.
inline constexpr std::string_view kUnfitAnswerMark = "?";

// Why an answer cannot stand in a record and be typed again at a prompt, or nothing when it
// can: it must be UTF-8 of at most 255 characters, each one the line editor takes (no
// control character, no line end, nothing that fills other than one cell).
std::optional<std::string> answerProblem(std::string_view answer);

}  // namespace frontend

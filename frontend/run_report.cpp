#include "frontend/run_report.h"

#include "console/printable_text.h"
#include "frontend/error_panel.h"

namespace frontend {

std::string causeLine(std::string_view cause, const std::optional<std::string>& journal) {
  std::string line = "quillmar: " + console::printableText(cause);
  if (journal) line += " (answers kept in " + console::printableText(*journal) + ")";
  return line + "\n";
}

std::string journalErrorLine(std::string_view journal, const JournalError& error) {
  return console::printableText(journal) + ":" + std::to_string(error.line) + ": " +
         console::printableText(error.message) + "\n";
}

std::string replaySummary(std::size_t replayed, const std::vector<std::string>& written) {
  std::string line = "replayed " + std::to_string(replayed) + " answers";
  for (const std::string& name : written) line += "; " + console::printableText(name) + " written";
  return line + "\n";
}

std::optional<JournalError> replayProblem(const JournalReplay& replay, const RunEnd& end) {
  if (replay.misfit()) return replay.misfit();
  // A hang-up or a kill stops a replay on the terminal anywhere; only the program's own end
  // tells that the journal went on past it.
  const bool ownEnd = end.status == 0 || end.status == kFailureStatus;
  if (const JournalRecord* left = replay.leftOver(); left != nullptr && ownEnd)
    return JournalError{left->line,
                        "the program has ended, and this record and any after it are left over"};
  return std::nullopt;
}

}  // namespace frontend

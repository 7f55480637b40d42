#include "frontend/journal_reader.h"

#include <cstring>
#include <optional>

#include "console/whole_file.h"
#include "frontend/journal_format.h"

namespace frontend {
namespace {

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }

std::string_view withoutTrailingBlanks(std::string_view line) {
  while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
  return line;
}

// The record one line holds; nothing for a comment or a blank line.
std::variant<std::optional<JournalRecord>, std::string> recordOf(std::string_view line,
                                                                 int number) {
  std::string_view trimmed = withoutTrailingBlanks(line);
  if (trimmed.empty() || line.starts_with('#')) return std::nullopt;
  if (trimmed == kKeyRecord) return JournalRecord{JournalRecord::Kind::Key, {}, number};
  if (trimmed == kBreakRecord) return JournalRecord{JournalRecord::Kind::Break, {}, number};
  // "=" alone is the empty answer, the blank after it cut by an editor.
  if (line == "=" || line.starts_with(kAnswerMark)) {
    std::string_view answer = line.substr(std::min(line.size(), kAnswerMark.size()));
    if (std::optional<std::string> problem = answerProblem(answer)) return *problem;
    return JournalRecord{JournalRecord::Kind::Answer, std::string(answer), number};
  }
  if (line.starts_with('='))
    return std::string("an answer is written \"= TEXT\", one blank after \"=\"");
  if (trimmed == kUnfitAnswerMark)
    return std::string(
        "an answer stood here that no record could hold (the comment above tells it); write "
        "the answer meant as \"= TEXT\"");
  return std::string(
      "no record: an answer is \"= TEXT\", a key \".\", Ctrl+C \"!\", and a comment starts with "
      "\"#\"");
}

}  // namespace

JournalRead parseJournal(std::string_view text) {
  std::vector<JournalRecord> records;
  int number = 0;
  std::optional<int> breakLine;
  for (std::size_t at = 0; at < text.size() || number == 0;) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (number == 1) {
      if (line != kJournalFirstLine)
        return JournalError{1, "no quillmar journal: its first line must be \"" +
                                   std::string(kJournalFirstLine) + "\""};
      continue;
    }
    auto read = recordOf(line, number);
    if (const std::string* problem = std::get_if<std::string>(&read))
      return JournalError{number, *problem};
    const std::optional<JournalRecord>& record = std::get<std::optional<JournalRecord>>(read);
    if (!record) continue;
    if (breakLine)
      return JournalError{number, "a record after the \"!\" of line " + std::to_string(*breakLine) +
                                      ", where the run ended"};
    if (record->kind == JournalRecord::Kind::Break) breakLine = number;
    records.push_back(*record);
  }
  return records;
}

JournalRead readJournalFile(const std::string& path) {
  console::WholeFile read = console::readWholeFile(path, kJournalSizeLimit);
  if (read.openError)
    return JournalError{1,
                        std::string("cannot open the journal: ") + std::strerror(read.openError)};
  if (read.readError)
    return JournalError{1,
                        std::string("cannot read the journal: ") + std::strerror(read.readError)};
  if (read.tooLarge)
    return JournalError{
        1, "the journal is larger than " + std::to_string(kJournalSizeLimit >> 20) + " MiB"};
  return parseJournal(read.bytes);
}

}  // namespace frontend

#include "frontend/replay_command.h"

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <variant>

#include "console/output_file.h"
#include "frontend/created_file_names.h"
#include "frontend/error_panel.h"
#include "frontend/journal_reader.h"
#include "frontend/journal_replay.h"
#include "frontend/option_replies.h"
#include "frontend/quillmar_app.h"
#include "frontend/replay_terminal.h"
#include "frontend/run_report.h"
#include "frontend/terminal_run.h"
#include "terminal/pty_command_runner.h"

namespace frontend {
namespace {

int replayWithoutTerminal(std::vector<JournalRecord> records, const std::string& journal) {
  CreatedFileNames created;
  console::OutputFile file(created);
  console::PtyCommandRunner runner(console::PtyCommandRunner::modesOf(STDIN_FILENO));
  ReplayTerminal terminal;
  JournalReplay replay(std::move(records), terminal);
  console::WaitHooks* hooks[] = {&replay};
  const RunEnd end = runQuillmarSession(terminal, file, &runner, hooks);
  if (std::optional<JournalError> problem = replayProblem(replay, end)) {
    std::fputs(journalErrorLine(journal, *problem).c_str(), stderr);
    return kUsageStatus;
  }
  const int summary = writeReply(replaySummary(replay.replayed(), created.names()), stdout, stderr);
  if (!end.cause.empty()) {
    std::fputs(causeLine(end.cause, std::nullopt).c_str(), stderr);
    return kFailureStatus;
  }
  if (summary != 0) return summary;
  return end.status == kReplayEndedStatus ? 0 : end.status;
}

}  // namespace

int runReplay(const std::string& journal, bool show) {
  JournalRead read = readJournalFile(journal);
  if (const JournalError* error = std::get_if<JournalError>(&read)) {
    std::fputs(journalErrorLine(journal, *error).c_str(), stderr);
    return kUsageStatus;
  }
  std::vector<JournalRecord>& records = std::get<std::vector<JournalRecord>>(read);
  if (show) return runOnTerminal(ShownReplay{std::move(records), journal});
  return replayWithoutTerminal(std::move(records), journal);
}

}  // namespace frontend

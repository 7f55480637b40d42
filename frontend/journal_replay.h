#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "console/wait_hooks.h"
#include "frontend/journal_reader.h"
#include "frontend/replay_terminal.h"

namespace frontend {

// The status of the ProgramEnd that stops a replay at a record that does not fit the wait.
inline constexpr int kReplayMisfitStatus = -3;

// Replays a journal's records at the console's waits: as each wait begins, the next record's
// keys go to the replay terminal (an answer's characters and Enter, one key, or Ctrl+C). A
// record of the wrong kind stops the run with the line it stands on. When no record is left
// the replay ends there, or with a live terminal goes on from there as a run of its own.
class JournalReplay : public console::WaitHooks {
 public:
  JournalReplay(std::vector<JournalRecord> records, ReplayTerminal& terminal)
      : records_(std::move(records)), terminal_(terminal) {}

  void promptBegins(std::string_view prompt) override;
  void keyWaitBegins(std::string_view screen) override;
  void commandBegins(std::string_view line) override;

  // Records replayed so far.
  std::size_t replayed() const { return next_; }
  // Why the replay stopped before its end, when a record did not fit.
  const std::optional<JournalError>& misfit() const { return misfit_; }
  // The first record the program never reached, when it ended before the journal did.
  const JournalRecord* leftOver() const;

 private:
  // The next record, or nothing when the journal has ended: then the run stops or goes live.
  const JournalRecord* next();
  [[noreturn]] void stop(const JournalRecord& record, std::string message);

  std::vector<JournalRecord> records_;
  ReplayTerminal& terminal_;
  std::size_t next_ = 0;
  std::optional<JournalError> misfit_;
};

}  // namespace frontend

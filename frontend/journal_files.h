#pragma once

#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/answer_journal.h"

namespace frontend {

// Journals kept: the newest ones, the older deleted when a run starts.
inline constexpr std::size_t kJournalsKept = 100;

// Paths are plain strings and the file system is reached through POSIX calls: the program
// links no std::filesystem, whose code would cost it start-up time and resident memory.

// Where the runs' journals go: $XDG_STATE_HOME/quillmar/sessions, or
// $HOME/.local/state/quillmar/sessions when XDG_STATE_HOME is unset, empty or not an absolute
// path (such a setting is to be ignored); nothing when HOME gives no absolute path either.
std::optional<std::string> journalDirectory(const char* xdgStateHome, const char* home);

// A run's journal name from its start in local time and its process: YYYYMMDD-HHMMSS-PID.journal.
std::string journalName(std::time_t start, pid_t pid);
// Whether a file name has that form: only such files are ever deleted.
bool isJournalName(std::string_view name);

// Deletes the oldest journals in the directory, by the start their names give, until `keep`
// are left. Other files stay, and a name that cannot be deleted is passed over. The journal
// named `own` counts among those kept and is never deleted, however old its name says it is:
// a clock set back must not take a run's own journal away.
void keepNewestJournals(const std::string& directory, std::size_t keep, std::string_view own = {});

// A new journal for a run in the directory, which is made (mode 0700) when missing, with
// only the newest kJournalsKept journals left there; nothing when any step is refused.
std::unique_ptr<AnswerJournal> startJournal(const std::string& directory, std::time_t start,
                                            pid_t pid);

// The same in the directory the environment names, for this process started now.
std::unique_ptr<AnswerJournal> startJournalOfThisRun();

}  // namespace frontend

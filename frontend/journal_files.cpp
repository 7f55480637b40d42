#include "frontend/journal_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

namespace frontend {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSuffix = ".journal";

std::optional<fs::path> absolute(const char* setting) {
  if (setting == nullptr || *setting != '/') return std::nullopt;
  return fs::path(setting);
}

bool allDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// Each missing directory of the path made in turn, as mkdir -p does, but private.
bool makeDirectories(const fs::path& directory) {
  fs::path made;
  for (const fs::path& part : directory) {
    made /= part;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat info {};
  return ::stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The start a journal's name gives, then its process number, for ordering by age.
std::pair<std::string, unsigned long long> ageOf(const std::string& name) {
  std::string_view pid = std::string_view(name).substr(16, name.size() - 16 - kSuffix.size());
  return {name.substr(0, 15), std::strtoull(std::string(pid).c_str(), nullptr, 10)};
}

}  // namespace

std::optional<fs::path> journalDirectory(const char* xdgStateHome, const char* home) {
  if (std::optional<fs::path> state = absolute(xdgStateHome))
    return *state / "quillmar" / "sessions";
  if (std::optional<fs::path> homeDirectory = absolute(home))
    return *homeDirectory / ".local" / "state" / "quillmar" / "sessions";
  return std::nullopt;
}

std::string journalName(std::time_t start, pid_t pid) {
  std::tm local{};
  localtime_r(&start, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return std::string(stamp) + "-" + std::to_string(pid) + std::string(kSuffix);
}

bool isJournalName(std::string_view name) {
  if (name.size() <= 16 + kSuffix.size() || !name.ends_with(kSuffix)) return false;
  return allDigits(name.substr(0, 8)) && name[8] == '-' && allDigits(name.substr(9, 6)) &&
         name[15] == '-' && allDigits(name.substr(16, name.size() - 16 - kSuffix.size())) &&
         name.size() - 16 - kSuffix.size() <= 10;
}

void keepNewestJournals(const fs::path& directory, std::size_t keep, std::string_view own) {
  std::vector<std::string> journals;
  std::error_code error;
  for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    std::string name = entry->path().filename().string();
    std::error_code statusError;
    if (name == own) {
      keep = keep > 0 ? keep - 1 : 0;
    } else if (isJournalName(name) &&
               entry->symlink_status(statusError).type() == fs::file_type::regular) {
      journals.push_back(std::move(name));
    }
  }
  if (journals.size() <= keep) return;
  std::sort(journals.begin(), journals.end(),
            [](const std::string& a, const std::string& b) { return ageOf(a) < ageOf(b); });
  for (std::size_t i = 0; i + keep < journals.size(); ++i)
    ::unlink((directory / journals[i]).c_str());
}

std::unique_ptr<AnswerJournal> startJournal(const fs::path& directory, std::time_t start,
                                            pid_t pid) {
  if (!makeDirectories(directory)) return nullptr;
  fs::path path = directory / journalName(start, pid);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return nullptr;
  auto journal = std::make_unique<AnswerJournal>(fd, path.string());
  keepNewestJournals(directory, kJournalsKept, path.filename().string());
  if (!journal->isKept()) return nullptr;
  return journal;
}

std::unique_ptr<AnswerJournal> startJournalOfThisRun() {
  std::optional<fs::path> directory =
      journalDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  if (!directory) return nullptr;
  return startJournal(*directory, std::time(nullptr), ::getpid());
}

}  // namespace frontend

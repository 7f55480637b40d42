#include "frontend/answer_journal.h"

#include <unistd.h>

#include <cerrno>

#include "console/printable_text.h"
#include "frontend/journal_format.h"

namespace frontend {

AnswerJournal::AnswerJournal(int fd, std::string path) : fd_(fd), path_(std::move(path)) {
  pending_.append(kJournalFirstLine).push_back('\n');
  writeOut();
}

AnswerJournal::~AnswerJournal() {
  writeOut();
  stop();
}

void AnswerJournal::writeOut() noexcept {
  std::size_t done = 0;
  while (fd_ >= 0 && done < pending_.size()) {
    ssize_t written = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      stop();
      break;
    }
    done += static_cast<std::size_t>(written);
  }
  pending_.clear();
}

void AnswerJournal::stop() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void AnswerJournal::comment(std::string_view text) {
  if (!isKept()) return;
  // The program's own texts come here, and an answer no record holds: nothing may break the
  // one line.
  pending_.append("# ").append(console::printableText(text)).push_back('\n');
}

void AnswerJournal::record(std::string_view mark, std::string_view text) {
  if (!isKept()) return;
  pending_.append(mark).append(text).push_back('\n');
}

void AnswerJournal::promptBegins(std::string_view prompt) {
  comment(prompt.empty() ? std::string_view("(a prompt with no text)") : prompt);
}

void AnswerJournal::promptAnswered(std::string_view line) {
  // The line editor takes only what a record can hold. An answer that came some other way is
  // marked, not written: a replay stops at the mark with its line, where an edit can mend it.
  if (std::optional<std::string> problem = answerProblem(line)) {
    comment("no record can hold this answer: " + *problem + ": " + std::string(line));
    record(kUnfitAnswerMark);
    return;
  }
  record(kAnswerMark, line);
}

void AnswerJournal::promptBroken() { record(kBreakRecord); }

void AnswerJournal::keyWaitBegins(std::string_view screen) {
  std::string text = "a key: ";
  text += screen.empty() ? std::string_view("any screen") : screen;
  comment(text);
}

void AnswerJournal::keyWaitEnded() { record(kKeyRecord); }

}  // namespace frontend

#pragma once

#include <string>
#include <string_view>

#include "console/wait_hooks.h"

namespace frontend {

// Keeps what the user answers in a journal file as the run goes (the format is in
// journal_format.h): a comment naming the prompt or the screen when a wait begins, the record
// when it ends, all of it written out before every wait, so that a run that ends on the
// error panel, a hang-up or a kill keeps every answer given until then. A journal that cannot
// be written never stops the program: it stops being kept, and the run goes on without it.
class AnswerJournal : public console::WaitHooks {
 public:
  // Takes over fd, a file open for writing at its start, named path; writes the first line.
  AnswerJournal(int fd, std::string path);
  ~AnswerJournal() override;
  AnswerJournal(const AnswerJournal&) = delete;
  AnswerJournal& operator=(const AnswerJournal&) = delete;

  const std::string& path() const { return path_; }
  // Whether every record so far is in the file, or waits to be written out.
  bool isKept() const { return fd_ >= 0; }
  // Puts what waits on disk; a refusal closes the journal.
  void writeOut() noexcept;

  void beforeWait() override { writeOut(); }
  void promptBegins(std::string_view prompt) override;
  void promptAnswered(std::string_view line) override;
  void promptBroken() override;
  void keyWaitBegins(std::string_view screen) override;
  void keyWaitEnded() override;

 private:
  void comment(std::string_view text);
  void record(std::string_view mark, std::string_view text = {});
  void stop() noexcept;

  int fd_;
  std::string path_;
  std::string pending_;
};

}  // namespace frontend

/*
 * Feeds the replay terminal one record's keys per wait, so that the program reads them as if they
 * were typed. Both waits take their record through next(), which also settles what happens once
 * the records run out; a record of the wrong kind goes to stop(), which unwinds the run by
 * throwing. The index next_ is the only progress kept, and misfit_ tells a stopped replay from one
 * the program ended early.
 */
#include "frontend/journal_replay.h"

#include <string>

#include "console/printable_text.h"
#include "console/screen_buffer.h"
#include "console/system_failure.h"

namespace frontend {
namespace {

using console::Key;

std::string quoted(std::string_view text) { return "\"" + console::printableText(text) + "\""; }

}  // namespace

// A misfit hides the left-over record, since stop() has put next_ back on the very record that
// misfit_ already reports.
const JournalRecord* JournalReplay::leftOver() const {
  return next_ < records_.size() && !misfit_ ? &records_[next_] : nullptr;
}

// Null tells the wait to feed nothing. The pointer stays good after the call because records_ is
// not changed once constructed.
const JournalRecord* JournalReplay::next() {
  if (terminal_.isLive()) return nullptr;
  if (next_ == records_.size()) {
    if (!terminal_.hasLive()) throw console::ProgramEnd{kReplayEndedStatus};
    terminal_.goLive();
    return nullptr;
  }
  return &records_[next_++];
}

void JournalReplay::stop(const JournalRecord& record, std::string message) {
  // next() has already counted this record; stepping back keeps replayed() to those that fitted,
  // so a misfit in the third leaves 2.
  --next_;
  misfit_ = JournalError{record.line, std::move(message)};
  throw console::ProgramEnd{kReplayMisfitStatus};
}

void JournalReplay::promptBegins(std::string_view prompt) {
  const JournalRecord* record = next();
  if (record == nullptr) return;
  switch (record->kind) {
    case JournalRecord::Kind::Answer: {
      std::vector<Key> keys;
      // An empty answer adds no characters here and feeds Enter alone.
      for (char32_t ch : console::decodeUtf8(record->answer)) keys.push_back(Key::character(ch));
      keys.push_back(Key::of(Key::Type::Enter));
      terminal_.feed(keys);
      return;
    }
    case JournalRecord::Kind::Break:
      terminal_.feed({Key::of(Key::Type::Interrupt)});
      return;
    case JournalRecord::Kind::Key:
      stop(*record, "a key (\".\") where the program asks for an answer at " + quoted(prompt));
  }
}

void JournalReplay::keyWaitBegins(std::string_view screen) {
  const JournalRecord* record = next();
  if (record == nullptr) return;
  switch (record->kind) {
    case JournalRecord::Kind::Key:
      terminal_.feed({Key::of(Key::Type::Enter)});
      return;
    case JournalRecord::Kind::Answer:
      stop(*record,
           "an answer where the program waits for a key at " + console::printableText(screen));
    case JournalRecord::Kind::Break:
      stop(*record, "Ctrl+C (\"!\") where the program waits for a key at " +
                        console::printableText(screen) + "; only a prompt takes it");
  }
}

void JournalReplay::commandBegins(std::string_view) { terminal_.feedCommandEnd(); }

}  // namespace frontend

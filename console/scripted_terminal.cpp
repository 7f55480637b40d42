#include "console/scripted_terminal.h"

namespace console {

ScriptedTerminal& ScriptedTerminal::type(std::string_view text) {
  for (char32_t ch : decodeUtf8(text)) keys_.push_back(Key::character(ch));
  return *this;
}

ScriptedTerminal& ScriptedTerminal::line(std::string_view text) {
  type(text);
  return key(Key::of(Key::Type::Enter));
}

ScriptedTerminal& ScriptedTerminal::key(Key key) {
  keys_.push_back(key);
  return *this;
}

Key ScriptedTerminal::readKey() {
  if (recordWaits_) waits_.push_back(shown_);
  if (onWait_) onWait_(shown_, waitCount_);
  ++waitCount_;
  if (keys_.empty()) throw ScriptEnded();
  Key key = keys_.front();
  keys_.pop_front();
  return key;
}

std::optional<Key> ScriptedTerminal::pollKey(int) {
  if (keys_.empty()) return std::nullopt;
  Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace console

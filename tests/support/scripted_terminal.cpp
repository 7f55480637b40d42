#include "tests/support/scripted_terminal.h"

#include <utility>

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

void ScriptedTerminal::show(const ScreenBuffer& screen) {
  shown_ = screen;
  if (onShown_) onShown_(shown_);
}

void ScriptedTerminal::pushBackKeys(const std::vector<Key>& keys) {
  keys_.insert(keys_.begin(), keys.begin(), keys.end());
}

ScriptedTerminal& ScriptedTerminal::typeForCommand(std::string_view text, std::string_view after) {
  std::string condition(after);
  for (char32_t ch : decodeUtf8(text)) {
    commandKeys_.push_back({Key::character(ch), condition});
    condition.clear();
  }
  return *this;
}

ScriptedTerminal& ScriptedTerminal::lineForCommand(std::string_view text, std::string_view after) {
  typeForCommand(text, after);
  return keyForCommand(Key::of(Key::Type::Enter), text.empty() ? after : std::string_view{});
}

ScriptedTerminal& ScriptedTerminal::keyForCommand(Key key, std::string_view after) {
  commandKeys_.push_back({key, std::string(after)});
  return *this;
}

std::optional<Key> ScriptedTerminal::pollKey(int) {
  if (commandKeys_.empty()) return std::nullopt;
  const CommandKey& next = commandKeys_.front();
  if (!next.after.empty()) {
    bool shown = false;
    for (int row = 1; row <= ScreenBuffer::kRows && !shown; ++row)
      shown = shown_.rowText(row).find(next.after) != std::string::npos;
    if (!shown) return std::nullopt;
  }
  Key key = next.key;
  commandKeys_.pop_front();
  return key;
}

}  // namespace console

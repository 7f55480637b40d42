#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/key.h"
#include "console/screen_buffer.h"
#include "preview/basic_keyboard.h"
#include "preview/screen_text.h"

namespace preview_host {

// The keyboard of a --dump run: the keys given, in order, to INKEY$ and INPUT, and the clock
// of a run with no terminal, the same in every run (SLEEP, SOUND and PLAY return at once, and
// TIMER, DATE$ and TIME$ move with the program's steps alone). When the keys are used up,
// the first wait for a key ends the run. With
// `everyWait`, the screen is printed at each wait, each under a line that names the wait:
// before INKEY$ takes a key, before INPUT reads a line, and where the run ends.
class ScriptedKeyboard : public preview::Keyboard {
 public:
  // What is printed for the screen at a wait, given the wait's number (from 1) and the line
  // that names it; by default that line and the screen in the dump's format.
  using Shot = std::function<std::string(const console::ScreenBuffer& screen, int wait,
                                         const std::string& heading)>;

  ScriptedKeyboard(std::vector<console::Key> keys, bool everyWait, preview::DumpFormat format,
                   Shot shot = {})
      : keys_(std::move(keys)), everyWait_(everyWait), format_(format), shot_(std::move(shot)) {}

  std::string inkey(const console::ScreenBuffer& screen) override;
  bool waitForKey(const console::ScreenBuffer& screen) override;
  std::optional<std::string> readLine(console::ScreenBuffer& screen) override;
  void sleep(const console::ScreenBuffer&, double) override {}
  double clock(std::uint64_t steps) override { return preview::stepClockSeconds(steps); }

  // The screens printed at the waits so far, and the last one, under its heading.
  std::string dump(const console::ScreenBuffer& screen, std::string_view end);

 private:
  void shoot(const console::ScreenBuffer& screen, const std::string& wait);

  std::vector<console::Key> keys_;
  std::size_t next_ = 0;
  bool everyWait_;
  preview::DumpFormat format_;
  Shot shot_;
  int waits_ = 0;
  std::string shots_;
};

}  // namespace preview_host

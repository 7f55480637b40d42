#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "console/key.h"
#include "console/terminal.h"
#include "preview/basic_keyboard.h"

namespace preview_host {

// Ctrl+C during a preview: QuickBasic's Ctrl+Break, which stops the program where it is.
struct PreviewBreak {};

// The keyboard and the clock of a preview on a real terminal. Keys typed while the program
// runs wait in a buffer of the PC's 15 keys (a key past them beeps and is lost) for INKEY$,
// INPUT and the waits; Ctrl+C breaks at once. The screen is shown at every wait, and every
// few hundredths of a second while the program runs on.
class TerminalKeyboard : public preview::Keyboard {
 public:
  static constexpr std::size_t kBufferedKeys = 15;

  explicit TerminalKeyboard(console::Terminal& terminal) : terminal_(terminal) {}

  std::string inkey(const console::ScreenBuffer& screen) override;
  bool waitForKey(const console::ScreenBuffer& screen) override;
  std::optional<std::string> readLine(console::ScreenBuffer& screen) override;
  void sleep(const console::ScreenBuffer& screen, double seconds) override;
  void beep() override { terminal_.beep(); }
  bool timePasses() const override { return true; }
  void pause(const console::ScreenBuffer& screen) override;

  // The wait after the program's end: any key, one typed ahead included.
  void waitAtEnd(const console::ScreenBuffer& screen);

 private:
  using Clock = std::chrono::steady_clock;
  // Shows the screen, at once or when it was last shown a while ago.
  void present(const console::ScreenBuffer& screen, bool now);
  void take(const console::Key& key);
  console::Key nextKey(const console::ScreenBuffer& screen);

  console::Terminal& terminal_;
  std::deque<console::Key> buffer_;
  Clock::time_point shownAt_{};
};

}  // namespace preview_host

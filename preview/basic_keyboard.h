#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "console/screen_buffer.h"
#include "preview/basic_clock.h"

namespace preview {

// Where a running program's keys come from, and where its time passes: the real terminal,
// or none at all for a run that only shows what the program draws.
class Keyboard {
 public:
  virtual ~Keyboard() = default;

  // INKEY$: the key waiting, as QuickBasic spells it (CHR$(0) and a scan code for a
  // cursor or function key), or "" when none is.
  virtual std::string inkey(const console::ScreenBuffer& screen) = 0;
  // The program can only go on after a key: waits for one and leaves it for the next
  // inkey(). False when no key will ever come; the run ends there.
  virtual bool waitForKey(const console::ScreenBuffer& screen) = 0;
  // INPUT: one line typed, echoed on the screen at the cursor; the line is not ended.
  // Nothing when no key will ever come.
  virtual std::optional<std::string> readLine(console::ScreenBuffer& screen) = 0;
  // SLEEP seconds: waits that long, or until a key comes, which is left waiting.
  virtual void sleep(const console::ScreenBuffer& screen, double seconds) = 0;
  virtual void beep() {}
  // The clock of TIMER, DATE$ and TIME$ (see basic_clock.h), after the steps the program has
  // taken: the real one by default.
  virtual double clock(std::uint64_t steps) {
    (void)steps;
    return localClockSeconds();
  }
  // Whether the clock moves while the program waits for a key. A program that polls INKEY$
  // and reads the clock in a loop that otherwise changes nothing (a clock on the screen, an
  // animation by TIMER) is then given a tick of time at each round rather than held until a
  // key comes.
  virtual bool timePasses() const { return false; }
  // Called every few thousand statements of a program that runs on: a chance to show the
  // screen and to serve keys and signals, so that no program holds the terminal.
  virtual void pause(const console::ScreenBuffer& screen) { (void)screen; }
};

// A keyboard nobody types on, and a clock that takes no time: INKEY$ is always "", a wait
// for a key ends the run, SLEEP with a time returns at once, and the clock moves with the
// program's steps alone.
class NoKeyboard : public Keyboard {
 public:
  std::string inkey(const console::ScreenBuffer&) override { return ""; }
  bool waitForKey(const console::ScreenBuffer&) override { return false; }
  std::optional<std::string> readLine(console::ScreenBuffer&) override { return std::nullopt; }
  void sleep(const console::ScreenBuffer&, double) override {}
  double clock(std::uint64_t steps) override { return stepClockSeconds(steps); }
};

}  // namespace preview

#pragma once

#include <termios.h>

#include <deque>
#include <memory>

#include "console/screen_buffer.h"
#include "console/terminal.h"
#include "console/terminal_signals.h"

struct screen;

namespace console {

// The real terminal, through ncurses: draws the 80 x 25 model at the top left in the PC
// colours and decodes keys. Owns the curses session: the terminal's modes come back when it
// goes, with the last screen left visible above the cursor. Signals are served at the waits:
// a hang-up or kill ends the program with ProgramEnd{128 + signal}, which lets the caller
// write out the output file first; a stop restores the terminal and redraws on return; a
// resize redraws, or shows a notice while the terminal is smaller than 80 x 25.
class CursesTerminal : public Terminal {
 public:
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void show(const ScreenBuffer& screen) override;
  // Ctrl+Z here suspends the program (raw mode makes it a key, not a signal).
  Key readKey() override;
  // Ctrl+Z here is handed on as the character 26, for a running command to receive.
  std::optional<Key> pollKey(int timeoutMs) override;
  void beep() override;
  void pushBackKeys(const std::vector<Key>& keys) override;
  bool hasColors() const override { return colorCount_ >= 8; }
  int inputDescriptor() const override { return 0; }
  int signalDescriptor() const override { return signals_->wakeDescriptor(); }

 private:
  // One key within timeoutMs (-1: no limit), serving the signals meanwhile.
  std::optional<Key> nextKey(int timeoutMs, bool suspendOnCtrlZ);
  void serveSignals();
  void suspend();
  // Takes the terminal's present size and draws everything anew.
  void refit();
  void draw();
  void drawModel();
  void drawNotice();
  void putCell(int row, int column, char32_t ch, std::uint8_t attr);
  short pairOf(std::uint8_t attr) const;
  void initColors();
  // The key that a byte or key code of curses starts, reading the rest of it; none when
  // it makes none.
  std::optional<Key> keyOf(int code);
  std::optional<char32_t> restOfCharacter(int first);

  termios savedModes_{};
  std::unique_ptr<SignalWatch> signals_;
  ::screen* session_ = nullptr;
  int colorCount_ = 0;
  ScreenBuffer shown_;
  bool hasShown_ = false;
  // Keys handed back, taken before any the terminal sends.
  std::deque<Key> pushedBack_;
};

}  // namespace console

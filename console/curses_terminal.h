#pragma once

#include "console/terminal.h"

struct screen;

namespace console {

// The real terminal, through ncurses: draws the 80 x 25 model at the top left in the PC
// colours and decodes keys. Owns the curses session: the terminal is restored when it goes.
class CursesTerminal : public Terminal {
 public:
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void show(const ScreenBuffer& screen) override;
  Key readKey() override;
  std::optional<Key> pollKey(int timeoutMs) override;
  void beep() override;
  bool hasColors() const override { return colorCount_ >= 8; }
  int inputDescriptor() const override { return 0; }

 private:
  short pairOf(std::uint8_t attr) const;
  void initColors();
  std::optional<Key> decode(int status, unsigned ch);

  ::screen* session_ = nullptr;
  int colorCount_ = 0;
};

}  // namespace console

#include "console/curses_terminal.h"

#include <curses.h>
#include <term.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "console/system_failure.h"

namespace console {
namespace {

// The PC palette orders blue, green, red; ANSI orders red, green, blue.
short ansiOf(int pc) { return static_cast<short>((pc & 8) | ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2)); }

}  // namespace

CursesTerminal::CursesTerminal() {
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(25);
  session_ = newterm(nullptr, stdout, stdin);
  if (session_ == nullptr) throw SystemFailure("cannot start the terminal");
  set_term(session_);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  initColors();
  curs_set(0);
}

CursesTerminal::~CursesTerminal() {
  if (session_ == nullptr) return;
  endwin();
  delscreen(session_);
}

void CursesTerminal::initColors() {
  if (!has_colors()) return;
  start_color();
  colorCount_ = COLORS;
  if (colorCount_ >= 16 && COLOR_PAIRS > 128) {
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < 16; ++fg)
        init_pair(static_cast<short>(1 + bg * 16 + fg), ansiOf(fg), ansiOf(bg));
  } else if (colorCount_ >= 8) {
    // 64 combinations and pairs 1 to 63: black on black takes pair 0.
    assume_default_colors(COLOR_BLACK, COLOR_BLACK);
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < 8; ++fg)
        if (bg * 8 + fg != 0) init_pair(static_cast<short>(bg * 8 + fg), ansiOf(fg), ansiOf(bg));
  }
}

short CursesTerminal::pairOf(std::uint8_t attr) const {
  int fg = attr & 15;
  int bg = (attr >> 4) & 7;
  if (colorCount_ >= 16 && COLOR_PAIRS > 128) return static_cast<short>(1 + bg * 16 + fg);
  return static_cast<short>(bg * 8 + (fg & 7));
}

void CursesTerminal::show(const ScreenBuffer& screen) {
  for (int row = 1; row <= ScreenBuffer::kRows && row <= LINES; ++row) {
    for (int column = 1; column <= ScreenBuffer::kColumns && column <= COLS; ++column) {
      const Cell& cell = screen.cell(row, column);
      attr_t attrs = A_NORMAL;
      short pair = 0;
      if (colorCount_ >= 8) {
        pair = pairOf(cell.attr);
        if (colorCount_ < 16 && (cell.attr & 8)) attrs |= A_BOLD;
      }
      if (cell.attr & 128) attrs |= A_BLINK;
      wchar_t text[2] = {static_cast<wchar_t>(cell.ch < 0x20 ? U' ' : cell.ch), 0};
      cchar_t out;
      setcchar(&out, text, attrs, pair, nullptr);
      mvadd_wch(row - 1, column - 1, &out);
    }
  }
  int column = screen.cursorColumn() > ScreenBuffer::kColumns ? ScreenBuffer::kColumns
                                                                : screen.cursorColumn();
  move(screen.cursorRow() - 1, column - 1);
  curs_set(screen.cursorVisible() ? 1 : 0);
  refresh();
}

std::optional<Key> CursesTerminal::decode(int status, unsigned ch) {
  using T = Key::Type;
  if (status == KEY_CODE_YES) {
    switch (ch) {
      case KEY_ENTER: return Key::of(T::Enter);
      case KEY_BACKSPACE: return Key::of(T::Backspace);
      case KEY_DC: return Key::of(T::Delete);
      case KEY_IC: return Key::of(T::Insert);
      case KEY_LEFT: return Key::of(T::Left);
      case KEY_RIGHT: return Key::of(T::Right);
      case KEY_UP: return Key::of(T::Up);
      case KEY_DOWN: return Key::of(T::Down);
      case KEY_HOME: return Key::of(T::Home);
      case KEY_END: return Key::of(T::End);
      case KEY_PPAGE: return Key::of(T::PageUp);
      case KEY_NPAGE: return Key::of(T::PageDown);
      case KEY_RESIZE: return std::nullopt;
      default:
        if (ch >= KEY_F(1) && ch <= KEY_F(12)) return Key::function(static_cast<int>(ch - KEY_F0));
        return Key::of(T::Other);
    }
  }
  switch (ch) {
    case '\r': case '\n': return Key::of(T::Enter);
    case 8: case 127: return Key::of(T::Backspace);
    case 9: return Key::of(T::Tab);
    case 27: return Key::of(T::Escape);
    case 3: return Key::of(T::Interrupt);
    default: return Key::character(ch);
  }
}

Key CursesTerminal::readKey() {
  for (;;) {
    timeout(-1);
    wint_t ch = 0;
    int status = get_wch(&ch);
    if (status == ERR) continue;
    if (std::optional<Key> key = decode(status, ch)) return *key;
  }
}

std::optional<Key> CursesTerminal::pollKey(int timeoutMs) {
  timeout(timeoutMs);
  wint_t ch = 0;
  int status = get_wch(&ch);
  timeout(-1);
  if (status == ERR) return std::nullopt;
  return decode(status, ch);
}

void CursesTerminal::beep() { ::beep(); }

}  // namespace console

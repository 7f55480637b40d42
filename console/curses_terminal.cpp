#include "console/curses_terminal.h"

#include <curses.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>
#include <wchar.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "console/system_failure.h"
#include "console/terminal_keep_screen.h"
#include "console/terminal_size_notice.h"

namespace console {
namespace {

constexpr int kCtrlZ = 26;
// The bytes of one typed character come together; a pause this long breaks it off.
constexpr int kRestOfCharacterMs = 50;
// The notice of a too small terminal: white on blue on a black screen.
constexpr std::uint8_t kNoticeAttr = pcAttribute(15, 1);
constexpr std::uint8_t kNoticeBlankAttr = pcAttribute(7, 0);

// The PC palette orders blue, green, red; ANSI orders red, green, blue.
short ansiOf(int pc) {
  return static_cast<short>((pc & 8) | ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2));
}

// What a cell shows. Curses draws a control as two cells ("^X", "~X") and a wide character
// across two columns, and a combining one joins the cell before; any of them would push the
// rest of the row out of the model's grid. Such a character, and one the locale cannot show,
// stands as '?'. The program prints one-column text itself, but a command's output and the
// names in a directory listing are whatever they are. C0 controls show as blanks.
wchar_t shownCharacter(char32_t ch) {
  if (ch < 0x20) return L' ';
  if (ch > 0x10ffff) return L'?';
  wchar_t wide = static_cast<wchar_t>(ch);
  return wcwidth(wide) == 1 ? wide : L'?';
}

// A terminal whose other end is gone ends the program as a hang-up signal would.
[[noreturn]] void hungUp() { throw ProgramEnd{128 + SIGHUP}; }

}  // namespace

CursesTerminal::CursesTerminal() {
  if (tcgetattr(STDIN_FILENO, &savedModes_) != 0)
    throw SystemFailure(std::string("cannot read the terminal modes: ") + std::strerror(errno));
  signals_ = std::make_unique<SignalWatch>(savedModes_);
  session_ = newterm(nullptr, stdout, stdin);
  if (session_ == nullptr) throw SystemFailure("cannot start the terminal");
  set_term(session_);
  keepMainScreen();
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(25);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  initColors();
  curs_set(0);
  signals_->setCrashReset(terminalResetBytes());
}

CursesTerminal::~CursesTerminal() {
  if (session_ == nullptr) return;
  endwin();
  placeCursorBelowGrid(LINES);
  delscreen(session_);
}

void CursesTerminal::initColors() {
  if (!has_colors()) return;
  start_color();
  colorCount_ = COLORS;
  if (colorCount_ >= 16 && COLOR_PAIRS > 128) {
    // Pair 0 serves no cell here. As the terminal's own colours it is what curses returns
    // to after every update, and returning to it then costs one short sequence.
    use_default_colors();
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

void CursesTerminal::putCell(int row, int column, char32_t ch, std::uint8_t attr) {
  attr_t attrs = A_NORMAL;
  short pair = 0;
  if (colorCount_ >= 8) {
    pair = pairOf(attr);
    if (colorCount_ < 16 && (attr & 8)) attrs |= A_BOLD;
  }
  if (attr & 128) attrs |= A_BLINK;
  wchar_t text[2] = {shownCharacter(ch), 0};
  cchar_t out;
  setcchar(&out, text, attrs, pair, nullptr);
  mvadd_wch(row, column, &out);
}

void CursesTerminal::show(const ScreenBuffer& screen) {
  shown_ = screen;
  hasShown_ = true;
  draw();
}

void CursesTerminal::draw() {
  if (hasShown_) {
    if (fitsGrid(LINES, COLS))
      drawModel();
    else
      drawNotice();
  }
  refresh();
}

void CursesTerminal::drawModel() {
  for (int row = 1; row <= ScreenBuffer::kRows; ++row)
    for (int column = 1; column <= ScreenBuffer::kColumns; ++column) {
      const Cell& cell = shown_.cell(row, column);
      putCell(row - 1, column - 1, cell.ch, cell.attr);
    }
  int column = std::min(shown_.cursorColumn(), ScreenBuffer::kColumns);
  move(shown_.cursorRow() - 1, column - 1);
  curs_set(shown_.cursorVisible() ? 1 : 0);
}

void CursesTerminal::drawNotice() {
  for (int row = 0; row < LINES; ++row)
    for (int column = 0; column < COLS; ++column) putCell(row, column, U' ', kNoticeBlankAttr);
  int row = 0;
  for (const std::string& line : sizeNotice(LINES, COLS)) {
    if (row >= LINES) break;
    for (int column = 0; column < COLS && column < static_cast<int>(line.size()); ++column)
      putCell(row, column, static_cast<unsigned char>(line[column]), kNoticeAttr);
    ++row;
  }
  curs_set(0);
}

void CursesTerminal::refit() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resize_term(size.ws_row, size.ws_col);
  erase();
  clearok(curscr, TRUE);
  draw();
}

void CursesTerminal::suspend() {
  endwin();
  placeCursorBelowGrid(LINES);
  SignalWatch::stopProcess();
  // Whatever the shell set meanwhile is what the terminal goes back to at the end.
  def_shell_mode();
  refit();
}

void CursesTerminal::serveSignals() {
  PendingSignals pending = signals_->take();
  if (pending.end != 0) throw ProgramEnd{128 + pending.end};
  if (pending.suspend)
    suspend();
  else if (pending.resumed || pending.resized)
    refit();
}

std::optional<Key> CursesTerminal::keyOf(int code) {
  using T = Key::Type;
  if (code >= KEY_MIN) {
    unsigned ch = static_cast<unsigned>(code);
    switch (ch) {
      case KEY_ENTER:
        return Key::of(T::Enter);
      case KEY_BACKSPACE:
        return Key::of(T::Backspace);
      case KEY_DC:
        return Key::of(T::Delete);
      case KEY_IC:
        return Key::of(T::Insert);
      case KEY_LEFT:
        return Key::of(T::Left);
      case KEY_RIGHT:
        return Key::of(T::Right);
      case KEY_UP:
        return Key::of(T::Up);
      case KEY_DOWN:
        return Key::of(T::Down);
      case KEY_HOME:
        return Key::of(T::Home);
      case KEY_END:
        return Key::of(T::End);
      case KEY_PPAGE:
        return Key::of(T::PageUp);
      case KEY_NPAGE:
        return Key::of(T::PageDown);
      case KEY_RESIZE:
        return std::nullopt;
      default:
        if (ch >= KEY_F(1) && ch <= KEY_F(12)) return Key::function(static_cast<int>(ch - KEY_F0));
        return Key::of(T::Other);
    }
  }
  switch (code) {
    case '\r':
      // A CR LF that comes at once (a paste, or a terminal that sends both) is one Enter.
      if (int next = (timeout(0), getch()); next != '\n' && next != ERR) ungetch(next);
      return Key::of(T::Enter);
    case '\n':
      return Key::of(T::Enter);
    case 8:
    case 127:
      return Key::of(T::Backspace);
    case 9:
      return Key::of(T::Tab);
    case 27:
      return Key::of(T::Escape);
    case 3:
      return Key::of(T::Interrupt);
    default:
      if (code < 0x80) return Key::character(static_cast<char32_t>(code));
      if (std::optional<char32_t> ch = restOfCharacter(code)) return Key::character(*ch);
      return std::nullopt;
  }
}

// The rest of a UTF-8 character after its first byte. A byte that starts none, and a
// character that another byte breaks off, are dropped alone: that byte is read next.
std::optional<char32_t> CursesTerminal::restOfCharacter(int first) {
  if (first < 0xc2 || first > 0xf4) return std::nullopt;
  int length = utf8SequenceLength(static_cast<unsigned char>(first));
  char32_t ch = static_cast<char32_t>(first) & (0x7fu >> length);
  for (int k = 1; k < length; ++k) {
    timeout(kRestOfCharacterMs);
    int next = getch();
    if (next == ERR) return std::nullopt;
    if (next > 0xff || (next & 0xc0) != 0x80) {
      ungetch(next);
      return std::nullopt;
    }
    ch = (ch << 6) | static_cast<char32_t>(next & 0x3f);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (ch < kSmallest[length] || ch > 0x10ffff || (ch >= 0xd800 && ch <= 0xdfff))
    return std::nullopt;
  return ch;
}

std::optional<Key> CursesTerminal::nextKey(int timeoutMs, bool suspendOnCtrlZ) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    serveSignals();
    if (!pushedBack_.empty()) {
      Key key = pushedBack_.front();
      pushedBack_.pop_front();
      return key;
    }
    // Keys curses already holds (the rest of an escape sequence) come first; poll does not
    // see them.
    timeout(0);
    int code = getch();
    if (code != ERR) {
      if (code == KEY_RESIZE) {
        refit();
      } else if (code == kCtrlZ && suspendOnCtrlZ) {
        suspend();
      } else if (std::optional<Key> key = keyOf(code)) {
        return key;
      }
      continue;
    }
    int waitMs = -1;
    if (timeoutMs >= 0) {
      auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return std::nullopt;
      waitMs = static_cast<int>(left.count());
    }
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signals_->wakeDescriptor(), POLLIN, 0}};
    if (poll(fds, 2, waitMs) < 0) {
      if (errno == EINTR) continue;
      throw SystemFailure(std::string("cannot wait for a key: ") + std::strerror(errno));
    }
    if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) hungUp();
    // Readable with nothing to read is the end of the input: the terminal went away.
    int waiting = 0;
    if ((fds[0].revents & POLLIN) && ioctl(STDIN_FILENO, FIONREAD, &waiting) == 0 && waiting == 0)
      hungUp();
  }
}

Key CursesTerminal::readKey() {
  for (;;)
    if (std::optional<Key> key = nextKey(-1, true)) return *key;
}

std::optional<Key> CursesTerminal::pollKey(int timeoutMs) {
  return nextKey(std::max(timeoutMs, 0), false);
}

void CursesTerminal::beep() { ::beep(); }

void CursesTerminal::pushBackKeys(const std::vector<Key>& keys) {
  pushedBack_.insert(pushedBack_.begin(), keys.begin(), keys.end());
}

}  // namespace console

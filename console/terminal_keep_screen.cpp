#include "console/terminal_keep_screen.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>

#include "console/screen_buffer.h"

namespace console {
namespace {

std::string* gCollected = nullptr;

int collect(int ch) {
  gCollected->push_back(static_cast<char>(ch));
  return ch;
}

// The capability as the terminal wants it sent, padding included; empty when it has none.
std::string expand(const char* capability) {
  std::string bytes;
  if (capability == nullptr || capability == reinterpret_cast<const char*>(-1)) return bytes;
  gCollected = &bytes;
  tputs(capability, 1, collect);
  gCollected = nullptr;
  return bytes;
}

void writeAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal is gone; there is nothing left to keep
    done += static_cast<std::size_t>(n);
  }
}

// ncurses 6.4 keeps a second, internal copy of the terminfo strings (for its extended
// numbers); the public enter_ca_mode/exit_ca_mode are a copy it never reads again. tigetstr
// hands out the internal strings, so those are blanked in place: curses then sends nothing
// for the switches, at endwin as on resume after a stop.
void blankCapability(const char* name) {
  char* text = tigetstr(name);
  if (text != nullptr && text != reinterpret_cast<char*>(-1)) text[0] = '\0';
}

}  // namespace

void keepMainScreen() {
  if (exit_ca_mode == nullptr || enter_ca_mode == nullptr) return;
  refresh();  // sends what newterm queued, the switch to the alternate screen among it
  writeAll(expand(exit_ca_mode) + expand(clear_screen));
  blankCapability("smcup");
  blankCapability("rmcup");
  enter_ca_mode = nullptr;
  exit_ca_mode = nullptr;
}

void placeCursorBelowGrid(int terminalRows) {
  if (terminalRows > ScreenBuffer::kRows)
    writeAll(expand(tiparm(cursor_address, ScreenBuffer::kRows, 0)));
  else
    writeAll(expand(tiparm(cursor_address, terminalRows - 1, 0)) + "\r\n");
}

std::string terminalResetBytes() {
  return expand(exit_attribute_mode) + expand(orig_pair) + expand(cursor_normal) +
         expand(keypad_local) + "\r\n";
}

}  // namespace console

#include "console/terminal_check.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace console {

std::string quotable(const char* text) {
  std::string quoted;
  for (const char* at = text; *at != '\0' && quoted.size() < 40; ++at)
    quoted += *at >= 0x20 && *at < 0x7f ? *at : '?';
  return quoted;
}

std::optional<std::string> unusableTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    return "standard input and output must be a terminal";
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') return "the terminal type is not set (TERM)";
  int error = 0;
  if (setupterm(type, STDOUT_FILENO, &error) != OK)
    return error == 1 ? "the terminal TERM=" + quotable(type) + " is a printing terminal"
                      : "the terminal type TERM=" + quotable(type) + " is not known";
  char cursorAddress[] = "cup";
  char hardCopy[] = "hc";
  char generic[] = "gn";
  const char* cup = tigetstr(cursorAddress);
  bool placesCursor = cup != nullptr && cup != reinterpret_cast<char*>(-1) &&
                      tigetflag(hardCopy) <= 0 && tigetflag(generic) <= 0;
  del_curterm(cur_term);
  if (!placesCursor) return "the terminal TERM=" + quotable(type) + " cannot place the cursor";
  return std::nullopt;
}

}  // namespace console

#pragma once

#include <optional>
#include <string>

namespace console {

// Why the program cannot draw its 80 x 25 grid on the terminal it was started on, checked
// before anything is drawn: standard input or output is no terminal, or the terminal type
// is unknown or cannot place the cursor (TERM=dumb, a printing terminal). None when it can;
// a terminal without colours can, and gets the error panel.
std::optional<std::string> unusableTerminal();

}  // namespace console

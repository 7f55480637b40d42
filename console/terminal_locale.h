#pragma once

namespace console {

// Takes the user's locale, with UTF-8 characters whatever it names: the terminal's text is
// UTF-8, and under a locale of another character set (LANG unset gives "C") curses would hand
// a typed "é" over as two characters and draw every other character as "?".
void useTerminalLocale();

}  // namespace console

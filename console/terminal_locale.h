#pragma once

namespace console {

// Takes the character type of the user's locale, as UTF-8 whatever it names: the terminal's
// text is UTF-8, and under a locale of another character set (LANG unset gives "C") curses
// would hand a typed "é" over as two characters and draw every other character as "?".
// Nothing else of the locale is taken: numbers keep their point in every language.
void useTerminalLocale();

}  // namespace console

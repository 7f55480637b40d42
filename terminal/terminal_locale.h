#pragma once

namespace console {

// Takes the character type of the user's locale, as UTF-8 whatever it names: the terminal's
// text is UTF-8, and under a locale of another character set (LANG unset gives "C") the C
// library would judge a typed "é" as two characters and every other character unprintable.
// Nothing else of the locale is taken: numbers keep their point in every language.
void useTerminalLocale();

}  // namespace console

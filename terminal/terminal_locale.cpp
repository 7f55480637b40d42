#include "terminal/terminal_locale.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

namespace console {

// Only the character type comes from the environment: numbers are read and written with a
// point whatever the user's language, as QuickBasic writes them.
void useTerminalLocale() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace console

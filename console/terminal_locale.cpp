#include "console/terminal_locale.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

namespace console {

void useTerminalLocale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace console

#include "console/cell_width.h"

#include <locale.h>
#include <wchar.h>

namespace console {
namespace {

// Never freed: it serves every call until the program ends.
locale_t utf8Locale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return locale;
}

}  // namespace

bool showsInOneColumn(char32_t ch) {
  if (ch >= 0x20 && ch < 0x7f) return true;
  if (ch < 0xa0 || ch > 0x10ffff) return false;
  return columnWidth(ch) == 1;
}

int columnWidth(char32_t ch) {
  if (ch >= 0x20 && ch < 0x7f) return 1;
  if (ch < 0xa0 || ch > 0x10ffff) return -1;
  locale_t utf8 = utf8Locale();
  if (utf8 == nullptr) return -1;
  // The width table is the calling thread's locale's; the program's own stays as it is.
  locale_t previous = uselocale(utf8);
  if (previous == nullptr) return -1;
  int width = wcwidth(static_cast<wchar_t>(ch));
  uselocale(previous);
  return width;
}

}  // namespace console

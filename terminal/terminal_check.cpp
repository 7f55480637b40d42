#include "terminal/terminal_check.h"

// unibilium declares its functions for C only.
extern "C" {
#include <unibilium.h>
}
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "console/printable_text.h"

namespace console {
namespace {

// Enough of TERM to recognise it in a message.
constexpr std::size_t kShownBytes = 40;

std::string shownType(const char* type) { return printableText(type, kShownBytes); }

}  // namespace

std::optional<std::string> unusableTerminal() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    return "standard input and output must be a terminal";
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') return "the terminal type is not set (TERM)";
  // A name with a slash would be a path to any file, not a terminal type.
  unibi_term* term = std::strchr(type, '/') == nullptr ? unibi_from_term(type) : nullptr;
  if (term == nullptr) return "the terminal type TERM=" + shownType(type) + " is not known";
  if (unibi_get_bool(term, unibi_hard_copy) > 0) {
    unibi_destroy(term);
    return "the terminal TERM=" + shownType(type) + " is a printing terminal";
  }
  bool placesCursor = unibi_get_str(term, unibi_cursor_address) != nullptr &&
                      unibi_get_bool(term, unibi_generic_type) <= 0;
  unibi_destroy(term);
  if (!placesCursor) return "the terminal TERM=" + shownType(type) + " cannot place the cursor";
  return std::nullopt;
}

}  // namespace console

#pragma once

#include <string>
#include <string_view>

namespace console {

// Text from outside (a file name, an option, TERM, a journal's line) made safe to print on a
// terminal and to keep on one line: UTF-8 characters stay as they are, and every control
// character and every byte that is no UTF-8 is shown as \xNN. Text past `most` bytes is left
// out, with "..." in its place; a character that starts before the limit is kept whole.
std::string printableText(std::string_view text, std::size_t most = std::string_view::npos);

}  // namespace console

#pragma once

#include <string>
#include <string_view>

namespace frontend {

// Text from outside (a file name, an environment setting, a journal's line) made safe to
// print on a terminal and to keep on one line: UTF-8 characters stay as they are, and every
// control character and every byte that is no UTF-8 is shown as \xNN.
std::string printableText(std::string_view text);

}  // namespace frontend

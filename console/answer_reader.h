#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace console {

// Reads one text item from a typed line: blanks around it dropped, a quoted item taken
// without its quotes (commas included), an unquoted item up to the end of the line.
// Anything left after the item, such as a comma and more text, refuses the line.
std::optional<std::string> readTextAnswer(std::string_view line);

// The outcome of reading one number from a typed line.
struct NumberAnswer {
  enum class Status { Accepted, Refused, Overflow };
  Status status = Status::Refused;
  float value = 0;
};

// Reads one single-precision number: a decimal with optional sign, point and E or D
// exponent, &H hexadecimal, &O or & octal. An empty line is 0. Anything after the number
// refuses the line; a value beyond the single range is an overflow.
NumberAnswer readNumberAnswer(std::string_view line);

}  // namespace console

#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace preview {

// What ends a program with a fault: a statement or expression the interpreter does not know,
// or an error QuickBasic reports (Illegal function call, Overflow...). The line counts
// from 1; the message is QuickBasic's own where it has one.
class BasicError : public std::runtime_error {
 public:
  BasicError(std::size_t line, const std::string& message)
      : std::runtime_error(message), line_(line) {}
  std::size_t line() const { return line_; }

 private:
  std::size_t line_;
};

}  // namespace preview

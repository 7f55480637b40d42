#pragma once

#include <cstddef>
#include <string_view>

#include "preview/basic_program.h"

namespace preview {

// Bounds on what a program text may make, so that no file exhausts memory or the stack.
struct ParseLimits {
  std::size_t nodes = 250'000;  // statements and expression parts together
  int nesting = 100;            // parentheses, operators and one-line IFs within one another
};

// Reads a whole program text of CR LF (or LF) ended lines and checks it as QuickBasic does
// before it runs: every statement known, the types of every expression, every block closed.
// Links the blocks, so that running needs no stack. Throws BasicError at the first fault.
Program parseProgram(std::string_view text, const ParseLimits& limits = {});

}  // namespace preview

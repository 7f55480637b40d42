#pragma once

#include "preview/basic_program.h"
#include "preview/basic_value.h"

namespace preview {

// The value of a unary operator (negation, NOT) on a number.
Value applyUnary(Operator op, const Value& operand);
// The value of a binary operator, by QuickBasic's rules of types: arithmetic in the wider
// operand type, / and ^ in single (or double), \, MOD and the logical operators on whole
// numbers, comparisons giving -1 or 0. The parser has checked the operand types.
Value applyBinary(Operator op, const Value& left, const Value& right);

}  // namespace preview

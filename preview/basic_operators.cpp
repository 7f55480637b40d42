#include "preview/basic_operators.h"

#include <cmath>
#include <cstdint>

namespace preview {
namespace {

Value truth(bool holds) { return Value::ofNumber(holds ? -1 : 0, NumberType::Integer); }

NumberType realType(NumberType a, NumberType b) {
  return widerType(widerType(a, b), NumberType::Single);
}

// The type an operand of \, MOD or a logical operator counts as, its whole number given: an
// integer or a long keeps its type; a single or a double is an integer when its whole number
// fits one, else a long. The result takes the wider of its operands'.
NumberType wholeType(const Value& operand, std::int64_t whole) {
  if (operand.type == NumberType::Integer || operand.type == NumberType::Long) return operand.type;
  return whole >= -32768 && whole <= 32767 ? NumberType::Integer : NumberType::Long;
}

Value compare(Operator op, int order) {
  switch (op) {
    case Operator::Equal:
      return truth(order == 0);
    case Operator::NotEqual:
      return truth(order != 0);
    case Operator::Less:
      return truth(order < 0);
    case Operator::Greater:
      return truth(order > 0);
    case Operator::LessEqual:
      return truth(order <= 0);
    default:
      return truth(order >= 0);
  }
}

bool isComparison(Operator op) { return op >= Operator::Equal && op <= Operator::GreaterEqual; }

}  // namespace

Value applyUnary(Operator op, const Value& operand) {
  if (op == Operator::Negate) return Value::ofNumber(-operand.number, operand.type);
  std::int32_t whole = longArgument(operand);
  return Value::ofNumber(~whole, wholeType(operand, whole));
}

Value applyBinary(Operator op, const Value& left, const Value& right) {
  if (left.isString) {
    if (op == Operator::Add) return Value::ofString(left.text + right.text);
    int order = left.text.compare(right.text);
    return compare(op, order);
  }
  if (isComparison(op))
    return compare(op, left.number < right.number ? -1 : left.number > right.number ? 1 : 0);
  const double a = left.number;
  const double b = right.number;
  const NumberType wider = widerType(left.type, right.type);
  switch (op) {
    case Operator::Add:
      return Value::ofNumber(a + b, wider);
    case Operator::Subtract:
      return Value::ofNumber(a - b, wider);
    case Operator::Multiply:
      return Value::ofNumber(a * b, wider);
    case Operator::Divide:
      if (b == 0) throw BasicFault("Division by zero");
      return Value::ofNumber(a / b, realType(left.type, right.type));
    case Operator::Power: {
      if (a == 0 && b < 0) throw BasicFault("Division by zero");
      if (a < 0 && b != std::floor(b)) throw BasicFault("Illegal function call");
      return Value::ofNumber(std::pow(a, b), realType(left.type, right.type));
    }
    default:
      break;
  }
  const std::int64_t x = longArgument(left);
  const std::int64_t y = longArgument(right);
  const NumberType whole = widerType(wholeType(left, x), wholeType(right, y));
  switch (op) {
    case Operator::IntegerDivide:
      if (y == 0) throw BasicFault("Division by zero");
      return Value::ofNumber(static_cast<double>(x / y), whole);
    case Operator::Modulo:
      if (y == 0) throw BasicFault("Division by zero");
      return Value::ofNumber(static_cast<double>(x % y), whole);
    case Operator::And:
      return Value::ofNumber(static_cast<double>(x & y), whole);
    case Operator::Or:
      return Value::ofNumber(static_cast<double>(x | y), whole);
    case Operator::Xor:
      return Value::ofNumber(static_cast<double>(x ^ y), whole);
    case Operator::Eqv:
      return Value::ofNumber(static_cast<double>(~(x ^ y)), whole);
    default:  // Imp
      return Value::ofNumber(static_cast<double>(~x | y), whole);
  }
}

}  // namespace preview

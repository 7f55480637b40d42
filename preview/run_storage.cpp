// Variables, arrays and DATA of a running program.
#include <algorithm>
#include <cstdlib>

#include "preview/ascii_text.h"
#include "preview/qbasic_interpreter.h"
#include "qbasic/typed_number.h"

namespace preview {
namespace {

// Elements of all arrays together: more are Out of memory, so that no program fills the
// memory with a DIM.
constexpr std::size_t kElementLimit = 1 << 20;
// The highest subscript of an array used without DIM.
constexpr std::int32_t kImplicitBound = 10;

}  // namespace

void QBasicInterpreter::reset() {
  variables_.clear();
  for (const Variable& v : program_->variables) variables_.push_back(initial(v));
  arrays_.assign(program_->arrays.size(), ArrayValue{});
  frames_.clear();
  frame_ = nullptr;
  gosubs_.clear();
  returning_ = false;
  dataNext_ = 0;
  stringBytes_ = 0;
  arrayElements_ = 0;
  handler_.reset();
  handling_.reset();
  errorCode_ = 0;
  errorLine_ = 0;
  open_.clear();
  music_ = MusicState{};
  for (const Value& v : variables_) stringBytes_ += v.text.size();
}

Value QBasicInterpreter::initial(const Variable& v) const {
  if (v.isString) return Value::ofString(std::string(v.fixedLength, ' '));
  return Value::ofNumber(0, v.type);
}

QBasicInterpreter::ArrayValue& QBasicInterpreter::arrayOf(Scope scope, int slot) {
  return scope == Scope::Module ? arrays_[static_cast<std::size_t>(slot)]
                                : *frame_->arrays[static_cast<std::size_t>(slot)];
}

const Variable& QBasicInterpreter::arrayVariable(Scope scope, int slot) const {
  const std::vector<Variable>& list =
      scope == Scope::Module
          ? program_->arrays
          : program_->procedures[static_cast<std::size_t>(frame_->procedure)].arrays;
  return list[static_cast<std::size_t>(slot)];
}

// The element an expression names. The subscripts are evaluated before the
// array is looked at, since a FUNCTION in one may change it.
Value& QBasicInterpreter::element(const Expr& target) {
  std::int32_t indexes[8];
  std::vector<std::int32_t> more;
  std::size_t count = target.operands.size();
  if (count > std::size(indexes)) more.resize(count);
  std::int32_t* index = count > std::size(indexes) ? more.data() : indexes;
  for (std::size_t i = 0; i < count; ++i) index[i] = longArgument(evaluate(target.operands[i]));
  ArrayValue& array = arrayOf(target.scope, target.slot);
  if (array.bounds.empty()) {
    // An array used without DIM has subscripts up to 10 in each dimension.
    std::vector<std::pair<std::int32_t, std::int32_t>> bounds(
        count, {program_->optionBase, kImplicitBound});
    dimension(array, arrayVariable(target.scope, target.slot), std::move(bounds));
    array.isStatic = true;
  }
  if (array.bounds.size() != count) throw BasicFault("Wrong number of dimensions");
  std::size_t offset = 0;
  for (std::size_t i = 0; i < count; ++i) {
    auto [low, high] = array.bounds[i];
    if (index[i] < low || index[i] > high) throw BasicFault("Subscript out of range");
    offset = offset * static_cast<std::size_t>(high - low + 1) +
             static_cast<std::size_t>(index[i] - low);
  }
  return array.elements[offset];
}

void QBasicInterpreter::release(const Value& value) { stringBytes_ -= value.text.size(); }

void QBasicInterpreter::store(Value& held, Value value) {
  if (value == held) return;
  ++changes_;
  if (value.isString) {
    std::size_t bytes = stringBytes_ - held.text.size() + value.text.size();
    if (bytes > limits_.stringSpace) throw BasicFault("Out of string space");
    stringBytes_ = bytes;
  }
  held = std::move(value);
}

void QBasicInterpreter::assign(const Expr& target, Value value) {
  if (!target.isString) {
    // A number is set in place: the commonest assignment makes no string.
    Value converted = Value::ofNumber(value.number, target.type);
    Value& held = place(target);
    if (held.number == converted.number && held.type == converted.type) return;
    ++changes_;
    held.number = converted.number;
    held.type = converted.type;
    return;
  }
  if (target.fixedLength != 0) {
    value.text.resize(target.fixedLength, ' ');
  }
  store(place(target), std::move(value));
}

void QBasicInterpreter::dimension(ArrayValue& array, const Variable& v,
                                  std::vector<std::pair<std::int32_t, std::int32_t>> bounds) {
  std::size_t elements = 1;
  for (auto [low, high] : bounds) {
    if (high < low) throw BasicFault("Subscript out of range");
    elements *= static_cast<std::size_t>(static_cast<std::int64_t>(high) - low + 1);
    if (elements > kElementLimit) throw BasicFault("Out of memory");
  }
  if (arrayElements_ + elements > kElementLimit) throw BasicFault("Out of memory");
  Value first = initial(v);
  if (first.isString && stringBytes_ + first.text.size() * elements > limits_.stringSpace)
    throw BasicFault("Out of string space");
  stringBytes_ += first.text.size() * elements;
  arrayElements_ += elements;
  array.elements.assign(elements, first);
  array.bounds = std::move(bounds);
  ++changes_;
}

void QBasicInterpreter::erase(ArrayValue& array) {
  if (array.pins != 0) throw BasicFault("Array already dimensioned");
  for (const Value& element : array.elements) release(element);
  arrayElements_ -= array.elements.size();
  array.elements.clear();
  array.elements.shrink_to_fit();
  array.bounds.clear();
  ++changes_;
}

void QBasicInterpreter::doDim(const Statement& s) {
  std::vector<std::pair<std::int32_t, std::int32_t>> bounds;
  for (std::size_t i = 0; i + 1 < s.arguments.size(); i += 2)
    bounds.emplace_back(longArgument(evaluate(s.arguments[i])),
                        longArgument(evaluate(s.arguments[i + 1])));
  ArrayValue& array = arrayOf(s.scope, s.slot);
  if (!array.bounds.empty()) {
    // A procedure's STATIC array is dimensioned once: its DIM run again keeps its elements.
    if (s.keptArray && s.kind == StatementKind::Dim && array.bounds == bounds) return;
    if (s.kind == StatementKind::Dim) throw BasicFault("Array already dimensioned");
    erase(array);
  }
  dimension(array, arrayVariable(s.scope, s.slot), std::move(bounds));
  array.isStatic = s.staticArray;
}

void QBasicInterpreter::doErase(const Statement& s) {
  for (const Expr& target : s.targets) {
    ArrayValue& array = arrayOf(target.scope, target.slot);
    if (!array.isStatic) {
      erase(array);
      continue;
    }
    const Value first = initial(arrayVariable(target.scope, target.slot));
    for (Value& element : array.elements) {
      release(element);
      stringBytes_ += first.text.size();
      element = first;
    }
    ++changes_;
  }
}

Value QBasicInterpreter::bound(const Expr& expr) {
  int dimension = expr.operands.empty() ? 1 : wholeArgument(evaluate(expr.operands[0]));
  const ArrayValue& array = arrayOf(expr.scope, expr.slot);
  if (dimension < 1 || static_cast<std::size_t>(dimension) > array.bounds.size())
    throw BasicFault("Subscript out of range");
  auto [low, high] = array.bounds[static_cast<std::size_t>(dimension - 1)];
  return Value::ofNumber(expr.kind == Expr::Kind::LowerBound ? low : high, NumberType::Long);
}

void QBasicInterpreter::doRead(const Statement& s) {
  for (const Expr& target : s.targets) {
    if (dataNext_ >= program_->data.size()) throw BasicFault("Out of DATA");
    const DataItem& item = program_->data[dataNext_++];
    if (target.isString) {
      assign(target, Value::ofString(item.text));
      continue;
    }
    // A number in DATA is read as a typed one is.
    qbasic::InputNumber number = qbasic::inputNumber(item.text);
    if (item.quoted || number.status == qbasic::InputNumber::Status::Refused)
      throw BasicError(item.line, "Syntax error");
    if (number.status == qbasic::InputNumber::Status::Overflow) throw BasicFault("Overflow");
    assign(target, Value::ofNumber(number.value, NumberType::Double));
  }
}

void QBasicInterpreter::doSwap(const Statement& s) {
  Value first = place(s.targets[0]);
  Value second = place(s.targets[1]);
  assign(s.targets[0], std::move(second));
  assign(s.targets[1], std::move(first));
}

// MID$(text$, start[, length]) = value: as many characters replaced as the value has, the
// length allows and the text holds from the start on; the text keeps its length.
void QBasicInterpreter::doMidAssign(const Statement& s) {
  Value value = evaluate(s.arguments[0]);
  std::int32_t start = longArgument(evaluate(s.arguments[1]));
  std::int32_t length = s.arguments.size() > 2 ? longArgument(evaluate(s.arguments[2]))
                                               : static_cast<std::int32_t>(value.text.size());
  Value text = place(s.targets[0]);
  if (start < 1 || static_cast<std::size_t>(start) > text.text.size() || length < 0)
    throw BasicFault("Illegal function call");
  std::size_t from = static_cast<std::size_t>(start - 1);
  std::size_t n =
      std::min({static_cast<std::size_t>(length), value.text.size(), text.text.size() - from});
  text.text.replace(from, n, value.text.substr(0, n));
  assign(s.targets[0], std::move(text));
}

// CLEAR: every variable of the module back to its start, every array undimensioned, the
// GOSUBs and the error trap forgotten.
void QBasicInterpreter::doClear(const Statement& s) {
  for (const Expr& argument : s.arguments) evaluate(argument);
  if (frame_ != nullptr) throw BasicFault("Illegal function call");
  std::size_t next = next_;
  reset();
  next_ = next;
  ++changes_;
}

}  // namespace preview

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "preview/basic_value.h"

namespace preview {

struct BasicFunction;

enum class Operator : std::uint8_t {
  Power,
  Negate,
  Multiply,
  Divide,
  IntegerDivide,
  Modulo,
  Add,
  Subtract,
  Equal,
  NotEqual,
  Less,
  Greater,
  LessEqual,
  GreaterEqual,
  Not,
  And,
  Or,
  Xor,
  Eqv,
  Imp,
};

// An expression as a tree. Its type (string or number) is known when it is read, so a
// mismatch is found before the program runs, as QuickBasic finds it.
struct Expr {
  enum class Kind : std::uint8_t { Missing, Constant, Variable, Unary, Binary, Call };
  Kind kind = Kind::Missing;
  Operator op = Operator::Add;
  bool isString = false;
  std::uint16_t height = 1;  // the longest way from here down to a leaf, this node included
  int variable = -1;
  const BasicFunction* function = nullptr;
  Value constant;
  std::vector<Expr> operands;
};

enum class StatementKind : std::uint8_t {
  Nothing,
  Cls,
  Color,
  Locate,
  Print,
  Screen,
  Sleep,
  Beep,
  End,
  Assign,
  Input,
  LineInput,
  Do,       // with an optional WHILE or UNTIL condition; jump: after its LOOP
  Loop,     // with an optional condition; jump: its DO
  For,      // jump: after its NEXT
  Next,     // jump: its FOR
  IfFalse,  // jumps when its condition is false: to the next branch or after the block
  Jump,     // the end of a branch: on after the block; also EXIT DO and EXIT FOR
};

enum class Condition : std::uint8_t { None, While, Until };

struct PrintItem {
  enum class Separator : std::uint8_t { None, Semicolon, Comma };
  Expr expr;  // Missing for a separator alone
  Separator after = Separator::None;
};

struct Statement {
  StatementKind kind = StatementKind::Nothing;
  Condition condition = Condition::None;
  bool questionMark = false;  // INPUT: "? " after the prompt
  bool keepCursor = false;    // INPUT ;: the line is not ended after the answer
  std::uint32_t line = 0;     // counts from 1
  std::uint32_t jump = 0;
  int slot = -1;  // FOR: its counter's state
  std::vector<Expr> arguments;
  std::vector<int> variables;
  std::vector<PrintItem> items;
};

struct Variable {
  std::string name;  // lower case, with its suffix ("x" stands for "x!")
  bool isString = false;
  NumberType type = NumberType::Single;
};

// A program read and checked, its blocks linked: ready to run from its first statement.
struct Program {
  std::vector<Statement> statements;
  std::vector<Variable> variables;
  int forLoops = 0;  // FOR statements, each with a slot of its own
};

}  // namespace preview

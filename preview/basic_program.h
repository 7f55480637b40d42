#pragma once

#include <cstdint>
#include <string>
#include <utility>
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

// Where a variable or an array lives: in the module, for every procedure that shares it, or
// in the frame of the running procedure.
enum class Scope : std::uint8_t { Module, Frame };

// An expression as a tree. Its type (string or number) is known when it is read, so a
// mismatch is found before the program runs, as QuickBasic finds it.
struct Expr {
  enum class Kind : std::uint8_t {
    Missing,
    Constant,
    Variable,    // slot in scope
    Element,     // of the array `slot` in scope; operands: the subscripts
    WholeArray,  // an array passed to a procedure: "a()"
    Unary,
    Binary,
    Call,        // an intrinsic function
    UserCall,    // a FUNCTION or DEF FN: `slot` is the procedure
    LowerBound,  // LBOUND(a[, dimension]): `slot` the array; operands: the dimension
    UpperBound,
    ErrorCode,  // ERR
    ErrorLine,  // ERL
    FileEnd,    // EOF(n)
    FreeFile,   // FREEFILE
  };
  Kind kind = Kind::Missing;
  Operator op = Operator::Add;
  Scope scope = Scope::Module;
  bool isString = false;
  bool parenthesized = false;  // "(x)": passed by value, not by reference
  NumberType type = NumberType::Single;
  std::uint16_t height = 1;       // the longest way from here down to a leaf, this node included
  std::uint16_t fixedLength = 0;  // STRING * n: n
  int slot = -1;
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
  Do,            // with an optional WHILE or UNTIL condition; jump: after its LOOP
  Loop,          // with an optional condition; jump: its DO
  For,           // jump: after its NEXT
  Next,          // jump: its FOR
  IfFalse,       // jumps when its condition is false: to the next branch or after the block
  Jump,          // GOTO, the end of a branch: on after the block; also EXIT DO and EXIT FOR
  Gosub,         // jump: the label
  Return,        // jump: the label, or none when `slot` is -1
  OnJump,        // ON n GOTO/GOSUB: targets; `questionMark` set for GOSUB
  Call,          // slot: the procedure; arguments
  ProcedureEnd,  // END SUB, EXIT SUB and the like: back to the caller
  Dim,           // arguments: the bounds, two a dimension; slot and scope: the array
  Redim,
  Erase,      // targets: the arrays
  Read,       // targets
  Restore,    // jump: the index of the first DATA item read next
  Swap,       // targets: the two variables
  MidAssign,  // MID$(target, start[, length]) = value
  Randomize,
  OnError,  // jump: the handler, or none when `slot` is -1
  Resume,   // slot: 0 the statement, 1 NEXT, 2 a label (jump)
  Width,
  ViewPrint,       // arguments: the top and bottom rows, or none
  ErrorStatement,  // ERROR n
  Clear,
  Write,         // arguments: the values
  PrintUsing,    // arguments: the format, then the values; keepCursor: ends in ";" or ","
  Sound,         // arguments: the frequency and the length in clock ticks
  Play,          // arguments: the music
  Pcopy,         // arguments: the source page and the destination page
  Palette,       // arguments: the colour number and its colour, or none to restore all
  PaletteUsing,  // targets: the array element the 16 colours start at
  Open,          // arguments: the name and the number; slot: 0 INPUT, 1 OUTPUT, 2 APPEND
  Close,         // arguments: the numbers, none for all
  PrintFile,     // arguments: the number; items
  WriteFile,     // arguments: the number, then the values
  InputFile,     // arguments: the number; targets
  LineInputFile,
  Kill,  // arguments: the name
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
  bool questionMark = false;  // INPUT: "? " after the prompt; ON ... GOSUB
  bool keepCursor = false;    // INPUT ;: the line is not ended after the answer
  bool keptArray = false;     // DIM of a STATIC array: again with its bounds, it does nothing
  bool staticArray = false;   // DIM with constant bounds: ERASE zeroes the array and keeps it
  Scope scope = Scope::Module;
  std::uint32_t line = 0;  // counts from 1
  std::uint32_t jump = 0;
  int slot = -1;  // FOR: its counter's state; Call: the procedure
  std::vector<Expr> arguments;
  std::vector<Expr> targets;  // the variables and elements it assigns
  std::vector<PrintItem> items;
  std::vector<std::uint32_t> jumps;  // ON ... GOTO
};

struct Variable {
  std::string name;  // lower case, with its suffix ("x" stands for "x!")
  bool isString = false;
  NumberType type = NumberType::Single;
  std::uint16_t fixedLength = 0;
};

// A parameter of a SUB or FUNCTION: a variable of its frame, or an array.
struct Parameter {
  int slot = -1;
  bool isArray = false;
  bool isString = false;
  NumberType type = NumberType::Single;
};

// A SUB, FUNCTION or DEF FN: its statements lie among the module's, from `start` on; the
// statement before them jumps over them.
struct Procedure {
  std::string name;
  bool isFunction = false;
  bool isDefFn = false;   // its parameters are by value, its other variables the module's
  bool isString = false;  // a FUNCTION's result
  NumberType type = NumberType::Single;
  std::uint32_t start = 0;
  std::uint32_t line = 0;
  bool defined = false;
  int result = -1;  // the frame slot of a FUNCTION's value
  std::vector<Parameter> parameters;
  std::vector<Variable> variables;  // of its frame, parameters first
  std::vector<Variable> arrays;     // of its frame
};

// One item of a DATA statement.
struct DataItem {
  std::string text;
  bool quoted = false;
  std::uint32_t line = 0;
};

// A program read and checked, its blocks linked: ready to run from its first statement.
struct Program {
  std::vector<Statement> statements;
  std::vector<Variable> variables;
  std::vector<Variable> arrays;
  std::vector<Procedure> procedures;
  std::vector<DataItem> data;
  int optionBase = 0;  // the lowest subscript of an array not dimensioned
  // The statements that numbered lines start with, in order, for ERL.
  std::vector<std::pair<std::size_t, std::int32_t>> lineNumbers;
};

}  // namespace preview

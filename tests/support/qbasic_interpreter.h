#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/screen_buffer.h"

namespace testing_support {

// A fault of the program being run: a statement the interpreter does not know, or one that
// QuickBasic refuses when it runs ("Illegal function call"). The line counts from 1.
class BasicError : public std::runtime_error {
 public:
  BasicError(std::size_t line, const std::string& message, std::string_view text);
  std::size_t line() const { return line_; }

 private:
  std::size_t line_;
};

// Runs the QuickBasic statements that the builder writes on the 80 x 25 screen model, so a
// test can look at the picture a generated program draws. It knows only the statement forms
// the builder writes: remarks, locate, color, print of one quoted text with or without ";",
// cls, screen 0 and 12, do/loop while and until, the block if, input, assignments of a
// string, and a counted FOR loop. Anything else is a BasicError.
//
// The keyboard is a list of entries given by the test. inkey$ takes one entry (one key);
// input takes one entry as the whole typed line. The program never finds the keyboard empty
// while entries are left, as if every key had been typed ahead; when they run out at a read,
// the program is waiting for a key and run() returns.
class QBasicInterpreter {
 public:
  enum class Outcome { Ended, WaitingForKey };

  explicit QBasicInterpreter(std::vector<std::string> keys = {});

  // Runs a program text of CR LF (or LF) ended lines from its first line.
  Outcome run(std::string_view program);

  const console::ScreenBuffer& screen() const { return screen_; }
  // The screen at every read of the keyboard, in order, the last one included.
  const std::vector<console::ScreenBuffer>& reads() const { return reads_; }
  std::size_t keysLeft() const { return keys_.size(); }
  // A variable's value as QuickBasic would print it: the text of a string, or the number.
  std::string variable(std::string_view name) const;

  // Statements run before the interpreter gives up on a program that does not end.
  static constexpr std::uint64_t kStatementLimit = 50'000'000;

 private:
  using Value = std::variant<std::string, float>;
  struct Loop {
    enum class Kind { Do, For } kind;
    std::size_t firstLine;  // the line after "do" or "FOR"
    std::string variable;
    float limit = 0;
  };
  class Statement;

  void execute(Statement& statement);
  void doLocate(Statement& statement);
  void doColor(Statement& statement);
  void doPrint(Statement& statement);
  void doScreen(Statement& statement);
  void doLoop(Statement& statement);
  void doInput(Statement& statement);
  void doIf(Statement& statement);
  void doFor(Statement& statement);
  void doNext(Statement& statement);
  void doAssignment(Statement& statement);

  int wholeArgument(float value) const;
  bool condition(Statement& statement);
  Value term(Statement& statement);
  std::string readKey();
  // The line after the one that closes the block opened at line_, by the two keywords.
  std::size_t lineAfterBlock(std::string_view opens, std::string_view closes) const;

  [[noreturn]] void fail(const std::string& message) const;

  console::ScreenBuffer screen_;
  std::deque<std::string> keys_;
  std::vector<console::ScreenBuffer> reads_;
  std::map<std::string, Value> variables_;
  std::vector<std::string> lines_;
  std::vector<Loop> loops_;
  std::size_t line_ = 0;  // index of the running line
  std::size_t next_ = 0;  // index of the line to run next
};

}  // namespace testing_support

/*
 * Interprets a BASIC program against a screen model, with typed input taken from a prepared list.
 * run() splits the text into lines and hands each one it reaches to execute(), which picks a
 * handler by the leading keyword; the handler reads the rest through a Statement cursor. Jumps go
 * through next_, which already points at the following line when a handler starts and is
 * overwritten to repeat a loop or skip a block. Open loops sit on loops_, innermost last. Faults
 * leave through fail() as a BasicError, while an empty key list unwinds as NoKeyLeft, which run()
 * turns into a result.
 */
#include "tests/support/qbasic_interpreter.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace testing_support {
namespace {

// The keyboard had no entry left when the program read it: it waits for a key for ever.
struct NoKeyLeft {};

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.'; }

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Blank lines are kept, so an index plus 1 is the line number that errors report. A final line end
// adds no extra line: "a\r\n\r\nb\n" gives "a", "" and "b".
std::vector<std::string> splitLines(std::string_view program) {
  std::vector<std::string> lines;
  while (!program.empty()) {
    std::size_t end = program.find('\n');
    std::string_view line = program.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    program = end == std::string_view::npos ? std::string_view{} : program.substr(end + 1);
  }
  return lines;
}

}  // namespace

BasicError::BasicError(std::size_t line, const std::string& message, std::string_view text)
    : std::runtime_error("line " + std::to_string(line) + ": " + message + ": \"" +
                         std::string(text) + "\""),
      line_(line) {}

// One line of the program, read from left to right. Keywords and names are matched without
// regard to letter case, as QuickBasic reads them.
class QBasicInterpreter::Statement {
 public:
  // Keeps a view, not a copy: the text must outlive the Statement.
  explicit Statement(std::string_view text) : text_(text) {}

  bool atEnd() {
    skipBlanks();
    return pos_ == text_.size();
  }

  // The word must be given in lower case, since just the program's side is lowered. A failed match
  // consumes nothing but blanks, so callers can try one word after another.
  bool keyword(std::string_view word) {
    skipBlanks();
    if (text_.size() - pos_ < word.size()) return false;
    if (lowerCase(text_.substr(pos_, word.size())) != word) return false;
    std::size_t end = pos_ + word.size();
    // A keyword must not run on into a longer name: "do" does not match "door" or "do$", yet
    // print"x" is read as print. A word ending in "$" is complete by itself.
    if (word.back() != '$' && end < text_.size() && (isNameChar(text_[end]) || text_[end] == '$'))
      return false;
    pos_ = end;
    return true;
  }

  bool symbol(std::string_view symbol) {
    skipBlanks();
    if (text_.substr(pos_, symbol.size()) != symbol) return false;
    pos_ += symbol.size();
    return true;
  }

  // A numeric constant with an optional sign: digits, a point, an exponent by E or D.
  std::optional<float> number() {
    skipBlanks();
    std::size_t start = pos_;
    std::size_t at = pos_;
    if (at < text_.size() && (text_[at] == '-' || text_[at] == '+')) ++at;
    std::size_t digits = 0;
    while (at < text_.size() &&
           (std::isdigit(static_cast<unsigned char>(text_[at])) || text_[at] == '.')) {
      ++at;
      ++digits;
    }
    // Points are counted as digits here; a spelling such as "." or "1.2.3" is refused further
    // down, where strtof stops before the end of it.
    if (digits == 0) return std::nullopt;
    std::string spelled(text_.substr(start, at - start));
    if (at < text_.size() &&
        (text_[at] == 'E' || text_[at] == 'D' || text_[at] == 'e' || text_[at] == 'd')) {
      std::size_t exponent = at + 1;
      if (exponent < text_.size() && (text_[exponent] == '-' || text_[exponent] == '+')) ++exponent;
      std::size_t first = exponent;
      while (exponent < text_.size() && std::isdigit(static_cast<unsigned char>(text_[exponent])))
        ++exponent;
      // strtof knows no D exponent, so the letter is rewritten as E: "1.5D2" becomes "1.5E2",
      // which is 150. Without digits behind it the letter stays unread, and "3E" gives 3 with the
      // cursor on the E.
      if (exponent > first) {
        spelled += 'E';
        spelled += text_.substr(at + 1, exponent - at - 1);
        at = exponent;
      }
    }
    char* end = nullptr;
    float value = std::strtof(spelled.c_str(), &end);
    if (end != spelled.c_str() + spelled.size()) return std::nullopt;
    pos_ = at;
    return value;
  }

  // A string constant; one that is not closed runs to the end of the line.
  std::optional<std::string> quoted() {
    skipBlanks();
    if (pos_ == text_.size() || text_[pos_] != '"') return std::nullopt;
    std::size_t close = text_.find('"', pos_ + 1);
    std::size_t end = close == std::string_view::npos ? text_.size() : close;
    // The quotes are left out: for "ab" at position 0 the closing quote is at 3, so 2 characters
    // are taken from position 1.
    std::string text(text_.substr(pos_ + 1, end - pos_ - 1));
    pos_ = close == std::string_view::npos ? text_.size() : close + 1;
    return text;
  }

  // A variable name, in lower case; string names end with "$".
  std::optional<std::string> name() {
    skipBlanks();
    if (pos_ == text_.size() || !std::isalpha(static_cast<unsigned char>(text_[pos_])))
      return std::nullopt;
    std::size_t end = pos_;
    while (end < text_.size() && isNameChar(text_[end])) ++end;
    if (end < text_.size() && text_[end] == '$') ++end;
    std::string found = lowerCase(text_.substr(pos_, end - pos_));
    pos_ = end;
    return found;
  }

 private:
  void skipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

QBasicInterpreter::QBasicInterpreter(std::vector<std::string> keys)
    : keys_(keys.begin(), keys.end()) {}

std::string QBasicInterpreter::variable(std::string_view name) const {
  auto found = variables_.find(lowerCase(name));
  // A variable that was never set reads as its type's empty value, the same rule term() follows.
  if (found == variables_.end()) return name.ends_with('$') ? "" : "0";
  if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
  char spelled[32];
  std::snprintf(spelled, sizeof spelled, "%g", std::get<float>(found->second));
  return spelled;
}

void QBasicInterpreter::fail(const std::string& message) const {
  // line_ is an index from 0, the reported line counts from 1. The bounds check covers a program
  // without lines.
  throw BasicError(line_ + 1, message, line_ < lines_.size() ? lines_[line_] : "");
}

// Lines and open loops start afresh, but the screen, the variables, the recorded reads and the
// remaining keys carry over from an earlier run on the same object.
QBasicInterpreter::Outcome QBasicInterpreter::run(std::string_view program) {
  lines_ = splitLines(program);
  loops_.clear();
  std::uint64_t statements = 0;
  try {
    for (next_ = 0; next_ < lines_.size();) {
      // next_ moves on before the line is executed, so that a handler's jump is not overwritten
      // afterwards.
      line_ = next_++;
      // Blank lines and remarks count towards the limit too, as does every repeated pass through a
      // loop body.
      if (++statements > kStatementLimit) fail("the program does not end");
      Statement statement(lines_[line_]);
      execute(statement);
    }
  } catch (const NoKeyLeft&) {
    // Returns ahead of the check for open loops, because a program may well wait for a key inside
    // one.
    return Outcome::WaitingForKey;
  }
  if (!loops_.empty()) {
    // firstLine is the index behind the opening line, so one less makes fail() report the DO or
    // FOR itself instead of the last line run.
    line_ = loops_.back().firstLine - 1;
    fail(loops_.back().kind == Loop::Kind::Do ? "DO without LOOP" : "FOR without NEXT");
  }
  return Outcome::Ended;
}

// A matched keyword is consumed, so the handler starts at its arguments. Assignment comes last
// because it has no keyword of its own; text that fits nothing else fails there for want of a name
// or "=".
void QBasicInterpreter::execute(Statement& s) {
  if (s.atEnd() || s.keyword("rem")) return;
  if (s.keyword("locate")) return doLocate(s);
  if (s.keyword("color")) return doColor(s);
  if (s.keyword("print")) return doPrint(s);
  if (s.keyword("cls")) {
    if (!s.atEnd()) fail("unknown statement");
    return screen_.clearTextArea();
  }
  if (s.keyword("screen")) return doScreen(s);
  if (s.keyword("do")) {
    if (!s.atEnd()) fail("unknown statement");
    loops_.push_back(Loop{Loop::Kind::Do, line_ + 1, "", 0});
    return;
  }
  if (s.keyword("loop")) return doLoop(s);
  if (s.keyword("input")) return doInput(s);
  if (s.keyword("if")) return doIf(s);
  if (s.keyword("end")) {
    // Reached from a true condition: the block just ends.
    if (!s.keyword("if") || !s.atEnd()) fail("unknown statement");
    return;
  }
  if (s.keyword("for")) return doFor(s);
  if (s.keyword("next")) return doNext(s);
  doAssignment(s);
}

// QuickBasic rounds a real argument to the nearest whole number, halves to the even one (the
// default rounding of nearbyint), and refuses one beyond its 16-bit integers.
int QBasicInterpreter::wholeArgument(float value) const {
  float whole = std::nearbyint(value);
  // The range is checked after rounding: 32767.4 passes as 32767, 32767.5 rounds to 32768 and is
  // refused. Written as a negation so that NaN fails as well, and done before the cast, which is
  // undefined for values an int cannot hold.
  if (!(whole >= -32768.0f && whole <= 32767.0f)) fail("Overflow");
  return static_cast<int>(whole);
}

void QBasicInterpreter::doLocate(Statement& s) {
  std::optional<float> row = s.number();
  if (!row || !s.symbol(",")) fail("unknown statement");
  std::optional<float> column = s.number();
  if (!column || !s.atEnd()) fail("unknown statement");
  // Rounding waits until the whole statement has parsed, so a malformed one is reported as unknown
  // rather than as an overflow.
  int r = wholeArgument(*row);
  int c = wholeArgument(*column);
  if (r < 1 || r > console::ScreenBuffer::kRows || c < 1 || c > console::ScreenBuffer::kColumns)
    fail("Illegal function call");
  screen_.moveCursor(r, c);
}

void QBasicInterpreter::doColor(Statement& s) {
  std::optional<float> text = s.number();
  if (!text) fail("unknown statement");
  std::optional<float> back;
  if (s.symbol(",") && !(back = s.number())) fail("unknown statement");
  if (!s.atEnd()) fail("unknown statement");
  int t = wholeArgument(*text);
  // Without a second argument the current background stays in force.
  int b = back ? wholeArgument(*back) : screen_.backColor();
  // In the graphics mode the colour statement takes a text colour only.
  bool graphics = screen_.displayMode() == 12;
  if (graphics ? (back || t < 0 || t > 15) : (t < 0 || t > 31 || b < 0 || b > 15))
    fail("Illegal function call");
  screen_.setColors(t, b);
}

// A bare print just ends the row; a trailing ";" leaves the cursor behind the text for the next
// print.
void QBasicInterpreter::doPrint(Statement& s) {
  std::optional<std::string> text = s.quoted();
  bool staysOnRow = s.symbol(";");
  if (!s.atEnd()) fail("unknown statement");
  if (text) screen_.putText(*text);
  if (!staysOnRow) screen_.endLine();
}

void QBasicInterpreter::doScreen(Statement& s) {
  std::optional<float> mode = s.number();
  if (!mode || !s.atEnd()) fail("unknown statement");
  // A switch clears all 25 rows; each mode starts in its own colours.
  if (*mode == 0) return screen_.switchMode(0, 7, 0);
  if (*mode == 12) return screen_.switchMode(12, 15, 0);
  fail("unknown screen mode");
}

void QBasicInterpreter::doLoop(Statement& s) {
  bool whileForm = s.keyword("while");
  if (!whileForm && !s.keyword("until")) fail("unknown statement");
  if (loops_.empty() || loops_.back().kind != Loop::Kind::Do) fail("LOOP without DO");
  bool holds = condition(s);
  if (!s.atEnd()) fail("unknown statement");
  // WHILE repeats on a true condition and UNTIL on a false one, so equality covers both forms.
  if (holds == whileForm) {
    // Goes to the line behind DO, not to DO itself, which would push a second entry for the same
    // loop.
    next_ = loops_.back().firstLine;
  } else {
    loops_.pop_back();
  }
}

void QBasicInterpreter::doInput(Statement& s) {
  std::optional<std::string> prompt = s.quoted();
  bool questionMark = false;
  if (prompt) {
    // After a prompt, ";" adds the question mark and "," suppresses it; without a prompt it is
    // shown.
    questionMark = s.symbol(";");
    if (!questionMark && !s.symbol(",")) fail("unknown statement");
  } else {
    questionMark = true;
  }
  std::optional<std::string> name = s.name();
  if (!name || !s.atEnd()) fail("unknown statement");
  screen_.putText(prompt.value_or(""));
  if (questionMark) screen_.putText("? ");
  // The prompt has to be on the screen before this call, because readKey() records the screen as
  // the program waits.
  std::string typed = readKey();
  screen_.putText(typed);
  screen_.endLine();
  if (name->ends_with('$')) {
    variables_[*name] = typed;
    return;
  }
  Statement answer(typed);
  // An empty answer to a numeric variable counts as 0; "12 x" is refused because text is left
  // behind the number.
  std::optional<float> value = answer.atEnd() ? std::optional<float>(0.0f) : answer.number();
  if (!value || !answer.atEnd()) fail("the typed answer is no number");
  variables_[*name] = *value;
}

void QBasicInterpreter::doIf(Statement& s) {
  bool holds = condition(s);
  if (!s.keyword("then") || !s.atEnd()) fail("unknown statement");
  // When the condition holds, nothing is pushed: the body simply runs on to its END IF, which
  // execute() passes over.
  if (!holds) next_ = lineAfterBlock("if", "end");
}

void QBasicInterpreter::doFor(Statement& s) {
  std::optional<std::string> name = s.name();
  if (!name || name->ends_with('$') || !s.symbol("=")) fail("unknown statement");
  std::optional<float> start = s.number();
  if (!start || !s.keyword("to")) fail("unknown statement");
  std::optional<float> limit = s.number();
  if (!limit || !s.atEnd()) fail("unknown statement");
  variables_[*name] = *start;
  // A start beyond the limit skips the body entirely, but the counter has already been set to the
  // start value.
  if (*start > *limit) {
    next_ = lineAfterBlock("for", "next");
    return;
  }
  loops_.push_back(Loop{Loop::Kind::For, line_ + 1, *name, *limit});
}

void QBasicInterpreter::doNext(Statement& s) {
  std::optional<std::string> name = s.name();
  if (!s.atEnd()) fail("unknown statement");
  if (loops_.empty() || loops_.back().kind != Loop::Kind::For ||
      (name && *name != loops_.back().variable))
    fail("NEXT without FOR");
  // With FOR i = 1 TO 3 the counter goes to 2 and 3 and repeats, then to 4, which ends the loop
  // and leaves i at 4.
  Loop& loop = loops_.back();
  // The counter is a single, as every unsuffixed variable.
  float counter = std::get<float>(variables_[loop.variable]) + 1.0f;
  variables_[loop.variable] = counter;
  if (counter <= loop.limit) {
    next_ = loop.firstLine;
  } else {
    loops_.pop_back();
  }
}

void QBasicInterpreter::doAssignment(Statement& s) {
  std::optional<std::string> name = s.name();
  if (!name || !s.symbol("=")) fail("unknown statement");
  Value value = term(s);
  if (!s.atEnd()) fail("unknown statement");
  // A name ending in "$" takes a string and any other a number. Other code relies on this, such as
  // doNext(), which reads its counter as a float unchecked.
  if (name->ends_with('$') != std::holds_alternative<std::string>(value)) fail("Type mismatch");
  variables_[*name] = value;
}

// Comparisons by "=" or "<>", joined by OR and AND; AND binds closer.
bool QBasicInterpreter::condition(Statement& s) {
  bool any = false;
  do {
    bool all = true;
    do {
      Value left = term(s);
      bool equal = s.symbol("=");
      if (!equal && !s.symbol("<>")) fail("unknown condition");
      Value right = term(s);
      if (left.index() != right.index()) fail("Type mismatch");
      // For "<>" equal is false, so the comparison holds when the sides differ. Both terms are
      // read even if the result is already settled, so each inkey$ in a condition takes its key.
      all = all && ((left == right) == equal);
    } while (s.keyword("and"));
    any = any || all;
  } while (s.keyword("or"));
  return any;
}

QBasicInterpreter::Value QBasicInterpreter::term(Statement& s) {
  if (std::optional<std::string> text = s.quoted()) return *text;
  // Must come before name(), which would read inkey$ as an ordinary string variable.
  if (s.keyword("inkey$")) return readKey();
  if (std::optional<float> number = s.number()) return *number;
  std::optional<std::string> name = s.name();
  if (!name) fail("unknown expression");
  auto found = variables_.find(*name);
  if (found != variables_.end()) return found->second;
  if (name->ends_with('$')) return std::string();
  return 0.0f;
}

std::string QBasicInterpreter::readKey() {
  // Recorded before the check for an empty list, so the screen of the final, unanswered wait is
  // kept too.
  reads_.push_back(screen_);
  if (keys_.empty()) throw NoKeyLeft{};
  std::string key = keys_.front();
  keys_.pop_front();
  return key;
}

std::size_t QBasicInterpreter::lineAfterBlock(std::string_view opens,
                                              std::string_view closes) const {
  int depth = 1;
  for (std::size_t at = line_ + 1; at < lines_.size(); ++at) {
    Statement s(lines_[at]);
    if (s.keyword(opens)) ++depth;
    // The depth drops just on a line that closes a block, and for "end" that means END IF. An IF
    // nested in another takes the depth from 1 to 2, back to 1 and then to 0. The result may be
    // one past the last line, which ends the run.
    if (s.keyword(closes) && (closes != "end" || s.keyword("if")) && --depth == 0) return at + 1;
  }
  fail(opens == "if" ? "IF without END IF" : "FOR without NEXT");
}

}  // namespace testing_support

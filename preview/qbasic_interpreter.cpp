/*
 * Carries out a parsed BASIC program one statement at a time on a model of the text screen, with a
 * Keyboard supplying keys, typed lines and waits. After run() has set the state up, execute()
 * takes the statement at next_, moves next_ on and passes it to dispatch(), so a jump is just a
 * new value in next_. Handlers get operands through evaluate(), which also counts the steps that
 * limit a run and space its pauses. Handlers that draw raise drawn_, which inkey() uses with
 * changes_ to notice a program idling for a key. The end of the program and a key that cannot come
 * are exceptions that run() turns into an Outcome.
 */
#include "preview/qbasic_interpreter.h"

#include <cstdlib>

#include "preview/ascii_text.h"
#include "preview/basic_operators.h"
#include "preview/print_using.h"
#include "preview/written_values.h"
#include "qbasic/typed_number.h"

namespace preview {
namespace {

// The keyboard said no key will come where the program waits for one: the run ends there.
struct NoKeyWillCome {};

// What takes as long as a simple statement, for the count of steps: each part of an
// expression takes one more; a scroll, a clear or a look at the whole screen a few hundred;
// a string about one for every 64 bytes made.
constexpr std::uint64_t kScreenSteps = 250;
constexpr std::size_t kBytesPerStep = 64;
// The PC clock's tick, as fine as TIMER reads it: what a loop that goes by the clock waits.
constexpr double kClockTick = 1 / 18.2;

// One item of a typed answer line: blanks around it dropped; a quoted item taken without its
// quotes, commas included.
struct AnswerItem {
  std::string text;
  // Kept apart from the text because doInput() refuses a quoted item for a numeric variable, even
  // when the text inside the quotes is a number.
  bool quoted = false;
};

// The items of a typed line, split at the commas outside quotes; none when a quoted item is
// followed by anything but a comma.
std::optional<std::vector<AnswerItem>> answerItems(std::string_view line) {
  // An empty line gives one empty item, not none, and a comma at the end adds an empty item after
  // it: `5,` gives "5" and "".
  std::vector<AnswerItem> items;
  std::size_t at = 0;
  for (;;) {
    while (at < line.size() && line[at] == ' ') ++at;
    AnswerItem item;
    if (at < line.size() && line[at] == '"') {
      std::size_t close = line.find('"', at + 1);
      // A quote that is never closed takes the rest of the line, commas and trailing blanks
      // included.
      std::size_t end = close == std::string_view::npos ? line.size() : close;
      item.text = line.substr(at + 1, end - at - 1);
      item.quoted = true;
      at = close == std::string_view::npos ? line.size() : close + 1;
      while (at < line.size() && line[at] == ' ') ++at;
      // Blanks may stand between the closing quote and the comma, but `"a" b` makes the whole line
      // unusable and not just this item.
      if (at < line.size() && line[at] != ',') return std::nullopt;
    } else {
      // With no further comma, find() gives npos, the largest value, so the minimum is the end of
      // the line.
      std::size_t end = std::min(line.find(',', at), line.size());
      std::string_view text = line.substr(at, end - at);
      // For an empty item find_last_not_of() gives npos, and npos + 1 wraps to 0, which leaves the
      // text empty.
      item.text = text.substr(0, text.find_last_not_of(' ') + 1);
      at = end;
    }
    items.push_back(std::move(item));
    // This test comes before the comma is stepped over. After a final comma the loop therefore
    // runs once more and adds the empty item behind it.
    if (at >= line.size()) return items;
    ++at;  // the comma
  }
}

}  // namespace

QBasicInterpreter::QBasicInterpreter(Keyboard& keyboard) : QBasicInterpreter(keyboard, Limits{}) {}

// printer_ is built from screen_, so screen_ has to stay declared before it in the class: members
// are initialised in the order of their declaration.
QBasicInterpreter::QBasicInterpreter(Keyboard& keyboard, Limits limits)
    : keyboard_(keyboard), limits_(limits), printer_(screen_, keyboard) {}

// The parsed program lives only as long as this call, while program_ points to it. What is needed
// after the run has to be copied, as names_ is for variable().
QBasicInterpreter::Outcome QBasicInterpreter::run(std::string_view program) {
  Program parsed = parseProgram(program);
  return run(parsed);
}

// The end of the program, from END or the last statement, wherever it runs.
struct ProgramEnd {};

// Starts each run afresh: scratch copies and killed names of an earlier run are dropped, while the
// files given to setFiles() stay. program_ is set before reset() is called. A BasicError is not
// caught here and reaches the caller.
QBasicInterpreter::Outcome QBasicInterpreter::run(const Program& program) {
  program_ = &program;
  names_ = program.variables;
  reset();
  scratch_.clear();
  killed_.clear();
  scratchBytes_ = 0;
  random_ = BasicRandom();
  idle_.reset();
  screen_ = console::ScreenBuffer();
  resetPages();
  steps_ = 0;
  scrolls_ = 0;
  // With pauses turned off the mark is the largest count there is, so the test in execute() needs
  // no case of its own for it.
  nextPause_ = limits_.pauseEvery == 0 ? UINT64_MAX : limits_.pauseEvery;
  next_ = 0;
  try {
    execute();
  } catch (const NoKeyWillCome&) {
    return Outcome::WaitingForKey;
  } catch (const ProgramEnd&) {
  }
  return Outcome::Ended;
}

// Runs statements from next_ on until the running procedure returns, or the program ends.
void QBasicInterpreter::execute() {
  // Each pass runs one statement, then settles its steps, then looks at returning_. A fault is
  // caught inside the loop, so when trap() returns normally the run goes on from next_ as it then
  // stands.
  const std::vector<Statement>& statements = program_->statements;
  for (;;) {
    // An exception and not a return, because a return would only leave this call of execute(), as
    // if a procedure had come back.
    if (next_ >= statements.size()) throw ProgramEnd{};
    // next_ already points past the statement while it runs. Handlers that jump overwrite it, and
    // the others need do nothing to go on to the following statement.
    current_ = next_++;
    const Statement& s = statements[current_];
    try {
      dispatch(s);
    } catch (const BasicFault& fault) {
      trap(s, fault);
    }
    // One step for the statement itself and those the printer has gathered since they were last
    // taken. Expressions have added theirs in evaluate().
    steps_ += 1 + printer_.takeSteps();
    if (screen_.scrollCount() != scrolls_ || steps_ >= nextPause_ ||
        (limits_.steps != 0 && steps_ > limits_.steps))
      countSteps(s);
    // The flag is cleared as it is acted on, so that it ends one level of execute() and not the
    // caller's level too.
    if (returning_) {
      returning_ = false;
      return;
    }
  }
}

// Called when the screen has scrolled or a mark has been passed. Scrolls are charged first so that
// they count towards the limit: two scrolls since the last call add 500 steps. The limit is
// reported as a BasicError from outside the try block in execute(), so it does not go to trap() as
// a statement's BasicFault does.
void QBasicInterpreter::countSteps(const Statement& s) {
  steps_ += (screen_.scrollCount() - scrolls_) * kScreenSteps;
  scrolls_ = screen_.scrollCount();
  if (limits_.steps != 0 && steps_ > limits_.steps)
    throw BasicError(s.line,
                     "the program does not end: " + std::to_string(limits_.steps) + " steps run");
  if (limits_.pauseEvery != 0 && steps_ >= nextPause_) {
    keyboard_.pause(visible());
    // Counted from the present total and not from the old mark, so one costly statement brings one
    // pause and not several. With a pause every 1024 steps, a statement that ends at step 5000
    // sets the next mark to 6024.
    nextPause_ = steps_ + limits_.pauseEvery;
  }
}

void QBasicInterpreter::dispatch(const Statement& s) {
  switch (s.kind) {
    case StatementKind::Nothing:
      // The values are dropped, but evaluating them still has its effects: functions are called,
      // steps are counted and faults are raised.
      for (const Expr& argument : s.arguments) evaluate(argument);
      return;
    case StatementKind::Cls:
      return doCls(s);
    case StatementKind::Color:
      return doColor(s);
    case StatementKind::Locate:
      return doLocate(s);
    case StatementKind::Print:
      return doPrint(s);
    case StatementKind::Screen:
      return doScreen(s);
    case StatementKind::Sleep:
      return doSleep(s);
    case StatementKind::Beep:
      return keyboard_.beep();
    case StatementKind::End:
      // Leaves by exception so that END works at any depth of procedure calls.
      throw ProgramEnd{};
    case StatementKind::Assign:
      return assign(s.targets[0], evaluate(s.arguments[0]));
    case StatementKind::Input:
      return doInput(s);
    case StatementKind::LineInput:
      return doLineInput(s);
    case StatementKind::Do:
      return doDo(s);
    case StatementKind::Loop:
      return doLoop(s);
    case StatementKind::For:
      return doFor(s);
    case StatementKind::Next:
      return doNext(s);
    case StatementKind::IfFalse:
      if (!holds(s.arguments[0])) next_ = s.jump;
      return;
    case StatementKind::Jump:
      next_ = s.jump;
      return;
    case StatementKind::Gosub:
      return doGosub(s);
    case StatementKind::Return:
      return doReturn(s);
    case StatementKind::OnJump:
      return doOnJump(s);
    case StatementKind::Call:
      // A FUNCTION in an expression takes the same route from compute(); here the value is not
      // used. The arguments are passed as expressions, not yet evaluated.
      call(s.slot, s.arguments);
      return;
    case StatementKind::ProcedureEnd:
      return returnFrom();
    case StatementKind::Dim:
    case StatementKind::Redim:
      return doDim(s);
    case StatementKind::Erase:
      return doErase(s);
    case StatementKind::Read:
      return doRead(s);
    case StatementKind::Restore:
      // For RESTORE the jump is a position in the DATA, not a statement, so next_ is left alone.
      dataNext_ = s.jump;
      return;
    case StatementKind::Swap:
      return doSwap(s);
    case StatementKind::MidAssign:
      return doMidAssign(s);
    case StatementKind::Randomize:
      return doRandomize(s);
    case StatementKind::OnError:
      return doOnError(s);
    case StatementKind::Resume:
      return doResume(s);
    case StatementKind::Width:
      return doWidth(s);
    case StatementKind::ViewPrint:
      return doViewPrint(s);
    case StatementKind::ErrorStatement:
      return doError(s);
    case StatementKind::Clear:
      return doClear(s);
    case StatementKind::Write:
      return doWrite(s);
    case StatementKind::PrintUsing:
      return doPrintUsing(s);
    case StatementKind::Sound:
      return doSound(s);
    case StatementKind::Play:
      return doPlay(s);
    case StatementKind::Pcopy:
      return doPcopy(s);
    case StatementKind::Palette:
      return doPalette(s);
    case StatementKind::PaletteUsing:
      return doPaletteUsing(s);
    case StatementKind::Open:
      return doOpen(s);
    case StatementKind::Close:
      return doClose(s);
    case StatementKind::PrintFile:
      return doPrintFile(s);
    case StatementKind::WriteFile:
      return doWriteFile(s);
    case StatementKind::InputFile:
    case StatementKind::LineInputFile:
      return doInputFile(s);
    case StatementKind::Kill:
      return doKill(s);
  }
}

// The name is looked up in lower case and without a final `!`, so `Total!` finds `total`. The
// blank that numberText() may put before a number is cut off. The check against variables_ keeps
// the index in range when there are fewer values than names.
std::string QBasicInterpreter::variable(std::string_view name) const {
  std::string wanted = lowerCase(name);
  if (wanted.ends_with('!')) wanted.pop_back();
  for (std::size_t i = 0; i < names_.size() && i < variables_.size(); ++i) {
    if (names_[i].name != wanted) continue;
    const Value& value = variables_[i];
    if (value.isString) return value.text;
    std::string digits = numberText(value);
    return digits[0] == ' ' ? digits.substr(1) : digits;
  }
  return wanted.ends_with('$') ? "" : "0";
}

// The first read that finds no key notes the place and returns "". A later empty read from the
// same statement, with the same changes_ and the same screen, means that the loop has done nothing
// meanwhile, so the call waits instead of letting it spin. Any other empty read renews the note,
// and a key clears it.
std::string QBasicInterpreter::inkey() {
  std::string key = keyboard_.inkey(visible());
  if (!key.empty()) {
    idle_.reset();
    return key;
  }
  // Something was drawn since the note, so the screen may have to be compared or copied below;
  // that work is charged like a clear.
  if (idle_ && idle_->drawn != drawn_) steps_ += kScreenSteps;
  // Equal drawn_ counts settle it without looking at the screen. Only when they differ are the
  // contents compared, so a loop that prints the same text at the same place on every pass still
  // counts as idle.
  if (idle_ && idle_->statement == current_ && idle_->changes == changes_ &&
      (idle_->drawn == drawn_ || idle_->screen == screen_)) {
    // A loop that has read the clock since the note can go on without a key, as one that waits for
    // TIMER to reach a value does. Waiting for a key there could end a run that would have gone on
    // by itself.
    if (idle_->clockReads != clockReads_ && keyboard_.timePasses()) {
      // The loop goes by the clock: a tick of it passes, or a key comes.
      keyboard_.sleep(visible(), kClockTick);
      idle_->clockReads = clockReads_;
      return keyboard_.inkey(visible());
    }
    // When no key will come this throws, and the run ends as WaitingForKey. Otherwise the note is
    // dropped and the key is read.
    waitForKey();
    idle_.reset();
    return keyboard_.inkey(visible());
  }
  if (!idle_) {
    idle_.emplace(Idle{current_, changes_, drawn_, clockReads_, screen_});
    return "";
  }
  // Must come before drawn is renewed below, as it compares the old count. The screen is copied
  // only if something was drawn since.
  if (idle_->drawn != drawn_) idle_->screen = screen_;
  idle_->statement = current_;
  idle_->changes = changes_;
  idle_->drawn = drawn_;
  idle_->clockReads = clockReads_;
  return "";
}

// Waits for count characters, not count keys: a key may give more than one character, and what
// goes beyond count is cut off. A count of 0 returns at once without reading. If no key will come,
// waitForKey() throws, so the loop cannot hang.
std::string QBasicInterpreter::inputKeys(std::size_t count) {
  ++drawn_;
  std::string keys;
  while (keys.size() < count) {
    std::string key = keyboard_.inkey(visible());
    if (key.empty())
      waitForKey();
    else
      keys += key;
  }
  idle_.reset();
  return keys.substr(0, count);
}

void QBasicInterpreter::waitForKey() {
  if (!keyboard_.waitForKey(screen_)) throw NoKeyWillCome{};
}

// compute() comes back here for each operand, so every part of an expression is counted once: `A +
// B` takes three steps. A string result of 130 bytes adds 2 more, and one under 64 bytes adds
// none.
Value QBasicInterpreter::evaluate(const Expr& expr) {
  Value value = compute(expr);
  ++steps_;
  if (value.isString) steps_ += value.text.size() / kBytesPerStep;
  return value;
}

// Gives the value without counting a step for this node. A left-out argument or a whole array has
// no value of its own and gives a default Value.
Value QBasicInterpreter::compute(const Expr& expr) {
  switch (expr.kind) {
    case Expr::Kind::Missing:
    case Expr::Kind::WholeArray:
      break;
    case Expr::Kind::Constant:
      return expr.constant;
    case Expr::Kind::Variable:
      return place(expr);
    case Expr::Kind::Element:
      return element(expr);
    case Expr::Kind::Unary:
      return applyUnary(expr.op, evaluate(expr.operands[0]));
    case Expr::Kind::Binary: {
      // Held in a variable of its own because C++ does not fix the order in which call arguments
      // are evaluated, and operands that call functions must run from left to right. Both sides
      // are evaluated whatever the operator is.
      Value left = evaluate(expr.operands[0]);
      return applyBinary(expr.op, left, evaluate(expr.operands[1]));
    }
    case Expr::Kind::Call: {
      std::vector<Value> arguments;
      arguments.reserve(expr.operands.size());
      for (const Expr& operand : expr.operands) arguments.push_back(evaluate(operand));
      // The interpreter passes itself as the FunctionContext, through which a built-in function
      // gets at keys, the clock, the cursor and the random numbers.
      return expr.function->body(*this, arguments);
    }
    case Expr::Kind::UserCall:
      // Operands go over unevaluated, unlike those of a built-in function, because a parameter
      // passed by reference needs the caller's variable and not a copy of its value.
      return call(expr.slot, expr.operands);
    case Expr::Kind::LowerBound:
    case Expr::Kind::UpperBound:
      return bound(expr);
    case Expr::Kind::ErrorCode:
      return Value::ofNumber(errorCode_, NumberType::Integer);
    case Expr::Kind::ErrorLine:
      return Value::ofNumber(errorLine_, NumberType::Long);
    case Expr::Kind::FileEnd:
      return fileEnd(expr);
    case Expr::Kind::FreeFile:
      return freeFile();
  }
  return Value{};
}

bool QBasicInterpreter::holds(const Expr& expr) { return evaluate(expr).number != 0; }

int QBasicInterpreter::optionalArgument(const Expr& expr, int otherwise) {
  return expr.kind == Expr::Kind::Missing ? otherwise : wholeArgument(evaluate(expr));
}

void QBasicInterpreter::doCls(const Statement& s) {
  // In the text mode CLS 0, 1 and 2 all clear the text rows.
  if (!s.arguments.empty()) {
    int which = wholeArgument(evaluate(s.arguments[0]));
    if (which < 0 || which > 2) throw BasicFault("Illegal function call");
  }
  ++drawn_;
  steps_ += kScreenSteps;
  screen_.clearTextArea();
}

// A colour left out keeps its present value. The checks come before setColors(), so a refused
// COLOR changes neither colour. The text mode takes text colours up to 31, where 16 to 31 are the
// blinking forms of 0 to 15.
void QBasicInterpreter::doColor(const Statement& s) {
  ++drawn_;
  int text = optionalArgument(s.arguments[0], screen_.textColor());
  if (screen_.displayMode() == 12) {
    // The graphics mode takes a text colour only.
    if (s.arguments.size() > 1 || text < 0 || text > 15) throw BasicFault("Illegal function call");
    return screen_.setColors(text, screen_.backColor());
  }
  int back = s.arguments.size() > 1 ? optionalArgument(s.arguments[1], screen_.backColor())
                                    : screen_.backColor();
  int border = s.arguments.size() > 2 ? optionalArgument(s.arguments[2], 0) : 0;
  if (text < 0 || text > 31 || back < 0 || back > 15 || border < 0 || border > 15)
    throw BasicFault("Illegal function call");
  screen_.setColors(text, back);
}

// A left-out row or column stays where the cursor is, and a left-out third argument leaves the
// cursor's visibility alone. Everything is checked before the cursor moves, so a refused LOCATE
// has no effect on it.
void QBasicInterpreter::doLocate(const Statement& s) {
  ++drawn_;
  int row = optionalArgument(s.arguments[0], screen_.cursorRow());
  int column = s.arguments.size() > 1 ? optionalArgument(s.arguments[1], -1) : -1;
  int cursor = s.arguments.size() > 2 ? optionalArgument(s.arguments[2], -1) : -1;
  if (row < 1 || row > console::ScreenBuffer::kRows ||
      (column != -1 && (column < 1 || column > console::ScreenBuffer::kColumns)) || cursor < -1 ||
      cursor > 1)
    throw BasicFault("Illegal function call");
  screen_.moveCursor(row, column == -1 ? screen_.cursorColumn() : column);
  if (cursor != -1) screen_.setCursorVisible(cursor == 1);
}

// Each item is printed before the next is evaluated. If a later item faults, the earlier ones are
// already on the screen, and a function that prints does so between them.
void QBasicInterpreter::doPrint(const Statement& s) {
  ++drawn_;
  for (const PrintItem& item : s.items) {
    const Expr& expr = item.expr;
    // TAB and SPC move the cursor and yield no value to print, so their argument is evaluated here
    // and their function body is not called.
    if (expr.kind == Expr::Kind::Call && expr.function->printOnly) {
      int count = wholeArgument(evaluate(expr.operands[0]));
      if (expr.function->name == "tab") {
        printer_.tab(count);
      } else {
        if (count < 0) throw BasicFault("Illegal function call");
        printer_.spc(count);
      }
    } else if (expr.kind != Expr::Kind::Missing) {
      Value value = evaluate(expr);
      // A number is followed by a blank, a string is not.
      printer_.item(value.isString ? value.text : numberText(value) + " ");
    }
    if (item.after == PrintItem::Separator::Comma) printer_.comma();
  }
  // A comma or semicolon after the last item leaves the line open for the next PRINT; a PRINT
  // without items ends the line.
  if (s.items.empty() || s.items.back().after == PrintItem::Separator::None) printer_.endPrint();
  steps_ += printer_.takeSteps();
}

// Unlike doPrint(), all values are worked out before anything is written, so a fault in one of
// them leaves nothing printed by this statement. The line is always ended.
void QBasicInterpreter::doWrite(const Statement& s) {
  ++drawn_;
  std::vector<Value> values;
  for (const Expr& argument : s.arguments) values.push_back(evaluate(argument));
  printer_.text(writtenValues(values));
  printer_.newLine();
  steps_ += printer_.takeSteps();
}

void QBasicInterpreter::doPrintUsing(const Statement& s) {
  ++drawn_;
  std::string format = evaluate(s.arguments[0]).text;
  std::vector<Value> values;
  // Argument 0 is the format, so the values start at 1.
  for (std::size_t i = 1; i < s.arguments.size(); ++i) values.push_back(evaluate(s.arguments[i]));
  printer_.text(printUsing(format, values));
  if (!s.keepCursor) printer_.endPrint();
  steps_ += printer_.takeSteps();
}

// SOUND makes no sound here, but its ticks of 1/18.2 seconds pass.
void QBasicInterpreter::doSound(const Statement& s) {
  double frequency = evaluate(s.arguments[0]).number;
  double ticks = evaluate(s.arguments[1]).number;
  // A frequency under 37 is refused, except for `SOUND 0, 0`, which passes and waits for nothing.
  if ((frequency < 37 && !(frequency == 0 && ticks == 0)) || frequency > 32767 || ticks < 0 ||
      ticks > 65535)
    throw BasicFault("Illegal function call");
  constexpr double kTicksPerSecond = 18.2;
  // For example, 91 ticks wait 91 / 18.2 = 5 seconds.
  if (ticks > 0) keyboard_.sleep(visible(), ticks / kTicksPerSecond);
}

// PLAY makes no sound here, but the program waits as long as QuickBasic's would.
void QBasicInterpreter::doPlay(const Statement& s) {
  PlayTime time = playTime(evaluate(s.arguments[0]).text, music_);
  if (time.waited > 0) keyboard_.sleep(visible(), time.waited);
}

void QBasicInterpreter::doScreen(const Statement& s) {
  ++drawn_;
  steps_ += kScreenSteps;
  int mode = wholeArgument(evaluate(s.arguments[0]));
  // Evaluated for its effects and faults only; the value is not used.
  if (s.arguments.size() > 1) optionalArgument(s.arguments[1], 0);
  bool pagesGiven = s.arguments.size() > 2;
  // Without page arguments both pages are 0. In `SCREEN 0, , , 2` the active page is left out and
  // stays as it is while page 2 is shown; with only the active page given, the visual page follows
  // it.
  int active = s.arguments.size() > 2 ? optionalArgument(s.arguments[2], activePage_) : 0;
  int visual = s.arguments.size() > 3 ? optionalArgument(s.arguments[3], active) : active;
  // Each switch clears all 25 rows of every page, and each mode starts in its own colours;
  // SCREEN of the mode shown, with pages, only chooses the pages.
  if (mode == 0 || mode == 12) {
    int pages = mode == 0 ? kTextPages : 1;
    if (active < 0 || active >= pages || visual < 0 || visual >= pages)
      throw BasicFault("Illegal function call");
    // `SCREEN 0` alone therefore clears even when mode 0 is already on, while `SCREEN 0, , 1, 0`
    // in mode 0 keeps what the pages hold. The page numbers are checked first, so a refused SCREEN
    // clears nothing.
    if (!pagesGiven || mode != screen_.displayMode()) {
      screen_.switchMode(mode, mode == 0 ? 7 : 15, 0);
      resetPages();
    }
    return setPages(active, visual);
  }
  // These modes get a message that names them; any other number is an illegal call. Both are
  // BasicFaults and go to trap() like other faults.
  for (int graphics : {1, 2, 7, 8, 9, 10, 11, 13})
    if (mode == graphics)
      throw BasicFault("graphics statement SCREEN " + std::to_string(mode) +
                       " is not shown by the preview");
  throw BasicFault("Illegal function call");
}

void QBasicInterpreter::doSleep(const Statement& s) {
  std::int32_t seconds = s.arguments.empty() ? 0 : longArgument(evaluate(s.arguments[0]));
  // No argument, zero or a negative number means a wait for a key without a time limit, which ends
  // the run when no key will come.
  if (seconds <= 0) return waitForKey();
  keyboard_.sleep(visible(), seconds);
}

// WIDTH 40 or 80 columns, of 25 rows.
void QBasicInterpreter::doWidth(const Statement& s) {
  ++drawn_;
  int columns = optionalArgument(s.arguments[0], screen_.columns());
  int rows = s.arguments.size() > 1 ? optionalArgument(s.arguments[1], console::ScreenBuffer::kRows)
                                    : console::ScreenBuffer::kRows;
  if ((columns != 40 && columns != 80) || rows != console::ScreenBuffer::kRows)
    throw BasicFault("Illegal function call");
  // A WIDTH that repeats the present width does nothing, so the text and the pages stay.
  if (columns != screen_.columns()) {
    printer_.width(columns);
    resetPages();
  }
}

// VIEW PRINT top TO bottom: the rows that scroll; VIEW PRINT alone: rows 1 to 24 again.
void QBasicInterpreter::doViewPrint(const Statement& s) {
  ++drawn_;
  if (s.arguments.empty()) return printer_.viewPrint();
  int top = wholeArgument(evaluate(s.arguments[0]));
  int bottom = wholeArgument(evaluate(s.arguments[1]));
  // Top and bottom may be the same row, which gives an area of one line.
  if (top < 1 || bottom > console::ScreenBuffer::kRows || top > bottom)
    throw BasicFault("Illegal function call");
  printer_.viewPrint(top, bottom);
}

// RANDOMIZE seed: the seed RND goes on from. Without one QuickBasic asks for it.
void QBasicInterpreter::doRandomize(const Statement& s) {
  if (!s.arguments.empty()) return random_.randomize(evaluate(s.arguments[0]).number);
  // Asks until a number is accepted. An overflowing number is asked for again just like text that
  // is no number.
  for (;;) {
    std::string line = readLine("Random-number seed (-32768 to 32767)? ");
    printer_.newLine();
    qbasic::InputNumber number = qbasic::inputNumber(line);
    if (number.status == qbasic::InputNumber::Status::Accepted)
      return random_.randomize(number.value);
    printer_.text("Redo from start");
    printer_.newLine();
  }
}

// Leaves the cursor's line to the caller, which ends it where it should end: after a trailing
// semicolon INPUT must stay on it. When no line will come, this ends the run as WaitingForKey.
std::string QBasicInterpreter::readLine(std::string_view prompt) {
  ++drawn_;
  printer_.text(prompt);
  std::optional<std::string> line = keyboard_.readLine(screen_);
  if (!line) throw NoKeyWillCome{};
  return *line;
}

// All or nothing: the answers are first gathered in values, and variables are set only when there
// is one for each target. For `INPUT A, B$` the answer `5,x` is taken, while `x,5` fails at the
// first item, leaves A as it was and asks again with the prompt.
void QBasicInterpreter::doInput(const Statement& s) {
  std::string prompt = s.arguments[0].constant.text;  // empty when there is none
  if (s.questionMark) prompt += "? ";
  for (;;) {
    std::string line = readLine(prompt);
    std::optional<std::vector<AnswerItem>> items = answerItems(line);
    std::vector<Value> values;
    bool overflow = false;
    if (items && items->size() == s.targets.size()) {
      for (std::size_t i = 0; i < items->size(); ++i) {
        const Expr& v = s.targets[i];
        const AnswerItem& item = (*items)[i];
        if (v.isString) {
          values.push_back(Value::ofString(item.text));
          continue;
        }
        qbasic::InputNumber number = qbasic::inputNumber(item.text);
        if (item.quoted || number.status == qbasic::InputNumber::Status::Refused) break;
        try {
          // Thrown to share the handler below with a fault from ofNumber(), so both kinds lead to
          // the "Overflow" message. Neither reaches trap(), as the user can still answer again.
          if (number.status == qbasic::InputNumber::Status::Overflow) throw BasicFault("Overflow");
          values.push_back(Value::ofNumber(number.value, v.type));
        } catch (const BasicFault&) {
          overflow = true;
          break;
        }
      }
    }
    if (values.size() == s.targets.size()) {
      // Set from left to right, each target being worked out at its own turn, so `INPUT I, A(I)`
      // stores the second answer at the index just typed.
      for (std::size_t i = 0; i < values.size(); ++i) assign(s.targets[i], std::move(values[i]));
      break;
    }
    printer_.newLine();
    if (overflow) {
      printer_.text("Overflow");
      printer_.newLine();
    }
    printer_.text("Redo from start");
    printer_.newLine();
  }
  if (!s.keepCursor) printer_.newLine();
}

// The line is stored whole, with its blanks, quotes and commas; there is nothing to refuse and so
// no second question.
void QBasicInterpreter::doLineInput(const Statement& s) {
  std::string line = readLine(s.arguments[0].constant.text);  // empty when there is no prompt
  assign(s.targets[0], Value::ofString(line));
  if (!s.keepCursor) printer_.newLine();
}

void QBasicInterpreter::doDo(const Statement& s) {
  if (s.condition == Condition::None) return;
  bool test = holds(s.arguments[0]);
  // Leaves the loop when the test goes against the condition: WHILE with a false test, or UNTIL
  // with a true one. Otherwise the run falls through into the body.
  if (test != (s.condition == Condition::While)) next_ = s.jump;
}

void QBasicInterpreter::doLoop(const Statement& s) {
  // The opposite of doDo(): it jumps back while WHILE holds or UNTIL does not, and without a
  // condition on every pass.
  if (s.condition == Condition::None || holds(s.arguments[0]) == (s.condition == Condition::While))
    next_ = s.jump;
}

// FOR keeps its limit and step in the statement's second and third targets.
void QBasicInterpreter::doFor(const Statement& s) {
  // Start, limit and step are all evaluated before the counter is set, so `FOR I = 1 TO I` takes
  // its limit from the old I.
  Value start = evaluate(s.arguments[0]);
  double limit = evaluate(s.arguments[1]).number;
  double step = s.arguments[2].kind == Expr::Kind::Missing ? 1 : evaluate(s.arguments[2]).number;
  assign(s.targets[1], Value::ofNumber(limit, NumberType::Double));
  assign(s.targets[2], Value::ofNumber(step, NumberType::Double));
  assign(s.targets[0], start);
  // Read back and not taken from start, since storing converts to the counter's type and the test
  // must see what was really stored.
  double counter = place(s.targets[0]).number;
  // `FOR I = 5 TO 1` skips its body altogether. A step of 0 is tested like a positive one.
  if (step >= 0 ? counter > limit : counter < limit) next_ = s.jump;
}

// Uses the limit and step that doFor() stored, so changing the variables they came from inside the
// loop has no effect. The counter is set before the test and keeps its last value: after `FOR I =
// 1 TO 3` it is 4.
void QBasicInterpreter::doNext(const Statement& s) {
  double limit = place(s.targets[1]).number;
  double step = place(s.targets[2]).number;
  double counter = place(s.targets[0]).number;
  assign(s.targets[0], Value::ofNumber(counter + step, NumberType::Double));
  double now = place(s.targets[0]).number;
  // s.jump is the FOR itself; one further is the first statement after it. Going to the FOR would
  // set the counter to its start again.
  if (step >= 0 ? now <= limit : now >= limit) next_ = s.jump + 1;
}

}  // namespace preview

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen_buffer.h"
#include "preview/basic_error.h"
#include "preview/basic_files.h"
#include "preview/basic_functions.h"
#include "preview/basic_keyboard.h"
#include "preview/basic_parser.h"
#include "preview/basic_printer.h"
#include "preview/basic_program.h"
#include "preview/music_macro.h"

namespace preview {

// The text pages of SCREEN 0, at 40 columns as at 80, as a colour adapter with the memory
// of an EGA or a VGA holds them.
inline constexpr int kTextPages = 8;

// Runs a QuickBasic program of the text mode on the 80 x 25 screen model, drawing as
// QuickBasic draws: its statements, blocks, jumps, procedures, arrays, DATA and error
// trapping, and expressions with QuickBasic's operators and functions. The whole program is read
// and checked first, so a statement it does not know stops it before it draws anything; an error
// QuickBasic reports at run time stops it where it happens. Both are a BasicError.
//
// Keys come from a Keyboard. A program that has come round to INKEY$ again with nothing
// changed can only go on after a key: the interpreter then waits for one, and when the
// keyboard says none will come, the run ends there, waiting.
class QBasicInterpreter : private FunctionContext {
 public:
  enum class Outcome { Ended, WaitingForKey };

  struct Limits {
    // Steps run before a program that does not end is stopped; 0 for no limit. A step is
    // a statement, a part of an expression or a character printed; a scroll or a clear of
    // the screen counts 250, a string one for each 64 bytes: the count follows the time a
    // program takes.
    std::uint64_t steps = 50'000'000;
    // Steps between two calls of Keyboard::pause.
    std::uint64_t pauseEvery = 1024;
    // Bytes that all string variables together may hold.
    std::size_t stringSpace = 4 << 20;
  };

  explicit QBasicInterpreter(Keyboard& keyboard);
  QBasicInterpreter(Keyboard& keyboard, Limits limits);

  // Reads, checks and runs a program text of CR LF (or LF) ended lines.
  Outcome run(std::string_view program);
  Outcome run(const Program& program);

  // The files the program may read; none unless set. Kept for the runs that follow.
  void setFiles(ProgramFiles& files) { files_ = &files; }

  // The visual page: the one the program draws on unless SCREEN chose another.
  const console::ScreenBuffer& screen() const override { return visible(); }
  // A variable's value as PRINT shows it, without blanks: the text of a string, the digits
  // of a number; a variable the program never named reads as "" or "0".
  std::string variable(std::string_view name) const;

 private:
  // An array's elements and bounds; no bounds while it is not dimensioned.
  struct ArrayValue {
    std::vector<Value> elements;
    std::vector<std::pair<std::int32_t, std::int32_t>> bounds;  // lowest and highest a dimension
    int pins = 0;  // references into it that a running call holds
    // Dimensioned with constant bounds, or used without DIM: ERASE zeroes its elements and
    // keeps its bounds, where it frees a dynamic array.
    bool isStatic = false;
  };
  // The variables of a running SUB or FUNCTION: its own, and for each parameter passed by
  // reference the caller's.
  struct Frame {
    int procedure = -1;
    std::vector<Value> own;
    std::vector<Value*> variables;
    std::vector<ArrayValue> ownArrays;
    std::vector<ArrayValue*> arrays;
    std::vector<ArrayValue*> pinned;
    std::size_t gosubs = 0;  // the GOSUBs open when it was called
  };
  // Where a program was at an INKEY$ that found no key: if it comes round to the same read
  // with no variable changed and the screen as it was, it can only go on after a key.
  struct Idle {
    std::size_t statement = 0;
    std::uint64_t changes = 0;
    std::uint64_t drawn = 0;
    std::uint64_t clockReads = 0;
    console::ScreenBuffer screen;
  };

  std::string inkey() override;
  int cursorRow() const override { return printer_.row(); }
  int cursorColumn() const override { return printer_.column(); }
  BasicRandom& random() override { return random_; }
  double clock() override {
    ++clockReads_;
    return keyboard_.clock(steps_);
  }
  std::string inputKeys(std::size_t count) override;

  // qbasic_interpreter.cpp: the run and the screen.
  void execute();
  void dispatch(const Statement& s);
  void trap(const Statement& s, const BasicFault& fault);
  void countSteps(const Statement& s);
  void doCls(const Statement& s);
  void doColor(const Statement& s);
  void doLocate(const Statement& s);
  void doPrint(const Statement& s);
  void doScreen(const Statement& s);
  void doSleep(const Statement& s);
  void doWidth(const Statement& s);
  void doViewPrint(const Statement& s);
  void doInput(const Statement& s);
  void doLineInput(const Statement& s);
  void doRandomize(const Statement& s);
  void doWrite(const Statement& s);
  void doPrintUsing(const Statement& s);
  void doSound(const Statement& s);
  void doPlay(const Statement& s);
  // run_pages.cpp: the text pages of SCREEN's active and visual page, PCOPY.
  struct TextPage {
    std::vector<console::Cell> cells;  // rows of ScreenBuffer::kColumns
    int row = 1;
    int column = 1;
  };
  TextPage savedPage() const;
  // A page the program has not left yet is the blank page of the last reset.
  const TextPage& pageAt(int page) const;
  void loadPage(const TextPage& page);
  void resetPages();
  void setPages(int active, int visual);
  const console::ScreenBuffer& visible() const;
  void doPcopy(const Statement& s);
  // run_palette.cpp: PALETTE.
  void doPalette(const Statement& s);
  void doPaletteUsing(const Statement& s);
  std::uint32_t paletteRgb(int number, std::int64_t color) const;
  void doDo(const Statement& s);
  void doLoop(const Statement& s);
  void doFor(const Statement& s);
  void doNext(const Statement& s);
  Value evaluate(const Expr& expr);
  Value compute(const Expr& expr);
  bool holds(const Expr& expr);
  // An argument that may be left out, as a whole number; `otherwise` when it is.
  int optionalArgument(const Expr& expr, int otherwise);
  std::string readLine(std::string_view prompt);
  void waitForKey();

  // run_storage.cpp: variables, arrays and DATA.
  void reset();
  Value& place(const Expr& target) {
    if (target.kind != Expr::Kind::Variable) return element(target);
    return target.scope == Scope::Module
               ? variables_[static_cast<std::size_t>(target.slot)]
               : *frame_->variables[static_cast<std::size_t>(target.slot)];
  }
  Value& element(const Expr& target);
  ArrayValue& arrayOf(Scope scope, int slot);
  Value initial(const Variable& v) const;
  // Sets a variable or element to a value, converted to its type.
  void assign(const Expr& target, Value value);
  void store(Value& held, Value value);
  void release(const Value& value);
  void dimension(ArrayValue& array, const Variable& v,
                 std::vector<std::pair<std::int32_t, std::int32_t>> bounds);
  void erase(ArrayValue& array);
  const Variable& arrayVariable(Scope scope, int slot) const;
  Value bound(const Expr& expr);
  void doDim(const Statement& s);
  void doErase(const Statement& s);
  void doRead(const Statement& s);
  void doSwap(const Statement& s);
  void doMidAssign(const Statement& s);
  void doClear(const Statement& s);

  // run_files.cpp: the files of the program's directory and their scratch copies.
  struct OpenFile {
    int mode = 0;  // 0 INPUT, 1 OUTPUT, 2 APPEND
    std::string name;
    std::size_t at = 0;  // INPUT: the next byte to read
  };
  std::string* contents(const std::string& name);
  OpenFile& openFile(int number, bool reading);
  void write(OpenFile& file, std::string_view text);
  Value fileEnd(const Expr& expr);
  Value freeFile() const;
  void doOpen(const Statement& s);
  void doClose(const Statement& s);
  void doPrintFile(const Statement& s);
  void doWriteFile(const Statement& s);
  void doInputFile(const Statement& s);
  void doKill(const Statement& s);

  // run_procedures.cpp: calls, GOSUB, ON ... GOTO and the trapping of errors.
  Value call(int procedure, const std::vector<Expr>& arguments);
  void doGosub(const Statement& s);
  void doReturn(const Statement& s);
  void doOnJump(const Statement& s);
  void doOnError(const Statement& s);
  void doResume(const Statement& s);
  void doError(const Statement& s);
  void returnFrom();

  Keyboard& keyboard_;
  Limits limits_;
  console::ScreenBuffer screen_;  // the active page
  // The other pages of the text mode, as last left; the active one's stale, and one with no
  // cells never left since the last reset, which stands for blankPage_.
  std::vector<TextPage> pages_;
  TextPage blankPage_;
  int activePage_ = 0;
  int visualPage_ = 0;
  mutable console::ScreenBuffer shown_;  // the visual page when it is not the active one
  BasicPrinter printer_;
  BasicRandom random_;
  MusicState music_;
  const Program* program_ = nullptr;
  std::vector<Value> variables_;
  std::vector<ArrayValue> arrays_;
  std::vector<std::unique_ptr<Frame>> frames_;
  Frame* frame_ = nullptr;  // the running procedure's, or none in the module
  std::vector<std::size_t> gosubs_;
  bool returning_ = false;
  std::size_t dataNext_ = 0;
  std::size_t stringBytes_ = 0;
  std::size_t arrayElements_ = 0;
  std::size_t current_ = 0;  // the running statement
  std::size_t next_ = 0;     // the statement to run next
  std::uint64_t steps_ = 0;
  std::uint64_t scrolls_ = 0;
  std::uint64_t nextPause_ = 0;
  std::uint64_t drawn_ = 0;    // counts the statements that drew
  std::uint64_t changes_ = 0;  // counts the changes of variables and loops
  // ON ERROR: the handler's statement, the fault's statement while it runs.
  std::optional<std::size_t> handler_;
  std::optional<std::size_t> handling_;
  int errorCode_ = 0;
  std::int32_t errorLine_ = 0;
  std::optional<Idle> idle_;
  std::uint64_t clockReads_ = 0;  // TIMER, DATE$ and TIME$ read
  NoFiles noFiles_;
  ProgramFiles* files_ = &noFiles_;
  std::map<std::string, std::string> scratch_;  // the files read or written, by name
  std::set<std::string> killed_;
  std::size_t scratchBytes_ = 0;
  std::map<int, OpenFile> open_;
  std::vector<Variable> names_;  // the last program's, for variable()
};

}  // namespace preview

#include "console/console.h"

#include "console/answer_reader.h"
#include "console/directory_listing.h"
#include "console/line_editor.h"
#include "console/system_failure.h"

namespace console {

void Console::setColors(int text, int background) {
  if (text < 0 || text > 31 || background < 0 || background > 15)
    throw SystemFailure("colour out of range");
  screen_.setColors(text, background);
}

void Console::clearScreen() { screen_.clearTextArea(); }

void Console::moveCursor(int row, int column) {
  if (row < 1 || row > ScreenBuffer::kRows || column < 1 || column > ScreenBuffer::kColumns)
    throw SystemFailure("cursor position out of range");
  screen_.moveCursor(row, column);
}

void Console::printText(std::string_view text) { screen_.putText(text); }

void Console::printLine(std::string_view text) {
  screen_.putText(text);
  screen_.endLine();
}

void Console::beforeWait() {
  file_.writeOut();
  terminal_.show(screen_);
}

std::string Console::readLine(std::string_view prompt) {
  screen_.putText(prompt);
  LineEditor::Io io{[this] {
                      beforeWait();
                      return terminal_.readKey();
                    },
                    [this] { terminal_.beep(); }};
  // The cursor shows only while the answer is typed; a failure at the wait (a refused
  // write-out) must not leave it standing on the error panel.
  struct CursorShown {
    ScreenBuffer& screen;
    explicit CursorShown(ScreenBuffer& s) : screen(s) { screen.setCursorVisible(true); }
    ~CursorShown() { screen.setCursorVisible(false); }
  };
  std::optional<std::u32string> line;
  {
    CursorShown shown(screen_);
    line = LineEditor(screen_, io, kAnswerLimit).read();
  }
  if (!line) {
    screen_.endLine();
    screen_.putText("*Break*");
    endProgram();
  }
  screen_.endLine();
  return encodeUtf8(*line);
}

void Console::redoFromStart() { printLine("Redo from start"); }

std::string Console::askText(std::string_view prompt, bool questionMark) {
  std::string shown(prompt);
  if (questionMark) shown += "? ";
  for (;;) {
    if (std::optional<std::string> answer = readTextAnswer(readLine(shown))) return *answer;
    redoFromStart();
  }
}

float Console::askNumber(std::string_view prompt, bool questionMark) {
  std::string shown(prompt);
  if (questionMark) shown += "? ";
  for (;;) {
    NumberAnswer answer = readNumberAnswer(readLine(shown));
    if (answer.status == NumberAnswer::Status::Accepted) return answer.value;
    if (answer.status == NumberAnswer::Status::Overflow) printLine("Overflow");
    redoFromStart();
  }
}

std::string Console::askLine(std::string_view prompt) { return readLine(prompt); }

void Console::waitKey() {
  beforeWait();
  terminal_.readKey();
}

void Console::setDisplayMode(int mode) {
  if (mode != 0 && mode != 12) throw SystemFailure("no such display mode");
  if (mode == 12 && !terminal_.hasColors()) throw SystemFailure("display has no mode 12");
  screen_.switchMode(mode, mode == 0 ? 7 : 15, 0);
}

void Console::runCommand(const std::string& line) {
  if (decodeUtf8(line).size() > kCommandLimit) throw SystemFailure("command line too long");
  if (runner_ == nullptr) throw SystemFailure("no command interpreter");
  file_.writeOut();
  runner_->run(line, screen_, terminal_);
}

void Console::listDirectory() {
  for (const std::string& line : directoryListing()) printLine(line);
}

void Console::endProgram(int status) {
  file_.closeQuietly();
  throw ProgramEnd{status};
}

}  // namespace console

#pragma once

#include <string>
#include <string_view>

#include "console/command_runner.h"
#include "console/output_file.h"
#include "console/screen_buffer.h"
#include "console/terminal.h"

namespace console {

// The text screen and keyboard that every screen of the programs draws and asks through,
// with the display-mode switch, the command interpreter and the directory listing. It draws
// only into the screen model, and pushes the model to the terminal before every wait.
class Console {
 public:
  static constexpr std::size_t kAnswerLimit = 255;
  static constexpr std::size_t kCommandLimit = 124;

  Console(Terminal& terminal, OutputFile& file) : terminal_(terminal), file_(file) {}

  ScreenBuffer& screen() { return screen_; }
  const ScreenBuffer& screen() const { return screen_; }
  Terminal& terminal() { return terminal_; }
  OutputFile& file() { return file_; }
  void setCommandRunner(CommandRunner* runner) { runner_ = runner; }

  void setColors(int text, int background);
  void clearScreen();
  void moveCursor(int row, int column);
  void printText(std::string_view text);
  void printLine(std::string_view text);
  std::string askText(std::string_view prompt, bool questionMark);
  float askNumber(std::string_view prompt, bool questionMark);
  std::string askLine(std::string_view prompt);
  void waitKey();
  void setDisplayMode(int mode);
  void runCommand(const std::string& line);
  void listDirectory();
  // Closes the output file and ends the program with the status (0 for the normal ends).
  [[noreturn]] void endProgram(int status = 0);

 private:
  // Writes out the output file and shows the model: the state the user sees while we wait.
  void beforeWait();
  // Shows the prompt text and reads one edited line; the line is ended after Enter.
  std::string readLine(std::string_view prompt);
  void redoFromStart();

  Terminal& terminal_;
  OutputFile& file_;
  CommandRunner* runner_ = nullptr;
  ScreenBuffer screen_;
};

}  // namespace console

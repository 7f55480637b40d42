#pragma once
// Starting quillmar in a pseudo-terminal, for the end-to-end tests.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/pty_session.h"

namespace e2e {

// A fresh directory for the program to start in, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmar-e2e-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    path_ = pattern;
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }
  // The bytes of a file in it, or "<missing>".
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

 private:
  std::filesystem::path path_;
};

inline PtyOptions quillmarOptions(const ScratchDir& dir, int rows = 25, int columns = 80) {
  PtyOptions options;
  options.program = QUILLMAR_BINARY;
  options.rows = rows;
  options.columns = columns;
  options.directory = dir.path().string();
  return options;
}

// Waits for a text and fails the test with the screen when it does not come.
#define ASSERT_SHOWS(session, wanted)                                                  \
  ASSERT_TRUE((session).waitForText(wanted)) << "waiting for \"" << (wanted) << "\"\n" \
                                             << (session).screen().text()

inline std::string describe(const TerminalCell& cell) {
  std::ostringstream text;
  text << '"' << cell.text << "\" " << cell.shownTextColor() << " on " << cell.background
       << (cell.blink ? " blinking" : "");
  return text.str();
}

// A cell as the terminal shows it, colours in PC numbers.
inline void expectCell(const VtermScreen& screen, int row, int column, const std::string& text,
                       int textColor, int background) {
  TerminalCell cell = screen.cell(row, column);
  EXPECT_EQ(cell.text, text) << "at " << row << "," << column << "\n" << screen.text();
  EXPECT_EQ(cell.shownTextColor(), textColor)
      << "at " << row << "," << column << ": " << describe(cell);
  EXPECT_EQ(cell.background, background) << "at " << row << "," << column << ": " << describe(cell);
}

// Columns from..to of a row, 1-based and inclusive.
inline std::string rowPart(const VtermScreen& screen, int row, int from, int to) {
  std::string text;
  for (int column = from; column <= to; ++column) text += screen.cell(row, column).text;
  return text;
}

// The terminal as the program found it: same modes, normal cursor keys, a visible cursor,
// the main screen.
inline void expectTerminalAsBefore(PtySession& session) {
  EXPECT_EQ(modesText(session.modes()), modesText(session.modesBefore()));
  EXPECT_FALSE(session.screen().cursorKeysInApplicationMode());
  EXPECT_TRUE(session.screen().cursorVisible());
  EXPECT_FALSE(session.screen().onAlternateScreen());
}

// The one answer journal that runs given XDG_STATE_HOME=state left; "" unless exactly one.
inline std::string onlyJournal(const ScratchDir& state) {
  std::error_code error;
  std::filesystem::path sessions = state.path() / "quillmar" / "sessions";
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(sessions, error))
    found.push_back(entry.path());
  return found.size() == 1 ? found[0].string() : "";
}

// What a program printed after it restored the terminal, under its last screen: the rows at
// the bottom hold the text, wrapped as the terminal wraps it, and the cursor waits on the
// empty row under it. Returns the rows the text took, by which the last screen moved up.
inline int expectPrintedUnderScreen(const VtermScreen& screen, const std::string& text) {
  const int columns = screen.columns();
  const int rows = (static_cast<int>(text.size()) + columns - 1) / columns;
  for (int k = 0; k < rows; ++k) {
    std::string part = text.substr(static_cast<std::size_t>(k * columns), columns);
    part.resize(static_cast<std::size_t>(columns), ' ');
    EXPECT_EQ(screen.rowText(screen.rows() - rows + k), part) << screen.text();
  }
  EXPECT_EQ(screen.cursorRow(), screen.rows());
  EXPECT_EQ(screen.cursorColumn(), 1);
  EXPECT_EQ(screen.rowText(screen.rows()), std::string(static_cast<std::size_t>(columns), ' '));
  return rows;
}

// From start-up past the welcome panel to the main menu.
inline void reachMenu(PtySession& session) {
  ASSERT_SHOWS(session, "WELCOME TO Quillmar BUILDER 3.0");
  session.type("\r");
  ASSERT_SHOWS(session, "4) Exit.");
}

// How often part stands in text, overlaps counted.
inline std::size_t countOf(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// The menu's choice, its OK button and the key after it.
inline void choose(PtySession& session, const std::string& choice) {
  session.type(choice + "\r");
  ASSERT_TRUE(session.waitUntil([&] { return rowPart(session.screen(), 18, 30, 35) == "| OK |"; }))
      << session.screen().text();
  session.type("x");
}

// From start-up to the builder's first prompt.
inline void enterBuilder(PtySession& session) {
  ASSERT_NO_FATAL_FAILURE(reachMenu(session));
  ASSERT_NO_FATAL_FAILURE(choose(session, "1"));
  ASSERT_SHOWS(session, "Write qcommand to get more info<");
}

// At the builder's prompt: NAME opened as the output file.
inline void openOutputFile(PtySession& session, const std::string& name) {
  session.type("open#\r" + name + "\r");
  ASSERT_SHOWS(session, "file " + name + " opened as #1<");
}

// From start-up to the builder's prompt with out.bas open and one line written to it.
inline void writeOneLine(PtySession& session) {
  ASSERT_NO_FATAL_FAILURE(enterBuilder(session));
  ASSERT_NO_FATAL_FAILURE(openOutputFile(session, "out.bas"));
  session.type("print#\r\"hello, world\"\r");
  ASSERT_SHOWS(session, "Written to file<");
}

// From start-up into a wizard, after several finished commands: out.bas open with the line,
// the desktop written, and window frame# waiting at its colour prompt with "1" typed.
inline void reachFrameColourPrompt(PtySession& session, const std::string& line) {
  ASSERT_NO_FATAL_FAILURE(enterBuilder(session));
  session.type("open#\rout.bas\rprint#\r" + line + "\rstart<@>\r");
  ASSERT_SHOWS(session, "START MODULE (commands change)<");
  session.type("desktop color#\r15\r9\rdesktop title#\r15\r1\r30\rMy file\r");
  ASSERT_SHOWS(session, "WRITTEN TO FILE!<");
  session.type("MODULE<$>\r");
  ASSERT_SHOWS(session, "PRINTING FINISHED SUCCESFULLY<");
  session.type("window start#\r5\r10\rwindow frame#\rDemo\r====\r1");
  ASSERT_SHOWS(session, ">ENTER FRAME COLOUR (upper only) COLOR text>1");
}

}  // namespace e2e

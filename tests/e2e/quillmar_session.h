#pragma once
// Starting quillmar in a pseudo-terminal, for the end-to-end tests.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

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

// From start-up past the welcome panel to the main menu.
inline void reachMenu(PtySession& session) {
  ASSERT_SHOWS(session, "WELCOME TO Quillmar BUILDER 3.0");
  session.type("\r");
  ASSERT_SHOWS(session, "4) Exit.");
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

}  // namespace e2e

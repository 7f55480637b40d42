#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/screen_buffer.h"
#include "tests/support/quillmar_run.h"

namespace testing_support {

// The file that the builder runs of the scenario tests open.
inline constexpr const char* kOutputName = "out.bas";

// What a builder run left: the exit status, the output file's bytes, the last screen shown.
struct BuilderRun {
  int status = 0;
  std::string file;
  console::ScreenBuffer screen;
  std::size_t keysLeft = 0;
  // The file's bytes with CR and LF made visible, then the screen, for failure messages.
  std::string describe() const;
};

// Starts quillmar in a fresh temporary directory, passes the welcome panel, chooses "1" at
// the main menu and types each answer as a line. One more key follows, which ends an error
// panel and otherwise waits unsent at the prompt.
// `prepare` runs first, in the temporary directory, to put files there.
BuilderRun runBuilder(const std::vector<std::string>& answers,
                      const std::function<void()>& prepare = {});

// "open#" and kOutputName, then the answers.
std::vector<std::string> withFile(std::vector<std::string> answers);

// Each line followed by CR LF.
std::string crlf(const std::vector<std::string>& lines);

// Rows 1 to 24 with their trailing blanks dropped, and the blank rows at the bottom dropped.
std::vector<std::string> screenLines(const console::ScreenBuffer& screen);

// The builder's rows 1 and 2 after the main menu's "1", as screenLines shows them.
std::vector<std::string> builderBanner();

}  // namespace testing_support

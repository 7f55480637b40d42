// The command line is answered before the terminal is touched: on a terminal the answer is
// plain text with no control sequence, and no terminal is needed for it at all.
#include <gtest/gtest.h>

#include "tests/e2e/quillmar_session.h"

namespace e2e {
namespace {

struct OptionCase {
  const char* name;
  std::vector<std::string> arguments;
  int status;
  const char* output;  // the start of what it prints, on standard output or error
};

class AnsweredOption : public ::testing::TestWithParam<OptionCase> {};

TEST_P(AnsweredOption, OnATerminalLeavesItAlone) {
  ScratchDir dir;
  PtyOptions options = quillmarOptions(dir);
  options.arguments = GetParam().arguments;
  PtySession session(options);
  EXPECT_EQ(session.waitForExit(), GetParam().status);
  // The terminal itself turns each line end into CR LF.
  std::string text = session.output();
  std::erase(text, '\r');
  EXPECT_TRUE(text.starts_with(GetParam().output)) << text;
  EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
  EXPECT_EQ(modesText(session.modes()), modesText(session.modesBefore()));
}

TEST_P(AnsweredOption, NeedsNoTerminal) {
  ScratchDir dir;
  PtyOptions options = quillmarOptions(dir);
  options.program = "/bin/sh";
  options.arguments = {"-c", "exec \"$0\" \"$@\" </dev/null >out.txt 2>err.txt", QUILLMAR_BINARY};
  for (const std::string& argument : GetParam().arguments) options.arguments.push_back(argument);
  PtySession session(options);
  EXPECT_EQ(session.waitForExit(), GetParam().status);
  std::string answer = dir.read(GetParam().status == 0 ? "out.txt" : "err.txt");
  std::string other = dir.read(GetParam().status == 0 ? "err.txt" : "out.txt");
  EXPECT_TRUE(answer.starts_with(GetParam().output)) << answer;
  EXPECT_EQ(other, "");
  if (GetParam().status != 0) {
    EXPECT_EQ(std::count(answer.begin(), answer.end(), '\n'), 1) << answer;
  }
  EXPECT_EQ(session.output(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Options, AnsweredOption,
    ::testing::Values(
        OptionCase{"Help", {"--help"}, 0, "Usage: quillmar [OPTION]...\n"},
        OptionCase{"Version", {"--version"}, 0, "quillmar " QUILLMAR_VERSION "\n"},
        OptionCase{"Unknown", {"--bogus"}, 2, "quillmar: unknown option '--bogus'; see"},
        OptionCase{"Operand", {"x.bas"}, 2, "quillmar: unexpected argument 'x.bas'; see"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e

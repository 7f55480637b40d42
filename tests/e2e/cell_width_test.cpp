// Characters that a terminal does not show in one column, as the real terminal shows them:
// each stands as '?' in its own cell, so that the row keeps the screen model's grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/quillmar_session.h"

namespace e2e {
namespace {

struct OddName {
  const char* what;
  const char* name;   // the bytes of the file name
  const char* shown;  // its entry in the listing as the terminal shows it
};

// Bases of eight characters and more, and four-byte extensions, take no padding.
const OddName kOddNames[] = {
    {"wide", "widechar\xe4\xb8\xad.txt", "widechar?.txt      "},
    {"C1 control in UTF-8", "controls\xc2\x85.txt", "controls?.txt      "},
    {"byte that is no UTF-8", "rawbytes\x9b.txt", "rawbytes?.txt      "},
    {"combining", "combinede\xcc\x81.txt", "combinede?.txt      "},
};

void PrintTo(const OddName& odd, std::ostream* out) { *out << odd.what; }

class OddFileName : public ::testing::TestWithParam<OddName> {};

// The listing of a directory holding ".", ".." and the file, in whatever order it comes.
TEST_P(OddFileName, ShowsAsAPlaceholderInTheListing) {
  ScratchDir dir;
  std::ofstream(dir.path() / GetParam().name).put('x');
  PtySession session(quillmarOptions(dir));
  ASSERT_NO_FATAL_FAILURE(enterBuilder(session));
  session.type("files#\r");
  ASSERT_SHOWS(session, "<DIR>");
  ASSERT_TRUE(session.waitForQuiet(100ms));

  const VtermScreen& screen = session.screen();
  int listed = 0;
  for (int row = 1; row <= 25 && listed == 0; ++row)
    if (screen.rowText(row).find("<DIR>") != std::string::npos) listed = row;
  ASSERT_NE(listed, 0) << screen.text();
  std::vector<std::string> entries = {".           <DIR> ", "..          <DIR> ", GetParam().shown};
  std::sort(entries.begin(), entries.end());
  bool matched = false;
  do {
    std::string line = entries[0] + entries[1] + entries[2];
    line.resize(80, ' ');
    matched = matched || screen.rowText(listed) == line;
  } while (std::next_permutation(entries.begin(), entries.end()));
  EXPECT_TRUE(matched) << screen.text();
}

INSTANTIATE_TEST_SUITE_P(Names, OddFileName, ::testing::ValuesIn(kOddNames), [](const auto& info) {
  std::string name = info.param.what;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

// LANG unset or "C" is common over SSH; the terminal still sends and shows UTF-8.
TEST(TerminalLocale, AnswersTypedUnderTheCLocaleKeepTheirUtf8) {
  ScratchDir dir;
  PtyOptions options = quillmarOptions(dir);
  options.environment["LANG"] = "C";
  PtySession session(options);
  ASSERT_NO_FATAL_FAILURE(enterBuilder(session));
  session.type("open#\rout.bas\rprint#\rcaf\xc3\xa9 ok\r");
  ASSERT_SHOWS(session, "Written to file<");
  EXPECT_TRUE(session.screen().contains(">>caf\xc3\xa9 ok")) << session.screen().text();
  EXPECT_EQ(dir.read("out.bas"), "caf\xc3\xa9 ok\r\n");
}

}  // namespace
}  // namespace e2e

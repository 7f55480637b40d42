/*
 * Runs printableText over a table of inputs, limits and expected results, covering control
 * characters, malformed UTF-8 and cut texts.
 */
#include "console/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace console {
namespace {

// The C1 case splits its literal because a hex escape would otherwise take the following 1 as
// another digit.
TEST(PrintableText, ControlsAndBytesThatAreNoUtf8ShowAsEscapesAndALongTextIsCut) {
  struct Case {
    std::string text;
    std::size_t most;
    std::string shown;
  } cases[] = {
      {"caf\xc3\xa9 ok", std::string::npos, "caf\xc3\xa9 ok"},
      {"a\x1b[2Jb\n\x7f", std::string::npos, "a\\x1b[2Jb\\x0a\\x7f"},
      {"\xc2\x9b"
       "1m",
       std::string::npos, "\\xc2\\x9b1m"},  // C1 CSI
      {"\xc0\xaf\xed\xa0\x80\xff", std::string::npos, "\\xc0\\xaf\\xed\\xa0\\x80\\xff"},
      {"abcdef", 3, "abc..."},
      {"ab\xc3\xa9z", 3, "ab\xc3\xa9..."},  // a character begun before the limit stays whole
      {"abc", 3, "abc"},
  };
  for (const Case& c : cases) EXPECT_EQ(printableText(c.text, c.most), c.shown) << c.text;
}

}  // namespace
}  // namespace console

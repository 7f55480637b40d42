// Bytes that reach quillmar from the keyboard as a terminal sends them: in one read, as a
// paste does, with a byte that is no UTF-8 among them, and under a language whose numbers
// have a decimal comma.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/e2e/quillmar_session.h"

namespace e2e {
namespace {

// From start-up to the builder's prompt with t.bas open.
void openFile(PtySession& session) {
  ASSERT_NO_FATAL_FAILURE(enterBuilder(session));
  ASSERT_NO_FATAL_FAILURE(openOutputFile(session, "t.bas"));
}

void leave(PtySession& session) {
  session.type("exitX\r");
  ASSERT_SHOWS(session, "4) Exit.");
  choose(session, "4");
  EXPECT_EQ(session.waitForExit(), 0);
}

TEST(TypedInput, AByteThatIsNoUtf8IsDroppedAloneAndAPastedCrLfIsOneEnter) {
  ScratchDir dir;
  PtySession session(quillmarOptions(dir));
  ASSERT_NO_FATAL_FAILURE(openFile(session));
  session.type("print#\r");
  ASSERT_SHOWS(session, ">>");
  session.type("caf\xe9 noir\r");  // one write: Latin-1 é
  ASSERT_SHOWS(session, "Written to file<");
  session.type("print#\r\nfirst line\r\nprint#\r\n\xc3\xa9t\xc3\r");  // a paste, then é, t, half
  ASSERT_TRUE(session.waitUntil([&] { return dir.read("t.bas").ends_with("\xc3\xa9t\r\n"); }))
      << session.screen().text();
  EXPECT_EQ(dir.read("t.bas"), "caf noir\r\nfirst line\r\n\xc3\xa9t\r\n");
  EXPECT_FALSE(session.screen().contains("INVALID INPUT GIVEN<")) << session.screen().text();
  ASSERT_NO_FATAL_FAILURE(leave(session));
}

// A German locale, generated when the machine has its source but not the locale itself. Asked
// of new processes: this one's C library never looks again at a locale archive it once found
// missing, as on a machine where none was generated yet.
bool haveGermanLocale() {
  const char* listed = "locale -a 2>/dev/null | grep -qix 'de_DE.utf-\\?8'";
  if (std::system(listed) == 0) return true;
  return std::system("localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1") == 0 &&
         std::system(listed) == 0;
}

TEST(TypedInput, NumbersKeepTheirPointUnderACommaDecimalLocale) {
  if (!haveGermanLocale()) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
  ScratchDir dir;
  PtyOptions options = quillmarOptions(dir);
  options.environment["LANG"] = "de_DE.UTF-8";
  PtySession session(options);
  ASSERT_NO_FATAL_FAILURE(openFile(session));
  session.type("start<@>\rdesktop color#\r15.5\r9\rMODULE<$>\r");
  ASSERT_SHOWS(session, "PRINTING FINISHED SUCCESFULLY<");
  EXPECT_NE(dir.read("t.bas").find("color  15.5 , 9 \r\n"), std::string::npos) << dir.read("t.bas");
  session.type("\x03");
  EXPECT_EQ(session.waitForExit(), 0);
}

}  // namespace
}  // namespace e2e

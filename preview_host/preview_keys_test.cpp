// The keys of --keys and the dumps of --dump=all.
#include "preview_host/preview_keys.h"

#include <gtest/gtest.h>

#include "options/typed_keys.h"
#include "preview_host/inkey_codes.h"
#include "preview_host/preview_run.h"

namespace {

using console::Key;
using T = console::Key::Type;

const std::string kMenu =
    "PRINT \"1 or 2\"\r\n"
    "DO: k$ = INKEY$: LOOP WHILE k$ = \"\"\r\n"
    "PRINT \"chose \"; k$\r\n"
    "INPUT \"name\"; n$\r\n"
    "PRINT \"hi \"; n$\r\n"
    "DO: LOOP WHILE INKEY$ = \"\"\r\n"
    "PRINT \"bye\"\r\n";

// The first rows of a plain dump's screen, blank rows left out.
std::string shown(const std::string& dump) {
  std::string rows;
  std::size_t at = 0;
  while (at < dump.size()) {
    std::size_t end = dump.find('\n', at);
    if (end > at) rows += dump.substr(at, end - at) + "|";
    at = end + 1;
  }
  return rows;
}

TEST(PreviewKeys, TheDumpShowsTheFirstWaitAfterTheKeys) {
  struct Case {
    const char* keys;
    const char* rows;
  };
  for (Case c : {Case{"", "1 or 2|"},
                 {"2", "1 or 2|chose 2|name?|"},
                 {"2ab{Backspace}c{Enter}", "1 or 2|chose 2|name? ac|hi ac|"},
                 {"2x{Enter}{Esc}", "1 or 2|chose 2|name? x|hi x|bye|"},
                 {"{F1}{Enter}", "1 or 2|chose  ;|name?|hi|"}}) {
    std::string error;
    preview_host::PreviewOutput output = preview_host::dumpPreview(
        "m.bas", kMenu, preview::DumpFormat::Plain, *options::parseKeys(c.keys, error));
    EXPECT_EQ(output.status, 0) << c.keys;
    EXPECT_EQ(shown(output.out), c.rows) << c.keys;
  }
}

TEST(PreviewKeys, DumpAllShowsEveryWaitUnderItsName) {
  std::string error;
  preview_host::PreviewOutput output = preview_host::dumpPreview(
      "m.bas", kMenu, preview::DumpFormat::Plain, *options::parseKeys("2ab{Enter}", error), true);
  EXPECT_EQ(shown(output.out),
            "--- wait 1: INKEY$ takes 2 ---|1 or 2|"
            "--- wait 2: INPUT reads ab{Enter} ---|1 or 2|chose 2|name?|"
            "--- wait 3: waits for a key, none left ---|1 or 2|chose 2|name? ab|hi ab|");
  output =
      preview_host::dumpPreview("e.bas", "PRINT 1 / 0\r\n", preview::DumpFormat::Plain, {}, true);
  EXPECT_EQ(output.status, 2);
  EXPECT_EQ(shown(output.out), "--- wait 1: stopped by a fault ---|");
  output = preview_host::dumpPreview("e.bas", "PRINT 1\r\n", preview::DumpFormat::Plain, {}, true);
  EXPECT_EQ(shown(output.out), "--- wait 1: the program ends ---| 1|");
}

// A dump is the same in every run, with keys or without: its clock starts at midnight of
// 2000-01-01 and moves with the program's steps, and waiting takes no time.
TEST(PreviewKeys, TheClockOfADumpIsTheSameInEveryRun) {
  const std::string kClock =
      "t = TIMER: SLEEP 5: SOUND 440, 90: PLAY \"L1 C\"\r\n"
      "PRINT DATE$; \" \"; TIME$; TIMER - t < 1\r\n"
      "k$ = INKEY$: PRINT k$\r\n";
  std::string error;
  for (const char* keys : {"", "x"}) {
    preview_host::PreviewOutput output = preview_host::dumpPreview(
        "c.bas", kClock, preview::DumpFormat::Plain, *options::parseKeys(keys, error));
    EXPECT_EQ(shown(output.out), "01-01-2000 00:00:00-1|" + std::string(*keys ? "x|" : "")) << keys;
  }
}

// A typed character reaches the program as its byte of code page 437, as on a PC, so that
// printing it shows it again.
TEST(PreviewKeys, TypedCharactersAreCodePageBytes) {
  EXPECT_EQ(preview_host::inkeyCode(Key::character(U'é')), "\x82");
  EXPECT_EQ(preview_host::inkeyCode(Key::character(U'a')), "a");
  EXPECT_EQ(preview_host::inkeyCode(Key::character(U'€')), "");
  EXPECT_EQ(preview_host::codePageBytes(U"aé€╔"), "a\x82?\xc9");
  std::string error;
  preview_host::PreviewOutput output = preview_host::dumpPreview(
      "t.bas", "INPUT a$: PRINT a$; LEN(a$); ASC(a$)\r\nk$ = INKEY$: PRINT k$\r\n",
      preview::DumpFormat::Plain, *options::parseKeys("é{Enter}╔", error));
  EXPECT_EQ(shown(output.out), "? é|é 1  130|╔|");
  // After a full row the echo starts the next.
  output =
      preview_host::dumpPreview("t.bas", "PRINT STRING$(80, \"-\");: INPUT \"\", a$: PRINT a$\r\n",
                                preview::DumpFormat::Plain, *options::parseKeys("ab\n", error));
  EXPECT_EQ(shown(output.out), std::string(80, '-') + "|ab|ab|");
}

}  // namespace

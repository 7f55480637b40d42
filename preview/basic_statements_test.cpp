// The declarations and the statements of one line: CONST, the DEF types, AS types and
// STRING * n, SWAP, the MID$ statement, CLEAR, WRITE, PRINT USING, the screen's statements
// and the sound's, which the preview runs silently.
#include <gtest/gtest.h>

#include "tests/support/printed_rows.h"

namespace {

using testing_support::expectFault;
using testing_support::expectPrinted;
using testing_support::FaultCase;
using testing_support::PrintedCase;

TEST(BasicStatements, DeclarationsAsQuickBasicHasThem) {
  const PrintedCase kCases[] = {
      {"CONST of numbers and strings, from other constants",
       {"CONST pi = 3.14159, two = 2", "CONST area = pi * two * two, title$ = \"Disc\"",
        "PRINT title$; area"},
       "Disc 12.56636\n"},
      {"DEFINT and DEFSTR give names without a suffix their type; a suffix wins",
       {"DEFINT I-K", "DEFSTR S", "i = 2.6: s = \"text\": x = 2.6: k! = 1.5", "PRINT i; s; x; k!"},
       " 3 text 2.6  1.5\n"},
      {"DIM AS types and fixed-length strings",
       {"DIM n AS INTEGER, l AS LONG, d AS DOUBLE, t AS STRING * 3", "n = 7.5: l = 100000",
        "d = 1# / 3: t = \"abcdef\"", "PRINT n; l; d; t; \"|\""},
       " 8  100000  .3333333333333333 abc|\n"},
      {"SWAP of numbers, strings and elements",
       {"a = 1: b = 2: a$ = \"x\": b$ = \"y\"", "DIM v(2): v(1) = 5", "SWAP a, b: SWAP a$, b$",
        "SWAP v(1), v(2)", "PRINT a; b; a$; b$; v(1); v(2)"},
       " 2  1 yx 0  5\n"},
      {"the MID$ statement replaces in place, never past the text's end",
       {"a$ = \"abcdef\"", "MID$(a$, 2) = \"XY\": PRINT a$", "MID$(a$, 5, 1) = \"123\": PRINT a$",
        "MID$(a$, 6) = \"long\": PRINT a$"},
       "aXYdef\naXYd1f\naXYd1l\n"},
      {"CLEAR sets the variables and arrays back",
       {"x = 5: DIM a(3): a(1) = 2", "CLEAR", "DIM a(3)", "PRINT x; a(1)"},
       " 0  0\n"},
      {"WRITE quotes strings and writes numbers without blanks",
       {"WRITE 1, -2.5, \"a b\"", "WRITE"},
       "1,-2.5,\"a b\"\n"},
      {"PRINT USING with numbers and strings, ending in ; or not",
       {"PRINT USING \"##.##\"; 3.14159", "PRINT USING \"!-&\"; \"xyz\"; \"end\";", "PRINT \"|\""},
       " 3.14\nx-end|\n"},
      {"KEY OFF, WIDTH 80, CLS 2, SOUND, PLAY, PALETTE and PCOPY of one page change no text",
       {"PRINT \"a\"", "KEY OFF: KEY ON: WIDTH 80, 25", "SOUND 440, 1: PLAY \"CDE\"",
        "PALETTE: PCOPY 0, 0: BEEP", "PRINT \"b\""},
       "a\nb\n"},
      {"CLS 0, 1 and 2 clear the text rows", {"PRINT \"gone\"", "CLS 2", "PRINT \"new\""}, "new\n"},
      {"RANDOMIZE seeds RND: another seed, other numbers",
       {"RANDOMIZE 5: a = RND", "RANDOMIZE 6: b = RND", "RANDOMIZE TIMER", "PRINT a <> b; RND < 1"},
       "-1 -1\n"},
  };
  for (const PrintedCase& c : kCases) expectPrinted(c);
}

TEST(BasicStatements, FaultsBeforeTheRunAndWhileItRuns) {
  const FaultCase kFaults[] = {
      {{"CONST a = 1", "CONST a = 2"}, 2, "Duplicate definition"},
      {{"CONST a = x + 1"}, 1, "Invalid constant"},
      {{"a$ = 1"}, 1, "Type mismatch"},
      {{"SWAP a, b$"}, 1, "Type mismatch"},
      {{"SWAP a%, b&"}, 1, "Type mismatch"},
      {{"a$ = \"abc\"", "MID$(a$, 5) = \"x\""}, 2, "Illegal function call"},
      {{"DIM x AS Nothing"}, 1, "Type not defined"},
      {{"OPTION BASE 2"}, 1, "unexpected 2"},
      {{"WIDTH 60"}, 1, "Illegal function call"},
      {{"SOUND 10, 1"}, 1, "Illegal function call"},
      {{"PRINT USING \"###\"; \"text\""}, 1, "Type mismatch"},
      {{"DEFINT 1"}, 1, "unexpected 1"},
  };
  for (const FaultCase& f : kFaults) expectFault(f);
}

}  // namespace

// Arrays: DIM with bounds and several dimensions, OPTION BASE, arrays used without DIM,
// LBOUND and UBOUND, REDIM and ERASE, and DATA read into them.
#include <gtest/gtest.h>

#include "tests/support/printed_rows.h"

namespace {

using testing_support::expectFault;
using testing_support::expectPrinted;
using testing_support::FaultCase;
using testing_support::PrintedCase;

TEST(BasicArrays, BoundsAndElementsAsQuickBasicHasThem) {
  const PrintedCase kCases[] = {
      {"TO bounds, negative ones included",
       {"DIM t(-2 TO 2)", "FOR i = -2 TO 2: t(i) = i * 10: NEXT",
        "PRINT t(-2); t(2); LBOUND(t); UBOUND(t)"},
       "-20  20 -2  2\n"},
      {"several dimensions, each with its bounds",
       {"DIM g(1 TO 3, 0 TO 4) AS INTEGER", "g(3, 4) = 7: g(1, 0) = 2",
        "PRINT g(3, 4); g(1, 0); g(2, 2); UBOUND(g, 2); LBOUND(g, 1)"},
       " 7  2  0  4  1\n"},
      {"OPTION BASE 1 moves the lowest subscript",
       {"OPTION BASE 1", "DIM a(5)", "PRINT LBOUND(a); UBOUND(a)"},
       " 1  5\n"},
      {"an array used without DIM has subscripts to 10",
       {"n(10) = 4", "names$(3) = \"c\"", "PRINT n(10); names$(3); UBOUND(n)"},
       " 4 c 10\n"},
      {"a variable and an array of one name are two things",
       {"x = 1", "DIM x(2)", "x(1) = 5", "PRINT x; x(1)"},
       " 1  5\n"},
      {"REDIM makes an array anew, ERASE empties it",
       {"DIM d(5)", "d(1) = 9", "REDIM d(1 TO 8)", "PRINT d(1); UBOUND(d)", "ERASE d", "REDIM d(2)",
        "PRINT d(2)"},
       " 0  8\n 0\n"},
      {"ERASE of a static array (constant bounds, or none given) zeroes it and keeps its bounds",
       {"CONST top = 15", "DIM a(top), s$(20)", "a(12) = 5: s$(20) = \"x\": c(3) = 4",
        "ERASE a, s$, c", "a(15) = 1",
        "PRINT a(12); UBOUND(a); UBOUND(s$); \"[\"; s$(20); \"]\"; c(3)"},
       " 0  15  20 [] 0\n"},
      {"ERASE of a dynamic array (bounds known only at the run) frees it for another DIM",
       {"n = 5: DIM b(n)", "ERASE b", "DIM b(2)", "PRINT UBOUND(b)"},
       " 2\n"},
      {"string arrays and their types",
       {"DIM s$(2), c AS STRING * 3, w(1) AS STRING", "s$(1) = \"ab\": c = \"abcdef\"",
        "w(0) = \"long text\"", "PRINT s$(1); \"|\"; c; \"|\"; w(0)"},
       "ab|abc|long text\n"},
      {"the bounds of a DIM may be expressions",
       {"n = 3", "DIM v(n * 2)", "PRINT UBOUND(v)"},
       " 6\n"},
  };
  for (const PrintedCase& c : kCases) expectPrinted(c);
}

TEST(BasicArrays, FaultsOfSubscripts) {
  const FaultCase kFaults[] = {
      {{"DIM a(5)", "a(6) = 1"}, 2, "Subscript out of range"},
      {{"DIM a(1 TO 5)", "PRINT a(0)"}, 2, "Subscript out of range"},
      {{"x = b(11)"}, 1, "Subscript out of range"},
      {{"DIM a(5)", "DIM a(5)"}, 2, "Array already dimensioned"},
      {{"DIM a(2, 2)", "a(1) = 1"}, 2, "Wrong number of dimensions"},
      {{"DIM a(5 TO 1)"}, 1, "Subscript out of range"},
      {{"DIM a(3)", "PRINT UBOUND(a, 2)"}, 2, "Subscript out of range"},
      {{"DIM big(2000, 2000)"}, 1, "Out of memory"},
      {{"PRINT LBOUND(nothing)"}, 1, "Array not defined"},
      {{"DIM a(3)", "a(1) = \"x\""}, 2, "Type mismatch"},
  };
  for (const FaultCase& f : kFaults) expectFault(f);
}

}  // namespace

// Numbers as PRINT and STR$ show them, and the bounds of each numeric type.
#include "preview/basic_value.h"

#include <gtest/gtest.h>

namespace {

using preview::NumberType;
using preview::Value;

// Each number passes through ofNumber first, so the text is that of the stored value: 0.1 is held
// as the nearest float and still shows as .1 in seven digits.
TEST(NumberText, ShortestFormToTheTypesPrecision) {
  struct Case {
    double number;
    NumberType type;
    const char* text;
  };
  // Several cases sit on either side of a change of form: 1234567 has seven digits and stays
  // plain, 10000000 needs eight and does not. 9999999.5 is already 10000000 once held as a float.
  const Case kCases[] = {
      {0, NumberType::Single, " 0"},
      {-3, NumberType::Single, "-3"},
      {2.5, NumberType::Single, " 2.5"},
      {0.5, NumberType::Single, " .5"},
      {-0.25, NumberType::Single, "-.25"},
      {0.1, NumberType::Single, " .1"},
      {1234567, NumberType::Single, " 1234567"},
      {1234567.5, NumberType::Single, " 1234568"},
      {12345678, NumberType::Single, " 1.234568E+07"},
      {10000000, NumberType::Single, " 1E+07"},
      {0.0000001, NumberType::Single, " .0000001"},
      {0.00000012, NumberType::Single, " 1.2E-07"},
      {0.01234567, NumberType::Single, " 1.234567E-02"},
      {9999999.5, NumberType::Single, " 1E+07"},
      {1.0 / 3, NumberType::Double, " .3333333333333333"},
      {1e300, NumberType::Double, " 1D+300"},
      {-32768, NumberType::Integer, "-32768"},
      {2147483647, NumberType::Long, " 2147483647"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(preview::numberText(Value::ofNumber(c.number, c.type)), c.text) << c.number;
}

TEST(NumberValue, EachTypeRoundsAndRefusesWhatItCannotHold) {
  EXPECT_EQ(Value::ofNumber(2.5, NumberType::Integer).number, 2);  // halves to even
  EXPECT_EQ(Value::ofNumber(3.5, NumberType::Integer).number, 4);
  EXPECT_EQ(Value::ofNumber(-32768.4, NumberType::Integer).number, -32768);
  // The expected value goes through float too, since the double 0.1 is a different number.
  EXPECT_EQ(Value::ofNumber(0.1, NumberType::Single).number, static_cast<double>(0.1f));
  struct Case {
    double number;
    NumberType type;
  };
  // Each lies just past a bound after rounding: 32767.5 goes to the even 32768, -32768.6 to
  // -32769, and 1e308 * 10 is infinite.
  const Case kOverflows[] = {
      {32767.5, NumberType::Integer},   {-32768.6, NumberType::Integer},
      {2147483648.0, NumberType::Long}, {3.5e38, NumberType::Single},
      {1e308 * 10, NumberType::Double},
  };
  for (const Case& c : kOverflows)
    EXPECT_THROW(Value::ofNumber(c.number, c.type), preview::BasicFault) << c.number;
  EXPECT_THROW(Value::ofString(std::string(preview::kStringLimit + 1, 'x')), preview::BasicFault);
}

}  // namespace

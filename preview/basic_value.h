#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace preview {

// QuickBasic's numeric types, narrowest first: a result takes the wider of its operands'.
enum class NumberType : std::uint8_t { Integer, Long, Single, Double };

// A value of a running program: a string, or a number of one of the numeric types. A number
// is held as a double that already lies within its type's range and precision.
struct Value {
  bool isString = false;
  NumberType type = NumberType::Single;
  double number = 0;
  std::string text;

  static Value ofString(std::string text);
  // Rounds and checks the number for its type: an Overflow when it does not fit.
  static Value ofNumber(double number, NumberType type);
  bool operator==(const Value&) const = default;
};

// A fault QuickBasic reports while the program runs ("Overflow", "Illegal function call"),
// without its line: the interpreter adds the line of the running statement.
class BasicFault : public std::runtime_error {
 public:
  explicit BasicFault(const std::string& message) : std::runtime_error(message) {}
};

// The longest string QuickBasic holds.
inline constexpr std::size_t kStringLimit = 32767;

// The wider of two numeric types.
NumberType widerType(NumberType a, NumberType b);

// A number as an argument of a statement or function: rounded to the nearest whole number,
// halves to the even one, as QuickBasic does; an Overflow beyond the 16-bit integers.
int wholeArgument(const Value& value);
// The same within the 32-bit range, for AND, OR and the integer operators.
std::int32_t longArgument(const Value& value);

// The digits of a number as PRINT and STR$ show them: "-" or a blank, then the shortest
// form of the value to the type's precision (7 digits for a single, 16 for a double), in
// scientific notation ("E" or "D") where the plain form would be too long. No blank after it.
std::string numberText(const Value& value);

}  // namespace preview

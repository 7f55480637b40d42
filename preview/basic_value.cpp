#include "preview/basic_value.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace preview {
namespace {

struct Digits {
  std::string digits;  // significant digits, no trailing zeros
  int exponent;        // power of ten of the first digit
};

// |value| rounded to `precision` significant digits, ties away from zero. The expansion
// printed is long enough that the digit after the last kept one decides the rounding.
Digits roundedDigits(double magnitude, int precision) {
  char exact[200];
  std::snprintf(exact, sizeof exact, "%.120e", magnitude);
  std::string all(1, exact[0]);
  all.append(exact + 2, static_cast<std::size_t>(precision));
  int exponent = std::atoi(std::strchr(exact, 'e') + 1);
  bool up = all[static_cast<std::size_t>(precision)] >= '5';
  std::string kept = all.substr(0, static_cast<std::size_t>(precision));
  if (up) {
    int at = precision - 1;
    while (at >= 0 && kept[static_cast<std::size_t>(at)] == '9')
      kept[static_cast<std::size_t>(at--)] = '0';
    if (at < 0) {
      kept.insert(kept.begin(), '1');
      kept.pop_back();
      ++exponent;
    } else {
      ++kept[static_cast<std::size_t>(at)];
    }
  }
  kept.erase(kept.find_last_not_of('0') + 1);
  return {kept, exponent};
}

std::string realText(double value, int precision, char exponentLetter) {
  std::string text = std::signbit(value) && value != 0 ? "-" : " ";
  if (value == 0) return text + "0";
  Digits d = roundedDigits(std::fabs(value), precision);
  int k = static_cast<int>(d.digits.size());
  int p = d.exponent + 1;  // digits before the point in the plain form
  if (p <= precision && p - k >= -precision) {
    if (p >= k) return text + d.digits + std::string(static_cast<std::size_t>(p - k), '0');
    if (p >= 1)
      return text + d.digits.substr(0, static_cast<std::size_t>(p)) + "." +
             d.digits.substr(static_cast<std::size_t>(p));
    return text + "." + std::string(static_cast<std::size_t>(-p), '0') + d.digits;
  }
  text += d.digits[0];
  if (k > 1) text += "." + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "%c%c%02d", exponentLetter, d.exponent >= 0 ? '+' : '-',
                std::abs(d.exponent));
  return text + exponent;
}

}  // namespace

Value Value::ofString(std::string text) {
  if (text.size() > kStringLimit) throw BasicFault("String too long");
  Value value;
  value.isString = true;
  value.text = std::move(text);
  return value;
}

Value Value::ofNumber(double number, NumberType type) {
  if (std::isnan(number)) throw BasicFault("Illegal function call");
  switch (type) {
    case NumberType::Integer:
    case NumberType::Long: {
      double whole = std::nearbyint(number);
      double low = type == NumberType::Integer ? -32768.0 : -2147483648.0;
      double high = type == NumberType::Integer ? 32767.0 : 2147483647.0;
      if (!(whole >= low && whole <= high)) throw BasicFault("Overflow");
      number = whole;
      break;
    }
    case NumberType::Single:
      if (std::fabs(number) > FLT_MAX) throw BasicFault("Overflow");
      number = static_cast<float>(number);
      break;
    case NumberType::Double:
      if (std::isinf(number)) throw BasicFault("Overflow");
      break;
  }
  Value value;
  value.type = type;
  value.number = number == 0 ? 0 : number;  // no negative zero
  return value;
}

NumberType widerType(NumberType a, NumberType b) { return a > b ? a : b; }

int wholeArgument(const Value& value) {
  if (value.isString) throw BasicFault("Type mismatch");
  return static_cast<int>(Value::ofNumber(value.number, NumberType::Integer).number);
}

std::int32_t longArgument(const Value& value) {
  if (value.isString) throw BasicFault("Type mismatch");
  return static_cast<std::int32_t>(Value::ofNumber(value.number, NumberType::Long).number);
}

std::string numberText(const Value& value) {
  switch (value.type) {
    case NumberType::Integer:
    case NumberType::Long: {
      char text[16];
      std::snprintf(text, sizeof text, value.number < 0 ? "%.0f" : " %.0f", value.number);
      return text;
    }
    case NumberType::Single:
      return realText(value.number, 7, 'E');
    case NumberType::Double:
      return realText(value.number, 16, 'D');
  }
  return {};
}

}  // namespace preview

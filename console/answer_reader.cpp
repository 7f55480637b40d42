#include "console/answer_reader.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace console {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

NumberAnswer fromValue(long double value) {
  if (std::fabs(value) > FLT_MAX) return {NumberAnswer::Status::Overflow, 0};
  return {NumberAnswer::Status::Accepted, static_cast<float>(value)};
}

NumberAnswer readRadix(std::string_view digits, int radix) {
  if (digits.empty()) return {};
  long double value = 0;
  for (char c : digits) {
    int d = digitValue(c);
    if (d >= radix) return {};
    value = value * radix + d;
  }
  return fromValue(value);
}

NumberAnswer readDecimal(std::string_view text) {
  std::size_t i = 0;
  std::string normal;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
  int mantissaDigits = 0;
  while (i < text.size() && isDigit(text[i])) normal += text[i++], ++mantissaDigits;
  if (i < text.size() && text[i] == '.') {
    normal += text[i++];
    while (i < text.size() && isDigit(text[i])) normal += text[i++], ++mantissaDigits;
  }
  if (mantissaDigits == 0) return {};
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    ++i;
    std::string exponent = "e";
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
    int exponentDigits = 0;
    while (i < text.size() && isDigit(text[i])) exponent += text[i++], ++exponentDigits;
    if (exponentDigits > 0) normal += exponent;
  }
  if (i != text.size()) return {};
  errno = 0;
  float value = std::strtof(normal.c_str(), nullptr);
  if (errno == ERANGE && std::isinf(value)) return {NumberAnswer::Status::Overflow, 0};
  return {NumberAnswer::Status::Accepted, value};
}

}  // namespace

std::optional<std::string> readTextAnswer(std::string_view line) {
  std::string_view rest = line;
  while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
  if (!rest.empty() && rest.front() == '"') {
    rest.remove_prefix(1);
    std::size_t close = rest.find('"');
    std::string item(rest.substr(0, close));
    if (close == std::string_view::npos) return item;
    if (!trimmed(rest.substr(close + 1)).empty()) return std::nullopt;
    return item;
  }
  if (rest.find(',') != std::string_view::npos) return std::nullopt;
  return std::string(trimmed(rest));
}

NumberAnswer readNumberAnswer(std::string_view line) {
  std::string_view text = trimmed(line);
  if (text.empty()) return {NumberAnswer::Status::Accepted, 0};
  if (text.front() == '&') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == 'H' || text.front() == 'h'))
      return readRadix(text.substr(1), 16);
    if (!text.empty() && (text.front() == 'O' || text.front() == 'o'))
      return readRadix(text.substr(1), 8);
    return readRadix(text, 8);
  }
  return readDecimal(text);
}

}  // namespace console

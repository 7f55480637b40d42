#include "builder/line_writer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace builder {

std::string basicNumberText(float value) {
  std::string sign = std::signbit(value) && value != 0 ? "-" : " ";
  if (value == 0) return sign + "0 ";
  // Only a sum of huge answers can get here; the generated program would overflow there too.
  if (std::isnan(value)) return " NAN ";
  if (std::isinf(value)) return sign + "INF ";
  // The exact decimal expansion of the single: a float has at most 112 significant digits.
  char exact[160];
  std::snprintf(exact, sizeof exact, "%.120e", std::fabs(static_cast<double>(value)));
  std::string mantissa;
  const char* p = exact;
  for (; *p != 'e'; ++p)
    if (*p != '.') mantissa += *p;
  int scientific = std::atoi(p + 1);
  // Round to seven digits, ties away from zero: the exact expansion makes "8th digit >= 5"
  // the whole rule.
  std::string digits = mantissa.substr(0, 7);
  if (mantissa[7] >= '5') {
    int i = 6;
    for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++scientific;
    } else {
      ++digits[i];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int k = static_cast<int>(digits.size());
  const int e = scientific - (k - 1);
  std::string text;
  if (std::abs(e) <= 7 && e + k <= 7) {
    const int p = e + k;
    if (p >= k)
      text = digits + std::string(e, '0');
    else if (p >= 1)
      text = digits.substr(0, p) + "." + digits.substr(p);
    else
      text = "." + std::string(-p, '0') + digits;
  } else {
    text = digits.substr(0, 1);
    if (k > 1) text += "." + digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", scientific >= 0 ? '+' : '-',
                  std::abs(scientific));
    text += exponent;
  }
  return sign + text + " ";
}

std::uint32_t passCount(float limit) {
  if (!(limit >= 1)) return 0;
  if (limit >= static_cast<float>(kPassCountCap)) return kPassCountCap;
  return static_cast<std::uint32_t>(std::floor(limit));
}

std::string repeated(std::string_view piece, float count) {
  std::string text;
  std::uint32_t passes = passCount(count);
  text.reserve(piece.size() * passes);
  for (std::uint32_t i = 0; i < passes; ++i) text += piece;
  return text;
}

void LineWriter::line(Pieces pieces) {
  // A closed channel fails at the first piece, so a refused line leaves nothing behind.
  for (std::string_view piece : pieces) file_.writeText(piece);
  file_.writeLine({});
}

void LineWriter::lines(std::initializer_list<Pieces> lines) {
  for (Pieces pieces : lines) line(pieces);
}

}  // namespace builder

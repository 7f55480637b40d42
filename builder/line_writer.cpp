#include "builder/line_writer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace builder {

namespace {

// The first seven significant digits of |value| (not zero, finite), truncated, with the power
// of ten of the first; the eighth is 5 or more exactly when the rest is at least half a unit
// of the seventh, so that rounding on it is the whole rule.
struct LeadingDigits {
  char digits[8];
  int exponent;
};

// The exact decimal expansion: a single has at most 112 significant digits, so the 120
// that glibc prints exactly leave nothing out.
LeadingDigits exactLeadingDigits(float magnitude) {
  char exact[160];
  std::snprintf(exact, sizeof exact, "%.120e", static_cast<double>(magnitude));
  LeadingDigits lead;
  lead.digits[0] = exact[0];
  std::memcpy(lead.digits + 1, exact + 2, 7);
  lead.exponent = std::atoi(std::strchr(exact, 'e') + 1);
  return lead;
}

// Nine correctly rounded digits decide the rounding at seven unless they end in "50": only
// then can the exact value lie on the other side of the seventh digit's half, or on it.
// That is rare, and the exact expansion settles it.
LeadingDigits nineDigitLeadingDigits(float magnitude) {
  char nine[32];
  std::to_chars_result written =
      std::to_chars(nine, nine + sizeof nine, magnitude, std::chars_format::scientific, 8);
  *written.ptr = '\0';
  if (nine[8] == '5' && nine[9] == '0') return exactLeadingDigits(magnitude);
  LeadingDigits lead;
  lead.digits[0] = nine[0];
  std::memcpy(lead.digits + 1, nine + 2, 7);
  lead.exponent = std::atoi(nine + 11);
  return lead;
}

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The value scaled to [10^6, 10^7) by one exactly held power of ten: one rounding of a
// double, so below 10^7 the error is under 2e-9, far inside the margin that leadingDigits
// keeps around the half. Returns false where no such power is at hand.
bool scaleToSevenDigits(float magnitude, int& exponent, double& scaled) {
  // A first guess from the binary exponent; the loop corrects it by one either way.
  const int binary = static_cast<int>(std::bit_cast<std::uint32_t>(magnitude) >> 23) - 127;
  exponent = binary * 30103 / 100000 - (binary < 0 ? 1 : 0);
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int shift = 6 - exponent;
    if (shift > 22 || shift < -22) return false;
    const double exact = magnitude;
    scaled = shift >= 0 ? exact * kPowersOfTen[shift] : exact / kPowersOfTen[-shift];
    if (scaled >= 1e7)
      ++exponent;
    else if (scaled < 1e6)
      --exponent;
    else
      return true;
  }
  return false;
}

// Seven digits from the scaled double when its fraction is clearly away from the half that
// the rounding turns on; otherwise, and for the far ends of the range, the slower ways.
LeadingDigits leadingDigits(float magnitude) {
  int exponent;
  double scaled;
  if (scaleToSevenDigits(magnitude, exponent, scaled)) {
    // scaled is positive, so truncation is the whole part.
    auto number = static_cast<std::uint32_t>(scaled);
    const double fraction = scaled - number;
    if (std::fabs(fraction - 0.5) > 1e-6) {
      LeadingDigits lead;
      for (int i = 6; i >= 0; --i, number /= 10)
        lead.digits[i] = static_cast<char>('0' + number % 10);
      lead.digits[7] = fraction > 0.5 ? '5' : '0';
      lead.exponent = exponent;
      return lead;
    }
  }
  return nineDigitLeadingDigits(magnitude);
}

}  // namespace

std::string basicNumberText(float value) {
  if (value == 0) return " 0 ";
  const char sign = std::signbit(value) ? '-' : ' ';
  // Only a sum of huge answers can get here; the generated program would overflow there too.
  if (std::isnan(value)) return " NAN ";
  if (std::isinf(value)) return std::string(1, sign) + "INF ";
  LeadingDigits lead = leadingDigits(std::fabs(value));
  // Round to seven digits, ties away from zero: an eighth digit of 5 or more rounds up, and
  // seven nines carry into the next power of ten.
  char* digits = lead.digits;
  int scientific = lead.exponent;
  if (digits[7] >= '5') {
    int i = 6;
    for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (i < 0) {
      digits[0] = '1';
      ++scientific;
    } else {
      ++digits[i];
    }
  }
  int k = 7;
  while (k > 1 && digits[k - 1] == '0') --k;
  const int e = scientific - (k - 1);

  char text[24];
  char* out = text;
  *out++ = sign;
  if (std::abs(e) <= 7 && e + k <= 7) {
    const int p = e + k;  // digits before the point
    if (p >= k) {
      out = std::copy(digits, digits + k, out);
      out = std::fill_n(out, e, '0');
    } else if (p >= 1) {
      out = std::copy(digits, digits + p, out);
      *out++ = '.';
      out = std::copy(digits + p, digits + k, out);
    } else {
      *out++ = '.';
      out = std::fill_n(out, -p, '0');
      out = std::copy(digits, digits + k, out);
    }
  } else {
    *out++ = digits[0];
    if (k > 1) {
      *out++ = '.';
      out = std::copy(digits + 1, digits + k, out);
    }
    *out++ = 'E';
    *out++ = scientific >= 0 ? '+' : '-';
    const int magnitude = std::abs(scientific);
    if (magnitude >= 100) *out++ = static_cast<char>('0' + magnitude / 100);
    *out++ = static_cast<char>('0' + magnitude / 10 % 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
  }
  *out++ = ' ';
  return std::string(text, out);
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

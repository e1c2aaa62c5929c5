#include <charconv>
#include <cmath>
#include <cstdlib>

#include "num/float_text.hpp"

namespace qv {

namespace {

constexpr unsigned kMaxSignificant = 65536;

// Drops trailing zeros, keeping at least the given number of digits.
void trim_trailing_zeros(std::string& digits, std::size_t keep_at_least) {
  while (digits.size() > keep_at_least && digits.back() == '0') digits.pop_back();
}

}  // namespace

std::string format_significant(double x, unsigned n) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  if (x == 0.0) return std::signbit(x) ? "-0" : "0";

  // Counts past the supported range are clamped rather than refused: the routine never fails.
  const unsigned p = n == 0 ? 1 : (n > kMaxSignificant ? kMaxSignificant : n);
  // Correctly rounded exponent form of |x| with p - 1 digits after the point: d.ddde±XX.
  std::string buf(p + 16, '\0');
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x),
                           std::chars_format::scientific, static_cast<int>(p - 1));
  std::string_view sci(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
  const std::size_t epos = sci.find('e');
  std::string digits;
  digits.reserve(p);
  for (std::size_t i = 0; i < epos; ++i) {
    if (sci[i] != '.') digits.push_back(sci[i]);
  }
  const int exponent = std::atoi(std::string(sci.substr(epos + 1)).c_str());

  std::string out = x < 0 ? "-" : "";
  if (exponent >= static_cast<int>(p) || exponent < -4) {
    trim_trailing_zeros(digits, 1);
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1, std::string::npos);
    }
    out += 'e';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (exponent < 0) {
    trim_trailing_zeros(digits, 1);
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  } else {
    const auto int_digits = static_cast<std::size_t>(exponent + 1);
    trim_trailing_zeros(digits, int_digits);
    out.append(digits, 0, int_digits);
    if (digits.size() > int_digits) {
      out += '.';
      out.append(digits, int_digits, std::string::npos);
    }
  }
  return out;
}

}  // namespace qv

// Number texts read the way Python's float() reads them.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "py/input_value.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

using text::is_ascii_digit;

// Strips white space at both ends; texts of invalid UTF-8 keep their bytes and read as no number.
std::string_view trim(std::string_view s) { return text::trim_white_space(s, text::Utf8Rules::StructureOnly); }

// A decimal literal: digits with at most one point and at least one digit, then an optional
// exponent with an optional sign and at least one digit.
bool is_decimal_literal(std::string_view s) {
  std::size_t i = 0, digits = 0;
  while (i < s.size() && is_ascii_digit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_ascii_digit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exp_digits = 0;
    while (i < s.size() && is_ascii_digit(s[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  return i == s.size();
}

// The decimal order of a literal out of the double range: positive for a magnitude above 1.
long decimal_order(std::string_view s) {
  long before_point = 0, leading_zeros = 0;
  bool in_fraction = false, seen_non_zero = false;
  std::size_t i = 0;
  for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
    if (s[i] == '.') {
      in_fraction = true;
      continue;
    }
    if (!in_fraction) ++before_point;
    if (!seen_non_zero) {
      if (s[i] == '0') {
        ++leading_zeros;
      } else {
        seen_non_zero = true;
      }
    }
  }
  long exponent = 0;
  if (i < s.size()) {
    ++i;
    bool exp_negative = false;
    if (s[i] == '+' || s[i] == '-') exp_negative = s[i++] == '-';
    for (; i < s.size(); ++i) exponent = std::min(exponent * 10 + (s[i] - '0'), 100000000L);
    if (exp_negative) exponent = -exponent;
  }
  return before_point - leading_zeros + exponent;
}

}  // namespace

std::optional<double> parse_float_text(std::string_view text) {
  std::string_view s = trim(text);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (text::equals_ascii_ignoring_case(s, "inf") || text::equals_ascii_ignoring_case(s, "infinity")) return negative ? -HUGE_VAL : HUGE_VAL;
  if (text::equals_ascii_ignoring_case(s, "nan")) return std::nan("");
  if (s.empty() || s[0] == '_') return std::nullopt;
  // Underscores between digits are dropped into a copy; a text without them is read where it is.
  std::string without_underscores;
  std::string_view plain = s;
  if (s.find('_') != std::string_view::npos) {
    without_underscores.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '_') {
        if (i + 1 >= s.size() || !is_ascii_digit(s[i - 1]) || !is_ascii_digit(s[i + 1])) return std::nullopt;
        continue;
      }
      without_underscores += s[i];
    }
    plain = without_underscores;
  }
  if (!is_decimal_literal(plain)) return std::nullopt;
  double x = 0.0;
  const char* first = plain.data();
  const char* last = first + plain.size();
  auto [ptr, ec] = std::from_chars(first, last, x, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    x = decimal_order(plain) > 0 ? HUGE_VAL : 0.0;
  } else if (ec != std::errc() || ptr != last) {
    return std::nullopt;
  }
  return negative ? -x : x;
}

}  // namespace qv

/*
 * Decides whether a text fits the decimal float grammar, and leaves the conversion to
 * parse_float_text, which gets the whole text with its sign.
 */
#include <cstdint>

#include "pack/pack.hpp"
#include "py/input_value.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

using text::is_ascii_digit;

}  // namespace

std::optional<double> read_decimal_float(std::string_view text) {
  std::string_view rest = text;
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) rest.remove_prefix(1);
  if (text::equals_ascii_ignoring_case(rest, "inf") || text::equals_ascii_ignoring_case(rest, "infinity") ||
      text::equals_ascii_ignoring_case(rest, "nan")) {
    return parse_float_text(text);
  }
  std::size_t i = 0;
  // Counts digits on both sides of the point together, so "5." and ".5" pass while "." and a lone
  // sign do not.
  std::size_t digits = 0;
  while (i < rest.size() && is_ascii_digit(rest[i])) ++i, ++digits;
  if (i < rest.size() && rest[i] == '.') {
    ++i;
    while (i < rest.size() && is_ascii_digit(rest[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < rest.size() && (rest[i] == 'e' || rest[i] == 'E')) {
    ++i;
    if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) ++i;
    const std::size_t exponent_start = i;
    while (i < rest.size() && is_ascii_digit(rest[i])) ++i;
    // An exponent mark needs digits after it: "1e" and "1e+" are refused.
    if (i == exponent_start) return std::nullopt;
  }
  if (i != rest.size()) return std::nullopt;
  return parse_float_text(text);
}

}  // namespace qv

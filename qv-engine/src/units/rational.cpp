// Exact exponents. Exponents are read from user text, so every operation is done in 128 bits and
// the reduced result must fit back in 64: m^9223372036854775807*m^9223372036854775807 is refused,
// never wrapped.
#include <cstdint>
#include <limits>

#include "text/text.hpp"
#include "units/unit_internal.hpp"

namespace qv {

namespace units_detail {

namespace {

using Wide = __int128;
using WideUnsigned = unsigned __int128;

WideUnsigned magnitude(Wide x) { return x < 0 ? WideUnsigned(0) - WideUnsigned(x) : WideUnsigned(x); }

WideUnsigned gcd(WideUnsigned a, WideUnsigned b) {
  while (b != 0) {
    WideUnsigned r = a % b;
    a = b;
    b = r;
  }
  return a;
}

bool fits_int64(Wide x) {
  return x >= std::numeric_limits<std::int64_t>::min() && x <= std::numeric_limits<std::int64_t>::max();
}

// num/den in lowest terms with a positive denominator. Both operands are products of two 64-bit
// values at most, or sums of two such products, so they fit in 128 bits with their negations.
std::optional<Rational> reduce(Wide num, Wide den) {
  if (den == 0) return std::nullopt;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  WideUnsigned g = gcd(magnitude(num), magnitude(den));
  if (g > 1) {
    num /= static_cast<Wide>(g);
    den /= static_cast<Wide>(g);
  }
  if (!fits_int64(num) || !fits_int64(den)) return std::nullopt;
  return Rational{static_cast<std::int64_t>(num), static_cast<std::int64_t>(den)};
}

}  // namespace

std::optional<Rational> make_rational(std::int64_t num, std::int64_t den) { return reduce(num, den); }

std::optional<Rational> rational_add(Rational a, Rational b) {
  return reduce(Wide(a.num) * b.den + Wide(b.num) * a.den, Wide(a.den) * b.den);
}

std::optional<Rational> rational_sub(Rational a, Rational b) {
  return reduce(Wide(a.num) * b.den - Wide(b.num) * a.den, Wide(a.den) * b.den);
}

std::optional<Rational> rational_mul(Rational a, Rational b) {
  return reduce(Wide(a.num) * b.num, Wide(a.den) * b.den);
}

}  // namespace units_detail

namespace {


using text::is_ascii_digit;

// Optional sign, one or more ASCII digits, within the signed 64-bit range.
std::optional<std::int64_t> read_int64(std::u32string_view text, bool allow_sign) {
  std::size_t i = 0;
  bool negative = false;
  if (allow_sign && i < text.size() && (text[i] == U'+' || text[i] == U'-')) {
    negative = text[i] == U'-';
    ++i;
  }
  if (i == text.size()) return std::nullopt;
  // Accumulate the magnitude in 128 bits; 19 digits plus one more cannot overflow it.
  __int128 value = 0;
  for (; i < text.size(); ++i) {
    if (!is_ascii_digit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - U'0');
    if (value > (__int128(1) << 63)) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<std::int64_t>::min() || value > std::numeric_limits<std::int64_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(value);
}

}  // namespace

std::optional<Rational> parse_rational(std::string_view raw) {
  std::u32string decoded = text::decode_utf8_replacing(raw);
  std::u32string_view text = text::trim_white_space(decoded);
  if (auto slash = text.find(U'/'); slash != std::u32string_view::npos) {
    auto num = read_int64(text::trim_white_space(text.substr(0, slash)), true);
    auto den = read_int64(text::trim_white_space(text.substr(slash + 1)), true);
    if (!num || !den) return std::nullopt;
    return units_detail::make_rational(*num, *den);
  }
  if (auto point = text.find(U'.'); point != std::u32string_view::npos) {
    bool negative = !text.empty() && text[0] == U'-';
    std::u32string_view whole = text.substr(0, point);
    std::u32string_view fraction = text.substr(point + 1);
    while (!whole.empty() && (whole[0] == U'+' || whole[0] == U'-')) whole.remove_prefix(1);
    // 10^19 and beyond leave 64 bits.
    if (fraction.size() > 18) return std::nullopt;
    std::u32string digits(whole);
    digits += fraction;
    auto value = read_int64(digits, false);
    if (!value) return std::nullopt;
    std::int64_t den = 1;
    for (std::size_t i = 0; i < fraction.size(); ++i) den *= 10;
    return units_detail::make_rational(negative ? -*value : *value, den);
  }
  auto n = read_int64(text, true);
  if (!n) return std::nullopt;
  return Rational{*n, 1};
}

}  // namespace qv

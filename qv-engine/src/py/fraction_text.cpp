/*
 * Reads texts such as "3/4", "-0.25" or "1.5e3" into exact fractions in lowest terms. White space
 * and sign come off first; then a slash sends the body to the ratio reader, and its absence to the
 * decimal reader, which splits it into digits and a power of ten. Decimals that fit in 64 bits are
 * built from plain integers, the others through GMP. The sign is put back last, so the readers in
 * between see unsigned text only. Failures travel as a status until `fraction_from_text` words
 * them as Python errors.
 */
#include <cstdint>
#include <numeric>
#include <string>

#include "num/bignum.hpp"
#include "py/fraction_pool_internal.hpp"
#include "py/numbers_internal.hpp"
#include "py/py.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

// A decimal power past this is refused before 10^k is formed, so a short text cannot ask for an
// enormous number.
constexpr std::int64_t kMaxDecimalPower = 100000;

using text::is_ascii_digit;

// Empty counts as false, so a caller that allows an empty part, as in "5." or ".5", has to test
// for that first.
bool all_ascii_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!is_ascii_digit(c)) return false;
  }
  return true;
}

// Digits up to 2^63 - 1, leading zeros allowed; false on overflow.
bool read_exponent_digits(std::string_view s, std::int64_t& value) {
  value = 0;
  for (char c : s) {
    const int d = c - '0';
    // Tested before multiplying, since signed overflow is undefined. With value
    // 922337203685477580, a digit 7 passes and gives 2^63 - 1, while a digit 8 lowers the bound to
    // 922337203685477579 and is refused.
    if (value > (INT64_MAX - d) / 10) return false;
    value = value * 10 + d;
  }
  return true;
}

// Both sides must be bare digits, so "1/-2", "1 / 2" and "1/2/3" are all Invalid; in the last, the
// text after the first slash is "2/3".
FractionTextStatus read_ratio(std::string_view body, std::size_t slash, mpq_class& out) {
  const std::string_view num = body.substr(0, slash);
  const std::string_view den = body.substr(slash + 1);
  if (!all_ascii_digits(num) || !all_ascii_digits(den)) return FractionTextStatus::Invalid;
  out.get_num().set_str(std::string(num), 10);
  out.get_den().set_str(std::string(den), 10);
  // This has to come before canonicalize, which divides by zero in GMP when the denominator is 0.
  // `out` then holds an unusable value, so callers read it only after Ok.
  if (out.get_den() == 0) return FractionTextStatus::ZeroDenominator;
  out.canonicalize();
  return FractionTextStatus::Ok;
}

// A decimal split into its digits and its power of ten: value = digits(int_part frac_part) * 10^power.
struct DecimalParts {
  // Both parts are views into the text being read, which must outlive them. After a successful
  // split at most one of them is empty.
  std::string_view int_part;
  std::string_view frac_part;
  __int128 power = 0;
};

// Checks the whole syntax of a decimal. "12.5e-3" splits into "12" and "5" with exponent -3; one
// fraction digit lowers the power to -4, and 125 * 10^-4 is 0.0125.
FractionTextStatus split_decimal(std::string_view body, DecimalParts& parts) {
  const std::size_t epos = body.find_first_of("eE");
  const std::string_view mantissa = body.substr(0, epos);
  std::int64_t exponent = 0;
  if (epos != std::string_view::npos) {
    std::string_view exp_text = body.substr(epos + 1);
    bool negative = false;
    if (!exp_text.empty() && (exp_text[0] == '+' || exp_text[0] == '-')) {
      negative = exp_text[0] == '-';
      exp_text.remove_prefix(1);
    }
    if (!all_ascii_digits(exp_text) || !read_exponent_digits(exp_text, exponent)) {
      return FractionTextStatus::Invalid;
    }
    if (negative) exponent = -exponent;
  }
  const std::size_t point = mantissa.find('.');
  parts.int_part = mantissa.substr(0, point);
  parts.frac_part = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
  // A lone ".", an empty body or "e5" has no digits at all and ends here.
  if (parts.int_part.empty() && parts.frac_part.empty()) return FractionTextStatus::Invalid;
  if (!parts.int_part.empty() && !all_ascii_digits(parts.int_part)) return FractionTextStatus::Invalid;
  // A second point lands in the fraction part and fails here, as in "1.2.3", where that part is
  // "2.3".
  if (!parts.frac_part.empty() && !all_ascii_digits(parts.frac_part)) return FractionTextStatus::Invalid;

  // |exponent| < 2^63 and the fraction digits fit in memory, so the difference fits in 128 bits.
  parts.power = static_cast<__int128>(exponent) - static_cast<__int128>(parts.frac_part.size());
  // The limit applies to the power after the fraction digits are taken off: "1e100001" is refused,
  // but "1.0e100001" has power 100000 and passes.
  if (parts.power > kMaxDecimalPower || parts.power < -kMaxDecimalPower) return FractionTextStatus::ExponentTooLarge;
  return FractionTextStatus::Ok;
}

// Short decimals such as constants in procedures, as digits / 10^-power within 64 bits: at most 18
// digits and a power from -18 to 0. False for every other decimal.
bool short_decimal(const DecimalParts& parts, std::int64_t& n, std::int64_t& scale) {
  // Eighteen digits stay below 10^18, and the scale is at most 10^18, so neither loop below can
  // overflow 64 bits. On false, `n` and `scale` are left untouched.
  if (parts.int_part.size() + parts.frac_part.size() > 18 || parts.power < -18 || parts.power > 0) return false;
  n = 0;
  scale = 1;
  for (char c : parts.int_part) n = n * 10 + (c - '0');
  for (char c : parts.frac_part) n = n * 10 + (c - '0');
  for (__int128 k = parts.power; k < 0; ++k) scale *= 10;
  return true;
}

FractionTextStatus read_decimal(std::string_view body, mpq_class& out) {
  DecimalParts parts;
  if (FractionTextStatus status = split_decimal(body, parts); status != FractionTextStatus::Ok) return status;
  std::int64_t n = 0, scale = 1;
  if (short_decimal(parts, n, scale)) {
    out = mpq_class(mpz_from_int64(n), mpz_from_int64(scale));
    out.canonicalize();
    return FractionTextStatus::Ok;
  }
  mpz_class digits;
  // Joining the digits drops the point; its place is already counted in the power.
  std::string all(parts.int_part);
  all.append(parts.frac_part);
  digits.set_str(all, 10);
  mpz_class scale_z;
  const __int128 power = parts.power;
  // `split_decimal` has bounded the power by 100000 either way, so the cast to unsigned long loses
  // nothing.
  mpz_ui_pow_ui(scale_z.get_mpz_t(), 10, static_cast<unsigned long>(power < 0 ? -power : power));
  // A whole number has denominator 1 and is already in lowest terms; only the quotient below needs
  // canonicalize.
  if (power >= 0) {
    out = mpq_class(digits * scale_z);
  } else {
    out = mpq_class(digits, scale_z);
    out.canonicalize();
  }
  return FractionTextStatus::Ok;
}

// White space around, then an optional sign.
std::string_view signed_body(std::string_view text, bool& negative) {
  // Trimming happens once, before the sign, so in "- 5" the space stays in the body and the digit
  // checks refuse it.
  std::string_view body = text::trim_white_space(text, text::Utf8Rules::StructureOnly);
  negative = false;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  return body;
}

}  // namespace

// "0.25" gives 25/100, the gcd is 25, and the result is 1/4. Zero needs no special case: "-0.0"
// gives 0/10, the gcd is 10, and the result is 0/1. On false, `num` and `den` keep what they held.
bool read_short_fraction_text(std::string_view text, std::int64_t& num, std::int64_t& den) {
  bool negative = false;
  const std::string_view body = signed_body(text, negative);
  if (body.find('/') != std::string_view::npos) return false;
  DecimalParts parts;
  if (split_decimal(body, parts) != FractionTextStatus::Ok || !short_decimal(parts, num, den)) return false;
  const auto g = static_cast<std::int64_t>(std::gcd(num, den));  // den >= 1, so g >= 1
  num /= g;
  den /= g;
  if (negative) num = -num;
  return true;
}

FractionTextStatus read_fraction_text(std::string_view text, mpq_class& out) {
  bool negative = false;
  const std::string_view body = signed_body(text, negative);
  const std::size_t slash = body.find('/');
  const FractionTextStatus status =
      slash != std::string_view::npos ? read_ratio(body, slash, out) : read_decimal(body, out);
  // Negating touches only the numerator's sign, so the fraction stays in lowest terms with a
  // positive denominator.
  if (status == FractionTextStatus::Ok && negative) out = -out;
  return status;
}

PyResultOf<mpq_class> fraction_from_text(std::string_view text) {
  mpq_class q;
  switch (read_fraction_text(text, q)) {
    case FractionTextStatus::Ok:
      return q;
    case FractionTextStatus::ZeroDenominator:
      return PyError::zero_division();
    case FractionTextStatus::ExponentTooLarge:
      return PyError::unsupported("a decimal exponent beyond 100000");
    case FractionTextStatus::Invalid:
      break;
  }
  // The message quotes the text as it was passed in, with its white space and sign.
  return PyError::value("Invalid literal for Fraction: " + str_repr(text));
}

}  // namespace qv

// abs(), round(), int() and math.gcd().
#include <cmath>
#include <string>

#include "num/bignum.hpp"
#include "py/numbers_internal.hpp"
#include "py/py.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

// Below this magnitude a truncated double fits a signed 64-bit integer.
constexpr double kInt64SafeMagnitude = 9.2e18;

// An integral double as an int or a big int.
PyValue integral_float_to_int(double x) {
  if (std::fabs(x) < kInt64SafeMagnitude) return PyValue::integer(static_cast<std::int64_t>(x));
  // A value such as 1e19 is outside the range of the 64-bit cast, so it goes to GMP, which
  // converts an integral double exactly.
  return py_int_from_bigint(mpz_class(x));
}

PyResult float_to_int(double x) {
  // NaN and infinity have to be refused first, because neither the cast nor mpz_class can
  // represent them.
  if (std::isnan(x)) return PyError::value("cannot convert float NaN to integer");
  if (std::isinf(x)) return PyError::overflow();
  return integral_float_to_int(std::trunc(x));
}

mpz_class truncated_quotient(const mpq_class& q) {
  mpz_class r;
  // mpz_tdiv_q rounds toward zero, as int() does: -7/2 gives -3, where floor division would give
  // -4.
  mpz_tdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
  return r;
}

// Callers pass the text as it was before trimming and sign removal, so the message quotes the
// whole input.
PyError invalid_int_literal(std::string_view text) {
  return PyError::value("invalid literal for int() with base 10: " + str_repr(text));
}

// int() of a text in base 10: an optional sign, digits with single "_" between them.
PyResult int_from_text(std::string_view text) {
  std::string_view body = text::trim_white_space(text, text::Utf8Rules::StructureOnly);
  bool negative = false;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  // After the sign there must be something left, with no underscore at either end: "+", "_1" and
  // "1_" are refused.
  if (body.empty() || body.front() == '_' || body.back() == '_') return invalid_int_literal(text);
  std::string digits;
  digits.reserve(body.size() + 1);
  if (negative) digits.push_back('-');
  char previous = 0;
  for (char c : body) {
    if (c == '_') {
      // Two underscores in a row are refused, so "1_000" reads as 1000 but "1__0" is an error.
      if (previous == '_') return invalid_int_literal(text);
    } else if (text::is_ascii_digit(c)) {
      digits.push_back(c);
    } else {
      return invalid_int_literal(text);
    }
    previous = c;
  }
  // Neither the sign nor underscores count toward the limit, which is tested before the
  // big-integer parse to bound its cost.
  const std::size_t count = digits.size() - (negative ? 1 : 0);
  if (count > kIntMaxStrDigits) {
    return PyError::value("Exceeds the limit (" + std::to_string(kIntMaxStrDigits) +
                          " digits) for integer string conversion: value has " + std::to_string(count) +
                          " digits; use sys.set_int_max_str_digits() to increase the limit");
  }
  if (count <= 18) {  // fits a signed 64-bit integer: no big-integer parse
    std::int64_t value = 0;
    // Eighteen nines are still below 2^63, about 9.22e18, so this accumulation cannot overflow.
    for (char c : std::string_view(digits).substr(negative ? 1 : 0)) value = value * 10 + (c - '0');
    return PyValue::integer(negative ? -value : value);
  }
  // A longer text may still hold a value that fits 64 bits, such as 1 followed by eighteen zeros,
  // hence the normalizing step.
  return py_normalize_int(mpz_class(digits, 10));
}

}  // namespace

// Scales both parts by a power of two that puts the larger in [0.5, 1), sums the squares with
// their rounding errors, takes the root and refines it once. For 3 and 4 the scale is 1/8: the
// squares of 0.375 and 0.5 sum to 0.390625, the root is 0.625, and undoing the scale gives 5.
double complex_magnitude(double x, double y) {
  double ax = std::fabs(x), ay = std::fabs(y);
  // m is the larger magnitude that is not NaN, so an infinity beside a NaN still gives infinity.
  const double m = std::isnan(ax) ? ay : std::isnan(ay) ? ax : (ax > ay ? ax : ay);
  if (std::isinf(m)) return INFINITY;
  if (std::isnan(ax) || std::isnan(ay)) return NAN;
  // Two zero parts would leave h at 0, and the Newton step divides by it.
  if (m == 0.0) return 0.0;
  int e = 0;
  std::frexp(m, &e);
  // The scale 2^-e must be finite: e = -1023 gives 2^1023, but -1024 would overflow. The recursion
  // goes one level deep, as the enlarged parts are far above this bound.
  if (e < -1023) {
    // Subnormal parts: scale into the normal range first so that squaring keeps their bits.
    return complex_magnitude(std::ldexp(ax, 1022), std::ldexp(ay, 1022)) * std::ldexp(1.0, -1022);
  }
  const double s = std::ldexp(1.0, -e);
  ax *= s;
  ay *= s;
  // The sum starts at 1.0 because each square is below 1: adding a smaller number to a larger one
  // lets (csum - t) + hi recover the rounding error exactly. The 1.0 is subtracted again before
  // the root.
  double csum = 1.0, frac1 = 0.0, frac2 = 0.0;
  for (double v : {ax, ay}) {
    const double hi = v * v;
    // The fused multiply-add yields the part of v * v that rounding dropped from hi.
    const double lo = std::fma(v, v, -hi);
    const double t = csum + hi;
    frac2 = frac2 + ((csum - t) + hi);
    csum = t;
    frac1 = frac1 + lo;
  }
  double h = std::sqrt(csum - 1.0 + (frac1 + frac2));
  // One Newton step on the residual, with the square of h taken exactly.
  const double hi = -h * h;
  const double lo = std::fma(-h, h, -hi);
  const double t = csum + hi;
  frac2 = frac2 + ((csum - t) + hi);
  frac1 = frac1 + lo;
  const double d = t - 1.0 + (frac1 + frac2);
  // d is the sum of squares minus h squared, so d / (2h) is the remaining error of the root to
  // first order.
  h = h + d / (2.0 * h);
  return h / s;
}

// Rounds to the nearest integer, ties to even. For 5/2 the floor is 2 and the doubled rest 2
// equals the denominator, so the even 2 stays; 7/2 goes from 3 to 4. Flooring keeps the rest
// non-negative, so -5/2 goes from -3 to -2.
mpz_class fraction_round(const mpq_class& r) {
  mpz_class f;
  mpz_fdiv_q(f.get_mpz_t(), r.get_num_mpz_t(), r.get_den_mpz_t());
  // Compare r - f with 1/2 as 2 * (num - f * den) against den.
  const mpz_class twice_rest = 2 * (r.get_num() - f * r.get_den());
  const int c = cmp(twice_rest, r.get_den());
  if (c > 0 || (c == 0 && mpz_odd_p(f.get_mpz_t()))) f += 1;
  return f;
}

PyResult py_abs(const PyValue& a) {
  switch (a.kind()) {
    case PyKind::Bool:
      return PyValue::integer(a.small_int());
    case PyKind::Int:
      // The magnitude of INT64_MIN is 2^63, one more than a signed 64-bit integer holds, so it is
      // negated as a big integer.
      if (a.as_int() == INT64_MIN) return py_int_from_bigint(-mpz_from_int64(a.as_int()));
      return PyValue::integer(a.as_int() < 0 ? -a.as_int() : a.as_int());
    case PyKind::BigInt:
      return py_int_from_bigint(abs(a.bigint()));
    case PyKind::Float:
      return PyValue::floating(std::fabs(a.as_float()));
    case PyKind::Complex: {
      const double m = complex_magnitude(a.re(), a.im());
      // An infinite part rightly gives infinity; only finite parts whose magnitude leaves the
      // double range are an overflow.
      if (std::isfinite(a.re()) && std::isfinite(a.im()) && std::isinf(m)) return PyError::overflow();
      return PyValue::floating(m);
    }
    case PyKind::Fraction:
      return py_fraction_new(abs(a.fraction()));
    case PyKind::Mpf:
      return a.kind_block().abs(a);
    default:
      return unsupported_operand("abs");
  }
}

PyResult py_round(const PyValue& a) {
  switch (a.kind()) {
    case PyKind::Int:
    case PyKind::BigInt:
      return a;
    case PyKind::Fraction:
      // Fractions are rounded exactly, since passing through a double could turn a near tie into a
      // tie.
      return py_int_from_bigint(fraction_round(a.fraction()));
    default:
      break;
  }
  auto x = py_to_float(a);
  if (!x.ok()) return std::move(x).error();
  const double v = x.value();
  if (std::isnan(v)) return PyError::value("cannot convert float NaN to integer");
  if (std::isinf(v)) return PyError::overflow();
  // In the default rounding mode nearbyint sends ties to even: 2.5 gives 2 and 3.5 gives 4.
  return integral_float_to_int(std::nearbyint(v));
}

PyResult py_int(const PyValue& a) {
  switch (a.kind()) {
    case PyKind::Bool:
      return PyValue::integer(a.small_int());
    case PyKind::Int:
    case PyKind::BigInt:
      return a;
    case PyKind::Float:
      return float_to_int(a.as_float());
    case PyKind::Fraction:
      return py_int_from_bigint(truncated_quotient(a.fraction()));
    case PyKind::Str:
      return int_from_text(a.str());
    case PyKind::Expr:
    case PyKind::Poly:
      return a.kind_block().to_int(a);
    case PyKind::Mpf: {
      auto x = py_to_float(a);
      if (!x.ok()) return std::move(x).error();
      return float_to_int(x.value());
    }
    default:
      return unsupported_operand("int");
  }
}

PyResult py_gcd(const PyValue& a, const PyValue& b) {
  if (!a.is_integer() || !b.is_integer()) return PyError::type("an integer is required");
  if (a.is_small_int() && b.is_small_int()) {
    // Subtracting from an unsigned zero gives 2^63 for INT64_MIN, where plain signed negation
    // would overflow.
    auto magnitude = [](std::int64_t v) { return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v); };
    std::uint64_t x = magnitude(a.small_int()), y = magnitude(b.small_int());
    // Euclid's algorithm: 12 and 18 pass through (18, 12) and (12, 6) to (6, 0), giving 6. Two
    // zeros give 0.
    while (y != 0) {
      const std::uint64_t t = x % y;
      x = y;
      y = t;
    }
    // Only INT64_MIN paired with itself or with 0 gives 2^63, which needs a big int.
    if (x <= static_cast<std::uint64_t>(INT64_MAX)) return PyValue::integer(static_cast<std::int64_t>(x));
    return py_int_from_bigint(mpz_from_uint64(x));
  }
  mpz_class g;
  const mpz_class x = a.is(PyKind::BigInt) ? a.bigint() : mpz_from_int64(a.small_int());
  const mpz_class y = b.is(PyKind::BigInt) ? b.bigint() : mpz_from_int64(b.small_int());
  mpz_gcd(g.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
  return py_int_from_bigint(std::move(g));
}

}  // namespace qv

// The power operator and the exact and floating-point powers it is built from.
#include <algorithm>
#include <cmath>
#include <limits>

#include "num/bignum.hpp"
#include "py/fraction_pool_internal.hpp"
#include "py/numbers_internal.hpp"
#include "py/py.hpp"

namespace qv {

namespace {

// Python refuses nothing here, but an exact power of a huge rational can need more memory than any
// machine has; these bounds are checked before anything is computed.
constexpr std::int64_t kMaxExactExponent = 100000;
constexpr std::uint64_t kSmallPowerExponentLimit = std::uint64_t(1) << 32;

PyError integer_too_large() { return PyError::unsupported("an integer beyond 64 bits"); }


// Both operands as doubles, then Python's float power.
PyResult float_rule(const PyValue& a, const PyValue& b) {
  auto x = py_to_float(a);
  if (!x.ok()) return std::move(x).error();
  auto y = py_to_float(b);
  if (!y.ok()) return std::move(y).error();
  return float_pow(x.value(), y.value());
}

PyComplexParts complex_mul(PyComplexParts a, PyComplexParts b) {
  return {a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im};
}

// 1 / b by Smith's division, as Python divides complex numbers; nothing for a zero divisor.
std::optional<PyComplexParts> complex_reciprocal(PyComplexParts b) {
  const double p = 1.0, q = 0.0, c = b.re, d = b.im;
  const double abs_c = std::fabs(c), abs_d = std::fabs(d);
  if (abs_c >= abs_d) {
    if (abs_c == 0.0) return std::nullopt;
    const double r = d / c;
    const double den = c + d * r;
    return PyComplexParts{(p + q * r) / den, (q - p * r) / den};
  }
  if (abs_d >= abs_c) {
    const double r = c / d;
    const double den = c * r + d;
    return PyComplexParts{(p * r + q) / den, (q * r - p) / den};
  }
  return PyComplexParts{NAN, NAN};
}

// x ** n for 64-bit x and 0 <= n < 2^32, staying in 64 bits until the first overflow.
PyValue small_int_pow(std::int64_t x, std::uint64_t n, bool& overflowed) {
  std::int64_t result = 1, base = x;
  overflowed = false;
  while (true) {
    if (n & 1) {
      if (__builtin_mul_overflow(result, base, &result)) break;
    }
    n >>= 1;
    if (n == 0) return PyValue::integer(result);
    if (__builtin_mul_overflow(base, base, &base)) break;
  }
  overflowed = true;
  return PyValue();
}

// The exponent of a Fraction power when it is integral: b a bool, an int, or a Fraction with
// denominator 1. Nothing for any other exponent; an error for an integral Fraction beyond 64 bits.
std::optional<PyResultOf<std::int64_t>> integral_exponent(const PyValue& b) {
  if (b.is_small_int()) return PyResultOf<std::int64_t>(b.small_int());
  if (b.is(PyKind::Fraction) && b.fraction().get_den() == 1) {
    const mpz_class& num = b.fraction().get_num();
    if (!fits_int64(num.get_mpz_t())) return PyResultOf<std::int64_t>(integer_too_large());
    return PyResultOf<std::int64_t>(get_int64(num.get_mpz_t()));
  }
  return std::nullopt;
}

mpq_class exact_of(const PyValue& v) { return *py_to_rational(v); }

PyResult fraction_power(const PyValue& a, const PyValue& b) {
  auto n = integral_exponent(b);
  if (!n) {
    switch (a.kind()) {
      case PyKind::Bool:
      case PyKind::Int:
      case PyKind::BigInt:
      case PyKind::Float:
      case PyKind::Fraction:
      case PyKind::Mpf:
        return float_rule(a, b);
      default:
        return unsupported_operand("**");
    }
  }
  if (!n->ok()) return std::move(*n).error();
  const std::int64_t exponent = n->value();
  switch (a.kind()) {
    case PyKind::Fraction: {
      // Computed in the result's own block, which keeps its digit storage from earlier use.
      mpq_ptr value = nullptr;
      PyValue power = py_fraction_alloc(&value);
      if (PyStatus refused = fraction_pow_into(value, a.fraction(), exponent)) return std::move(*refused);
      return power;
    }
    case PyKind::Bool:
    case PyKind::Int:
    case PyKind::BigInt: {
      if (exponent >= 0) return py_pow(a, PyValue::integer(exponent));
      auto r = fraction_pow(exact_of(a), exponent);
      if (!r.ok()) return std::move(r).error();
      return py_fraction_new(std::move(r).value());
    }
    case PyKind::Float:
    case PyKind::Mpf:
      return float_rule(a, b);
    default:
      return unsupported_operand("**");
  }
}

PyResult small_integer_power(std::int64_t x, std::int64_t n) {
  if (n < 0) {
    if (x == 0) return PyError::zero_division();
    return float_pow(static_cast<double>(x), static_cast<double>(n));
  }
  if (x == -1) return PyValue::integer(n % 2 == 0 ? 1 : -1);
  if (x == 0) return PyValue::integer(n == 0 ? 1 : 0);
  if (x == 1) return PyValue::integer(1);
  const auto un = static_cast<std::uint64_t>(n);
  if (un >= kSmallPowerExponentLimit) return integer_too_large();
  bool overflowed = false;
  PyValue v = small_int_pow(x, un, overflowed);
  if (!overflowed) return v;
  return bigint_pow(mpz_from_int64(x), un);
}

mpz_class integer_of(const PyValue& v) {
  return v.is(PyKind::BigInt) ? v.bigint() : mpz_from_int64(v.small_int());
}

PyResult big_integer_power(const PyValue& a, const PyValue& b) {
  const mpz_class exponent = integer_of(b);
  if (exponent < 0) return float_rule(a, b);
  const mpz_class base = integer_of(a);
  if (base == 0 || base == 1) return PyValue::integer(base == 0 && exponent != 0 ? 0 : 1);
  if (base == -1) return PyValue::integer(mpz_even_p(exponent.get_mpz_t()) ? 1 : -1);
  if (!fits_uint64(exponent.get_mpz_t())) return integer_too_large();
  return bigint_pow(base, get_uint64(exponent.get_mpz_t()));
}

}  // namespace

bool py_is_float_operand(const PyValue& v) {
  switch (v.kind()) {
    case PyKind::Bool:
    case PyKind::Int:
    case PyKind::BigInt:
    case PyKind::Float:
    case PyKind::Mpf:
      return true;
    default:
      return false;
  }
}

PyResultOf<mpq_class> fraction_pow(const mpq_class& r, std::int64_t n) {
  mpq_class result;
  if (PyStatus refused = fraction_pow_into(result.get_mpq_t(), r, n)) return std::move(*refused);
  return result;
}

PyStatus fraction_pow_into(mpq_ptr result, const mpq_class& r, std::int64_t n) {
  if (n > kMaxExactExponent || n < -kMaxExactExponent) {
    return PyError::unsupported("an exact power beyond 100000");
  }
  if (n < 0 && r == 0) return PyError::zero_division();
  const auto un = static_cast<unsigned long>(n < 0 ? -n : n);
  // r^-k is (den/num)^k: the terms swap places and the sign moves to the new numerator.
  const mpz_class& top = n < 0 ? r.get_den() : r.get_num();
  const mpz_class& bottom = n < 0 ? r.get_num() : r.get_den();
  // The exponent bound alone leaves the size of the result open: a numerator of a million bits to
  // the power 100,000 would need gigabytes. Refuse like an integer power before allocating.
  const std::size_t widest = std::max(bit_length(top), bit_length(bottom));
  if (widest > 1 && (widest - 1) > kMaxIntBits / (un == 0 ? 1 : un)) return integer_too_large();
  mpz_pow_ui(mpq_numref(result), top.get_mpz_t(), un);
  mpz_pow_ui(mpq_denref(result), bottom.get_mpz_t(), un);
  // Powers of coprime terms stay coprime; only the sign may need moving.
  if (mpz_sgn(mpq_denref(result)) < 0) {
    mpz_neg(mpq_numref(result), mpq_numref(result));
    mpz_neg(mpq_denref(result), mpq_denref(result));
  }
  return std::nullopt;
}

PyResult bigint_pow(const mpz_class& x, std::uint64_t n) {
  const std::size_t bits = bit_length(x);
  if (bits > 1 && (bits - 1) > kMaxIntBits / (n == 0 ? 1 : n)) return integer_too_large();
  if (bits <= 1) {  // 0, 1, -1: no multiplication for any exponent
    if (x == 0) return PyValue::integer(n == 0 ? 1 : 0);
    return PyValue::integer(x < 0 && n % 2 == 1 ? -1 : 1);
  }
  mpz_class result;
  mpz_pow_ui(result.get_mpz_t(), x.get_mpz_t(), static_cast<unsigned long>(n));
  return py_int_from_bigint(std::move(result));
}

PyResult float_pow(double x, double y) {
  if (y == 0.0) return PyValue::floating(1.0);
  if (std::isnan(x)) return PyValue::floating(x);
  if (std::isnan(y)) return PyValue::floating(x == 1.0 ? 1.0 : y);
  if (std::isfinite(y)) {
    if (y < 0.0 && x == 0.0) return PyError::zero_division();
    if (x < 0.0 && std::floor(y) != y) return complex_pow({x, 0.0}, {y, 0.0});
  }
  const double r = std::pow(x, y);
  if (std::isfinite(x) && std::isfinite(y) && std::isinf(r)) return PyError::overflow();
  return PyValue::floating(r);
}

PyResult complex_pow(PyComplexParts a, PyComplexParts b) {
  PyComplexParts r{0.0, 0.0};
  if (b.im == 0.0 && std::floor(b.re) == b.re && std::fabs(b.re) <= 100.0) {
    const auto n = static_cast<int>(b.re);
    const int m = n < 0 ? -n : n;
    PyComplexParts p = a;
    r = {1.0, 0.0};
    for (int mask = 1; mask <= m; mask <<= 1) {
      if (m & mask) r = complex_mul(r, p);
      p = complex_mul(p, p);
    }
    if (n < 0) {
      auto inv = complex_reciprocal(r);
      if (!inv) return PyError::zero_division();
      r = *inv;
    }
  } else if (a.re == 0.0 && a.im == 0.0) {
    if (b.im != 0.0 || std::isnan(b.im) || b.re < 0.0) return PyError::zero_division();
    return PyValue::complex(0.0, 0.0);
  } else {
    const double v = std::hypot(a.re, a.im);
    double len = std::pow(v, b.re);
    const double at = std::atan2(a.im, a.re);
    double phase = at * b.re;
    if (b.im != 0.0 || std::isnan(b.im)) {
      len = len / std::exp(at * b.im);
      phase = phase + b.im * std::log(v);
    }
    r = {len * std::cos(phase), len * std::sin(phase)};
  }
  const bool finite_in = std::isfinite(a.re) && std::isfinite(a.im) && std::isfinite(b.re) && std::isfinite(b.im);
  if (finite_in && (!std::isfinite(r.re) || !std::isfinite(r.im))) return PyError::overflow();
  return PyValue::complex(r.re, r.im);
}

PyResult py_pow(const PyValue& a, const PyValue& b) {
  if (auto r = mpf_binary_op(a, b, "**")) return std::move(*r);
  if (auto r = pysym_binary_op(a, b, "**")) return std::move(*r);
  if (a.is_small_int() && b.is_small_int()) return small_integer_power(a.small_int(), b.small_int());
  if (a.is(PyKind::Complex) || b.is(PyKind::Complex)) {
    auto ca = py_to_complex(a);
    auto cb = py_to_complex(b);
    if (ca && cb) return complex_pow(*ca, *cb);
  }
  if (a.is(PyKind::Fraction) || b.is(PyKind::Fraction)) return fraction_power(a, b);
  if (a.is_integer() && b.is_integer()) return big_integer_power(a, b);
  if (py_is_float_operand(a) && py_is_float_operand(b)) return float_rule(a, b);
  return unsupported_operand("**");
}

}  // namespace qv

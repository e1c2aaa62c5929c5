#include "num/bignum.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "panic/panic.hpp"

namespace qv {

std::size_t bit_length(const mpz_class& n) {
  return sgn(n) == 0 ? 0 : mpz_sizeinbase(n.get_mpz_t(), 2);
}

std::optional<double> ratio_to_double(const mpz_class& num, const mpz_class& den) {
  if (sgn(den) == 0) panic("ratio_to_double: zero denominator");
  bool negative = (sgn(num) < 0) != (sgn(den) < 0);
  if (sgn(num) == 0) return negative ? -0.0 : 0.0;
  mpz_class a = abs(num), b = abs(den);

  // The quotient lies in [2^(diff-1), 2^(diff+1)).
  long diff = static_cast<long>(bit_length(a)) - static_cast<long>(bit_length(b));
  if (diff > DBL_MAX_EXP) return std::nullopt;
  if (diff < DBL_MIN_EXP - DBL_MANT_DIG - 1) return negative ? -0.0 : 0.0;

  // Scale so the integer quotient keeps DBL_MANT_DIG + 2 or + 3 bits (fewer in the subnormal
  // range), remembering whether anything was lost for the final rounding.
  long shift = std::max(diff, static_cast<long>(DBL_MIN_EXP)) - DBL_MANT_DIG - 2;
  bool inexact = false;
  mpz_class x;
  if (shift <= 0) {
    mpz_mul_2exp(x.get_mpz_t(), a.get_mpz_t(), static_cast<mp_bitcnt_t>(-shift));
  } else {
    mpz_fdiv_q_2exp(x.get_mpz_t(), a.get_mpz_t(), static_cast<mp_bitcnt_t>(shift));
    inexact = mpz_scan1(a.get_mpz_t(), 0) < static_cast<mp_bitcnt_t>(shift);
  }
  mpz_class q, r;
  mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), x.get_mpz_t(), b.get_mpz_t());
  if (sgn(r) != 0) inexact = true;

  long x_size = static_cast<long>(bit_length(q));
  long extra_bits = std::max(x_size, static_cast<long>(DBL_MIN_EXP) - shift) - DBL_MANT_DIG;
  std::uint64_t low = mpz_get_ui(q.get_mpz_t());  // q < 2^57 here
  static_assert(sizeof(unsigned long) == 8, "64-bit unsigned long expected");
  std::uint64_t mask = std::uint64_t{1} << (extra_bits - 1);
  low |= inexact ? 1u : 0u;
  if ((low & mask) && (low & (3 * mask - 1))) low += mask;
  low &= ~(2 * mask - 1);
  double dx = static_cast<double>(low);  // exact: at most DBL_MANT_DIG significant bits

  if (shift + x_size >= DBL_MAX_EXP &&
      (shift + x_size > DBL_MAX_EXP || dx == std::ldexp(1.0, static_cast<int>(x_size)))) {
    return std::nullopt;
  }
  double result = std::ldexp(dx, static_cast<int>(shift));
  return negative ? -result : result;
}

std::optional<double> bigint_to_double(const mpz_class& n) { return ratio_to_double(n, mpz_class(1)); }

std::optional<double> rational_to_double(const mpq_class& q) {
  return ratio_to_double(q.get_num(), q.get_den());
}

}  // namespace qv

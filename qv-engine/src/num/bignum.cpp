/*
 * Rounds exact ratios of big integers to the nearest double, and moves 64-bit integers in and out
 * of GMP. ratio_to_double does all the rounding in integer arithmetic, and the conversions of
 * integers and rationals go through it. The 64-bit helpers choose at compile time between GMP's
 * long functions and code that works on the magnitude and sets the sign separately.
 */
#include "num/bignum.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "panic/panic.hpp"

namespace qv {

std::size_t bit_length(const mpz_class& n) {
  // mpz_sizeinbase gives 1 for zero, hence the separate case.
  return sgn(n) == 0 ? 0 : mpz_sizeinbase(n.get_mpz_t(), 2);
}

std::optional<double> ratio_to_double(const mpz_class& num, const mpz_class& den) {
  if (sgn(den) == 0) panic("ratio_to_double: zero denominator");
  bool negative = (sgn(num) < 0) != (sgn(den) < 0);
  if (sgn(num) == 0) return negative ? -0.0 : 0.0;
  mpz_class a = abs(num), b = abs(den);

  // The quotient lies in [2^(diff-1), 2^(diff+1)).
  long diff = static_cast<long>(bit_length(a)) - static_cast<long>(bit_length(b));
  // Here the quotient is at least 2^1024, beyond any double.
  if (diff > DBL_MAX_EXP) return std::nullopt;
  // Here the quotient is below 2^-1075, half the smallest subnormal, so it rounds to zero.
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
    // Bits were lost exactly when the lowest set bit of a lies below the shift.
    inexact = mpz_scan1(a.get_mpz_t(), 0) < static_cast<mp_bitcnt_t>(shift);
  }
  mpz_class q, r;
  mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), x.get_mpz_t(), b.get_mpz_t());
  if (sgn(r) != 0) inexact = true;

  long x_size = static_cast<long>(bit_length(q));
  // The bits to round away: 2 or 3. For 1/3, shift is -56, q has 55 bits, and 2 are dropped. For
  // subnormals the second operand fixes the last kept bit at 2^-1074.
  long extra_bits = std::max(x_size, static_cast<long>(DBL_MIN_EXP) - shift) - DBL_MANT_DIG;
  std::uint64_t low = get_uint64(q.get_mpz_t());  // q < 2^57 here
  std::uint64_t mask = std::uint64_t{1} << (extra_bits - 1);
  // Records any lost remainder in the lowest bit, which lies below the half bit, so that a near
  // tie is not taken for a tie.
  low |= inexact ? 1u : 0u;
  // mask is the half bit; 3 * mask - 1 covers the bits below it and the last kept bit. With mask
  // 2, an ending of 010 is a tie on an even value and drops to 000, 110 goes up to 1000, and 011
  // goes up to 100.
  if ((low & mask) && (low & (3 * mask - 1))) low += mask;
  low &= ~(2 * mask - 1);
  double dx = static_cast<double>(low);  // exact: at most DBL_MANT_DIG significant bits

  // At the top exponent only a carry out of rounding, dx reaching 2^x_size, overflows.
  if (shift + x_size >= DBL_MAX_EXP &&
      (shift + x_size > DBL_MAX_EXP || dx == std::ldexp(1.0, static_cast<int>(x_size)))) {
    return std::nullopt;
  }
  double result = std::ldexp(dx, static_cast<int>(shift));
  return negative ? -result : result;
}

namespace {

constexpr bool kLongIs64 = sizeof(long) == 8 && sizeof(unsigned long) == 8;

// The low 64 bits of |n|, from its limbs.
std::uint64_t low_bits(mpz_srcptr n) {
  std::uint64_t low = 0;
  if (mpz_size(n) == 0) return 0;
  if constexpr (GMP_NUMB_BITS >= 64) {
    low = static_cast<std::uint64_t>(mpz_getlimbn(n, 0));
  } else {
    for (std::size_t i = 0; i * GMP_NUMB_BITS < 64 && i < mpz_size(n); ++i)
      low |= static_cast<std::uint64_t>(mpz_getlimbn(n, static_cast<mp_size_t>(i))) << (i * GMP_NUMB_BITS);
  }
  return low;
}

}  // namespace

bool fits_int64(mpz_srcptr n) {
  if constexpr (kLongIs64) return mpz_fits_slong_p(n) != 0;
  if (mpz_sizeinbase(n, 2) <= 63) return true;
  // -2^63 is the one value of 64 bits that fits.
  return mpz_sgn(n) < 0 && mpz_scan1(n, 0) == 63 && mpz_sizeinbase(n, 2) == 64;
}

bool fits_uint64(mpz_srcptr n) {
  if constexpr (kLongIs64) return mpz_fits_ulong_p(n) != 0;
  return mpz_sgn(n) >= 0 && mpz_sizeinbase(n, 2) <= 64;
}

std::int64_t get_int64(mpz_srcptr n) {
  if constexpr (kLongIs64) return static_cast<std::int64_t>(mpz_get_si(n));
  const std::uint64_t magnitude = low_bits(n);
  // Negated as unsigned, so a magnitude of 2^63 yields the minimum value without signed overflow.
  return mpz_sgn(n) < 0 ? static_cast<std::int64_t>(~magnitude + 1) : static_cast<std::int64_t>(magnitude);
}

std::uint64_t get_uint64(mpz_srcptr n) {
  if constexpr (kLongIs64) return static_cast<std::uint64_t>(mpz_get_ui(n));
  return low_bits(n);
}

void set_uint64(mpz_ptr n, std::uint64_t v) {
  if constexpr (kLongIs64) {
    mpz_set_ui(n, static_cast<unsigned long>(v));
  } else {
    mpz_import(n, 1, -1, sizeof v, 0, 0, &v);
  }
}

void set_int64(mpz_ptr n, std::int64_t v) {
  if constexpr (kLongIs64) {
    mpz_set_si(n, static_cast<long>(v));
  } else {
    // mpz_import takes no sign, so the magnitude is stored first and negated afterwards.
    const std::uint64_t magnitude = v < 0 ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
    set_uint64(n, magnitude);
    if (v < 0) mpz_neg(n, n);
  }
}

std::optional<double> bigint_to_double(const mpz_class& n) { return ratio_to_double(n, mpz_class(1)); }

std::optional<double> rational_to_double(const mpq_class& q) {
  return ratio_to_double(q.get_num(), q.get_den());
}

}  // namespace qv

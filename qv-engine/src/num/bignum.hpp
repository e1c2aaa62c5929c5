// Big integers and exact rationals are GMP's (gmpxx: mpz_class, mpq_class). GMP's own conversions
// to double truncate; these round to nearest, ties to even, subnormals included, as Python does.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>

namespace qv {

// The double nearest to num/den (den != 0); nothing when the magnitude rounds past the largest
// double. Exact ties go to the even significand; results below the normal range are subnormals
// or a signed zero.
std::optional<double> ratio_to_double(const mpz_class& num, const mpz_class& den);

// The double nearest to n; nothing when it overflows.
std::optional<double> bigint_to_double(const mpz_class& n);

// The double nearest to q; nothing when it overflows.
std::optional<double> rational_to_double(const mpq_class& q);

// Number of bits of |n| (0 for zero).
std::size_t bit_length(const mpz_class& n);

// 64-bit integers in and out of GMP. GMP's *_si and *_ui functions take `long`, which is 32 bits on
// Windows: a 64-bit value passed through them there is silently cut, so every 64-bit value goes
// through these instead. The getters read the low 64 bits of |n| with n's sign; call them only
// where the fits_ test passed.
bool fits_int64(mpz_srcptr n);
bool fits_uint64(mpz_srcptr n);
std::int64_t get_int64(mpz_srcptr n);
std::uint64_t get_uint64(mpz_srcptr n);
void set_int64(mpz_ptr n, std::int64_t v);
void set_uint64(mpz_ptr n, std::uint64_t v);
inline mpz_class mpz_from_int64(std::int64_t v) {
  mpz_class n;
  set_int64(n.get_mpz_t(), v);
  return n;
}
inline mpz_class mpz_from_uint64(std::uint64_t v) {
  mpz_class n;
  set_uint64(n.get_mpz_t(), v);
  return n;
}

}  // namespace qv

// Big integers and exact rationals are GMP's (gmpxx: mpz_class, mpq_class). GMP's own conversions
// to double truncate; these round to nearest, ties to even, subnormals included, as Python does.
#pragma once

#include <gmpxx.h>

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

}  // namespace qv

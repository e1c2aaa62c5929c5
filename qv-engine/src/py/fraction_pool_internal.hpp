// Fraction results made in place: each thread keeps a few released Fraction blocks with their digit
// storage, so that exact arithmetic on small fractions allocates nothing in the steady state.
#pragma once

#include <gmp.h>

#include <cstdint>
#include <string_view>

#include "py/py.hpp"

namespace qv {

using MpqBinaryOp = void (*)(mpq_ptr, mpq_srcptr, mpq_srcptr);

// The Fraction op(x, y) (mpq_add, mpq_sub, mpq_mul or mpq_div; y non-zero for mpq_div).
PyValue py_fraction_of(MpqBinaryOp op, const mpq_class& x, const mpq_class& y);
// The Fraction num/den, given in lowest terms with den > 0.
PyValue py_fraction_of_small(std::int64_t num, std::int64_t den);
// A Fraction whose value the caller sets through `*value` (lowest terms) before it is used.
PyValue py_fraction_alloc(mpq_ptr* value);
// A short decimal text (at most 18 digits, no exponent beyond them, no ratio) as num/den in lowest
// terms, read as `read_fraction_text` reads it; false for every other text, valid or not.
bool read_short_fraction_text(std::string_view text, std::int64_t& num, std::int64_t& den);
// r ** n written into `result`, refused as `fraction_pow` refuses it.
[[nodiscard]] PyStatus fraction_pow_into(mpq_ptr result, const mpq_class& r, std::int64_t n);

}  // namespace qv

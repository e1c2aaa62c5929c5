// Pieces of the mpf kind shared by its files.
#pragma once

#include <optional>
#include <string_view>

#include "pympf/pympf.hpp"

namespace qv {

// Operands are converted at max(working precision, 64) bits.
mpfr_prec_t mpf_operand_precision();
// Operators compute at 117 bits up to a working precision of 53, else 64 bits above it.
mpfr_prec_t mpf_computing_precision();
// Notes that the thread's constant caches are in use, so that they are released at its end.
void use_mpf_constants();

// The exact order of two numbers as mpf; Incomparable when one does not convert or is a NaN.
PyCompare mpf_order(const PyValue& a, const PyValue& b);
// + - * / ** with an mpf operand and no complex one.
std::optional<PyResult> mpf_arithmetic(const PyValue& a, const PyValue& b, std::string_view op);

}  // namespace qv

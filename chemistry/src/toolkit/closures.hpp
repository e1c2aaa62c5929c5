// Closures that procedures build for their searches and self-checks: each maker returns a new
// function value holding shared references to what it captures, made each time the procedure
// runs. Calls take their arguments in order; a missing argument is None, surplus ones are ignored.
#pragma once

#include "toolkit/script.hpp"

namespace chem {

// log_shifted_term(p, q, u) = ln(p exp(u) + q); when q == 0, ln(p) + u, which stays finite where
// exp(u) underflows. Captures nothing.
Py make_log_shifted_term();

// common_ion_log_residual(u) = x F(x, ca, u) + y F(y, cb, u) - ln(Ksp): the logarithm of
// [M]^x [A]^y / Ksp for the salt MxAy at the solubility exp(u). F is a log_shifted_term.
Py make_common_ion_log_residual(const PyValue& x, const PyValue& F, const PyValue& ca, const PyValue& y,
                                const PyValue& cb, const PyValue& Ksp);

// common_ion_check(s, ca, cb) over the check dict d (keys "x", "y", "Ksp"): 1.0 unless 0 < s, else
// |x ln(x s + ca) + y ln(y s + cb) - ln(Ksp)|.
Py make_common_ion_check(const PyValue& d);

// consecutive_check(r) over the check dict d, with r the recomputed outputs:
// relative_residual(d["B"], r["B"]), the reported value first.
Py make_consecutive_check(const PyValue& d);

// unsaturation_check(counts) over the check dict d: |d["dou"] - (2 (C + Si) + 2 + N + P + B - H -
// (F + Cl + Br + I)) / 2|, each symbol read as counts.get(symbol, 0). Absolute, not relative.
Py make_unsaturation_check(const PyValue& d);

// ORGANIC_ELEMENTS: the set {"C", "H", "N", "O", "S", "P", "F", "Cl", "Br", "I", "Si", "B"}.
PyResult init_organic_elements();
Py get_organic_elements();

}  // namespace chem

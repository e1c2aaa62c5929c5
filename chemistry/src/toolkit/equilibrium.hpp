// Root finding, charge balance, and equilibrium expressions with ICE helpers. Every function is
// script code (toolkit/script.hpp): script values in, a value or an error out, each arithmetic step
// a counted runtime operation in the written order, every error of what it calls passed through.
#pragma once

#include "toolkit/script.hpp"

namespace chem {

// ---------------------------------------------------------------------------------------------
// Bisection and charge balance

// The one root finder of the procedures: bisects [lo, hi] (lo need not be below hi) for at most n
// halvings, following the sign of f at lo. The bracket is not verified: without a sign change the
// result drifts to hi. f(lo) == 0 returns lo itself. Type "object is not callable" when f is not a
// function; n is read as an index only after f(lo) (Type "an integer is required", Unsupported
// "an integer beyond 64 bits").
Py bisect_root(const PyValue& f, const PyValue& lo, const PyValue& hi, const PyValue& n);

// [H3O+] in mol/L of a weak monoprotic acid of constant K at c mol/L (or [OH-] of a weak base with
// Kb), from the exact charge balance h = K c / (K + h) + Kw / h searched over ln h between just
// below ln 1e-7 and ln(c + 1e-6). Value "math domain error" when c + 1e-6 <= 0.
Py solve_charge_balance(const PyValue& K, const PyValue& c);

}  // namespace chem

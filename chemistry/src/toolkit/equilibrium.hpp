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

// ---------------------------------------------------------------------------------------------
// Equilibrium expressions and ICE helpers. An extent x gives species i the concentration
// c0s[i] + nus[i] x; nus are the signed coefficients (reactants negative) in the order reactants
// then products, as written.

// (nus, species) of an equation of gases and dissolved species; Value "pure solids and liquids do
// not enter K: write the equation without them" when it names a state (s) or (l) anywhere.
Py parse_equilibrium_expression(const PyValue& equation);

// (lo, hi): the extents at which a product (lo) and a reactant (hi) is used up; Value "no reaction
// can take place from these initial concentrations" unless lo < hi.
Py ice_extent_bounds(const PyValue& nus, const PyValue& c0s);

// The logarithm of the reaction quotient at extent x, sum of nu ln(c0 + nu x); -inf once a product
// (+inf once a reactant) is used up, the first such species deciding.
Py ice_residual(const PyValue& nus, const PyValue& c0s, const PyValue& x);

// ice_log_residual(x) = ice_residual(nus, c0s, x) - lnK, increasing from -inf to +inf over the
// bounds: the function the ICE search bisects.
Py make_ice_log_residual(const PyValue& nus, const PyValue& c0s, const PyValue& lnK);

}  // namespace chem

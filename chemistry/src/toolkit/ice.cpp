/*
 * Turns a reaction into a problem in one unknown, the extent x, with each concentration equal to
 * c0 + nu * x. The bounds bracket x so that no concentration falls below zero, and equilibrium is
 * the zero of the log residual inside that bracket. Coefficients and concentrations are paired by
 * position, so both must keep one species order.
 */
#include <cmath>

#include "toolkit/equilibrium.hpp"
#include "toolkit/toolkit.hpp"

namespace chem {

Py parse_equilibrium_expression(const PyValue& equation) {
  // On the raw text, before the equation reader drops the state symbols it allows.
  if (PY_TRUE(re("search", "\\((?:s|l)\\)", equation)))
    return value_error("pure solids and liquids do not enter K: write the equation without them");
  auto [reactants, products] = PY_TRY(unpack<2>(call(parse_equation, equation)));
  Py reactant_nus = list_of({});
  for (Py term : PY_TRY(iterate(reactants))) {
    auto [coefficient, species] = PY_TRY(unpack<2>(term));
    // Reactants are used up as x grows, hence the minus: 2 H2 + O2 -> 2 H2O gives -2.0, -1.0, 2.0.
    PY_TRY(reactant_nus.method("append", -float_(coefficient)));
  }
  Py product_nus = list_of({});
  for (Py term : PY_TRY(iterate(products))) {
    auto [coefficient, species] = PY_TRY(unpack<2>(term));
    PY_TRY(product_nus.method("append", float_(coefficient)));
  }
  Py nus = PY_TRY(reactant_nus + product_nus);
  Py names = list_of({});
  for (Py term : PY_TRY(iterate(reactants + products))) {
    auto [coefficient, species] = PY_TRY(unpack<2>(term));
    PY_TRY(names.method("append", species));
  }
  return tuple_of({nus, names});
}

// Solves c0 + nu * x >= 0 for each species and keeps the tightest limits: nus (-1, 2) with c0s
// (1.0, 0.5) give lo = -0.25 and hi = 1.0.
Py ice_extent_bounds(const PyValue& nus, const PyValue& c0s) {
  Py lows = list_of({});
  for (Py pair : PY_TRY(iterate(zip(c0s, nus)))) {
    auto [c0, nu] = PY_TRY(unpack<2>(pair));
    if (PY_TRUE(0 < nu)) PY_TRY(lows.method("append", -c0 / nu));
  }
  Py lo = PY_TRY(max(lows));
  Py highs = list_of({});
  for (Py pair : PY_TRY(iterate(zip(c0s, nus)))) {
    auto [c0, nu] = PY_TRY(unpack<2>(pair));
    if (PY_TRUE(nu < 0)) PY_TRY(highs.method("append", c0 / -nu));
  }
  Py hi = PY_TRY(min(highs));
  // A reactant and a product both at zero make lo equal hi, so x cannot move either way.
  if (!PY_TRUE(lo < hi)) return value_error("no reaction can take place from these initial concentrations");
  return tuple_of({lo, hi});
}

Py ice_residual(const PyValue& nus, const PyValue& c0s, const PyValue& x) {
  Py total = 0.0;
  for (Py pair : PY_TRY(iterate(zip(c0s, nus)))) {
    auto [c0, nu] = PY_TRY(unpack<2>(pair));
    Py c = PY_TRY(c0 + nu * x);
    // A used-up species: the quotient tends to zero (a product) or grows without bound.
    if (PY_TRUE(c <= 0)) return PY_TRUE(0 < nu) ? Py(-INFINITY) : Py(INFINITY);
    // Each term has slope nu * nu / c, so the sum rises with x and meets a given lnK at most once.
    total = PY_TRY(total + nu * math("log", c));
  }
  return total;
}

Py make_ice_log_residual(const PyValue& nus_value, const PyValue& c0s_value, const PyValue& lnK_value) {
  Py nus = nus_value, c0s = c0s_value, lnK = lnK_value;
  return def<1>([nus, c0s, lnK](Py x) -> Py { return call(ice_residual, nus, c0s, x) - lnK; });
}

}  // namespace chem

// The limiting reagent of two reactants: the equation is balanced, each reactant's moles divided by
// its coefficient give the extent it allows, and the smaller extent (the first reactant on a tie)
// decides the product's mass and what is left of the other reactant.
#include "procedures/stoichiometry/stoichiometry.hpp"

namespace chem {

namespace {
// Moles of a reactant from its mass in kg and its formula (the strict reader's formula mass).
Py moles_of(const Py& m, const Py& formula) {
  Py n = PY_TRY(m / call(formula_mass, formula));
  return n * 1000.0;
}
}  // namespace

Py compute_limiting_reagent(Py equation, Py reactant_a, Py m_a, Py reactant_b, Py m_b, Py product) {
  PY_TRY(call(require_positive_inputs, dict_of({{"m_a", m_a}, {"m_b", m_b}})));
  reactant_a = PY_TRY(call(species_name, reactant_a));
  reactant_b = PY_TRY(call(species_name, reactant_b));
  product = PY_TRY(call(species_name, product));
  auto [coefficients, species, n_reactants] = PY_TRY(unpack<3>(call(balanced_equation, equation)));
  auto [ia, a_is_reactant] = PY_TRY(unpack<2>(call(species_index, species, n_reactants, reactant_a)));
  auto [ib, b_is_reactant] = PY_TRY(unpack<2>(call(species_index, species, n_reactants, reactant_b)));
  auto [ip, product_is_reactant] = PY_TRY(unpack<2>(call(species_index, species, n_reactants, product)));
  // A product given as a reactant is named, as a reactant given as the product is.
  if (!PY_TRUE(a_is_reactant)) return value_error(fstr(format(reactant_a), " is a product, not a reactant"));
  if (!PY_TRUE(b_is_reactant)) return value_error(fstr(format(reactant_b), " is a product, not a reactant"));
  if (PY_TRUE(ia == ib)) return value_error("the two given substances must be two different reactants");
  if (PY_TRUE(product_is_reactant)) return value_error(fstr(format(product), " is a reactant, not a product"));
  Py n_a = PY_TRY(moles_of(m_a, reactant_a));
  Py n_b = PY_TRY(moles_of(m_b, reactant_b));
  Py ext_a = PY_TRY(n_a / coefficients[ia]);
  Py ext_b = PY_TRY(n_b / coefficients[ib]);
  Py extent, limiting, excess, n_excess, i_excess;
  if (PY_TRUE(ext_a <= ext_b)) {
    extent = ext_a, limiting = reactant_a, excess = reactant_b, n_excess = n_b, i_excess = ib;
  } else {
    extent = ext_b, limiting = reactant_b, excess = reactant_a, n_excess = n_a, i_excess = ia;
  }
  Py product_mass = PY_TRY(extent * coefficients[ip]);
  product_mass = PY_TRY(product_mass * call(formula_mass, product));
  product_mass = PY_TRY(product_mass / 1000.0);
  // Equal extents use both reactants up, and rounding must not turn what is left into a negative
  // mass: the tie leaves exactly nothing, and a difference below zero is none left either.
  Py n_left = PY_TRY(n_excess - extent * coefficients[i_excess]);
  if (PY_TRUE(ext_a == ext_b) || PY_TRUE(n_left < 0)) n_left = Py(0.0);
  Py excess_left = PY_TRY(n_left * call(formula_mass, excess));
  excess_left = PY_TRY(excess_left / 1000.0);
  return finite_outputs(
      dict_of({{"product_mass", product_mass}, {"limiting", limiting}, {"excess_left", excess_left}}));
}

Py check_limiting_reagent(const Py& in, const Py& o) {
  return call(limiting_reactant_check, in, o);
}

}  // namespace chem

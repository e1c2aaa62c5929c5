// The theoretical yield of a product from the mass of one reactant, the other reactants in excess:
// the equation is balanced first, then moles of reactant times the coefficient ratio give the
// product's moles and mass.
#include "procedures/stoichiometry/stoichiometry.hpp"

namespace chem {

Py compute_theoretical_yield(Py equation, Py reactant, Py m, Py product) {
  PY_TRY(call(require_positive_inputs, dict_of({{"m", m}})));
  reactant = PY_TRY(call(species_name, reactant));
  product = PY_TRY(call(species_name, product));
  auto [coefficients, species, n_reactants] = PY_TRY(unpack<3>(call(balanced_equation, equation)));
  // The reactant is looked up first, so it is the one named when neither is in the equation.
  auto [ri, reactant_is_reactant] = PY_TRY(unpack<2>(call(species_index, species, n_reactants, reactant)));
  auto [pi, product_is_reactant] = PY_TRY(unpack<2>(call(species_index, species, n_reactants, product)));
  if (!PY_TRUE(reactant_is_reactant) || PY_TRUE(product_is_reactant))
    return value_error("give a reactant and a product of the equation");
  Py n_r = PY_TRY(m * 1000.0);
  n_r = PY_TRY(n_r / call(formula_mass, reactant));
  Py n_product = PY_TRY((n_r * coefficients[pi]) / coefficients[ri]);
  Py product_mass = PY_TRY(n_product * call(formula_mass, product));
  product_mass = PY_TRY(product_mass / 1000.0);
  return finite_outputs(dict_of({{"product_mass", product_mass}, {"n_product", n_product}}));
}

Py check_theoretical_yield(const Py& in, const Py& o) {
  auto [coefficients, species, n_reactants] = PY_TRY(unpack<3>(call(balanced_equation, in["equation"])));
  Py outputs = o;
  Py theoretical_yield_check = def<3>([outputs, in](Py coefficients, Py species, Py) -> Py {
    Py mass = outputs["product_mass"];
    Py n_r = PY_TRY(in["m"] * 1000.0);
    n_r = PY_TRY(n_r / call(formula_mass_check, call(species_name, in["reactant"])));
    Py product_at = PY_TRY(call(species_position, species, call(species_name, in["product"])));
    Py reactant_at = PY_TRY(call(species_position, species, call(species_name, in["reactant"])));
    Py n_p = PY_TRY((n_r * coefficients[product_at]) / coefficients[reactant_at]);
    Py expected = PY_TRY(n_p * call(formula_mass_check, call(species_name, in["product"])));
    expected = PY_TRY(expected / 1000.0);
    return call(relative_residual, mass, expected);
  });
  return float_(theoretical_yield_check(coefficients, species, n_reactants));
}

}  // namespace chem

// The percent yield: the actual mass of a product as a percentage of the theoretical yield of a
// given mass of one reactant, the other reactants in excess.
#include "procedures/stoichiometry/stoichiometry.hpp"

namespace chem {

Py compute_percent_yield(Py equation, Py reactant, Py m, Py product, Py actual) {
  PY_TRY(call(require_positive_inputs, dict_of({{"m", m}, {"actual", actual}})));
  Py result = PY_TRY(compute_theoretical_yield(equation, reactant, m, product));
  Py theoretical_mass = PY_TRY(result["product_mass"]);
  // No upper bound: more product than the theory allows reads as a percentage above 100.
  Py percent_yield = PY_TRY((Py(100.0) * actual) / theoretical_mass);
  return finite_outputs(dict_of({{"percent_yield", percent_yield}, {"theoretical_mass", theoretical_mass}}));
}

Py check_percent_yield(const Py& in, const Py& o) {
  auto [coefficients, species, n_reactants] = PY_TRY(unpack<3>(call(balanced_equation, in["equation"])));
  Py outputs = o;
  // The theoretical mass rebuilt with the lenient reader; the percentage applied to it must give
  // back the actual mass.
  Py percent_yield_check = def<3>([outputs, in](Py coefficients, Py species, Py) -> Py {
    Py fraction = PY_TRY(outputs["percent_yield"] / 100.0);
    Py n_r = PY_TRY((in["m"] * 1000.0) / call(formula_mass_check, call(species_name, in["reactant"])));
    Py product_at = PY_TRY(call(species_position, species, call(species_name, in["product"])));
    Py reactant_at = PY_TRY(call(species_position, species, call(species_name, in["reactant"])));
    Py n_p = PY_TRY((n_r * coefficients[product_at]) / coefficients[reactant_at]);
    Py theoretical = PY_TRY((n_p * call(formula_mass_check, call(species_name, in["product"]))) / 1000.0);
    return call(relative_residual, fraction * theoretical, in["actual"]);
  });
  return float_(percent_yield_check(coefficients, species, n_reactants));
}

}  // namespace chem

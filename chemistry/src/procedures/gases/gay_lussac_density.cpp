// A gas heated or cooled at constant volume (P2 = P1 T2 / T1) and the density of an ideal gas named
// by its formula (rho = P M / (R T)).
#include "procedures/gases/gases.hpp"

namespace chem {

Py compute_gay_lussac_final_pressure(Py P1, Py T1, Py T2) {
  PY_TRY(call(require_positive_inputs, dict_of({{"P1", P1}, {"T1", T1}, {"T2", T2}})));
  Py P2 = (P1 * T2) / T1;
  return positive_outputs(dict_of({{"P2", P2}}));
}

Py check_gay_lussac_final_pressure(const Py& in, const Py& o) {
  return call(relative_residual, o["P2"] * in["T1"], in["P1"] * in["T2"]);
}

Py compute_gas_density(Py formula, Py P, Py T) {
  // The pressure and temperature are judged before the formula is read.
  PY_TRY(call(require_positive_inputs, dict_of({{"P", P}, {"T", T}})));
  Py M = PY_TRY(call(formula_mass, formula));
  Py M_kg = M / 1000.0;
  Py numerator = P * M_kg;
  Py R = get_gas_constant_r();
  Py rho = numerator / (R * T);
  return positive_outputs(dict_of({{"rho", rho}}));
}

Py check_gas_density(const Py& in, const Py& o) {
  Py rho = o["rho"];
  Py T = in["T"];
  Py P = in["P"];
  Py formula = in["formula"];
  Py left = (rho * get_gas_constant_r()) * T;
  Py right = (P * call(formula_mass_check, formula)) / 1000.0;
  return call(relative_residual, left, right);
}

}  // namespace chem

// Solutions made up from a solid: the mass of solute for a volume at a molar concentration, and
// the vapor pressure of a solution of a nonvolatile solute by Raoult's law.
#include "procedures/solutions/solutions.hpp"

namespace chem {

Py compute_solute_mass_for_solution(Py formula, Py c, Py V) {
  PY_TRY(call(require_positive_inputs, dict_of({{"c", c}, {"V", V}})));
  Py amount = PY_TRY(c * V);
  Py M_g = PY_TRY(call(formula_mass, formula));
  // Grams first, then kilograms; the grams output is the kilograms multiplied back.
  Py m = PY_TRY((amount * M_g) / 1000.0);
  Py m_g = PY_TRY(m * 1000.0);
  return positive_outputs(dict_of({{"m", m}, {"m_g", m_g}}));
}

Py check_solute_mass_for_solution(const Py& in, const Py& o) {
  Py grams = PY_TRY(in["c"] * in["V"]);
  grams = PY_TRY(grams * call(formula_mass_check, in["formula"]));
  return call(relative_residual, o["m"], grams / 1000.0);
}

Py compute_raoult_vapor_pressure(Py formula_solute, Py m_solute, Py formula_solvent, Py m_solvent, Py P0) {
  PY_TRY(call(require_positive_inputs, dict_of({{"P0", P0}})));
  Py r = PY_TRY(mole_fractions(formula_solute, m_solute, formula_solvent, m_solvent));
  Py x = PY_TRY(r["x_solvent"]);
  Py P = PY_TRY(x * P0);
  // Not P0 - P: the lowering is rounded on its own.
  Py dP = PY_TRY((Py(1) - x) * P0);
  return positive_outputs(dict_of({{"P", P}, {"dP", dP}}));
}

Py check_raoult_vapor_pressure(const Py& in, const Py& o) {
  Py n_solvent = PY_TRY(in["m_solvent"] / call(formula_mass_check, in["formula_solvent"]));
  Py n_solute = PY_TRY(in["m_solute"] / call(formula_mass_check, in["formula_solute"]));
  Py right = PY_TRY((in["P0"] * n_solvent) / (n_solvent + n_solute));
  return call(relative_residual, o["P"], right);
}

}  // namespace chem

// Solution concentrations from a solute's formula and mass: the self-check of the mole fractions,
// the molarity from a dissolved mass and the molality.
#include "procedures/solutions/solutions.hpp"

namespace chem {

Py check_mole_fraction(const Py& in, const Py& o) {
  // The amount ratio solute : solvent, from the two fractions and again from the masses, and the
  // fractions' sum. The ratio of the fractions keeps their digits where 1 - x_solute, for a solute
  // far in excess, would keep only a few.
  Py left = PY_TRY(o["x_solute"] / o["x_solvent"]);
  Py n_solute = PY_TRY(in["m_solute"] / call(formula_mass_check, in["formula_solute"]));
  Py n_solvent = PY_TRY(in["m_solvent"] / call(formula_mass_check, in["formula_solvent"]));
  Py ratio = PY_TRY(call(relative_residual, left, n_solute / n_solvent));
  Py sum = PY_TRY(call(relative_residual, o["x_solute"] + o["x_solvent"], Py(1.0)));
  return max(ratio, sum);
}

Py compute_molarity_from_mass(Py formula, Py m, Py V) {
  PY_TRY(call(require_positive_inputs, dict_of({{"m", m}, {"V", V}})));
  Py M = PY_TRY(call(formula_mass, formula) / 1000.0);
  Py n = PY_TRY(m / M);
  Py c = PY_TRY(n / V);
  Py c_molL = PY_TRY(c / 1000.0);
  return finite_outputs(dict_of({{"c", c}, {"c_molL", c_molL}}));
}

Py check_molarity_from_mass(const Py& in, const Py& o) {
  Py mass = PY_TRY(((o["c"] * in["V"]) * call(formula_mass_check, in["formula"])) / 1000.0);
  return call(relative_residual, mass, in["m"]);
}

Py compute_molality(Py formula, Py m_solute, Py m_solvent) {
  PY_TRY(call(require_positive_inputs, dict_of({{"m_solute", m_solute}, {"m_solvent", m_solvent}})));
  Py M = PY_TRY(call(formula_mass, formula) / 1000.0);
  Py b = PY_TRY((m_solute / M) / m_solvent);
  return finite_outputs(dict_of({{"b", b}}));
}

Py check_molality(const Py& in, const Py& o) {
  Py mass = PY_TRY(((o["b"] * in["m_solvent"]) * call(formula_mass_check, in["formula"])) / 1000.0);
  return call(relative_residual, mass, in["m_solute"]);
}

}  // namespace chem

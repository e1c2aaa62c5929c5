// The heat of a reaction for a given mass of a reactant, the Gibbs energy change with its word on
// spontaneity, and the molar reaction enthalpy from a coffee-cup calorimeter. An enthalpy or heat
// of the reaction is negative when the reaction gives heat off.
#include "procedures/thermochemistry/thermochemistry.hpp"

namespace chem {

Py compute_heat_from_reaction_mass(Py formula, Py m, Py dH) {
  // The mass and dH are tested before the formula is read.
  PY_TRY(call(require_positive_inputs, dict_of({{"m", m}})));
  PY_TRY(call(require_finite_inputs, dict_of({{"dH", dH}})));
  Py M = PY_TRY(call(formula_mass, formula));
  Py n = PY_TRY(m / (M / 1000.0));
  Py q = PY_TRY(n * dH);
  return finite_outputs(dict_of({{"q", q}, {"heat_released", -q}}));
}

Py check_heat_from_reaction_mass(const Py& in, const Py& o) {
  Py q = o["q"];
  Py Mc = PY_TRY(call(formula_mass_check, in["formula"]));
  return call(relative_residual, (q * Mc) / 1000.0, in["m"] * in["dH"]);
}

Py compute_gibbs_free_energy(Py dH, Py dS, Py T) {
  PY_TRY(call(require_finite_inputs, dict_of({{"dH", dH}, {"dS", dS}})));
  PY_TRY(call(require_positive_inputs, dict_of({{"T", T}})));
  Py dG = PY_TRY(dH - (T * dS));
  // Exact comparisons with 0: only a dG of exactly zero is at equilibrium.
  Py spontaneity = Py("at equilibrium");
  if (PY_TRUE(dG < Py(0))) {
    spontaneity = Py("spontaneous");
  } else if (PY_TRUE(Py(0) < dG)) {
    spontaneity = Py("non-spontaneous");
  }
  return finite_outputs(dict_of({{"dG", dG}, {"dG_kJ", dG / 1000.0}, {"spontaneity", spontaneity}}));
}

Py check_gibbs_free_energy(const Py& in, const Py& o) {
  Py numerator = PY_TRY(abs((o["dG"] - in["dH"]) + (in["T"] * in["dS"])));
  // Absolute (J/mol) when |dH| and |T dS| are both below 1, relative otherwise.
  Py scale = PY_TRY(max(max(Py(1.0), abs(in["dH"])), abs(in["T"] * in["dS"])));
  return numerator / scale;
}

Py compute_enthalpy_from_calorimetry(Py m, Py c, Py T1, Py T2, Py n) {
  PY_TRY(call(require_positive_inputs, dict_of({{"m", m}, {"c", c}, {"T1", T1}, {"T2", T2}, {"n", n}})));
  // The heat the solution takes up; the reaction's enthalpy has the opposite sign.
  Py q = PY_TRY((m * c) * (T2 - T1));
  Py outputs = dict_of({{"dH", (-q) / n}, {"dH_kJ", ((-q) / n) / 1000.0}, {"q_solution", q}});
  // Each is zero only when the temperature does not change; otherwise 0.0 is an underflow.
  if (PY_TRUE(T1 == T2)) return finite_outputs(outputs);
  return positive_outputs(outputs);
}

Py check_enthalpy_from_calorimetry(const Py& in, const Py& o) {
  return call(relative_residual, (-o["dH"]) * in["n"], (in["m"] * in["c"]) * (in["T2"] - in["T1"]));
}

}  // namespace chem

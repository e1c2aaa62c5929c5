// Colligative properties: the osmotic pressure of a solution, and a solute's molar mass from a
// measured osmotic pressure or freezing-point depression. Each molar mass is one quotient of
// products formed left to right, so no intermediate concentration or molality is rounded.
#include "procedures/solutions/solutions.hpp"

namespace chem {

Py compute_osmotic_pressure(Py i, Py c, Py T) {
  PY_TRY(call(require_positive_inputs, dict_of({{"i", i}, {"c", c}, {"T", T}})));
  Py Pi = PY_TRY(((i * c) * get_gas_constant_r()) * T);
  Py Pi_atm = PY_TRY((((i * c) * get_gas_constant_r()) * T) / get_atm_pa());
  return positive_outputs(dict_of({{"Pi", Pi}, {"Pi_atm", Pi_atm}}));
}

Py check_osmotic_pressure(const Py& in, const Py& o) {
  return call(relative_residual, o["Pi"], ((in["i"] * in["c"]) * get_gas_constant_r()) * in["T"]);
}

Py compute_molar_mass_from_osmotic_pressure(Py m, Py V, Py Pi, Py T, Py i) {
  PY_TRY(call(require_positive_inputs, dict_of({{"m", m}, {"V", V}, {"Pi", Pi}, {"T", T}, {"i", i}})));
  Py M = PY_TRY((((i * m) * get_gas_constant_r()) * T) / (Pi * V));
  Py M_g = PY_TRY(M * 1000.0);
  return positive_outputs(dict_of({{"M", M}, {"M_g", M_g}}));
}

Py check_molar_mass_from_osmotic_pressure(const Py& in, const Py& o) {
  Py left = PY_TRY((o["M"] * in["Pi"]) * in["V"]);
  Py right = PY_TRY(((in["i"] * in["m"]) * get_gas_constant_r()) * in["T"]);
  return call(relative_residual, left, right);
}

Py compute_molar_mass_from_freezing_point(Py m_solute, Py m_solvent, Py K, Py dT, Py i) {
  PY_TRY(call(require_positive_inputs,
              dict_of({{"m_solute", m_solute}, {"m_solvent", m_solvent}, {"K", K}, {"dT", dT}, {"i", i}})));
  Py M = PY_TRY(((i * K) * m_solute) / (dT * m_solvent));
  Py M_g = PY_TRY(M * 1000.0);
  return positive_outputs(dict_of({{"M", M}, {"M_g", M_g}}));
}

Py check_molar_mass_from_freezing_point(const Py& in, const Py& o) {
  Py left = PY_TRY((o["M"] * in["dT"]) * in["m_solvent"]);
  Py right = PY_TRY((in["i"] * in["K"]) * in["m_solute"]);
  return call(relative_residual, left, right);
}

}  // namespace chem

// Gases: the partial pressure of a component of a mixture (Dalton's law), the molar mass of a gas
// from a weighed sample or from its density (the ideal gas law), and the mean speed of the
// molecules of a gas named by its formula.
#include "procedures/gases/gases.hpp"

namespace chem {

namespace {

constexpr double kPi = 3.141592653589793;

}  // namespace

Py compute_partial_pressure(Py x, Py P_total) {
  PY_TRY(call(require_positive_inputs, dict_of({{"P_total", P_total}})));
  // 0 < x <= 1 as a chained comparison: NaN and infinities fail it too.
  if (!(PY_TRUE(Py(0) < x) && PY_TRUE(x <= Py(1)))) return value_error("a mole fraction lies between 0 and 1");
  Py p = PY_TRY(x * P_total);
  return positive_outputs(dict_of({{"p", p}}));
}

Py check_partial_pressure(const Py& in, const Py& o) {
  return call(relative_residual, o["p"], in["x"] * in["P_total"]);
}

Py compute_molar_mass_from_gas_sample(Py m, Py V, Py P, Py T) {
  PY_TRY(call(require_positive_inputs, dict_of({{"m", m}, {"V", V}, {"P", P}, {"T", T}})));
  Py R = get_gas_constant_r();
  Py M = PY_TRY(((m * R) * T) / (P * V));
  Py M_g = PY_TRY(M * 1000.0);
  return positive_outputs(dict_of({{"M", M}, {"M_g", M_g}}));
}

Py check_molar_mass_from_gas_sample(const Py& in, const Py& o) {
  Py R = get_gas_constant_r();
  return call(relative_residual, (o["M"] * in["P"]) * in["V"], (in["m"] * R) * in["T"]);
}

Py compute_molar_mass_from_gas_density(Py rho, Py P, Py T) {
  PY_TRY(call(require_positive_inputs, dict_of({{"rho", rho}, {"P", P}, {"T", T}})));
  Py R = get_gas_constant_r();
  Py M = PY_TRY(((rho * R) * T) / P);
  Py M_g = PY_TRY(M * 1000.0);
  return positive_outputs(dict_of({{"M", M}, {"M_g", M_g}}));
}

Py check_molar_mass_from_gas_density(const Py& in, const Py& o) {
  Py R = get_gas_constant_r();
  return call(relative_residual, o["M"] * in["P"], (in["rho"] * R) * in["T"]);
}

Py compute_mean_speed(Py formula, Py T) {
  // The temperature is tested before the formula is read.
  PY_TRY(call(require_positive_inputs, dict_of({{"T", T}})));
  Py R = get_gas_constant_r();
  Py X = PY_TRY((Py(8) * R) * T);
  Py mass = PY_TRY(call(formula_mass, formula));
  // pi times the molar mass in kg/mol, pi multiplied in before the division.
  Py M = PY_TRY((Py(kPi) * mass) / 1000.0);
  Py u = PY_TRY(math("sqrt", X / M));
  return finite_outputs(dict_of({{"u_mean", u}}));
}

Py check_mean_speed(const Py& in, const Py& o) {
  Py R = get_gas_constant_r();
  Py mass = PY_TRY(call(formula_mass_check, in["formula"]));
  Py lhs = PY_TRY(((pow(o["u_mean"], Py(2)) * Py(kPi)) * mass) / 1000.0);
  Py rhs = PY_TRY((Py(8) * R) * in["T"]);
  return call(relative_residual, lhs, rhs);
}

}  // namespace chem

// Gases: the van der Waals pressure of a real gas, and the root-mean-square speed of the molecules
// of an ideal gas named by its formula.
#include "procedures/gases/gases.hpp"

namespace chem {

namespace {
constexpr const char* kNoPositivePressure =
    "the van der Waals equation gives no positive pressure at this volume and temperature: the gas would condense";
}  // namespace

Py compute_van_der_waals_pressure(Py n, Py V, Py T, Py a, Py b) {
  PY_TRY(call(require_positive_inputs, dict_of({{"n", n}, {"V", V}, {"T", T}, {"a", a}, {"b", b}})));
  Py excluded = PY_TRY(n * b);
  if (PY_TRUE(V <= excluded)) return value_error("the volume must exceed n*b (the excluded volume)");
  Py repulsion = PY_TRY(((n * get_gas_constant_r()) * T) / (V - (n * b)));
  Py attraction = PY_TRY(((a * n) * n) / (V * V));
  Py P = PY_TRY(repulsion - attraction);
  // Strong attraction at a small volume and a low temperature makes the equation's P zero or
  // negative: no absolute pressure, but the sign that the gas would condense there.
  if (PY_TRUE(P <= 0)) return value_error(kNoPositivePressure);
  Py P_ideal = PY_TRY(((n * get_gas_constant_r()) * T) / V);
  Py P_atm = PY_TRY(P / get_atm_pa());
  return finite_outputs(dict_of({{"P", P}, {"P_ideal", P_ideal}, {"P_atm", P_atm}}));
}

Py check_van_der_waals_pressure(const Py& in, const Py& o) {
  Py n = in["n"], V = in["V"];
  Py correction = PY_TRY((in["a"] * pow(n, Py(2))) / pow(V, Py(2)));
  Py lhs = PY_TRY((o["P"] + correction) * (V - n * in["b"]));
  Py rhs = PY_TRY((n * get_gas_constant_r()) * in["T"]);
  return call(relative_residual, lhs, rhs);
}

Py compute_rms_speed(Py formula, Py T) {
  PY_TRY(call(require_positive_inputs, dict_of({{"T", T}})));
  Py X = PY_TRY((Py(3) * get_gas_constant_r()) * T);
  Py mass = PY_TRY(call(formula_mass, formula));
  Py M = PY_TRY(mass / 1000.0);
  Py u = PY_TRY(math("sqrt", X / M));
  return finite_outputs(dict_of({{"u_rms", u}}));
}

Py check_rms_speed(const Py& in, const Py& o) {
  Py mass = PY_TRY(call(formula_mass_check, in["formula"]));
  Py lhs = PY_TRY((pow(o["u_rms"], Py(2)) * mass) / 1000.0);
  Py rhs = PY_TRY((Py(3) * get_gas_constant_r()) * in["T"]);
  return call(relative_residual, lhs, rhs);
}

}  // namespace chem

// Kp and Kc of a gas-phase reaction convert into each other through Kp = Kc (R T) ** dn, with R in
// L atm/(mol K) and dn the change in moles of gas.
#include "procedures/equilibrium/equilibrium.hpp"

namespace chem {

namespace {
// (R T) ** dn, R first; Overflow when the power leaves the float range.
Py rt_power(const Py& T, const Py& dn) {
  Py RT = PY_TRY(get_gas_constant_latm() * T);
  return pow(RT, dn);
}
}  // namespace

Py compute_kp_from_kc(Py Kc, Py T, Py dn) {
  PY_TRY(call(require_positive_inputs, dict_of({{"Kc", Kc}, {"T", T}})));
  PY_TRY(call(require_finite_inputs, dict_of({{"dn", dn}})));
  Py factor = PY_TRY(rt_power(T, dn));
  return positive_outputs(dict_of({{"Kp", Kc * factor}}));
}

Py check_kp_from_kc(const Py& in, const Py& o) {
  Py expected = PY_TRY(in["Kc"] * rt_power(in["T"], in["dn"]));
  return call(relative_residual, o["Kp"], expected);
}

Py compute_kc_from_kp(Py Kp, Py T, Py dn) {
  PY_TRY(call(require_positive_inputs, dict_of({{"Kp", Kp}, {"T", T}})));
  PY_TRY(call(require_finite_inputs, dict_of({{"dn", dn}})));
  Py factor = PY_TRY(rt_power(T, dn));
  return positive_outputs(dict_of({{"Kc", Kp / factor}}));
}

Py check_kc_from_kp(const Py& in, const Py& o) {
  Py recovered = PY_TRY(o["Kc"] * rt_power(in["T"], in["dn"]));
  return call(relative_residual, recovered, in["Kp"]);
}

}  // namespace chem

// The equilibrium constant at a second temperature from the integrated van 't Hoff equation, with
// the reaction enthalpy taken as independent of temperature.
#include "procedures/equilibrium/equilibrium.hpp"

namespace chem {

namespace {
// (dH / R) (1/T2 - 1/T1): how far ln K moves between the two temperatures, both sides' order.
Py vant_hoff_shift(const Py& dH, const Py& T1, const Py& T2) {
  Py slope = dH / get_gas_constant_r();
  Py inverse_T2 = Py(1) / T2;
  Py inverse_T1 = Py(1) / T1;
  return slope * (inverse_T2 - inverse_T1);
}
}  // namespace

Py compute_vant_hoff_k2(Py K1, Py T1, Py T2, Py dH) {
  PY_TRY(call(require_positive_inputs, dict_of({{"K1", K1}, {"T1", T1}, {"T2", T2}})));
  PY_TRY(call(require_finite_inputs, dict_of({{"dH", dH}})));
  Py lnK1 = PY_TRY(math("log", K1));
  Py lnK2 = PY_TRY(lnK1 - vant_hoff_shift(dH, T1, T2));
  // A K2 beyond the float range, above or below, is absent beside ln K2, the answer.
  Py K2 = PY_TRY(exp_in_range(lnK2));
  return finite_outputs(dict_of({{"K2", K2}, {"lnK2", lnK2}}), "lnK2");
}

Py check_vant_hoff_k2(const Py& in, const Py& o) {
  Py difference = PY_TRY(o["lnK2"] - math("log", in["K1"]));
  return float_(abs(difference + vant_hoff_shift(in["dH"], in["T1"], in["T2"])));
}

}  // namespace chem

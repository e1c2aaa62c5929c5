// The integrated Clausius-Clapeyron equation, ln(P2/P1) = -(dHvap/R)(1/T2 - 1/T1), solved for the
// vapor pressure at a second temperature and for the enthalpy of vaporization.
#include "procedures/thermochemistry/thermochemistry.hpp"

namespace chem {

Py compute_clausius_clapeyron_pressure(Py P1, Py T1, Py T2, Py dH) {
  PY_TRY(call(require_positive_inputs, dict_of({{"P1", P1}, {"T1", T1}, {"T2", T2}, {"dH", dH}})));
  Py R = PY_TRY(get_gas_constant_r());
  Py exponent = PY_TRY(((-dH) / R) * reciprocal_gap(T2, T1));
  // An Overflow error of exp (P2 beyond the float range) passes up unchanged.
  Py P2 = PY_TRY(P1 * math("exp", exponent));
  return positive_outputs(dict_of({{"P2", P2}}));
}

Py check_clausius_clapeyron_pressure(const Py& in, const Py& o) {
  // A pressure that underflowed to zero fails outright.
  if (!PY_TRUE(Py(0) < o["P2"])) return 1.0;
  Py R = PY_TRY(get_gas_constant_r());
  Py shift = PY_TRY((in["dH"] / R) * reciprocal_gap(in["T2"], in["T1"]));
  return float_(abs(math("log", o["P2"] / in["P1"]) + shift));
}

Py compute_clausius_clapeyron_enthalpy(Py P1, Py T1, Py P2, Py T2) {
  PY_TRY(call(require_positive_inputs, dict_of({{"P1", P1}, {"T1", T1}, {"P2", P2}, {"T2", T2}})));
  if (PY_TRUE(T1 == T2)) return value_error("the two temperatures must differ");
  Py R = PY_TRY(get_gas_constant_r());
  Py dH = PY_TRY((R * math("log", P2 / P1)) / reciprocal_gap(T1, T2));
  return finite_outputs(dict_of({{"dH", dH}}));
}

Py check_clausius_clapeyron_enthalpy(const Py& in, const Py& o) {
  Py R = PY_TRY(get_gas_constant_r());
  Py shift = PY_TRY((o["dH"] / R) * reciprocal_gap(in["T1"], in["T2"]));
  return float_(abs(math("log", in["P2"] / in["P1"]) - shift));
}

}  // namespace chem

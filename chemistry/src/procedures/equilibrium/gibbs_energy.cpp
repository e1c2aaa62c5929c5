// The Gibbs energy change of a reaction away from standard conditions, from its reaction quotient,
// and the standard change from the equilibrium constant.
#include "procedures/equilibrium/equilibrium.hpp"

namespace chem {

Py compute_delta_g_nonstandard(Py dG0, Py T, Py Q) {
  PY_TRY(call(require_finite_inputs, dict_of({{"dG0", dG0}})));
  PY_TRY(call(require_positive_inputs, dict_of({{"T", T}, {"Q", Q}})));
  Py R = PY_TRY(get_gas_constant_r());
  Py dG = PY_TRY(dG0 + ((R * T) * math("log", Q)));
  return finite_outputs(dict_of({{"dG", dG}}));
}

Py check_delta_g_nonstandard(const Py& in, const Py& o) {
  Py R = PY_TRY(get_gas_constant_r());
  Py RT = PY_TRY(R * in["T"]);
  Py gap = PY_TRY((o["dG"] - in["dG0"]) - (RT * math("log", in["Q"])));
  // Scaled by the larger of dG0 and RT, and never by less than 1 J/mol, so that dG0 = 0 or a
  // cancelling RT ln Q leaves a meaningful scale.
  Py scale = PY_TRY(max(list_of({Py(1.0), abs(in["dG0"]), R * in["T"]})));
  return float_(abs(gap) / scale);
}

Py compute_delta_g_from_k(Py K, Py T) {
  PY_TRY(call(require_positive_inputs, dict_of({{"K", K}, {"T", T}})));
  Py R = PY_TRY(get_gas_constant_r());
  Py dG = PY_TRY(((-R) * T) * math("log", K));
  return finite_outputs(dict_of({{"dG", dG}}));
}

Py check_delta_g_from_k(const Py& in, const Py& o) {
  Py R = PY_TRY(get_gas_constant_r());
  return float_(abs((o["dG"] / (R * in["T"])) + math("log", in["K"])));
}

}  // namespace chem

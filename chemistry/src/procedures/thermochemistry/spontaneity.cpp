// The temperature at which a reaction's Gibbs energy change is zero, dG = dH - T dS = 0.
#include "procedures/thermochemistry/thermochemistry.hpp"

namespace chem {

Py compute_crossover_temperature(Py dH, Py dS) {
  PY_TRY(call(require_finite_inputs, dict_of({{"dH", dH}, {"dS", dS}})));
  // A zero dH or dS has no crossing either, so it gets the same text as opposite signs.
  if (PY_TRUE(dS == 0) || PY_TRUE(dH == 0) || PY_TRUE((Py(0) < dH) != (Py(0) < dS))) {
    return value_error("dH and dS must have the same sign for a temperature where dG = 0 to exist");
  }
  Py T = PY_TRY(dH / dS);
  Py T_C = PY_TRY((dH / dS) - 273.15);
  // T has the sign of dH / dS, so 0.0 is an underflow; T_C is 0 at the freezing point of water.
  return nonzero_primary_outputs(dict_of({{"T", T}, {"T_C", T_C}}));
}

Py check_crossover_temperature(const Py& in, const Py& o) {
  return float_(call(relative_residual, o["T"] * in["dS"], in["dH"]));
}

}  // namespace chem

// Dilution by the conservation of the solute, c1 V1 = c2 V2: the stock volume needed for a target
// solution, and the concentration after diluting to a larger volume.
#include "procedures/solutions/solutions.hpp"

namespace chem {

Py compute_dilution_volume(Py c1, Py c2, Py V2) {
  PY_TRY(call(require_positive_inputs, dict_of({{"c1", c1}, {"c2", c2}, {"V2", V2}})));
  if (PY_TRUE(c1 < c2)) return value_error("the stock solution must be more concentrated than the diluted one");
  Py V1 = (c2 * V2) / c1;
  return positive_outputs(dict_of({{"V1", V1}, {"V1_mL", V1 * 1000000.0}}));
}

Py check_dilution_volume(const Py& in, const Py& o) {
  return call(relative_residual, o["V1"] * in["c1"], in["c2"] * in["V2"]);
}

Py compute_dilution_final_concentration(Py c1, Py V1, Py V2) {
  PY_TRY(call(require_positive_inputs, dict_of({{"c1", c1}, {"V1", V1}, {"V2", V2}})));
  if (PY_TRUE(V2 < V1)) return value_error("a dilution needs a final volume at least the initial volume");
  Py c2 = (c1 * V1) / V2;
  // The mol/L value is formed again from the inputs, so it is exactly c2 / 1000.
  Py c2_molL = ((c1 * V1) / V2) / 1000.0;
  return positive_outputs(dict_of({{"c2", c2}, {"c2_molL", c2_molL}}));
}

Py check_dilution_final_concentration(const Py& in, const Py& o) {
  return call(relative_residual, o["c2"] * in["V2"], in["c1"] * in["V1"]);
}

}  // namespace chem

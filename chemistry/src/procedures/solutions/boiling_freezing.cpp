// The size of a boiling-point rise or freezing-point drop, dT = i K b. One pair of steps serves
// both capabilities: only the pack's meaning of K and dT tells them apart.
#include "procedures/solutions/solutions.hpp"

namespace chem {

Py compute_boiling_point_elevation(Py i, Py K, Py b) {
  PY_TRY(call(require_positive_inputs, dict_of({{"i", i}, {"K", K}, {"b", b}})));
  Py dT = (i * K) * b;
  return positive_outputs(dict_of({{"dT", dT}}));
}

Py check_boiling_point_elevation(const Py& in, const Py& o) {
  Py dT = o["dT"];
  return call(relative_residual, dT, (in["i"] * in["K"]) * in["b"]);
}

}  // namespace chem

// The heat a sample absorbs (positive) or releases (negative) as its temperature changes without a
// phase change, q = m c (T2 - T1).
#include "procedures/thermochemistry/thermochemistry.hpp"

namespace chem {

namespace {
Py sensible_heat(const Py& m, const Py& c, const Py& T1, const Py& T2) { return (m * c) * (T2 - T1); }
}  // namespace

Py compute_calorimetry_heat(Py m, Py c, Py T1, Py T2) {
  PY_TRY(call(require_positive_inputs, dict_of({{"m", m}, {"c", c}, {"T1", T1}, {"T2", T2}})));
  Py q = PY_TRY(sensible_heat(m, c, T1, T2));
  // q is zero only when the temperature does not change; otherwise 0.0 is an underflow.
  if (PY_TRUE(T1 == T2)) return finite_outputs(dict_of({{"q", q}}));
  return positive_outputs(dict_of({{"q", q}}));
}

Py check_calorimetry_heat(const Py& in, const Py& o) {
  return float_(call(relative_residual, o["q"], sensible_heat(in["m"], in["c"], in["T1"], in["T2"])));
}

}  // namespace chem

// The Beer-Lambert law A = epsilon l c in SI units (m^2/mol, m, mol/m^3), solved for the
// concentration and for the absorbance with its percent transmittance.
#include "procedures/spectroscopy/spectroscopy.hpp"

namespace chem {

Py compute_beer_lambert_concentration(Py A, Py eps, Py l) {
  PY_TRY(call(require_positive_inputs, dict_of({{"A", A}, {"eps", eps}, {"l", l}})));
  Py c = PY_TRY(A / (eps * l));
  return positive_outputs(dict_of({{"c", c}, {"c_molL", c / 1000.0}}));
}

Py check_beer_lambert_concentration(const Py& in, const Py& o) {
  return float_(call(relative_residual, (o["c"] * in["eps"]) * in["l"], in["A"]));
}

Py compute_beer_lambert_absorbance(Py eps, Py l, Py c) {
  PY_TRY(call(require_positive_inputs, dict_of({{"eps", eps}, {"l", l}, {"c", c}})));
  Py A = PY_TRY((eps * l) * c);
  Py T_percent = PY_TRY(100.0 * pow(Py(10.0), -A));
  return positive_outputs(dict_of({{"A", A}, {"T_percent", T_percent}}));
}

Py check_beer_lambert_absorbance(const Py& in, const Py& o) {
  return float_(call(relative_residual, o["A"], (in["eps"] * in["l"]) * in["c"]));
}

}  // namespace chem

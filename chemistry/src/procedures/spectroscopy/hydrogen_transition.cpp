// The wavelength and photon energy of a transition of the hydrogen atom between two levels, by the
// Rydberg formula with the hydrogen Rydberg constant.
#include "procedures/spectroscopy/spectroscopy.hpp"

namespace chem {

namespace {
// RH (1/n_lower^2 - 1/n_upper^2), the wavenumber of the transition in 1/m.
Py rydberg_wavenumber(const Py& n_upper, const Py& n_lower) {
  Py lower = Py(1.0) / pow(n_lower, Py(2));
  Py upper = Py(1.0) / pow(n_upper, Py(2));
  return get_rydberg_h() * (lower - upper);
}
}  // namespace

Py compute_hydrogen_transition_wavelength(Py n_upper, Py n_lower) {
  n_upper = PY_TRY(int_(n_upper));
  n_lower = PY_TRY(int_(n_lower));
  // The levels are taken as given, never swapped.
  if (PY_TRUE(n_lower < Py(1)) || PY_TRUE(n_upper <= n_lower)) {
    return value_error("the levels must be whole numbers with n_upper > n_lower >= 1");
  }
  Py inv = PY_TRY(rydberg_wavenumber(n_upper, n_lower));
  return finite_outputs(dict_of({{"lam", Py(1.0) / inv},
                                 {"lam_nm", Py(1e9) / inv},
                                 {"E", (get_planck() * get_speed_of_light()) * inv}}));
}

Py check_hydrogen_transition_wavelength(const Py& in, const Py& o) {
  Py measured = PY_TRY(Py(1.0) / o["lam"]);
  return call(relative_residual, measured, rydberg_wavenumber(in["n_upper"], in["n_lower"]));
}

}  // namespace chem

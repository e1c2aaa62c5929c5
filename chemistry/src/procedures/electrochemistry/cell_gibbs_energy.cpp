// The Gibbs energy change of a cell reaction from its potential and the electrons it transfers.
#include "procedures/electrochemistry/electrochemistry.hpp"

namespace chem {

namespace {
// -n F E, the electrons' charge per mole times the potential.
Py cell_gibbs_energy(const Py& n, const Py& E) { return ((-n) * get_faraday()) * E; }
}  // namespace

Py compute_delta_g_from_cell_potential(Py n, Py E) {
  // A fractional number of electrons is allowed; the potential may be zero or negative.
  PY_TRY(call(require_positive_inputs, dict_of({{"n", n}})));
  PY_TRY(call(require_finite_inputs, dict_of({{"E", E}})));
  Py dG = PY_TRY(cell_gibbs_energy(n, E));
  Py dG_kJ = PY_TRY(cell_gibbs_energy(n, E) / 1000.0);
  return finite_outputs(dict_of({{"dG", dG}, {"dG_kJ", dG_kJ}}));
}

Py check_delta_g_from_cell_potential(const Py& in, const Py& o) {
  return float_(call(relative_residual, o["dG"], cell_gibbs_energy(in["n"], in["E"])));
}

}  // namespace chem

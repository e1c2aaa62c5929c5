// The equilibrium constant of a cell reaction from its standard potential: ln K = n F E / (R T).
#include "procedures/electrochemistry/electrochemistry.hpp"

namespace chem {

Py compute_k_from_cell_potential(Py n, Py E, Py T) {
  PY_TRY(call(require_positive_inputs, dict_of({{"n", n}, {"T", T}})));
  PY_TRY(call(require_finite_inputs, dict_of({{"E", E}})));
  // R T beyond the float range (T above about 2e307 K) would make ln K a false 0.
  if (is_infinity(get_gas_constant_r() * T)) return PyError::overflow();
  Py lnK = PY_TRY(((n * get_faraday()) * E) / (get_gas_constant_r() * T));
  // K is shown while the float range holds it (ln K from about -708.4 to 709.78); beyond, ln K,
  // the answer, is shown and K is absent.
  Py K = PY_TRY(exp_in_range(lnK));
  return finite_outputs(dict_of({{"lnK", lnK}, {"K", K}}));
}

Py check_k_from_cell_potential(const Py& in, const Py& o) {
  // ln K alone is checked, in units of ln K; K is its exponential.
  Py work = (o["lnK"] * get_gas_constant_r()) * in["T"];
  Py electrical = (in["n"] * get_faraday()) * in["E"];
  return abs(work - electrical) / (get_gas_constant_r() * in["T"]);
}

}  // namespace chem

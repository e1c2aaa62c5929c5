// The equilibrium constant of a reaction from its standard Gibbs energy: ln K = -dG / (R T).
#include "procedures/equilibrium/equilibrium.hpp"

namespace chem {

Py compute_k_from_delta_g(Py dG, Py T) {
  PY_TRY(call(require_finite_inputs, dict_of({{"dG", dG}})));
  PY_TRY(call(require_positive_inputs, dict_of({{"T", T}})));
  // R T beyond the float range (T above about 2e307 K) would make ln K a false 0.
  if (is_infinity(get_gas_constant_r() * T)) return PyError::overflow();
  Py x = PY_TRY(-dG / (get_gas_constant_r() * T));
  // Past ln K of about 709.78 (or below about -708.4) K leaves the float range: ln K, the answer,
  // is still shown, and K is absent.
  Py K = PY_TRY(exp_in_range(x));
  Py lnK = PY_TRY(-dG / (get_gas_constant_r() * T));
  return finite_outputs(dict_of({{"K", K}, {"lnK", lnK}}), "lnK");
}

Py check_k_from_delta_g(const Py& in, const Py& o) {
  Py lnK = o["lnK"];
  // The deviation of ln K from -dG / (R T), in units of ln K, plus the agreement of K with it.
  Py deviation = abs(((lnK * get_gas_constant_r()) * in["T"]) + in["dG"]);
  Py r1 = PY_TRY(deviation / (get_gas_constant_r() * in["T"]));
  // An absent K must be one that the float range cannot hold.
  if (is_absent(o["K"])) return r1 + Py(is_absent(exp_in_range(lnK)) ? 0.0 : 1.0);
  Py k = PY_TRY(o.method("get", "K", math("exp", lnK)));
  Py r2 = PY_TRY(call(relative_residual, k, math("exp", lnK)));
  return r1 + r2;
}

}  // namespace chem

// Ka of a weak monoprotic acid from the measured pH of a solution of known concentration: the
// charge balance at that pH gives [A-] = [H3O+] - Kw/[H3O+], and mass action gives Ka. The
// self-check runs the problem forwards, solving the charge balance with the computed pKa.
#include "procedures/acids/acids.hpp"

namespace chem {

Py compute_ka_from_ph(Py pH, Py c) {
  PY_TRY(call(require_finite_inputs, dict_of({{"pH", pH}})));
  PY_TRY(call(require_positive_inputs, dict_of({{"c", c}})));
  Py c_L = PY_TRY(c / 1000.0);
  Py h = PY_TRY(pow(Py(10.0), -pH));
  // [A-] is negative at every pH above 7. Above about 323, where [H3O+] underflows to 0.0 and
  // Kw/[H3O+] cannot be formed, it is taken as 0, and that pH is refused as those are.
  Py a = Py(0.0);
  if (!PY_TRUE(h == 0.0)) a = PY_TRY(h - get_kw() / h);
  if (PY_TRUE(a <= 0) || PY_TRUE(c_L <= a))
    return value_error("this pH is not possible for a weak acid of that concentration");
  // With less than a millionth of the acid left whole, c - [A-] is rounding noise and Ka would be a
  // meaningless number near 1e11: the pH says the acid is fully dissociated.
  if (PY_TRUE(c_L - a <= c_L * 1e-6))
    return value_error("at this pH the acid is fully dissociated, so its Ka cannot be read from it");
  Py Ka = PY_TRY((h * a) / (c_L - a));
  return finite_outputs(dict_of({{"Ka", Ka}, {"pKa", p_function(Ka)}}));
}

Py check_ka_from_ph(const Py& in, const Py& o) {
  Py K = PY_TRY(pow(Py(10.0), -o["pKa"]));
  Py h = PY_TRY(call(solve_charge_balance, K, in["c"] / 1000.0));
  Py model_pH = PY_TRY(p_function(h));
  return abs(model_pH - in["pH"]);
}

}  // namespace chem

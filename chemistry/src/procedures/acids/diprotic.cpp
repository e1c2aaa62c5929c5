// pH of a diprotic acid H2A: the exact charge balance with both dissociation steps and water's
// ions, searched in the logarithm of the hydronium concentration.
#include "procedures/acids/acids.hpp"
#include "toolkit/equilibrium.hpp"

namespace chem {

namespace {
// [H3O+] - [HA-] - 2 [A2-] - [OH-] at h, rising with h.
Py diprotic_balance(const Py& h, const Py& C, const Py& Ka1, const Py& Ka2) {
  Py charge = (Ka1 * h) + ((Py(2) * Ka1) * Ka2);
  Py D = ((h * h) + (Ka1 * h)) + (Ka1 * Ka2);
  Py anions = (C * charge) / D;
  Py net = h - anions;
  return net - get_kw() / h;
}
}  // namespace

Py compute_ph_diprotic_acid(Py Ka1, Py Ka2, Py c) {
  PY_TRY(call(require_positive_inputs, dict_of({{"Ka1", Ka1}, {"Ka2", Ka2}, {"c", c}})));
  Py C = c / 1000.0;
  Py f = def<1>([C, Ka1, Ka2](Py u) -> Py {
    Py g = def<1>([C, Ka1, Ka2](Py h) -> Py { return diprotic_balance(h, C, Ka1, Ka2); });
    return g(math("exp", u));
  });
  Py lo = math("log", Py(1e-7)) - 1e-9;
  Py hi = math("log", (Py(2) * C) + 1e-6);
  Py u = PY_TRY(call(bisect_root, f, lo, hi, Py(400)));
  Py h = PY_TRY(math("exp", u));
  Py pH = PY_TRY(p_function(h));
  return finite_outputs(dict_of({{"pH", pH}}));
}

Py check_ph_diprotic_acid(const Py& in, const Py& o) {
  Py balance = def<2>([in](Py h, Py C) -> Py { return abs(diprotic_balance(h, C, in["Ka1"], in["Ka2"])) / h; });
  Py h = pow(Py(10.0), -o["pH"]);
  Py C = in["c"] / 1000.0;
  return float_(balance(h, C));
}

}  // namespace chem

// Weak acids, weak bases and salts of a weak acid: the exact charge balance with water's ions,
// searched in the logarithm of the ion concentration.
#include "procedures/acids/acids.hpp"
#include "toolkit/equilibrium.hpp"

namespace chem {

namespace {
// abs((x - (K C) / (K + x)) - KW / x) / x: the charge-balance error relative to x, with K read
// by `constant` at each use, so a check that holds the inputs dict reads it twice as written.
template <class Constant>
Py balance_error(const Py& x, const Py& C, const Constant& constant) {
  Py product = constant() * C;
  Py sum = constant() + x;
  Py q = product / sum;
  Py excess = x - q;
  Py water = get_kw() / x;
  return abs(excess - water) / x;
}
}  // namespace

Py compute_ph_weak_acid(Py Ka, Py c) {
  PY_TRY(call(require_positive_inputs, dict_of({{"Ka", Ka}, {"c", c}})));
  Py C = c / 1000.0;
  Py h = PY_TRY(call(solve_charge_balance, Ka, C));
  Py a = (Ka * C) / (Ka + h);
  Py pH = PY_TRY(p_function(h));
  Py h_out = h * 1000.0;
  Py percent = (Py(100.0) * a) / C;
  // The percentage is positive: 0.0 (an acid too weak for the float range) is absent.
  return finite_outputs(zero_as_absent(dict_of({{"pH", pH}, {"h", h_out}, {"percent_ionized", percent}}), "percent_ionized"));
}

Py check_ph_weak_acid(const Py& in, const Py& o) {
  Py balance = def<2>([in](Py x, Py C) -> Py { return balance_error(x, C, [&] { return in["Ka"]; }); });
  Py x = pow(Py(10.0), -o["pH"]);
  Py C = in["c"] / 1000.0;
  return float_(balance(x, C));
}

Py compute_ph_weak_base(Py Kb, Py c) {
  PY_TRY(call(require_positive_inputs, dict_of({{"Kb", Kb}, {"c", c}})));
  Py C = c / 1000.0;
  Py oh = PY_TRY(call(solve_charge_balance, Kb, C));
  Py pH = Py(14.0) - PY_TRY(p_function(oh));
  Py pOH = PY_TRY(p_function(oh));
  Py percent = (Py(100.0) * Kb) / (Kb + oh);
  return finite_outputs(zero_as_absent(dict_of({{"pH", pH}, {"pOH", pOH}, {"percent_ionized", percent}}), "percent_ionized"));
}

Py check_ph_weak_base(const Py& in, const Py& o) {
  Py balance = def<2>([in](Py x, Py C) -> Py { return balance_error(x, C, [&] { return in["Kb"]; }); });
  Py x = pow(Py(10.0), -(Py(14.0) - o["pH"]));
  Py C = in["c"] / 1000.0;
  return float_(balance(x, C));
}

Py compute_ph_salt_of_weak_acid(Py Ka, Py c) {
  PY_TRY(call(require_positive_inputs, dict_of({{"Ka", Ka}, {"c", c}})));
  Py Kb = get_kw() / Ka;
  Py r = PY_TRY(compute_ph_weak_base(Kb, c));
  Py pH = PY_TRY(r["pH"]);
  return finite_outputs(dict_of({{"pH", pH}, {"Kb", get_kw() / Ka}}));
}

Py check_ph_salt_of_weak_acid(const Py& in, const Py& o) {
  Py balance = def<3>([](Py x, Py C, Py K) -> Py { return balance_error(x, C, [&] { return K; }); });
  Py x = pow(Py(10.0), -(Py(14.0) - o["pH"]));
  Py C = in["c"] / 1000.0;
  Py K = get_kw() / in["Ka"];
  return float_(balance(x, C, K));
}

}  // namespace chem

// pH from a given ion concentration, and of strong acids and bases with water's own ions counted.
#include "procedures/acids/acids.hpp"

namespace chem {

Py compute_ph_from_hydronium(Py h) {
  PY_TRY(call(require_positive_inputs, dict_of({{"h", h}})));
  // Dividing by 1000 turns mol/m3 into mol/L before the logarithm: h = 1e-4 becomes 1e-7, so pH is
  // 7.
  Py pH = PY_TRY(p_function(h / 1000.0));
  Py pOH = Py(14.0) - pH;
  Py oh = (get_kw() / (h / 1000.0)) * 1000.0;
  return finite_outputs(dict_of({{"pH", pH}, {"pOH", pOH}, {"oh", oh}}));
}

Py check_ph_from_hydronium(const Py& in, const Py& o) {
  return float_(abs(o["pH"] + math("log10", in["h"] / 1000.0)));
}

Py compute_ph_from_hydroxide(Py oh) {
  PY_TRY(call(require_positive_inputs, dict_of({{"oh", oh}})));
  Py pOH = PY_TRY(p_function(oh / 1000.0));
  return finite_outputs(dict_of({{"pH", Py(14.0) - pOH}, {"pOH", pOH}}));
}

Py check_ph_from_hydroxide(const Py& in, const Py& o) {
  // Only the pH is read back, so the 14 - pOH step is tested along with the logarithm.
  Py pOH = Py(14.0) - o["pH"];
  return float_(abs(pOH + math("log10", in["oh"] / 1000.0)));
}

namespace {
// The positive root of x^2 - d x - KW = 0 for d >= 0: d / 2 + sqrt(d d / 4 + KW).
Py excess_root(const Py& d) {
  // Both terms are non-negative for d >= 0, so no digits cancel. With d = 1e-8 and KW = 1e-14 the
  // root is about 1.05e-7, a pH near 6.98 rather than 8.
  Py half = d / 2;
  Py square = d * d;
  Py quarter = square / 4;
  Py radicand = quarter + get_kw();
  return half + math("sqrt", radicand);
}
}  // namespace

Py compute_ph_strong_acid(Py c) {
  PY_TRY(call(require_positive_inputs, dict_of({{"c", c}})));
  Py C = c / 1000.0;
  Py h = PY_TRY(excess_root(C));
  Py pH = PY_TRY(p_function(h));
  return finite_outputs(dict_of({{"pH", pH}, {"h", h * 1000.0}}));
}

Py check_ph_strong_acid(const Py& in, const Py& o) {
  Py balance = def<1>([in](Py x) -> Py {
    Py C = in["c"] / 1000.0;
    Py excess = x - C;
    Py water = get_kw() / x;
    // Dividing by x makes the charge-balance error relative, so dilute and concentrated solutions
    // are judged alike.
    return abs(excess - water) / x;
  });
  Py x = pow(Py(10.0), -o["pH"]);
  return float_(balance(x));
}

Py compute_ph_strong_base(Py c, Py n_oh) {
  PY_TRY(call(require_positive_inputs, dict_of({{"c", c}})));
  Py cb = (c / 1000.0) * int_(n_oh);
  // The balance is the acid's with hydroxide as the unknown, so the same root serves; c = 50 with
  // n_oh = 2 enters as 0.1 mol/L.
  Py oh = PY_TRY(excess_root(cb));
  Py pH = Py(14.0) - PY_TRY(p_function(oh));
  Py pOH = PY_TRY(p_function(oh));
  return finite_outputs(dict_of({{"pH", pH}, {"pOH", pOH}}));
}

Py check_ph_strong_base(const Py& in, const Py& o) {
  Py balance = def<1>([in](Py x) -> Py {
    Py base = (in["c"] / 1000.0) * in["n_oh"];
    Py excess = x - base;
    Py water = get_kw() / x;
    return abs(excess - water) / x;
  });
  // The hydroxide concentration is rebuilt from pH through pOH, undoing the compute step's
  // conversion.
  Py x = pow(Py(10.0), -(Py(14.0) - o["pH"]));
  return float_(balance(x));
}

}  // namespace chem

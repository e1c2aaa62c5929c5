// Titration curves (weak or strong acid with a strong monohydroxide base) and the equivalence
// volume. Both curves solve the charge balance of the mixture with water's ions, so one rule covers
// the initial point, the buffer region, the equivalence point and excess base.
#include "procedures/acids/acids.hpp"
#include "toolkit/equilibrium.hpp"

namespace chem {

namespace {

// [H3O+] + [cation] - [OH-] - [A-] of the weak-acid mixture, rising with h.
Py weak_titration_balance(const Py& h, const Py& Ca, const Py& Cb, const Py& Ka) {
  Py positive = h + Cb;
  Py water = get_kw() / h;
  Py net = positive - water;
  Py anion = (Ka * Ca) / (Ka + h);
  return net - anion;
}

// The net strong-acid excess after mixing, in mol/L (negative past equivalence).
Py net_acid_excess(const Py& c_a, const Py& V_a, const Py& c_b, const Py& V_b) {
  Py acid = c_a * V_a;
  Py base = c_b * V_b;
  Py moles = acid - base;
  Py volume = V_a + V_b;
  return (moles / volume) / 1000.0;
}

}  // namespace

Py compute_titration_ph_weak_acid_strong_base(Py Ka, Py c_a, Py V_a, Py c_b, Py V_b) {
  PY_TRY(call(require_positive_inputs, dict_of({{"Ka", Ka}, {"c_a", c_a}, {"V_a", V_a}, {"c_b", c_b}})));
  if (PY_TRUE(V_b < 0)) return value_error("the added volume cannot be negative");
  Py V = V_a + V_b;
  Py Ca = ((c_a * V_a) / V) / 1000.0;
  Py Cb = ((c_b * V_b) / V) / 1000.0;
  Py f = def<1>([Ca, Cb, Ka](Py u) -> Py {
    Py g = def<1>([Ca, Cb, Ka](Py h) -> Py { return weak_titration_balance(h, Ca, Cb, Ka); });
    return g(math("exp", u));
  });
  Py lo = PY_TRY(math("log", Py(1e-20)));
  Py hi = PY_TRY(math("log", Py(10.0)));
  // The search covers hydronium from 1e-20 to 10 mol/L. A balance of one sign over the whole range
  // has its root outside it (and a balance that is not a number, from overflowing amounts, has
  // none): the bisection would return an end of the range as if it were the answer.
  Py f_lo = PY_TRY(f(lo));
  Py f_hi = PY_TRY(f(hi));
  if (!PY_TRUE(f_lo <= 0) || !PY_TRUE(Py(0) <= f_hi)) {
    return value_error("the pH lies outside the range this titration can compute (-1 to 20)");
  }
  Py u = PY_TRY(call(bisect_root, f, lo, hi, Py(400)));
  Py h = PY_TRY(math("exp", u));
  Py pH = PY_TRY(p_function(h));
  return finite_outputs(dict_of({{"pH", pH}}));
}

Py check_titration_ph_weak_acid_strong_base(const Py& in, const Py& o) {
  Py pH = o["pH"];
  Py again = PY_TRY(compute_titration_ph_weak_acid_strong_base(in["Ka"], in["c_a"], in["V_a"], in["c_b"], in["V_b"]));
  return float_(abs(pH - again["pH"]));
}

Py compute_titration_ph_strong_acid_strong_base(Py c_a, Py V_a, Py c_b, Py V_b) {
  PY_TRY(call(require_positive_inputs, dict_of({{"c_a", c_a}, {"V_a", V_a}, {"c_b", c_b}})));
  if (PY_TRUE(V_b < 0)) return value_error("the added volume cannot be negative");
  Py d = PY_TRY(net_acid_excess(c_a, V_a, c_b, V_b));
  Py h;
  if (PY_TRUE(Py(0) <= d)) {
    Py half = d / 2;
    Py radicand = ((d * d) / 4) + get_kw();
    h = half + math("sqrt", radicand);
  } else {
    Py numerator = Py(2) * get_kw();
    Py excess = -d;
    Py radicand = (d * d) + (Py(4) * get_kw());
    h = numerator / (excess + math("sqrt", radicand));
  }
  Py pH = PY_TRY(p_function(h));
  return finite_outputs(dict_of({{"pH", pH}}));
}

Py check_titration_ph_strong_acid_strong_base(const Py& in, const Py& o) {
  Py balance = def<1>([in](Py h) -> Py {
    Py d = net_acid_excess(in["c_a"], in["V_a"], in["c_b"], in["V_b"]);
    Py water = get_kw() / h;
    Py difference = (h - water) - d;
    Py scale = h + get_kw() / h;
    return abs(difference) / scale;
  });
  Py h = pow(Py(10.0), -o["pH"]);
  return float_(balance(h));
}

Py compute_titration_equivalence_volume(Py c_t, Py V_a, Py c_a, Py ratio) {
  PY_TRY(call(require_positive_inputs, dict_of({{"c_t", c_t}, {"V_a", V_a}, {"c_a", c_a}, {"ratio", ratio}})));
  Py V_eq = ((ratio * c_a) * V_a) / c_t;
  return positive_outputs(dict_of({{"V_eq", V_eq}, {"V_eq_mL", V_eq * 1000000.0}}));
}

Py check_titration_equivalence_volume(const Py& in, const Py& o) {
  Py titrant = o["V_eq"] * in["c_t"];
  Py analyte = (in["ratio"] * in["c_a"]) * in["V_a"];
  return call(relative_residual, titrant, analyte);
}

}  // namespace chem

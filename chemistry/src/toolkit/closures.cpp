/*
 * Builds function values that procedures call later: a log-space term and residual for a
 * solubility search, and checks that score a result by its deviation. Where a maker has arguments,
 * it copies them into local handles and the lambda captures those by value, so the function can
 * outlive the maker's reference parameters. The arithmetic is mostly split into single PY_TRY
 * steps, so a failing step ends the call with its error.
 */
#include "toolkit/closures.hpp"

#include "toolkit/constants.hpp"
#include "toolkit/toolkit.hpp"

namespace chem {

Py make_log_shifted_term() {
  return def<3>([](Py p, Py q, Py u) -> Py {
    if (PY_TRUE(q == 0)) {
      Py t = PY_TRY(math("log", p));
      return t + u;
    }
    Py e = PY_TRY(math("exp", u));
    Py t = PY_TRY(p * e);
    t = PY_TRY(t + q);
    return math("log", t);
  });
}

Py make_common_ion_log_residual(const PyValue& x_value, const PyValue& F_value, const PyValue& ca_value,
                                const PyValue& y_value, const PyValue& cb_value, const PyValue& Ksp_value) {
  Py x = x_value, F = F_value, ca = ca_value, y = y_value, cb = cb_value, Ksp = Ksp_value;
  return def<1>([x, F, ca, y, cb, Ksp](Py u) -> Py {
    // With ca = cb = 0 and x = y = 1 each F gives ln(1) + u, so the result is 2u - ln(Ksp), which
    // is zero at u = ln(Ksp) / 2.
    Py a = PY_TRY(F(x, ca, u));
    a = PY_TRY(x * a);
    Py b = PY_TRY(F(y, cb, u));
    b = PY_TRY(y * b);
    Py t = PY_TRY(a + b);
    return t - math("log", Ksp);
  });
}

Py make_common_ion_check(const PyValue& dict) {
  Py d = dict;
  return def<3>([d](Py s, Py ca, Py cb) -> Py {
    // A solubility that is not positive fails its check outright.
    if (!PY_TRUE(0 < s)) return 1.0;
    Py a = PY_TRY(d["x"] * s);
    a = PY_TRY(a + ca);
    a = PY_TRY(math("log", a));
    a = PY_TRY(d["x"] * a);
    Py b = PY_TRY(d["y"] * s);
    b = PY_TRY(b + cb);
    b = PY_TRY(math("log", b));
    b = PY_TRY(d["y"] * b);
    Py t = PY_TRY(a + b);
    t = PY_TRY(t - math("log", d["Ksp"]));
    return abs(t);
  });
}

Py make_consecutive_check(const PyValue& dict) {
  Py d = dict;
  return def<1>([d](Py r) -> Py { return call(relative_residual, d["B"], r["B"]); });
}

Py make_unsaturation_check(const PyValue& dict) {
  Py d = dict;
  return def<1>([d](Py counts) -> Py {
    Py v = PY_TRY(d["dou"]);
    auto count = [&counts](const char* symbol) { return counts.method("get", symbol, 0); };
    Py t = PY_TRY(count("C") + count("Si"));
    // Benzene, C 6 and H 6, gives 2 * 6 + 2 = 14, less 6 is 8, halved is 4. Divalent O and S would
    // not change the number, so they are not read.
    t = PY_TRY(2 * t);
    t = PY_TRY(t + 2);
    t = PY_TRY(t + count("N"));
    t = PY_TRY(t + count("P"));
    t = PY_TRY(t + count("B"));
    t = PY_TRY(t - count("H"));
    Py h = PY_TRY(sum(list_of({count("F"), count("Cl"), count("Br"), count("I")})));
    t = PY_TRY(t - h);
    t = PY_TRY(t / 2);
    return abs(v - t);
  });
}

PyResult init_organic_elements() {
  return set(list_of({"C", "H", "N", "O", "S", "P", "F", "Cl", "Br", "I", "Si", "B"}));
}

Py get_organic_elements() { return module_constant<init_organic_elements>(); }

}  // namespace chem

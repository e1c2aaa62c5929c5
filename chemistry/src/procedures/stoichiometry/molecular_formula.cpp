// The molecular formula from the empirical formula and the molar mass: the number of empirical
// units in one molecule is the mass ratio rounded to a whole number, accepted only within 2% of
// that number, and the formula is written flat in the order the empirical text names its elements.
#include "procedures/stoichiometry/stoichiometry.hpp"

namespace chem {

Py compute_molecular_formula(Py empirical, Py M) {
  PY_TRY(call(require_positive_inputs, dict_of({{"M", M}})));
  Py counts = PY_TRY(call(parse_formula, empirical));
  // The order of first appearance in the text as typed, not in the reader's normalised form.
  Py order = list_of({});
  for (Py symbol : PY_TRY(iterate(re("findall", "[A-Z][a-z]?", empirical)))) {
    if (!PY_TRUE(in(symbol, order))) PY_TRY(order.method("append", symbol));
  }
  Py M_emp = PY_TRY(call(formula_mass, empirical) / 1000.0);
  Py ratio = PY_TRY(M / M_emp);
  Py n = PY_TRY(round_(ratio));
  // The band is measured against the whole number, not against the ratio.
  if (PY_TRUE(n < 1) || PY_TRUE(Py(0.02) * n < abs(ratio - n))) {
    return value_error(fstr("the molar mass is ", format(ratio, ".3f"),
                            " times the empirical formula mass, not a whole multiple"));
  }
  Py scaled = dict_of({});
  for (Py item : PY_TRY(iterate(counts.method("items")))) {
    auto [symbol, count] = PY_TRY(unpack<2>(item));
    PY_TRY(setitem(scaled, symbol, count * n));
  }
  Py formula = PY_TRY(call(formula_from_counts, order, scaled));
  return finite_outputs(dict_of({{"multiple", float_(n)}, {"formula", formula}}));
}

Py check_molecular_formula(const Py& in, const Py& o) {
  Py m = o["multiple"];
  if (!PY_TRUE(m == round_(m))) return Py(1.0);
  Py ratio = PY_TRY(in["M"] / (call(formula_mass_check, in["empirical"]) / 1000.0));
  if (!PY_TRUE(abs(ratio - m) <= Py(0.02) * m)) return Py(1.0);
  Py written = PY_TRY(call(parse_formula_lenient, o["formula"]));
  Py expected = dict_of({});
  Py whole = PY_TRY(int_(m));
  for (Py item : PY_TRY(iterate(call(parse_formula_lenient, in["empirical"]).method("items")))) {
    auto [symbol, count] = PY_TRY(unpack<2>(item));
    PY_TRY(setitem(expected, symbol, count * whole));
  }
  return PY_TRUE(written == expected) ? Py(0.0) : Py(1.0);
}

}  // namespace chem

// What a formula says about the masses in it: the mass percent of an element (with the whole
// composition), the mass of an element in a sample, and the mass of an amount of the compound. The
// compute steps read the formula with the strict reader; the self-checks read it again with the
// independent lenient reader, so an answer stands only when both readings agree.
#include "procedures/stoichiometry/stoichiometry.hpp"

namespace chem {

namespace {

// (symbol, counts): the element the user named and the strict reader's counts of the formula, the
// element resolved first; Value "{symbol} does not occur in {formula}" when the formula lacks it.
Py element_in_formula(const Py& formula, const Py& element) {
  Py sym = PY_TRY(call(resolve_element, element));
  Py counts = PY_TRY(call(parse_formula, formula));
  if (!PY_TRUE(in(sym, counts))) return value_error(fstr(sym, " does not occur in ", formula));
  return tuple_of({sym, counts});
}

// ((first x count) x weight) / M of the element in the formula, both read by the lenient reader:
// the self-check side of the percent (first 100.0) and of the element's mass (first the sample).
Py lenient_element_share(const Py& first, const Py& formula, const Py& element) {
  Py counts = PY_TRY(call(parse_formula_lenient, formula));
  Py sym = PY_TRY(call(resolve_element, element));
  Py share = PY_TRY(first * counts[sym]);
  share = PY_TRY(share * get_atomic_weights()[sym]);
  return share / call(formula_mass_check, formula);
}

}  // namespace

Py compute_mass_percent(Py formula, Py element) {
  auto [sym, counts] = PY_TRY(unpack<2>(element_in_formula(formula, element)));
  Py M = PY_TRY(call(formula_mass, formula));
  Py weights = PY_TRY(get_atomic_weights());
  Py composition = dict_of({});
  for (Py item : PY_TRY(iterate(counts.method("items")))) {
    auto [symbol, count] = PY_TRY(unpack<2>(item));
    Py percent = PY_TRY((Py(100.0) * count) * weights[symbol]);
    PY_TRY(setitem(composition, symbol, percent / M));
  }
  return finite_outputs(dict_of({{"percent", composition[sym]}, {"composition", composition}}));
}

Py check_mass_percent(const Py& in, const Py& o) {
  Py expected = PY_TRY(lenient_element_share(Py(100.0), in["formula"], in["element"]));
  return call(relative_residual, o["percent"], expected);
}

Py compute_mass_of_element(Py formula, Py element, Py m) {
  PY_TRY(call(require_positive_inputs, dict_of({{"m", m}})));
  auto [sym, counts] = PY_TRY(unpack<2>(element_in_formula(formula, element)));
  Py fraction = PY_TRY(counts[sym] * get_atomic_weights()[sym]);
  fraction = PY_TRY(fraction / call(formula_mass, formula));
  return positive_outputs(dict_of({{"m_element", m * fraction}, {"fraction", fraction}}));
}

Py check_mass_of_element(const Py& in, const Py& o) {
  Py expected = PY_TRY(lenient_element_share(in["m"], in["formula"], in["element"]));
  return call(relative_residual, o["m_element"], expected);
}

Py compute_mass_from_moles(Py formula, Py n) {
  PY_TRY(call(require_positive_inputs, dict_of({{"n", n}})));
  Py M = PY_TRY(call(formula_mass, formula));
  return positive_outputs(dict_of({{"m", (n * M) / 1000.0}, {"m_g", n * M}, {"N", n * get_avogadro()}}));
}

Py check_mass_from_moles(const Py& in, const Py& o) {
  Py expected = PY_TRY(in["n"] * call(formula_mass_check, in["formula"]));
  return call(relative_residual, o["m"], expected / 1000.0);
}

}  // namespace chem

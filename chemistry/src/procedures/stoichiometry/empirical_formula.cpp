// The empirical formula of a percent composition: moles per 100 g, divided by the smallest, times
// the first multiplier 1..12 that brings every ratio close to a whole number, reduced to lowest
// terms. Elements keep the order of the text.
#include "procedures/stoichiometry/stoichiometry.hpp"

namespace chem {

namespace {

constexpr const char* kNoFit = "the composition does not fit a small whole-number ratio (up to 12)";

// {e: round(k r) for e, r in ratios.items()}.
Py counts_at(const Py& ratios, const Py& k) {
  Py counts = dict_of({});
  for (Py item : PY_TRY(iterate(ratios.method("items")))) {
    auto [element, ratio] = PY_TRY(unpack<2>(item));
    PY_TRY(setitem(counts, element, round_(k * ratio)));
  }
  return counts;
}

// Whether every element's count fits k times its ratio. A count must be within 1.5% of k r and
// also within 0.05 of it in absolute terms (or within what the written digits allow, when they are
// coarser): a relative bound alone grows with the count and lets a too-small multiplier win (sucrose
// read as C11H20O10). The digits must fix the count to less than half a unit, and no subscript may
// exceed 150, or a trace element would give subscripts such as C839H. Every element is judged
// before the verdict.
Py counts_fit(const Py& order, const Py& ratios, const Py& counts, const Py& k, const Py& spreads) {
  Py verdicts = list_of({});
  for (Py element : PY_TRY(iterate(order))) {
    Py c = PY_TRY(counts[element]);
    bool fits = PY_TRUE(Py(1) <= c) && PY_TRUE(c <= Py(150));
    if (fits) {
      Py miss = PY_TRY(abs(k * ratios[element] - c));
      Py spread = PY_TRY(c * spreads[element]);
      fits = PY_TRUE(miss <= Py(0.015) * c) && PY_TRUE(spread < Py(0.5)) && PY_TRUE(miss <= max(Py(0.05), spread));
    }
    PY_TRY(verdicts.method("append", Py(fits)));
  }
  for (Py fits : PY_TRY(iterate(verdicts))) {
    if (!PY_TRUE(fits)) return Py(false);
  }
  return Py(true);
}

}  // namespace

Py compute_empirical_formula(Py composition) {
  Py percentages = PY_TRY(call(parse_percentages, composition));
  Py order = list_of({});
  for (Py element : PY_TRY(iterate(percentages))) PY_TRY(order.method("append", element));
  Py weights = get_atomic_weights();
  Py moles = dict_of({});
  for (Py element : PY_TRY(iterate(order))) PY_TRY(setitem(moles, element, percentages[element] / weights[element]));
  Py smallest = PY_TRY(min(moles.method("values")));
  Py ratios = dict_of({});
  for (Py element : PY_TRY(iterate(order))) PY_TRY(setitem(ratios, element, moles[element] / smallest));
  // How far each ratio may be off from the digits given: the relative half-steps of the element's
  // percentage and of the percentage of the element with the fewest moles, which divides it.
  Py steps = PY_TRY(call(percentage_steps, composition));
  Py base;
  for (Py element : PY_TRY(iterate(order))) {
    if (PY_TRUE(moles[element] == smallest)) {
      base = element;
      break;
    }
  }
  Py base_spread = PY_TRY(steps[base] / percentages[base]);
  Py spreads = dict_of({});
  for (Py element : PY_TRY(iterate(order)))
    PY_TRY(setitem(spreads, element, steps[element] / percentages[element] + base_spread));

  Py counts;
  bool found = false;
  for (int multiplier = 1; multiplier <= 12 && !found; ++multiplier) {
    Py k = multiplier;
    counts = PY_TRY(counts_at(ratios, k));
    found = PY_TRUE(counts_fit(order, ratios, counts, k, spreads));
  }
  if (!found) return value_error(kNoFit);

  Py g = 0;
  for (Py c : PY_TRY(iterate(counts.method("values")))) g = PY_TRY(gcd(g, c));
  Py reduced = dict_of({});
  for (Py item : PY_TRY(iterate(counts.method("items")))) {
    auto [element, c] = PY_TRY(unpack<2>(item));
    PY_TRY(setitem(reduced, element, floordiv(c, g)));
  }
  Py formula = PY_TRY(call(formula_from_counts, order, reduced));
  Py listed = list_of({});
  for (Py element : PY_TRY(iterate(order))) PY_TRY(listed.method("append", float_(reduced[element])));
  return finite_outputs(dict_of({{"formula", formula}, {"counts", listed}}));
}

Py check_empirical_formula(const Py& in, const Py& o) {
  Py given = PY_TRY(call(parse_percentages, in["composition"]));
  Py parsed = PY_TRY(call(parse_formula_lenient, o["formula"]));
  if (PY_TRUE(set(parsed) != set(given))) return Py(1.0);
  Py g = 0;
  for (Py c : PY_TRY(iterate(parsed.method("values")))) g = PY_TRY(gcd(g, c));
  if (PY_TRUE(g != 1)) return Py(1.0);
  Py weights = get_atomic_weights();
  Py total_given = PY_TRY(sum(given.method("values")));
  Py masses = list_of({});
  for (Py element : PY_TRY(iterate(parsed))) PY_TRY(masses.method("append", parsed[element] * weights[element]));
  Py total_mass = PY_TRY(sum(masses));
  Py deviations = list_of({});
  for (Py element : PY_TRY(iterate(given))) {
    Py share = PY_TRY(given[element] / total_given);
    PY_TRY(deviations.method("append", abs((parsed[element] * weights[element]) / total_mass - share) / share));
  }
  return PY_TRUE(max(deviations) <= Py(0.03)) ? Py(0.0) : Py(1.0);
}

}  // namespace chem

// The equation printer: "2 H2 + O2 -> 2 H2O" from the balancer's three results.
#include "toolkit/toolkit.hpp"

namespace chem {

namespace {
// format_term(c, s): "c s", or s alone when c == 1 (across number kinds).
Py make_format_term() {
  return def<2>([](Py c, Py s) -> Py {
    Py prefix = "";
    if (PY_TRUE(c != 1)) prefix = PY_TRY(format(c) + " ");
    return prefix + s;
  });
}

// " + ".join(term(c, s) for (c, s) in zip(coefficients, species))
Py joined_terms(const Py& term, const Py& coefficients, const Py& species) {
  Py texts = list_of({});
  for (Py pair : PY_TRY(iterate(zip(coefficients, species)))) {
    auto [c, s] = PY_TRY(unpack<2>(pair));
    PY_TRY(texts.method("append", term(c, s)));
  }
  return Py(" + ").method("join", texts);
}
}  // namespace

Py format_equation(const PyValue& coefficients_value, const PyValue& species_value, const PyValue& n_value) {
  Py format_term = make_format_term();
  Py n = PY_TRY(qv::py_to_index(n_value));
  Py coefficients = coefficients_value, species = species_value;
  Py left = PY_TRY(joined_terms(format_term, coefficients.slice(kNone, n), species.slice(kNone, n)));
  left = PY_TRY(left + " -> ");
  Py right = PY_TRY(joined_terms(format_term, coefficients.slice(n, kNone), species.slice(n, kNone)));
  return left + right;
}

}  // namespace chem

// The standard reaction enthalpy as the coefficient-weighted enthalpies of formation, products
// minus reactants. The equation is never balanced here: its written coefficients must conserve
// every element, and they are the ones used.
#include "procedures/thermochemistry/thermochemistry.hpp"

namespace chem {

namespace {
// The signed term of every species in written order: c v for a product, (-c) v for a reactant.
Py formation_terms(const Py& coefficients, const Py& values, const Py& n_reactants) {
  Py terms = list_of({});
  for (Py item : PY_TRY(iterate(enumerate(zip(coefficients, values))))) {
    auto [i, pair] = PY_TRY(unpack<2>(item));
    auto [c, v] = PY_TRY(unpack<2>(pair));
    Py term = PY_TRUE(n_reactants <= i) ? c * v : (-c) * v;
    PY_TRY(terms.method("append", term));
  }
  return terms;
}
}  // namespace

Py compute_reaction_enthalpy_from_formation(Py equation, Py values) {
  auto [coefficients, species, n_reactants] = PY_TRY(unpack<3>(call(require_balanced, equation)));
  if (PY_TRUE(len(values) != len(species))) {
    Py names = PY_TRY(Py(", ").method("join", species));
    return value_error(fstr("give one value per species in the order written (", names, ")"));
  }
  Py s = PY_TRY(fsum(formation_terms(coefficients, values, n_reactants)));
  return finite_outputs(dict_of({{"dH", s * 1000.0}, {"dH_kJ", s}}));
}

Py check_reaction_enthalpy_from_formation(const Py& in, const Py& o) {
  auto [coefficients, species, n_reactants] = PY_TRY(unpack<3>(call(require_balanced, in["equation"])));
  Py outputs = o;
  Py reaction_enthalpy_check = def<3>([outputs, in](Py coefficients, Py, Py n_reactants) -> Py {
    Py x = PY_TRY(outputs["dH"] / 1000.0);
    Py values = in["values"];
    Py s = PY_TRY(fsum(formation_terms(coefficients, values, n_reactants)));
    Py magnitudes = list_of({});
    for (Py v : PY_TRY(iterate(values))) PY_TRY(magnitudes.method("append", abs(v)));
    Py scale = PY_TRY(max(Py(1.0), sum(magnitudes)));
    return abs(x - s) / scale;
  });
  return float_(reaction_enthalpy_check(coefficients, species, n_reactants));
}

}  // namespace chem

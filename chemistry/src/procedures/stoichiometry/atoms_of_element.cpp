// The number of atoms, and the amount, of one element in a mass of a compound: moles of compound
// from its formula mass, times the element's atoms per formula unit, times the Avogadro constant.
#include "procedures/stoichiometry/stoichiometry.hpp"

namespace chem {

Py compute_atoms_of_element(Py formula, Py element, Py m) {
  // The mass is tested before the texts are read.
  PY_TRY(call(require_positive_inputs, dict_of({{"m", m}})));
  Py el = PY_TRY(call(resolve_element, element));
  Py counts = PY_TRY(call(parse_formula, formula));
  if (!PY_TRUE(in(el, counts))) return value_error(fstr(format(el), " does not occur in ", format(formula)));
  Py M = PY_TRY(call(formula_mass, formula));
  Py n = PY_TRY(m / (M / 1000.0));
  Py N_atoms = PY_TRY((n * counts[el]) * get_avogadro());
  Py n_element = PY_TRY(n * counts[el]);
  return finite_outputs(dict_of({{"N_atoms", N_atoms}, {"n_element", n_element}}));
}

Py check_atoms_of_element(const Py& in, const Py& o) {
  Py N = PY_TRY(o["N_atoms"]);
  // Another route: the lenient reader's counts and mass, the mass taken in grams.
  Py m_g = PY_TRY(in["m"] * 1000.0);
  Py M = PY_TRY(call(formula_mass_check, in["formula"]));
  Py n = PY_TRY(m_g / M);
  Py counts = PY_TRY(call(parse_formula_lenient, in["formula"]));
  Py el = PY_TRY(call(resolve_element, in["element"]));
  Py expected = PY_TRY((n * counts[el]) * get_avogadro());
  return float_(call(relative_residual, N, expected));
}

}  // namespace chem

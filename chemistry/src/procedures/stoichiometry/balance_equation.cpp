// A chemical equation balanced with the smallest whole numbers, as text and as coefficients; the
// self-check re-reads the equation and tests the coefficients element by element with the lenient
// formula reader, then reads the balanced text back and holds it to the same coefficients.
#include "procedures/stoichiometry/stoichiometry.hpp"

namespace chem {

Py compute_balance_equation(Py equation) {
  auto [coefficients, species, n_left] = PY_TRY(unpack<3>(call(balanced_equation, equation)));
  Py as_floats = list_of({});
  for (Py c : PY_TRY(iterate(coefficients))) PY_TRY(as_floats.method("append", float_(c)));
  // Printed from the whole numbers, so a coefficient reads 5, never 5.0.
  Py balanced = PY_TRY(call(format_equation, coefficients, species, n_left));
  return dict_of({{"coefficients", as_floats}, {"balanced", balanced}});
}

Py check_balance_equation(const Py& in, const Py& o) {
  auto [reactants, products] = PY_TRY(unpack<2>(call(parse_equation, in["equation"])));
  Py species = list_of({});
  for (Py side : {reactants, products}) {
    for (Py term : PY_TRY(iterate(side))) {
      auto [written, name] = PY_TRY(unpack<2>(term));
      PY_TRY(species.method("append", name));
    }
  }
  Py coeffs = PY_TRY(o["coefficients"]);
  if (PY_TRUE(len(coeffs) != len(species))) return 1.0;
  for (Py c : PY_TRY(iterate(coeffs))) {
    if (PY_TRUE(c <= 0) || PY_TRUE(int_(c) != c)) return 1.0;
  }
  Py whole = list_of({});
  for (Py c : PY_TRY(iterate(coeffs))) PY_TRY(whole.method("append", int_(c)));
  Py g = 0;
  for (Py c : PY_TRY(iterate(whole))) g = PY_TRY(gcd(g, c));
  if (!(PY_TRUE(g == 1) && PY_TRUE(call(net_element_counts, whole, species, len(reactants))))) return 1.0;
  // The text shown must say the same: read back, it gives these species with these coefficients.
  auto [shown_reactants, shown_products] = PY_TRY(unpack<2>(call(parse_equation, o["balanced"])));
  Py shown = shown_reactants + shown_products;
  if (PY_TRUE(len(shown) != len(species)) || PY_TRUE(len(shown_reactants) != len(reactants))) return 1.0;
  for (Py numbered : PY_TRY(iterate(enumerate(shown)))) {
    auto [i, term] = PY_TRY(unpack<2>(numbered));
    auto [c, name] = PY_TRY(unpack<2>(term));
    if (!PY_TRUE(c == whole[i]) || !PY_TRUE(name == species[i])) return 1.0;
  }
  return 0.0;
}

}  // namespace chem

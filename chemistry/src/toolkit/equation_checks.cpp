// What the stoichiometry and thermochemistry procedures ask of an equation: where a species
// stands, that the equation is balanced as written, and the limiting-reagent check.
#include "toolkit/patterns_internal.hpp"
#include "toolkit/toolkit.hpp"

namespace chem {

// Rewrites each hydrate separator as U+00B7, so that names typed with different separators compare
// equal. A value that is not text comes back unchanged.
Py hydrate_key(const PyValue& text_value) {
  Py text = text_value;
  if (!text.is(PyKind::Str)) return text;
  return re("sub", kHydrateSeparatorPattern, "\u00b7", text);
}

// Finds the zero-based place of the first species whose key equals that of the name. Both sides go
// through hydrate_key, but the match is by text, not by composition.
Py species_position(const PyValue& species_value, const PyValue& name) {
  Py key = PY_TRY(call(hydrate_key, name));
  Py position = 0;
  for (Py s : PY_TRY(iterate(species_value))) {
    if (PY_TRUE(call(hydrate_key, s) == key)) return position;
    position = PY_TRY(position + 1);
  }
  return value_error(fstr(name, " does not appear in the equation"));
}

Py species_index(const PyValue& species, const PyValue& n_reactants, const PyValue& name) {
  Py position = PY_TRY(call(species_position, species, name));
  // Reactants come first in the list, so with two reactants position 1 is a reactant and position
  // 2 a product.
  return tuple_of({position, position < n_reactants});
}

Py require_balanced(const PyValue& equation) {
  auto [reactant_terms, product_terms] = PY_TRY(unpack<2>(parse_equation(equation)));
  Py terms = PY_TRY(reactant_terms + product_terms);
  Py coefficients = list_of({}), species = list_of({});
  for (Py term : PY_TRY(iterate(terms))) {
    PY_TRY(coefficients.method("append", term[0]));
    PY_TRY(species.method("append", term[1]));
  }
  Py n = len(reactant_terms);
  // Balance is tested while the coefficients are still exact fractions, since the totals are
  // compared with exactly 0; the floats made below could leave a rounding remainder.
  if (!PY_TRUE(call(net_element_counts, coefficients, species, n)))
    return value_error("the equation as written is not balanced; balance it first");
  Py written = list_of({});
  for (Py c : PY_TRY(iterate(coefficients))) PY_TRY(written.method("append", float_(c)));
  return tuple_of({written, species, len(reactant_terms)});
}

Py limiting_reactant_check(const PyValue& inputs_value, const PyValue& outputs_value) {
  Py inputs = inputs_value, outputs = outputs_value;
  auto [coefficients, species, n] = PY_TRY(unpack<3>(call(balanced_equation, inputs["equation"])));
  Py ia = PY_TRY(call(species_position, species, call(species_name, inputs["reactant_a"])));
  Py ib = PY_TRY(call(species_position, species, call(species_name, inputs["reactant_b"])));
  Py ip = PY_TRY(call(species_position, species, call(species_name, inputs["product"])));
  // One step a line where a call follows arithmetic, so that the steps run in the written order.
  Py n_a = PY_TRY(inputs["m_a"] * 1000.0);
  n_a = PY_TRY(n_a / call(formula_mass_check, call(species_name, inputs["reactant_a"])));
  Py n_b = PY_TRY(inputs["m_b"] * 1000.0);
  n_b = PY_TRY(n_b / call(formula_mass_check, call(species_name, inputs["reactant_b"])));
  // Dividing an amount by its coefficient gives the extent that reactant allows, and the smaller
  // one limits. For 2 H2 + O2 -> 2 H2O, amounts of 2000 and 2000 allow 1000 and 2000, so the
  // extent is 1000 and the product amount 2000.
  Py per_a = PY_TRY(n_a / coefficients[ia]);
  Py extent = PY_TRY(min(per_a, n_b / coefficients[ib]));
  Py expected = PY_TRY(extent * coefficients[ip]);
  expected = PY_TRY(expected * call(formula_mass_check, call(species_name, inputs["product"])));
  // Undoes the factor 1000 applied to both masses, so the result is in their unit.
  expected = PY_TRY(expected / 1000.0);
  return call(relative_residual, outputs["product_mass"], expected);
}

}  // namespace chem

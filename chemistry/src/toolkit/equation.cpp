// The equation reader and the element balance of an equation's terms.
#include "pyre/pyre.hpp"
#include "toolkit/toolkit.hpp"

namespace chem {

namespace {
// (s), (l), (g), (aq), in lower case.
constexpr const char* kStateSymbolPattern = "\\((?:s|l|g|aq)\\)";
// One arrow with the white space around it; the alternatives are tried in this order.
constexpr const char* kArrowPattern = "\\s*(?:<=>|<->|⇌|⇄|⟷|->|-->|→|⟶|=>|=)\\s*";
// A charge written after a species: a sign right after it, before a blank or the end ("H+ ", "Cl-").
constexpr const char* kChargeSignPattern = "\\S[+\\-](?:\\s|$)";
// An optional coefficient p or p/q, then the species.
constexpr const char* kTermPattern = "(\\d+(?:/\\d+)?)?\\s*(\\S+)";
}  // namespace

PyResult init_state_symbol_re() { return qv::re_compile(kStateSymbolPattern); }
PyResult init_arrow_re() { return qv::re_compile(kArrowPattern); }

Py parse_equation(const PyValue& equation) {
  Py e = equation;
  if (!e.is(PyKind::Str)) return value_error("an equation is text, such as 'H2 + O2 -> H2O'");
  Py text = PY_TRY(e.method("translate", get_subscript_digits()));
  text = PY_TRY(get_state_symbol_re().method("sub", "", text));
  Py sides = PY_TRY(get_arrow_re().method("split", text.method("strip")));
  if (PY_TRUE(len(sides) != 2) || PY_TRUE(sides[0].method("strip") == "") ||
      PY_TRUE(sides[1].method("strip") == ""))
    return value_error("an equation needs reactants, one arrow and products");
  Py result = list_of({});
  for (Py side : PY_TRY(iterate(sides))) {
    Py terms = list_of({});
    for (Py piece : PY_TRY(iterate(side.method("split", "+")))) {
      Py term = piece.method("strip");
      Py m = PY_TRY(re("fullmatch", kTermPattern, term));
      if (!PY_TRUE(m)) {
        // "H+ + OH-" splits into an empty term at the charge sign.
        if (PY_TRUE(re("search", kChargeSignPattern, side)))
          return value_error("charged species (ions) are not supported: write the equation with neutral species");
        return value_error(fstr("cannot read the term '", term, "'"));
      }
      Py written = m.method("group", 1);
      Py coefficient = fraction(1);
      if (!PY_TRUE(is(written, kNone)) && PY_TRUE(written != "")) {
        // A written p/0 is a typo, not a number the reader could take.
        Py parts = PY_TRY(written.method("split", "/"));
        if (PY_TRUE(len(parts) == 2) && PY_TRUE(int_(parts[1]) == 0))
          return value_error(fstr("the coefficient '", written, "' has a zero denominator"));
        coefficient = PY_TRY(fraction(written));
      }
      if (PY_TRUE(coefficient <= 0)) return value_error("coefficients must be positive");
      Py species = m.method("group", 2);
      PY_TRY(call(parse_formula, species));
      PY_TRY(terms.method("append", tuple_of({coefficient, species})));
    }
    PY_TRY(result.method("append", terms));
  }
  Py species = list_of({});
  for (Py terms : PY_TRY(iterate(result))) {
    for (Py term : PY_TRY(iterate(terms))) PY_TRY(species.method("append", term[1]));
  }
  if (PY_TRUE(len(set(species)) < len(species))) return value_error("a species appears more than once");
  return tuple_of({result[0], result[1]});
}

Py species_name(const PyValue& name) {
  Py text = name;
  if (!text.is(PyKind::Str)) return text;
  text = PY_TRY(text.method("translate", get_subscript_digits()));
  text = PY_TRY(get_state_symbol_re().method("sub", "", text));
  return call(hydrate_key, text.method("strip"));
}

Py net_element_counts(const PyValue& coefficients, const PyValue& species, const PyValue& n_reactants) {
  Py totals = dict_of({});
  for (Py numbered : PY_TRY(iterate(enumerate(zip(coefficients, species))))) {
    auto [i, pair] = PY_TRY(unpack<2>(numbered));
    auto [c, s] = PY_TRY(unpack<2>(pair));
    for (Py item : PY_TRY(iterate(call(parse_formula_lenient, s).method("items")))) {
      auto [symbol, n] = PY_TRY(unpack<2>(item));
      Py term = PY_TRUE(i < n_reactants) ? c * n : (-c) * n;
      PY_TRY(setitem(totals, symbol, totals.method("get", symbol, 0) + term));
    }
  }
  // Every comparison is made before the answer is read, as all() of a list does.
  std::vector<Py> zero;
  for (Py v : PY_TRY(iterate(totals.method("values")))) zero.push_back(v == 0);
  for (const Py& z : zero)
    if (!PY_TRUE(z)) return Py(false);
  return Py(true);
}

}  // namespace chem

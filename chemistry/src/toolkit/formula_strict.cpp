// The strict formula reader of the compute steps: neutral formulas with element symbols,
// subscripts, nested brackets of three kinds, leading multipliers and hydrate parts; everything
// else is refused with a message for the user. Iterative (a level stack), so nesting depth costs
// no native stack.
#include "toolkit/patterns_internal.hpp"
#include "pyre/pyre.hpp"
#include "toolkit/toolkit.hpp"

namespace chem {

namespace {
// One token: (1) a symbol with (2) its digits, (3) an opening bracket, or (4) a closing bracket
// with (5) the group's digits.
constexpr const char* kFormulaTokenPattern = "([A-Z][a-z]?)(\\d*)|([(\\[{])|([)\\]}])(\\d*)";
constexpr const char* kChargePattern = "[+\\-^]";
// A leading multiplier: digits followed by a capital letter or an opening bracket.
constexpr const char* kMultiplierPattern = "(\\d+)(?=[A-Z(\\[{])";

// int(digits) when digits is not empty, else 1.
Py subscript(const Py& digits) {
  if (PY_TRUE(digits != "")) return int_(digits);
  return Py(1);
}

// counts[symbol] = counts.get(symbol, 0) + c * n for every (symbol, c) of group, in order.
qv::PyStatus add_scaled(const Py& counts, const Py& group, const Py& n) {
  for (Py item : PY_TRY(iterate(group.method("items")))) {
    auto [symbol, c] = PY_TRY(unpack<2>(item));
    PY_TRY(setitem(counts, symbol, counts.method("get", symbol, 0) + c * n));
  }
  return std::nullopt;
}
}  // namespace

PyResult init_formula_token_re() { return qv::re_compile(kFormulaTokenPattern); }
PyResult init_hydrate_split_re() { return qv::re_compile(kHydrateSplitPattern); }

Py parse_formula(const PyValue& formula) {
  Py f = formula;
  if (!f.is(PyKind::Str)) return value_error("a formula is text, such as 'H2O'");
  Py text = PY_TRY(f.method("translate", get_subscript_digits()).method("replace", " ", ""));
  if (PY_TRUE(text == "")) return value_error("empty formula");
  if (PY_TRUE(re("search", kChargePattern, text))) return value_error("ions are not supported: give a neutral formula");
  Py counts = dict_of({});
  for (Py part : PY_TRY(iterate(get_hydrate_split_re().method("split", text)))) {
    if (PY_TRUE(part == "")) return value_error("malformed hydrate formula");
    Py m = PY_TRY(re("match", kMultiplierPattern, part));
    Py mult = 1;
    if (PY_TRUE(m)) {
      mult = PY_TRY(int_(m.method("group", 1)));
      part = PY_TRY(part.slice(m.method("end"), kNone));
    }
    if (PY_TRUE(mult == 0)) return value_error("a multiplier of 0 is not allowed");
    PY_TRY(add_scaled(counts, PY_TRY(parse_formula_part(part.value())), mult));
  }
  return counts;
}

Py parse_formula_part(const PyValue& text_value) {
  Py text = text_value;
  Py token_re = PY_TRY(get_formula_token_re());
  Py weights = PY_TRY(get_atomic_weights());
  Py levels = list_of({dict_of({})});
  Py open = list_of({});
  Py i = 0;
  while (PY_TRUE(i < len(text))) {
    Py m = PY_TRY(token_re.method("match", text, i));
    if (!PY_TRUE(m)) return value_error(fstr("cannot read the formula at '", text.slice(i, kNone), "'"));
    Py symbol = m.method("group", 1);
    Py opening = m.method("group", 3);
    if (!PY_TRUE(is(symbol, kNone))) {
      if (!PY_TRUE(in(symbol, weights)))
        return value_error(fstr("'", symbol, "' is not an element symbol with a standard atomic weight"));
      Py n = PY_TRY(subscript(m.method("group", 2)));
      if (PY_TRUE(n == 0)) return value_error("a subscript of 0 is not allowed");
      Py top = levels[-1];
      PY_TRY(setitem(top, symbol, top.method("get", symbol, 0) + n));
    } else if (!PY_TRUE(is(opening, kNone))) {
      PY_TRY(levels.method("append", dict_of({})));
      PY_TRY(open.method("append", opening));
    } else {
      if (PY_TRUE(len(levels) == 1) || PY_TRUE(get_closing_bracket()[open[-1]] != m.method("group", 4)))
        return value_error("unbalanced brackets in the formula");
      PY_TRY(open.method("pop"));
      Py n = PY_TRY(subscript(m.method("group", 5)));
      if (PY_TRUE(n == 0)) return value_error("a subscript of 0 is not allowed");
      Py group = PY_TRY(levels.method("pop"));
      if (!PY_TRUE(group)) return value_error("empty brackets in the formula");
      PY_TRY(add_scaled(levels[-1], group, n));
    }
    i = PY_TRY(m.method("end"));
  }
  if (PY_TRUE(len(levels) > 1) || !PY_TRUE(levels[0])) return value_error("unbalanced brackets or an empty formula");
  return levels[0];
}

Py formula_mass(const PyValue& formula) { return molar_mass_of(PY_TRY(parse_formula(formula))); }

}  // namespace chem

#include "toolkit/composition.hpp"

#include "toolkit/toolkit.hpp"

namespace chem {

namespace {
// A symbol, an optional ":" or "=", then the percentage, white space allowed around the sign; a
// mass is followed by its unit, g or mg.
constexpr const char* kPercentagePair = "([A-Z][a-z]?)\\s*[:=]?\\s*(\\d+(?:\\.\\d+)?)(?:\\s*(mg|g)\\b)?";

// A mass in mg is read in g; a percentage or a mass in g as written.
Py mass_scale(const Py& unit) { return PY_TRUE(unit == "mg") ? Py(0.001) : Py(1.0); }
constexpr const char* kCompositionHint =
    "give each element as its symbol and percentage, e.g. 'C 40.0, H 6.71, O 53.3'";
}  // namespace

Py parse_percentages(const PyValue& text) {
  // Text left unread would silently drop an element or change a number, and the formula of another
  // compound would pass its check: a sign, a decimal comma or any other piece is refused by name.
  Py signed_number = PY_TRY(re("search", "(?:[-+]|\u2212)\\s*[\\d.]*", text));
  if (PY_TRUE(signed_number)) {
    return value_error(
        fstr("could not read '", signed_number.method("group"), "': a percentage is written without a sign"));
  }
  Py comma = PY_TRY(re("search", "\\d+,\\d+", text));
  if (PY_TRUE(comma))
    return value_error(fstr("could not read '", comma.method("group"), "': the decimal separator is a point"));
  Py pairs = PY_TRY(re("findall", kPercentagePair, text));
  if (PY_TRUE(len(pairs) < 2))
    return value_error("give at least two elements with their percentages, e.g. 'C 40.0, H 6.71, O 53.3'");
  // A full stop that ends the text ends a sentence.
  Py unstopped = PY_TRY(re("sub", "\\.\\s*$", "", text));
  for (Py piece : PY_TRY(iterate(re("split", "[,;]", re("sub", kPercentagePair, ",", unstopped))))) {
    if (PY_TRUE(re("sub", "%|\\band\\b|\\s", "", piece) != ""))
      return value_error(fstr("could not read '", piece.method("strip"), "': ", kCompositionHint));
  }
  // Masses and percentages mixed would weigh grams against percent.
  Py massed = list_of({});
  for (Py pair : PY_TRY(iterate(pairs))) PY_TRY(massed.method("append", pair[2] != ""));
  if (PY_TRUE(len(set(massed)) > 1))
    return value_error("give every element as a percentage or every element as a mass in g or mg");
  Py result = dict_of({});
  for (Py pair : PY_TRY(iterate(pairs))) {
    auto [symbol_text, number_text, unit] = PY_TRY(unpack<3>(pair));
    Py symbol = PY_TRY(call(resolve_element, symbol_text));
    if (PY_TRUE(in(symbol, result))) return value_error(fstr(format(symbol), " is given twice"));
    PY_TRY(setitem(result, symbol, float_(number_text) * mass_scale(unit)));
    if (PY_TRUE(result[symbol] <= 0)) return value_error("every percentage must be positive");
  }
  return result;
}

Py percentage_steps(const PyValue& text) {
  Py steps = dict_of({});
  for (Py pair : PY_TRY(iterate(re("findall", kPercentagePair, text)))) {
    auto [symbol_text, number_text, unit] = PY_TRY(unpack<3>(pair));
    Py dot = PY_TRY(number_text.method("find", "."));
    Py digits = PY_TRUE(dot < 0) ? Py(0) : (len(number_text) - dot) - 1;
    PY_TRY(setitem(steps, call(resolve_element, symbol_text), (Py(0.5) / pow(Py(10), digits)) * mass_scale(unit)));
  }
  return steps;
}

Py formula_from_counts(const PyValue& order, const PyValue& counts_value) {
  Py counts = counts_value;
  Py parts = list_of({});
  for (Py symbol : PY_TRY(iterate(order))) {
    if (!PY_TRUE(counts.method("get", symbol))) continue;
    Py count = PY_TRY(counts[symbol]);
    Py suffix = PY_TRUE(count == 1) ? Py("") : str(count);
    PY_TRY(parts.method("append", symbol + suffix));
  }
  return Py("").method("join", parts);
}

}  // namespace chem

#include "toolkit/composition.hpp"

#include "toolkit/toolkit.hpp"

namespace chem {

namespace {
// A symbol, an optional ":" or "=", then the percentage, white space allowed around the sign.
constexpr const char* kPercentagePair = "([A-Z][a-z]?)\\s*[:=]?\\s*(\\d+(?:\\.\\d+)?)";
}  // namespace

Py parse_percentages(const PyValue& text) {
  Py pairs = PY_TRY(re("findall", kPercentagePair, text));
  if (PY_TRUE(len(pairs) < 2))
    return value_error("give at least two elements with their percentages, e.g. 'C 40.0, H 6.71, O 53.3'");
  Py result = dict_of({});
  for (Py pair : PY_TRY(iterate(pairs))) {
    auto [symbol_text, number_text] = PY_TRY(unpack<2>(pair));
    Py symbol = PY_TRY(call(resolve_element, symbol_text));
    if (PY_TRUE(in(symbol, result))) return value_error(fstr(format(symbol), " is given twice"));
    PY_TRY(setitem(result, symbol, float_(number_text)));
    if (PY_TRUE(result[symbol] <= 0)) return value_error("every percentage must be positive");
  }
  return result;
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

// Dalton's law for a mixture of 2 to 20 gases: each gas's mole fraction from the amounts, and its
// partial pressure as that fraction of the total pressure, in the order the amounts are given.
#include "procedures/gases/gases.hpp"

#include <cmath>

namespace chem {

namespace {
// The outputs dict, or the "beyond the range" rejection for a list output with an entry that is not
// a finite float (amounts whose sum overflows leave no fraction to show).
Py finite_list_outputs(Py outputs) {
  for (Py item : PY_TRY(iterate(outputs.method("items")))) {
    auto [key, values] = PY_TRY(unpack<2>(item));
    for (Py v : PY_TRY(iterate(values))) {
      if (v.is(PyKind::Float) && !std::isfinite(v.value().as_float())) {
        return value_error(fstr("the result ", key, " lies beyond the range of numbers that can be computed"));
      }
    }
  }
  return outputs;
}
}  // namespace

Py compute_dalton_mixture(Py moles, Py P_total) {
  PY_TRY(call(require_positive_inputs, dict_of({{"P_total", P_total}})));
  // Every amount is compared before any comparison is looked at.
  Py not_positive = list_of({});
  for (Py n : PY_TRY(iterate(moles))) PY_TRY(not_positive.method("append", n <= 0));
  for (Py flag : PY_TRY(iterate(not_positive))) {
    if (PY_TRUE(flag)) return value_error("every amount must be positive");
  }
  Py total = PY_TRY(fsum(moles));
  Py mole_fractions = list_of({});
  for (Py n : PY_TRY(iterate(moles))) PY_TRY(mole_fractions.method("append", n / total));
  Py partial_pressures = list_of({});
  for (Py x : PY_TRY(iterate(mole_fractions))) PY_TRY(partial_pressures.method("append", x * P_total));
  // Every pressure and fraction is positive: one of 0.0 or below the float range (a tiny total
  // pressure or amount) refuses the pressures and leaves the fractions absent.
  return positive_outputs(
      finite_list_outputs(dict_of({{"partial_pressures", partial_pressures}, {"mole_fractions", mole_fractions}})));
}

Py check_dalton_mixture(const Py& in, const Py& o) {
  Py partial_pressures = PY_TRY(o["partial_pressures"]);
  Py moles = PY_TRY(in["moles"]);
  Py terms = list_of({});
  for (Py item : PY_TRY(iterate(zip(partial_pressures, moles)))) {
    auto [p, n] = PY_TRY(unpack<2>(item));
    // The sum is formed anew for every gas, as the compute step formed it once.
    Py expected = PY_TRY((n / fsum(moles)) * in["P_total"]);
    PY_TRY(terms.method("append", call(relative_residual, p, expected)));
  }
  Py same_length = PY_TRY(len(partial_pressures) == len(moles));
  PY_TRY(terms.method("append", PY_TRUE(same_length) ? Py(0.0) : Py(1.0)));
  return float_(max(terms));
}

}  // namespace chem

// The hydronium and hydroxide concentrations and the pOH of a solution at 25 °C from its pH.
#include "procedures/acids/acids.hpp"

namespace chem {

Py compute_hydronium_from_ph(Py pH) {
  PY_TRY(call(require_finite_inputs, dict_of({{"pH", pH}})));
  // 10 ** -pH raises Overflow below a pH of about -308, which declines as a runtime error. Above a
  // pH of about 323 it gives 0.0: h lies below the float range, as it does (subnormal) from about
  // 311, and is refused alike rather than by the hydroxide's division by zero.
  Py x = PY_TRY(pow(Py(10.0), -pH));
  if (PY_TRUE(x == 0.0)) return value_error(below_range_text("h"));
  return finite_outputs(dict_of({{"h", x * 1000.0},
                                 {"h_molL", x},
                                 {"pOH", Py(14.0) - pH},
                                 {"oh", (get_kw() / x) * 1000.0}}));
}

Py check_hydronium_from_ph(const Py& in, const Py& o) {
  return call(relative_residual, o["h"], Py(1000.0) * pow(Py(10.0), -in["pH"]));
}

}  // namespace chem

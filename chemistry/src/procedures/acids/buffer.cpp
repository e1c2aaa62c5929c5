// The pH of a buffer of a weak acid and its conjugate base by the Henderson-Hasselbalch equation,
// pH = pKa + log10([A-]/[HA]).
#include "procedures/acids/acids.hpp"

namespace chem {

Py compute_buffer_ph(Py Ka, Py c_base, Py c_acid) {
  PY_TRY(call(require_positive_inputs, dict_of({{"Ka", Ka}, {"c_base", c_base}, {"c_acid", c_acid}})));
  Py p = PY_TRY(-math("log10", Ka));
  // Only the ratio enters, so the concentrations' unit does not matter.
  Py r = PY_TRY(c_base / c_acid);
  Py pH = PY_TRY(p + math("log10", r));
  return finite_outputs(dict_of({{"pH", pH}}));
}

Py check_buffer_ph(const Py& in, const Py& o) {
  Py pKa_side = PY_TRY(o["pH"] + math("log10", in["Ka"]));
  return float_(abs(pKa_side - math("log10", in["c_base"] / in["c_acid"])));
}

}  // namespace chem

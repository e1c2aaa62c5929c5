// The potential of a cell away from standard conditions: E = E0 - (R T / (n F)) ln Q. A quotient
// above 1 lowers the potential, one below 1 raises it.
#include "procedures/electrochemistry/electrochemistry.hpp"

namespace chem {

Py compute_nernst_potential(Py E0, Py n, Py Q, Py T) {
  // Q is tested for positivity first, so a quotient of 0 or below is a rejection, never a
  // logarithm error; E0 may take either sign.
  PY_TRY(call(require_positive_inputs, dict_of({{"n", n}, {"Q", Q}, {"T", T}})));
  PY_TRY(call(require_finite_inputs, dict_of({{"E0", E0}})));
  Py slope = PY_TRY((get_gas_constant_r() * T) / (n * get_faraday()));
  Py E = PY_TRY(E0 - slope * math("log", Q));
  return finite_outputs(dict_of({{"E", E}}));
}

Py check_nernst_potential(const Py& in, const Py& o) {
  Py E0 = in["E0"];
  Py difference = PY_TRY(o["E"] - E0);
  Py slope = PY_TRY((get_gas_constant_r() * in["T"]) / (in["n"] * get_faraday()));
  Py sum = PY_TRY(difference + slope * math("log", in["Q"]));
  // Absolute in volts up to |E0| = 1 V, relative to |E0| above.
  return float_(abs(sum) / max(Py(1.0), abs(E0)));
}

}  // namespace chem

// First-order kinetics: the time to fall from one concentration to another, the half-life, and the
// concentration after a time, ln([A]0/[A]) = k t.
#include "procedures/kinetics/kinetics.hpp"

namespace chem {

Py compute_first_order_time(Py A0, Py A, Py k) {
  PY_TRY(call(require_positive_inputs, dict_of({{"A0", A0}, {"A", A}, {"k", k}})));
  if (PY_TRUE(A0 <= A)) return value_error("the final concentration must be below the initial one");
  Py t = math("log", A0 / A) / k;
  return finite_outputs(dict_of({{"t", t}}));
}

Py check_first_order_time(const Py& in, const Py& o) {
  return call(relative_residual, o["t"] * in["k"], math("log", in["A0"] / in["A"]));
}

Py compute_first_order_half_life(Py k) {
  PY_TRY(call(require_positive_inputs, dict_of({{"k", k}})));
  Py t_half = math("log", Py(2.0)) / k;
  return finite_outputs(dict_of({{"t_half", t_half}}));
}

Py check_first_order_half_life(const Py& in, const Py& o) {
  return call(relative_residual, o["t_half"] * in["k"], math("log", Py(2.0)));
}

Py compute_first_order_concentration(Py A0, Py k, Py t) {
  PY_TRY(call(require_positive_inputs, dict_of({{"A0", A0}, {"k", k}, {"t", t}})));
  // An A below the smallest normal float (k t above about 708 for 1 mol/m^3) is refused by name.
  Py A = PY_TRY(A0 * math("exp", (-k) * t));
  return positive_outputs(dict_of({{"A", A}, {"A_molL", A / 1000.0}, {"fraction_left", A / A0}}));
}

Py check_first_order_concentration(const Py& in, const Py& o) {
  // On the logarithmic scale: ln(A / A0) = -k t, an absolute difference.
  if (!PY_TRUE(0 < o["A"])) return Py(1.0);
  return abs(math("log", o["A"] / in["A0"]) + in["k"] * in["t"]);
}

}  // namespace chem

// Integrated rate laws (zero and second order) and the reaction order from two initial rates.
#include "procedures/kinetics/kinetics.hpp"

namespace chem {

Py compute_zero_order_concentration(Py A0, Py k, Py t) {
  PY_TRY(call(require_positive_inputs, dict_of({{"A0", A0}, {"k", k}, {"t", t}})));
  Py A = A0 - k * t;
  if (PY_TRUE(A < 0)) return value_error("the reactant is used up before this time (A0 - k t < 0)");
  return finite_outputs(dict_of({{"A", A}, {"A_molL", A / 1000.0}}));
}

Py check_zero_order_concentration(const Py& in, const Py& o) {
  return call(relative_residual, o["A"] + in["k"] * in["t"], in["A0"]);
}

Py compute_second_order_concentration(Py A0, Py k, Py t) {
  PY_TRY(call(require_positive_inputs, dict_of({{"A0", A0}, {"k", k}, {"t", t}})));
  Py inverse = Py(1.0) / A0;
  Py kt = k * t;
  Py A = Py(1.0) / (inverse + kt);
  return positive_outputs(dict_of({{"A", A}, {"A_molL", A / 1000.0}}));
}

Py check_second_order_concentration(const Py& in, const Py& o) {
  // 1/[A] - 1/[A]0 against k t, relative to 1/[A], the larger side: with k [A]0 t far above 1 the
  // difference 1/[A] - k t would keep none of the digits of 1/[A]0.
  Py lhs = Py(1.0) / o["A"];
  Py kt = in["k"] * in["t"];
  Py gap = PY_TRY(lhs - Py(1.0) / in["A0"]);
  return abs(gap - kt) / lhs;
}

Py compute_reaction_order_from_rates(Py c1, Py r1, Py c2, Py r2) {
  PY_TRY(call(require_positive_inputs, dict_of({{"c1", c1}, {"r1", r1}, {"c2", c2}, {"r2", r2}})));
  if (PY_TRUE(c1 == c2)) return value_error("the two concentrations must differ");
  Py rate_log = math("log", r2 / r1);
  Py concentration_log = math("log", c2 / c1);
  return finite_outputs(dict_of({{"order", rate_log / concentration_log}}));
}

Py check_reaction_order_from_rates(const Py& in, const Py& o) {
  Py lhs = o["order"] * math("log", in["c2"] / in["c1"]);
  Py rhs = math("log", in["r2"] / in["r1"]);
  return abs(lhs - rhs);
}

}  // namespace chem

// Two first-order steps in series, A -> B (k1) -> C (k2), from pure A: the analytic solution of the
// linear rate equations at a time t, with its own form for k1 = k2.
#include "procedures/kinetics/kinetics.hpp"

namespace chem {

namespace {

// C / A0 as a sum of two terms that are never negative, so nothing cancels when little has reacted
// (A0 - A - B loses every digit there and can come out negative). C is symmetric in k1 and k2; with
// u = min(k1, k2) t and w = |k2 - k1| t:
//   C / A0 = (1 - (1 + u) e^-u) + u e^-u (1 - (1 - e^-w) / w),
// each bracket from its alternating series below 1, where the closed form would cancel.
Py product_share(const Py& k1, const Py& k2, const Py& t) {
  Py u = PY_TRY(min(k1, k2) * t);
  Py w = PY_TRY(abs(k2 - k1) * t);
  Py first;
  if (PY_TRUE(u < Py(1.0))) {
    // sum over m >= 2 of (-1)^m (m - 1) u^m / m!
    first = 0.0;
    Py term = u;
    for (int m = 2; m <= 26; ++m) {
      term = PY_TRY((term * u) / Py(m));
      first = PY_TRY(m % 2 == 0 ? first + Py(m - 1) * term : first - Py(m - 1) * term);
    }
  } else {
    first = PY_TRY((-math("expm1", -u)) - u * math("exp", -u));
  }
  Py lag;
  if (PY_TRUE(w < Py(1.0))) {
    // sum over n >= 1 of (-1)^(n + 1) w^n / (n + 1)!
    lag = 0.0;
    Py term = 1.0;
    for (int n = 1; n <= 25; ++n) {
      term = PY_TRY((term * w) / Py(n + 1));
      lag = PY_TRY(n % 2 == 1 ? lag + term : lag - term);
    }
  } else {
    lag = PY_TRY(Py(1.0) + math("expm1", -w) / w);
  }
  return first + (u * math("exp", -u)) * lag;
}

}  // namespace

Py compute_consecutive_first_order(Py A0, Py k1, Py k2, Py t) {
  PY_TRY(call(require_positive_inputs, dict_of({{"A0", A0}, {"k1", k1}, {"k2", k2}, {"t", t}})));
  Py A = PY_TRY(A0 * math("exp", (-k1) * t));
  Py d = PY_TRY(k2 - k1);
  Py B;
  if (PY_TRUE(d == 0)) {
    B = PY_TRY(((A0 * k1) * t) * math("exp", (-k1) * t));
  } else if (PY_TRUE(Py(0) < d)) {
    // B = A0 k1 (e^-k1t - e^-k2t) / d with e^-k1t, the larger term, factored out: expm1 keeps the
    // digits that the difference loses for d near 0, and its argument is negative.
    Py decay = PY_TRY(math("exp", (-k1) * t));
    Py gap = PY_TRY(-math("expm1", (-d) * t));
    B = PY_TRY(((A0 * k1) * decay) * gap / d);
  } else {
    // k1 > k2: e^-k2t is now the larger term and is factored out instead, so the exponent left to
    // expm1 stays negative and cannot overflow however large (k1 - k2) t is.
    Py decay = PY_TRY(math("exp", (-k2) * t));
    Py gap = PY_TRY(math("expm1", d * t));
    B = PY_TRY(((A0 * k1) * decay) * gap / d);
  }
  Py C = PY_TRY(A0 * product_share(k1, k2, t));
  // All three are positive for t > 0: a 0.0 is an underflow. B below the float range (long after
  // A is gone) is refused; A or C below it (A at long times, C at very short ones) is absent.
  return positive_outputs(dict_of({{"B", B}, {"A", A}, {"C", C}}));
}

Py check_consecutive_first_order(const Py& in, const Py& o) {
  Py intermediate_check = call(make_consecutive_check, o);
  Py again = PY_TRY(compute_consecutive_first_order(in["A0"], in["k1"], in["k2"], in["t"]));
  // B against a second run, and C through the balance A + B + C = A0, where an A or C absent
  // below the float range counts as nothing.
  Py balance = PY_TRY(call(relative_residual, (absent_as_zero(o["A"]) + o["B"]) + absent_as_zero(o["C"]), in["A0"]));
  return float_(max(intermediate_check(again), balance));
}

}  // namespace chem

// Two first-order steps in series, A -> B (k1) -> C (k2), from pure A: the analytic solution of the
// linear rate equations at a time t, with its own form for k1 = k2.
#include "procedures/kinetics/kinetics.hpp"

namespace chem {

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
  Py C = PY_TRY((A0 - A) - B);
  return finite_outputs(dict_of({{"B", B}, {"A", A}, {"C", C}}));
}

void finish_consecutive_first_order(NativeOutcome& out, Py result, const TypedInputs& inputs) {
  finish_frame(out, std::move(result), inputs, [](const Py& in, const Py& o) -> Py {
    Py intermediate_check = call(make_consecutive_check, o);
    Py again = PY_TRY(compute_consecutive_first_order(in["A0"], in["k1"], in["k2"], in["t"]));
    return float_(intermediate_check(again));
  });
}

}  // namespace chem

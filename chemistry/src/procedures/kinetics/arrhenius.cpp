// The Arrhenius equation k = A exp(-Ea / (R T)): the rate constant, the rate constant at a second
// temperature, and the activation energy from two rate constants. Each self-check is the equation's
// logarithmic form as an absolute residual.
#include "procedures/kinetics/kinetics.hpp"

namespace chem {

Py compute_arrhenius_rate_constant(Py A, Py Ea, Py T) {
  PY_TRY(call(require_positive_inputs, dict_of({{"A", A}, {"Ea", Ea}, {"T", T}})));
  Py n = PY_TRY(-Ea);
  Py R = PY_TRY(get_gas_constant_r());
  Py x = PY_TRY(n / (R * T));
  Py k = PY_TRY(A * math("exp", x));
  return positive_outputs(dict_of({{"k", k}}));
}

Py check_arrhenius_rate_constant(const Py& in, const Py& o) {
  // A rate constant that underflowed to zero fails outright.
  if (!PY_TRUE(Py(0) < o["k"])) return 1.0;
  Py R = PY_TRY(get_gas_constant_r());
  return float_(abs(math("log", o["k"] / in["A"]) + in["Ea"] / (R * in["T"])));
}

Py compute_arrhenius_k2(Py k1, Py T1, Py T2, Py Ea) {
  PY_TRY(call(require_positive_inputs, dict_of({{"k1", k1}, {"T1", T1}, {"T2", T2}, {"Ea", Ea}})));
  Py l1 = PY_TRY(math("log", k1));
  Py R = PY_TRY(get_gas_constant_r());
  Py q = PY_TRY(Ea / R);
  Py w = PY_TRY(reciprocal_gap(T2, T1));
  Py ln_k2 = PY_TRY(l1 - (q * w));
  // A k2 beyond the float range is refused by name; a ratio beyond it is absent beside k2.
  Py k2 = PY_TRY(exp_or_infinity(ln_k2));
  Py ratio = PY_TRY(exp_or_infinity(ln_k2) / k1);
  return positive_outputs(dict_of({{"k2", k2}, {"ratio", ratio}}));
}

Py check_arrhenius_k2(const Py& in, const Py& o) {
  if (!PY_TRUE(Py(0) < o["k2"])) return 1.0;
  Py R = PY_TRY(get_gas_constant_r());
  Py shift = PY_TRY((in["Ea"] / R) * reciprocal_gap(in["T2"], in["T1"]));
  // k2 / k1 beyond the float range (the absent ratio): the difference of the logarithms.
  Py quotient = PY_TRY(o["k2"] / in["k1"]);
  Py log_ratio = is_infinity(quotient) ? math("log", o["k2"]) - math("log", in["k1"]) : math("log", quotient);
  return float_(abs(log_ratio + shift));
}

Py compute_activation_energy(Py k1, Py T1, Py k2, Py T2) {
  PY_TRY(call(require_positive_inputs, dict_of({{"k1", k1}, {"T1", T1}, {"k2", k2}, {"T2", T2}})));
  if (PY_TRUE(T1 == T2)) return value_error("the two temperatures must differ");
  Py R = PY_TRY(get_gas_constant_r());
  Py num = PY_TRY(R * math("log", k2 / k1));
  Py den = PY_TRY(reciprocal_gap(T1, T2));
  Py Ea = PY_TRY(num / den);
  return finite_outputs(dict_of({{"Ea", Ea}, {"Ea_kJ", Ea / 1000.0}}));
}

Py check_activation_energy(const Py& in, const Py& o) {
  Py R = PY_TRY(get_gas_constant_r());
  Py shift = PY_TRY((o["Ea"] / R) * reciprocal_gap(in["T1"], in["T2"]));
  return float_(abs(math("log", in["k2"] / in["k1"]) - shift));
}

}  // namespace chem

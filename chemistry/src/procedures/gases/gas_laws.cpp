// Two states of a fixed amount of ideal gas: the combined gas law P1 V1 / T1 = P2 V2 / T2 solved for
// the final volume, temperature or pressure, Charles's law (constant pressure) and Boyle's law
// (constant temperature). Each self-check multiplies the law out and compares the two sides.
#include "procedures/gases/gases.hpp"

namespace chem {

namespace {
// ((a b) c) / (d e): the left product completed before the divisor's.
Py product_ratio(const Py& a, const Py& b, const Py& c, const Py& d, const Py& e) { return ((a * b) * c) / (d * e); }
// (a b) / c.
Py pair_ratio(const Py& a, const Py& b, const Py& c) { return (a * b) / c; }
// (a b) c.
Py product(const Py& a, const Py& b, const Py& c) { return (a * b) * c; }
Py sides_residual(const Py& x, const Py& y) { return float_(call(relative_residual, x, y)); }
}  // namespace

Py compute_combined_gas_final_volume(Py P1, Py V1, Py T1, Py P2, Py T2) {
  PY_TRY(call(require_positive_inputs, dict_of({{"P1", P1}, {"V1", V1}, {"T1", T1}, {"P2", P2}, {"T2", T2}})));
  Py V2 = PY_TRY(product_ratio(P1, V1, T2, T1, P2));
  return positive_outputs(dict_of({{"V2", V2}}));
}

Py check_combined_gas_final_volume(const Py& in, const Py& o) {
  return sides_residual(product(o["V2"], in["P2"], in["T1"]), product(in["P1"], in["V1"], in["T2"]));
}

Py compute_combined_gas_final_temperature(Py P1, Py V1, Py T1, Py P2, Py V2) {
  PY_TRY(call(require_positive_inputs, dict_of({{"P1", P1}, {"V1", V1}, {"T1", T1}, {"P2", P2}, {"V2", V2}})));
  Py T2 = PY_TRY(product_ratio(P2, V2, T1, P1, V1));
  return positive_outputs(dict_of({{"T2", T2}}));
}

Py check_combined_gas_final_temperature(const Py& in, const Py& o) {
  return sides_residual(product(o["T2"], in["P1"], in["V1"]), product(in["P2"], in["V2"], in["T1"]));
}

Py compute_combined_gas_final_pressure(Py P1, Py V1, Py T1, Py V2, Py T2) {
  PY_TRY(call(require_positive_inputs, dict_of({{"P1", P1}, {"V1", V1}, {"T1", T1}, {"V2", V2}, {"T2", T2}})));
  Py P2 = PY_TRY(product_ratio(P1, V1, T2, T1, V2));
  return positive_outputs(dict_of({{"P2", P2}}));
}

Py check_combined_gas_final_pressure(const Py& in, const Py& o) {
  return sides_residual(product(o["P2"], in["V2"], in["T1"]), product(in["P1"], in["V1"], in["T2"]));
}

Py compute_charles_final_volume(Py V1, Py T1, Py T2) {
  PY_TRY(call(require_positive_inputs, dict_of({{"V1", V1}, {"T1", T1}, {"T2", T2}})));
  Py V2 = PY_TRY(pair_ratio(V1, T2, T1));
  return positive_outputs(dict_of({{"V2", V2}}));
}

Py check_charles_final_volume(const Py& in, const Py& o) {
  return sides_residual(o["V2"] * in["T1"], in["V1"] * in["T2"]);
}

Py compute_boyle_final_volume(Py P1, Py V1, Py P2) {
  PY_TRY(call(require_positive_inputs, dict_of({{"P1", P1}, {"V1", V1}, {"P2", P2}})));
  Py V2 = PY_TRY(pair_ratio(P1, V1, P2));
  return positive_outputs(dict_of({{"V2", V2}}));
}

Py check_boyle_final_volume(const Py& in, const Py& o) {
  return sides_residual(o["V2"] * in["P2"], in["P1"] * in["V1"]);
}

Py compute_boyle_final_pressure(Py P1, Py V1, Py V2) {
  PY_TRY(call(require_positive_inputs, dict_of({{"P1", P1}, {"V1", V1}, {"V2", V2}})));
  Py P2 = PY_TRY(pair_ratio(P1, V1, V2));
  return positive_outputs(dict_of({{"P2", P2}}));
}

Py check_boyle_final_pressure(const Py& in, const Py& o) {
  return sides_residual(o["P2"] * in["V2"], in["P1"] * in["V1"]);
}

}  // namespace chem

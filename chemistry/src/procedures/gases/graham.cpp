// Graham's law of effusion, r1 / r2 = sqrt(M2 / M1): the ratio of the rates of two gases, and the
// molar mass of an unknown gas from its rate relative to a known one.
#include "procedures/gases/gases.hpp"

namespace chem {

Py compute_graham_rate_ratio(Py formula_1, Py formula_2) {
  // The second gas is read first, so its text is the rejection when neither can be read.
  Py M2 = PY_TRY(call(formula_mass, formula_2));
  Py M1 = PY_TRY(call(formula_mass, formula_1));
  Py ratio = PY_TRY(math("sqrt", M2 / M1));
  return finite_outputs(dict_of({{"ratio", ratio}}));
}

Py check_graham_rate_ratio(const Py& in, const Py& o) {
  Py M1 = PY_TRY(call(formula_mass_check, in["formula_1"]));
  Py lhs = PY_TRY(pow(o["ratio"], Py(2)) * M1);
  Py M2 = PY_TRY(call(formula_mass_check, in["formula_2"]));
  return call(relative_residual, lhs, M2);
}

Py compute_graham_molar_mass(Py ratio, Py formula_known) {
  PY_TRY(call(require_positive_inputs, dict_of({{"ratio", ratio}})));
  Py M_known = PY_TRY(call(formula_mass, formula_known));
  // A square beyond the float range raises Overflow and one that underflows to 0.0 makes the
  // division raise ZeroDivision: runtime errors, so the capability declines.
  Py square = PY_TRY(pow(ratio, Py(2)));
  Py M_x = PY_TRY(M_known / square);
  return finite_outputs(dict_of({{"M", M_x / 1000.0}, {"M_g", M_x}}));
}

Py check_graham_molar_mass(const Py& in, const Py& o) {
  Py lhs = PY_TRY((o["M"] * 1000.0) * pow(in["ratio"], Py(2)));
  Py M_known = PY_TRY(call(formula_mass_check, in["formula_known"]));
  return call(relative_residual, lhs, M_known);
}

}  // namespace chem

// Amounts of substance, particle counts, sample masses and molar masses. A formula is read by the
// strict reader here and again by the independent lenient reader in the self-check, so an answer
// stands only when both readings agree on the formula mass.
#include "procedures/stoichiometry/stoichiometry.hpp"

namespace chem {

Py compute_particles_from_moles(Py n) {
  PY_TRY(call(require_positive_inputs, dict_of({{"n", n}})));
  Py N = PY_TRY(n * get_avogadro());
  return finite_outputs(dict_of({{"N", N}}));
}

Py check_particles_from_moles(const Py& in, const Py& o) {
  return call(relative_residual, o["N"] / get_avogadro(), in["n"]);
}

Py compute_particles_from_mass(Py formula, Py m) {
  // The mass is tested before the formula is read.
  PY_TRY(call(require_positive_inputs, dict_of({{"m", m}})));
  Py M_g = PY_TRY(call(formula_mass, formula));
  Py M = PY_TRY(M_g / 1000.0);
  Py n = PY_TRY(m / M);
  Py N = PY_TRY(n * get_avogadro());
  return finite_outputs(dict_of({{"N", N}, {"n", n}}));
}

Py check_particles_from_mass(const Py& in, const Py& o) {
  Py expected = PY_TRY(((in["m"] * 1000.0) / call(formula_mass_check, in["formula"])) * get_avogadro());
  return call(relative_residual, o["N"], expected);
}

Py compute_moles_from_particles(Py N) {
  PY_TRY(call(require_positive_inputs, dict_of({{"N", N}})));
  Py n = PY_TRY(N / get_avogadro());
  return positive_outputs(dict_of({{"n", n}}));
}

Py check_moles_from_particles(const Py& in, const Py& o) {
  return call(relative_residual, o["n"] * get_avogadro(), in["N"]);
}

Py compute_moles_from_mass(Py formula, Py m) {
  PY_TRY(call(require_positive_inputs, dict_of({{"m", m}})));
  Py M_g = PY_TRY(call(formula_mass, formula));
  Py n = PY_TRY(m / (M_g / 1000.0));
  Py N = PY_TRY(n * get_avogadro());
  Py M = PY_TRY(M_g / 1000.0);
  return finite_outputs(dict_of({{"n", n}, {"N", N}, {"M", M}}));
}

Py check_moles_from_mass(const Py& in, const Py& o) {
  Py mass = PY_TRY((o["n"] * call(formula_mass_check, in["formula"])) / 1000.0);
  return call(relative_residual, mass, in["m"]);
}

Py compute_molar_mass(Py formula) {
  Py M_g = PY_TRY(call(formula_mass, formula));
  Py M = PY_TRY(M_g / 1000.0);
  return finite_outputs(dict_of({{"M", M}, {"M_g", M_g}}));
}

Py check_molar_mass(const Py& in, const Py& o) {
  Py r1 = PY_TRY(call(relative_residual, o["M_g"], call(formula_mass_check, in["formula"])));
  Py r2 = PY_TRY(call(relative_residual, o["M"] * 1000.0, call(formula_mass_check, in["formula"])));
  return max(r1, r2);
}

}  // namespace chem

// The solubility product of a salt MxAy and its molar solubility s in pure water, related by
// Ksp = (x s)^x (y s)^y with s in mol/L; s is reported in mol/m^3 as well.
#include "procedures/equilibrium/equilibrium.hpp"

namespace chem {

namespace {
// (Ksp / (x^x y^y)) ** (1 / (x + y)): the molar solubility in mol/L, x^x y^y an exact int.
Py solubility_from_ksp(const Py& Ksp, const Py& x, const Py& y) {
  Py ions = PY_TRY(pow(x, x) * pow(y, y));
  Py base = PY_TRY(Ksp / ions);
  return pow(base, Py(1.0) / (x + y));
}
}  // namespace

Py compute_ksp_molar_solubility(Py Ksp, Py x, Py y) {
  PY_TRY(call(require_positive_inputs, dict_of({{"Ksp", Ksp}})));
  x = PY_TRY(int_(x));
  y = PY_TRY(int_(y));
  if (PY_TRUE(x < 1) || PY_TRUE(y < 1)) return value_error("x and y are whole numbers >= 1");
  Py s = PY_TRY(solubility_from_ksp(Ksp, x, y));
  return finite_outputs(dict_of({{"s", s * 1000.0}, {"s_molL", s}, {"log10_s", math("log10", s)}}));
}

Py check_ksp_molar_solubility(const Py& in, const Py& o) {
  Py x = in["x"], y = in["y"], s = o["s"];
  Py cation = PY_TRY(pow((x * s) / 1000.0, x));
  Py anion = PY_TRY(pow((y * s) / 1000.0, y));
  return call(relative_residual, cation * anion, in["Ksp"]);
}

Py compute_ksp_from_solubility(Py s, Py x, Py y) {
  PY_TRY(call(require_positive_inputs, dict_of({{"s", s}})));
  x = PY_TRY(int_(x));
  y = PY_TRY(int_(y));
  Py s_L = PY_TRY(s / 1000.0);
  // A power beyond the float range is an Overflow error; a product beyond it is infinity, refused
  // with the other unrepresentable results.
  Py cation = PY_TRY(pow(x * s_L, x));
  Py anion = PY_TRY(pow(y * s_L, y));
  Py Ksp = PY_TRY(cation * anion);
  return finite_outputs(dict_of({{"Ksp", Ksp}, {"pKsp", -math("log10", Ksp)}}));
}

Py check_ksp_from_solubility(const Py& in, const Py& o) {
  Py s = PY_TRY(solubility_from_ksp(o["Ksp"], in["x"], in["y"]));
  return call(relative_residual, s * 1000.0, in["s"]);
}

}  // namespace chem

// The molar solubility of a salt MxAy in a solution that already holds one of its ions: the root
// of (c_cat + x s)^x (c_an + y s)^y = Ksp, searched in u = ln s by bisection below the solubility
// without the common ion.
#include "procedures/equilibrium/equilibrium.hpp"

namespace chem {

Py compute_common_ion_solubility(Py Ksp, Py x, Py y, Py c_common, Py common) {
  PY_TRY(call(require_positive_inputs, dict_of({{"Ksp", Ksp}, {"c_common", c_common}})));
  x = PY_TRY(int_(x));
  y = PY_TRY(int_(y));
  Py c = PY_TRY(c_common / 1000.0);
  Py c_cat = 0.0, c_an = 0.0;
  if (PY_TRUE(common == "cation")) {
    c_cat = c;
  } else {
    c_an = c;
  }
  Py ion_log_concentration = make_log_shifted_term();
  // Without the common ion the salt dissolves most: the root lies below s0.
  Py without = PY_TRY(compute_ksp_molar_solubility(Ksp, x, y));
  Py s0 = PY_TRY(without["s_molL"]);
  Py ion_product_residual = call(make_common_ion_log_residual, x, ion_log_concentration, c_cat, y, c_an, Ksp);
  Py lo = PY_TRY(math("log", s0) - 600.0);
  Py hi = PY_TRY(math("log", s0));
  Py u = PY_TRY(call(bisect_root, ion_product_residual, lo, hi, Py(400)));
  Py s_molL = PY_TRY(math("exp", u));
  Py s = PY_TRY(s_molL * 1000.0);
  Py log10_s = PY_TRY(u / math("log", 10.0));
  return finite_outputs(dict_of({{"s", s}, {"s_molL", s_molL}, {"log10_s", log10_s}}));
}

Py check_common_ion_solubility(const Py& in, const Py& o) {
  Py common_ion_check = call(make_common_ion_check, in);
  Py s = PY_TRY(o["s"] / 1000.0);
  Py c_cat = PY_TRUE(in["common"] == "cation") ? in["c_common"] / 1000.0 : Py(0.0);
  Py c_an = PY_TRUE(in["common"] == "anion") ? in["c_common"] / 1000.0 : Py(0.0);
  return float_(common_ion_check(s, c_cat, c_an));
}

}  // namespace chem

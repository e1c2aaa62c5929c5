// The ideal gas law PV = nRT solved for each of its quantities, and the mass of a named gas from
// the amount. Every check writes the law with the answer and the givens.
#include "procedures/gases/gases.hpp"

#include <initializer_list>
#include <string_view>

namespace chem {

namespace {

// The outputs dict, refused when a value left the float range (finite_outputs) or when one of the
// quantities that positive givens make positive came out as exactly 0: that is an underflow, and
// 0 K or an empty volume would be a different claim from the one the givens support.
Py computable_outputs(Py outputs, std::initializer_list<std::string_view> positive) {
  Py checked = PY_TRY(finite_outputs(outputs));
  for (Py item : PY_TRY(iterate(checked.method("items")))) {
    auto [key, value] = PY_TRY(unpack<2>(item));
    for (std::string_view name : positive) {
      if (PY_TRUE(key == Py(name)) && PY_TRUE(value == Py(0.0))) {
        return value_error(below_range_text(qv::py_str(key.value())));
      }
    }
  }
  return checked;
}

}  // namespace

Py compute_ideal_gas_volume(Py n, Py P, Py T) {
  PY_TRY(call(require_positive_inputs, dict_of({{"n", n}, {"P", P}, {"T", T}})));
  Py V = PY_TRY(((n * get_gas_constant_r()) * T) / P);
  return computable_outputs(dict_of({{"V", V}, {"V_L", V * 1000.0}}), {"V", "V_L"});
}

Py check_ideal_gas_volume(const Py& in, const Py& o) {
  return call(relative_residual, o["V"] * in["P"], (in["n"] * get_gas_constant_r()) * in["T"]);
}

Py compute_ideal_gas_temperature(Py P, Py V, Py n) {
  PY_TRY(call(require_positive_inputs, dict_of({{"P", P}, {"V", V}, {"n", n}})));
  Py T = PY_TRY((P * V) / (n * get_gas_constant_r()));
  return computable_outputs(dict_of({{"T", T}, {"T_C", T - 273.15}}), {"T"});
}

Py check_ideal_gas_temperature(const Py& in, const Py& o) {
  return call(relative_residual, (o["T"] * in["n"]) * get_gas_constant_r(), in["P"] * in["V"]);
}

Py compute_ideal_gas_pressure(Py n, Py V, Py T) {
  PY_TRY(call(require_positive_inputs, dict_of({{"n", n}, {"V", V}, {"T", T}})));
  Py P = PY_TRY(((n * get_gas_constant_r()) * T) / V);
  return computable_outputs(dict_of({{"P", P}, {"P_atm", P / get_atm_pa()}}), {"P", "P_atm"});
}

Py check_ideal_gas_pressure(const Py& in, const Py& o) {
  return call(relative_residual, o["P"] * in["V"], (in["n"] * get_gas_constant_r()) * in["T"]);
}

Py compute_ideal_gas_moles(Py P, Py V, Py T) {
  PY_TRY(call(require_positive_inputs, dict_of({{"P", P}, {"V", V}, {"T", T}})));
  Py n = PY_TRY((P * V) / (get_gas_constant_r() * T));
  return computable_outputs(dict_of({{"n", n}}), {"n"});
}

Py check_ideal_gas_moles(const Py& in, const Py& o) {
  return call(relative_residual, (o["n"] * get_gas_constant_r()) * in["T"], in["P"] * in["V"]);
}

Py compute_ideal_gas_mass(Py formula, Py P, Py V, Py T) {
  // The numbers are tested, and the amount found, before the formula is read.
  PY_TRY(call(require_positive_inputs, dict_of({{"P", P}, {"V", V}, {"T", T}})));
  Py n = PY_TRY((P * V) / (get_gas_constant_r() * T));
  Py M = PY_TRY(call(formula_mass, formula));
  Py m = PY_TRY((n * M) / 1000.0);
  return computable_outputs(dict_of({{"m", m}, {"n", n}}), {"m", "n"});
}

Py check_ideal_gas_mass(const Py& in, const Py& o) {
  Py a = (o["m"] * get_gas_constant_r()) * in["T"];
  Py M = PY_TRY(call(formula_mass_check, in["formula"]));
  Py b = ((in["P"] * in["V"]) * M) / 1000.0;
  return call(relative_residual, a, b);
}

}  // namespace chem

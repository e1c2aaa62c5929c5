// The equilibrium constant of a reaction from its standard Gibbs energy: ln K = -dG / (R T).
#include "procedures/equilibrium/equilibrium.hpp"

namespace chem {

Py compute_k_from_delta_g(Py dG, Py T) {
  PY_TRY(call(require_finite_inputs, dict_of({{"dG", dG}})));
  PY_TRY(call(require_positive_inputs, dict_of({{"T", T}})));
  Py x = PY_TRY(-dG / (get_gas_constant_r() * T));
  // K has no cap: past ln K of about 709.78 exp raises Overflow, a runtime error, so the
  // capability declines rather than rejecting the inputs.
  Py K = PY_TRY(math("exp", x));
  Py lnK = PY_TRY(-dG / (get_gas_constant_r() * T));
  return finite_outputs(dict_of({{"K", K}, {"lnK", lnK}}));
}

void finish_k_from_delta_g(NativeOutcome& out, Py result, const TypedInputs& inputs) {
  finish_frame(out, std::move(result), inputs, [](const Py& in, const Py& o) -> Py {
    Py lnK = o["lnK"];
    // The deviation of ln K from -dG / (R T), in units of ln K, plus the agreement of K with it.
    Py deviation = abs(((lnK * get_gas_constant_r()) * in["T"]) + in["dG"]);
    Py r1 = PY_TRY(deviation / (get_gas_constant_r() * in["T"]));
    Py k = PY_TRY(o.method("get", "K", math("exp", lnK)));
    Py r2 = PY_TRY(call(relative_residual, k, math("exp", lnK)));
    return r1 + r2;
  });
}

}  // namespace chem

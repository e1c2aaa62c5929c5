// Faraday's law of electrolysis at full current efficiency: the time a current needs to deposit a
// mass of an element, and the mass it deposits in a time. The element is named by its symbol or
// its English name; its molar mass is in g/mol, hence the factors of 1000 between g and kg.
#include "procedures/electrochemistry/electrochemistry.hpp"

namespace chem {

namespace {

// The standard atomic weight (g/mol) of the element a text names.
Py atomic_weight_of(const Py& metal) {
  Py symbol = PY_TRY(call(resolve_element, metal));
  return get_atomic_weights()[symbol];
}

}  // namespace

Py compute_electrolysis_time(Py metal, Py m, Py I, Py n) {
  PY_TRY(call(require_positive_inputs, dict_of({{"m", m}, {"I", I}, {"n", n}})));
  Py M = PY_TRY(atomic_weight_of(metal));
  Py grams = m * 1000.0;
  Py moles = grams / M;
  Py charge = (moles * n) * get_faraday();
  return positive_outputs(dict_of({{"t", charge / I}}));
}

Py check_electrolysis_time(const Py& in, const Py& o) {
  Py M = PY_TRY(atomic_weight_of(in["metal"]));
  Py charge = (((in["m"] * 1000.0) / M) * in["n"]) * get_faraday();
  return call(relative_residual, o["t"] * in["I"], charge);
}

Py compute_electrolysis_mass(Py metal, Py I, Py t, Py n) {
  PY_TRY(call(require_positive_inputs, dict_of({{"I", I}, {"t", t}, {"n", n}})));
  Py M = PY_TRY(atomic_weight_of(metal));
  Py charge = I * t;
  Py nF = n * get_faraday();
  Py moles = charge / nF;
  Py grams = moles * M;
  Py m = grams / 1000.0;
  return positive_outputs(dict_of({{"m", m}, {"m_g", m * 1000.0}}));
}

Py check_electrolysis_mass(const Py& in, const Py& o) {
  Py M = PY_TRY(atomic_weight_of(in["metal"]));
  Py lhs = (o["m"] * in["n"]) * get_faraday();
  Py rhs = ((in["I"] * in["t"]) * M) / 1000.0;
  return call(relative_residual, lhs, rhs);
}

}  // namespace chem

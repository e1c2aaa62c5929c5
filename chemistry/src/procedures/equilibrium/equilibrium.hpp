// Equilibrium: equilibrium constants and equilibrium concentrations.
// Each capability is a compute step `compute_<id>` (inputs as script values in the dispatcher's
// order; the outputs dict or an error out, a Value error's text being the rejection shown to the
// user) and a finish step `finish_<id>` (the frame of procedures/frame.hpp with its self-check).
// A compute step may call another capability's compute step as an ordinary function.
#pragma once

#include "procedures/frame.hpp"

namespace chem {

Py compute_vant_hoff_k2(Py K1, Py T1, Py T2, Py dH);
void finish_vant_hoff_k2(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_k_from_delta_g(Py dG, Py T);
void finish_k_from_delta_g(NativeOutcome& out, Py result, const TypedInputs& inputs);

// Solubility products (solubility_product.cpp). compute_ksp_molar_solubility also gives the
// common-ion capability its solubility in pure water (the "s_molL" item).
Py compute_ksp_molar_solubility(Py Ksp, Py x, Py y);
void finish_ksp_molar_solubility(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ksp_from_solubility(Py s, Py x, Py y);
void finish_ksp_from_solubility(NativeOutcome& out, Py result, const TypedInputs& inputs);
// Kp and Kc (kp_kc.cpp).
Py compute_kp_from_kc(Py Kc, Py T, Py dn);
void finish_kp_from_kc(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_kc_from_kp(Py Kp, Py T, Py dn);
void finish_kc_from_kp(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_delta_g_nonstandard(Py dG0, Py T, Py Q);
void finish_delta_g_nonstandard(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_delta_g_from_k(Py K, Py T);
void finish_delta_g_from_k(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_common_ion_solubility(Py Ksp, Py x, Py y, Py c_common, Py common);
void finish_common_ion_solubility(NativeOutcome& out, Py result, const TypedInputs& inputs);
// Equilibrium concentrations by ICE table (ice_table.cpp).
Py compute_equilibrium_ice(Py equation, Py initial, Py K);
void finish_equilibrium_ice(NativeOutcome& out, Py result, const TypedInputs& inputs);

}  // namespace chem

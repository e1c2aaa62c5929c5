// Gases: gas laws, gas density, real-gas pressure, molecular speeds, gas mixtures and gas molar
// masses.
// Each capability is a compute step `compute_<id>` (inputs as script values in the dispatcher's
// order; the outputs dict or an error out, a Value error's text being the rejection shown to the
// user) and a finish step `finish_<id>` (the frame of procedures/frame.hpp with its self-check).
// A compute step may call another capability's compute step as an ordinary function.
#pragma once

#include "procedures/frame.hpp"

namespace chem {

Py compute_van_der_waals_pressure(Py n, Py V, Py T, Py a, Py b);
void finish_van_der_waals_pressure(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_rms_speed(Py formula, Py T);
void finish_rms_speed(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_partial_pressure(Py x, Py P_total);
void finish_partial_pressure(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_molar_mass_from_gas_sample(Py m, Py V, Py P, Py T);
void finish_molar_mass_from_gas_sample(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_molar_mass_from_gas_density(Py rho, Py P, Py T);
void finish_molar_mass_from_gas_density(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_mean_speed(Py formula, Py T);
void finish_mean_speed(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ideal_gas_volume(Py n, Py P, Py T);
void finish_ideal_gas_volume(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ideal_gas_temperature(Py P, Py V, Py n);
void finish_ideal_gas_temperature(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ideal_gas_pressure(Py n, Py V, Py T);
void finish_ideal_gas_pressure(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ideal_gas_moles(Py P, Py V, Py T);
void finish_ideal_gas_moles(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ideal_gas_mass(Py formula, Py P, Py V, Py T);
void finish_ideal_gas_mass(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_graham_rate_ratio(Py formula_1, Py formula_2);
void finish_graham_rate_ratio(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_graham_molar_mass(Py ratio, Py formula_known);
void finish_graham_molar_mass(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_combined_gas_final_volume(Py P1, Py V1, Py T1, Py P2, Py T2);
void finish_combined_gas_final_volume(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_combined_gas_final_temperature(Py P1, Py V1, Py T1, Py P2, Py V2);
void finish_combined_gas_final_temperature(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_combined_gas_final_pressure(Py P1, Py V1, Py T1, Py V2, Py T2);
void finish_combined_gas_final_pressure(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_charles_final_volume(Py V1, Py T1, Py T2);
void finish_charles_final_volume(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_boyle_final_volume(Py P1, Py V1, Py P2);
void finish_boyle_final_volume(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_boyle_final_pressure(Py P1, Py V1, Py V2);
void finish_boyle_final_pressure(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_dalton_mixture(Py moles, Py P_total);
void finish_dalton_mixture(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_gay_lussac_final_pressure(Py P1, Py T1, Py T2);
void finish_gay_lussac_final_pressure(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_gas_density(Py formula, Py P, Py T);
void finish_gas_density(NativeOutcome& out, Py result, const TypedInputs& inputs);

}  // namespace chem

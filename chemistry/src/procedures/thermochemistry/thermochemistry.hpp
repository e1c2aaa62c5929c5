// Thermochemistry: reaction enthalpies.
// Each capability is a compute step `compute_<id>` (inputs as script values in the dispatcher's
// order; the outputs dict or an error out, a Value error's text being the rejection shown to the
// user) and a finish step `finish_<id>` (the frame of procedures/frame.hpp with its self-check).
// A compute step may call another capability's compute step as an ordinary function.
#pragma once

#include "procedures/frame.hpp"

namespace chem {

Py compute_reaction_enthalpy_from_formation(Py equation, Py values);
void finish_reaction_enthalpy_from_formation(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_heat_from_reaction_mass(Py formula, Py m, Py dH);
void finish_heat_from_reaction_mass(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_gibbs_free_energy(Py dH, Py dS, Py T);
void finish_gibbs_free_energy(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_enthalpy_from_calorimetry(Py m, Py c, Py T1, Py T2, Py n);
void finish_enthalpy_from_calorimetry(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_crossover_temperature(Py dH, Py dS);
void finish_crossover_temperature(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_clausius_clapeyron_pressure(Py P1, Py T1, Py T2, Py dH);
void finish_clausius_clapeyron_pressure(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_clausius_clapeyron_enthalpy(Py P1, Py T1, Py P2, Py T2);
void finish_clausius_clapeyron_enthalpy(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_calorimetry_heat(Py m, Py c, Py T1, Py T2);
void finish_calorimetry_heat(NativeOutcome& out, Py result, const TypedInputs& inputs);

}  // namespace chem

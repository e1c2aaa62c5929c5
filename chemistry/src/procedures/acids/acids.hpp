// Acids and bases: pH from ion concentrations, strong and weak acids and bases, salts,
// titrations and diprotic acids.
// Each capability is a compute step `compute_<id>` (inputs as script values in the dispatcher's
// order; the outputs dict or an error out, a Value error's text being the rejection shown to the
// user) and a finish step `finish_<id>` (the frame of procedures/frame.hpp with its self-check).
// A compute step may call another capability's compute step as an ordinary function.
#pragma once

#include "procedures/frame.hpp"

namespace chem {

Py compute_ph_from_hydronium(Py h);
void finish_ph_from_hydronium(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ph_from_hydroxide(Py oh);
void finish_ph_from_hydroxide(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ph_strong_acid(Py c);
void finish_ph_strong_acid(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ph_strong_base(Py c, Py n_oh);
void finish_ph_strong_base(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ph_weak_acid(Py Ka, Py c);
void finish_ph_weak_acid(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ph_weak_base(Py Kb, Py c);
void finish_ph_weak_base(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ph_salt_of_weak_acid(Py Ka, Py c);
void finish_ph_salt_of_weak_acid(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_titration_ph_weak_acid_strong_base(Py Ka, Py c_a, Py V_a, Py c_b, Py V_b);
void finish_titration_ph_weak_acid_strong_base(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_titration_ph_strong_acid_strong_base(Py c_a, Py V_a, Py c_b, Py V_b);
void finish_titration_ph_strong_acid_strong_base(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_titration_equivalence_volume(Py c_t, Py V_a, Py c_a, Py ratio);
void finish_titration_equivalence_volume(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_ph_diprotic_acid(Py Ka1, Py Ka2, Py c);
void finish_ph_diprotic_acid(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_hydronium_from_ph(Py pH);
void finish_hydronium_from_ph(NativeOutcome& out, Py result, const TypedInputs& inputs);

// Ka from the pH of a weak acid (ka_from_ph.cpp).
Py compute_ka_from_ph(Py pH, Py c);
void finish_ka_from_ph(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_buffer_ph(Py Ka, Py c_base, Py c_acid);
void finish_buffer_ph(NativeOutcome& out, Py result, const TypedInputs& inputs);

}  // namespace chem

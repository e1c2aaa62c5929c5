// Electrochemistry: cell potentials and electrolysis.
// Each capability is a compute step `compute_<id>` (inputs as script values in the dispatcher's
// order; the outputs dict or an error out, a Value error's text being the rejection shown to the
// user) and a finish step `finish_<id>` (the frame of procedures/frame.hpp with its self-check).
// A compute step may call another capability's compute step as an ordinary function.
#pragma once

#include "procedures/frame.hpp"

namespace chem {

Py compute_nernst_potential(Py E0, Py n, Py Q, Py T);
void finish_nernst_potential(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_k_from_cell_potential(Py n, Py E, Py T);
void finish_k_from_cell_potential(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_delta_g_from_cell_potential(Py n, Py E);
void finish_delta_g_from_cell_potential(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_electrolysis_time(Py metal, Py m, Py I, Py n);
void finish_electrolysis_time(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_electrolysis_mass(Py metal, Py I, Py t, Py n);
void finish_electrolysis_mass(NativeOutcome& out, Py result, const TypedInputs& inputs);

}  // namespace chem

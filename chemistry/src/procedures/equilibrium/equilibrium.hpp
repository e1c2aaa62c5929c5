// Equilibrium: equilibrium constants.
// Each capability is a compute step `compute_<id>` (inputs as script values in the dispatcher's
// order; the outputs dict or an error out, a Value error's text being the rejection shown to the
// user) and a finish step `finish_<id>` (the frame of procedures/frame.hpp with its self-check).
// A compute step may call another capability's compute step as an ordinary function.
#pragma once

#include "procedures/frame.hpp"

namespace chem {

Py compute_vant_hoff_k2(Py K1, Py T1, Py T2, Py dH);
void finish_vant_hoff_k2(NativeOutcome& out, Py result, const TypedInputs& inputs);

}  // namespace chem

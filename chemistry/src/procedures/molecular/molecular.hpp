// Molecular properties: the structure a molecular formula allows.
// Each capability is a compute step `compute_<id>` (inputs as script values in the dispatcher's
// order; the outputs dict or an error out, a Value error's text being the rejection shown to the
// user) and a finish step `finish_<id>` (the frame of procedures/frame.hpp with its self-check).
#pragma once

#include "procedures/frame.hpp"

namespace chem {

Py compute_degree_of_unsaturation(Py formula);
void finish_degree_of_unsaturation(NativeOutcome& out, Py result, const TypedInputs& inputs);

}  // namespace chem

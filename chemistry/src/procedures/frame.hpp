// The frame every chemistry capability shares. A capability is a compute step, which turns its
// inputs (script values, in the dispatcher's order) into a dict of outputs or an error, and a finish
// step, which turns that result into the outcome `solve` receives, with the residual of the
// capability's self-check. The finish step never judges the residual: `solve` shows an answer only
// when it is at most 1e-9.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "pack/pack.hpp"
#include "toolkit/toolkit.hpp"

namespace chem {

using qv::NativeOutcome;
using qv::TypedInputs;

// A capability's self-check: the inputs dict (every input converted afresh) and the outputs dict,
// each read by key, to one script value whose float is the residual.
using CheckRelation = std::function<Py(const Py& in, const Py& out)>;

// The finish frame: Rejected for a Value error, Declined for any other error or a result that is
// not a dict, otherwise Solved with the output entries and the check's residual (NaN when the
// check fails or gives no number). With QV_DEBUG in the environment, writes the internal-error,
// check-error and check-failed lines to standard error.
void finish_frame(NativeOutcome& out, Py result, const TypedInputs& inputs, const CheckRelation& check);

// A fresh script dict of every entry of the inputs map (keys as str, values by input_to_py).
Py inputs_dict(const TypedInputs& inputs);

// Whether QV_DEBUG is present in the environment (read afresh on every call).
bool debug_enabled();
// One whole line on standard error.
void debug_line(std::string_view text);
// The shortest text that reads back as x, in positional notation: 2e-09 is "0.000000002", 2.0 is
// "2", NaN "NaN", infinities "inf" and "-inf".
std::string positional_text(double x);

// -log10(x) of a concentration in mol/L: the pH and pOH of every acid-base procedure.
Py p_function(Py x);

// The outputs dict itself, or Value "the result {key} lies beyond the range of numbers that can be
// computed" for its first float that overflowed to infinity (or is NaN): such an answer cannot be
// shown as a number, so every compute step returns its dict through this test.
Py finite_outputs(Py outputs);

}  // namespace chem

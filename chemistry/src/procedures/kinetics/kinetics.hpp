// Kinetics: integrated rate laws and reaction order.
// Each capability is a compute step `compute_<id>` (inputs as script values in the dispatcher's
// order; the outputs dict or an error out, a Value error's text being the rejection shown to the
// user) and a finish step `finish_<id>` (the frame of procedures/frame.hpp with its self-check).
// A compute step may call another capability's compute step as an ordinary function.
#pragma once

#include "procedures/frame.hpp"

namespace chem {

Py compute_zero_order_concentration(Py A0, Py k, Py t);
void finish_zero_order_concentration(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_second_order_concentration(Py A0, Py k, Py t);
void finish_second_order_concentration(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_reaction_order_from_rates(Py c1, Py r1, Py c2, Py r2);
void finish_reaction_order_from_rates(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_consecutive_first_order(Py A0, Py k1, Py k2, Py t);
void finish_consecutive_first_order(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_arrhenius_rate_constant(Py A, Py Ea, Py T);
void finish_arrhenius_rate_constant(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_arrhenius_k2(Py k1, Py T1, Py T2, Py Ea);
void finish_arrhenius_k2(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_activation_energy(Py k1, Py T1, Py k2, Py T2);
void finish_activation_energy(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_first_order_time(Py A0, Py A, Py k);
void finish_first_order_time(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_first_order_half_life(Py k);
void finish_first_order_half_life(NativeOutcome& out, Py result, const TypedInputs& inputs);
Py compute_first_order_concentration(Py A0, Py k, Py t);
void finish_first_order_concentration(NativeOutcome& out, Py result, const TypedInputs& inputs);

}  // namespace chem

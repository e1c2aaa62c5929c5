// The two steps of a capability apart, for tests of its self-check.
#pragma once

#include <optional>
#include <string_view>

#include "pack/pack.hpp"
#include "toolkit/script.hpp"

namespace chem {

// The compute step's result for the inputs, converted and passed as the dispatcher passes them;
// nothing for an unknown id, a capability without steps or a missing input.
std::optional<Py> dispatch_compute_step(std::string_view id, const qv::TypedInputs& inputs);
// The finish step of the id run on a given result; false for an unknown id.
bool dispatch_finish_step(qv::NativeOutcome& out, std::string_view id, Py result, const qv::TypedInputs& inputs);

}  // namespace chem

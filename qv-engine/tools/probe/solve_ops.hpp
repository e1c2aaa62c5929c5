// Probe op of the solver: a request answered with the embedded chemistry pack.
#pragma once

#include "json/json.hpp"

namespace qv::probe {

// {"op":"solve","request":{"key":K,"inputs":{NAME:V,...},"target":T}} -> the Answer object.
// Inputs are taken in the order written; "target" is optional.
Json op_solve(const Json& request);

}  // namespace qv::probe

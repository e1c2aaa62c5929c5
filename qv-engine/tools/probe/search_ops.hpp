// Probe op of the capability search over the embedded chemistry pack.
#pragma once

#include "json/json.hpp"

namespace qv::probe {

// {"op":"search","query":TEXT,"limit":N} -> the array of search hits, best first. An optional
// "pack" member searches that pack instead.
Json op_search(const Json& request);

}  // namespace qv::probe

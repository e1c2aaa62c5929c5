// Probe ops of the capability search and the question reader, over the default model or a pack
// given with the line.
#pragma once

#include "json/json.hpp"

namespace qv::probe {

// {"op":"search","query":TEXT,"limit":N} -> the array of search hits, best first. An optional
// "pack" member searches that pack instead.
Json op_search(const Json& request);
// {"op":"ask","question":TEXT} -> the AskResult object of the question reader; an optional "pack"
// member reads the question against that pack instead.
Json op_ask(const Json& request);

}  // namespace qv::probe

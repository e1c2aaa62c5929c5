// Probe ops of the capability search and the question reader, over the model passed with the line
// (see probe.hpp) or a pack given in it.
#pragma once

#include "json/json.hpp"
#include "pack/pack.hpp"

namespace qv::probe {

// {"op":"search","query":TEXT,"limit":N} -> the array of search hits, best first. An optional
// "pack" member searches that pack instead.
Json op_search(const Json& request, const Model* model);
// {"op":"ask","question":TEXT} -> the AskResult object of the question reader; an optional "pack"
// member reads the question against that pack instead.
Json op_ask(const Json& request, const Model* model);

}  // namespace qv::probe

// Probe ops of the solver and the figure maker: requests answered with the model passed with the
// line (see probe.hpp) or, for solve, a pack given in it.
#pragma once

#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "json/json.hpp"
#include "probe/probe.hpp"

namespace qv::probe {

// A request object as the desktop builds it: {"key":K,"inputs":{NAME:V,...},"target":T}.
struct SolveRequest {
  std::string key;
  RequestInputs inputs;  // in the order written
  std::optional<std::string> target;
};
// Reads the "request" member of a probe line; an error reply when it is malformed.
std::optional<Json> read_solve_request(const Json& line, SolveRequest& out);

// {"op":"solve","request":{"key":K,"inputs":{NAME:V,...},"target":T}} -> the Answer object.
// Inputs are taken in the order written; "target" is optional. A SOLVED answer of the passed
// model is kept in the thread's figure cache, as a computation on the desktop is.
Json op_solve(const Json& request, const Model* model);

// {"op":"figures","request":{"key":K,"inputs":{..},"target":T,"budget":N,"ms":T}} ->
// {"figures":[{"slug","title","caption","svg"},...]}. The answer of the request is taken from the
// figure cache when the last solve on this thread was the same request; else it is solved afresh.
Json op_figures(const Json& request, const Model* model);

// The options handle_line was given for the line being answered (none set outside a line).
const LineOptions& line_options();

}  // namespace qv::probe

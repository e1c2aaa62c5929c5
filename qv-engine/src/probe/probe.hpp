// The engine probe: one JSON object per line in, one JSON object per line out, so that the engine
// can be driven from outside and compared with reference implementations.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "json/json.hpp"
#include "pack/pack.hpp"

namespace qv::probe {

// One op: takes the request object (its "op" member included) and the model that answers lines
// without a pack of their own (nothing: no model), and returns the reply object.
using OpFn = Json (*)(const Json& request, const Model* model);

struct Op {
  std::string_view name;
  OpFn run;
};

// Every op the probe serves.
std::span<const Op> ops();

// {"error":{"kind":kind,"message":message}}
Json error_reply(std::string_view kind, std::string_view message);

// {"error":{"kind":"Other","message":"no model answers lines without a \"pack\""}}
Json no_model_reply();

// Answers one input line. The probe knows no model itself: the caller passes the model that
// answers solve, figures, search and ask lines that bring no pack of their own; with none (null)
// such lines get no_model_reply(). Never throws: a panic inside an op becomes an error reply too.
std::string handle_line(std::string_view line, const Model* model);

// What a caller may set for a line besides the model: the clock (ns) the figures op's time wall
// reads, the steady clock when unset. Tests pass one that stands still, so that which figures a
// request gets never depends on how busy the machine is.
struct LineOptions {
  std::function<std::uint64_t()> figure_clock_ns;
};
std::string handle_line(std::string_view line, const Model* model, const LineOptions& options);

}  // namespace qv::probe

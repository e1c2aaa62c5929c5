// The engine probe: one JSON object per line in, one JSON object per line out, so that the engine
// can be driven from outside and compared with reference implementations.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "json/json.hpp"

namespace qv::probe {

// One op: takes the request object (its "op" member included) and returns the reply object.
using OpFn = Json (*)(const Json& request);

struct Op {
  std::string_view name;
  OpFn run;
};

// Every op the probe serves.
std::span<const Op> ops();

// {"error":{"kind":kind,"message":message}}
Json error_reply(std::string_view kind, std::string_view message);

// Answers one input line. Never throws: a panic inside an op becomes an error reply too.
std::string handle_line(std::string_view line);

}  // namespace qv::probe

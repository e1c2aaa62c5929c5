// The engine probe: one JSON object per line in, one JSON object per line out, so that the engine
// can be driven from outside and compared with reference implementations.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "json/json.hpp"
#include "pack/pack.hpp"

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

// The model that answers solve, figures, search and ask lines that bring no pack of their own.
// The probe knows no model itself: the program that runs it names one, once, before the first
// line. Until then such lines get an error reply.
using ModelSource = const Model& (*)();
void set_default_model(ModelSource source);
// The model set above; nothing when none is.
const Model* default_model();

// {"error":{"kind":"Other","message":"no model answers lines without a \"pack\""}}
Json no_model_reply();

// Answers one input line. Never throws: a panic inside an op becomes an error reply too.
std::string handle_line(std::string_view line);

}  // namespace qv::probe

/*
 * Checks a solve request member by member, runs the engine's solver on the line's own pack or else
 * the chemistry model, and returns the answer object; a malformed member ends it early with an
 * error reply.
 */
#include "solve_ops.hpp"

#include <string>

#include "engine/engine.hpp"
#include "lib/chemistry.hpp"
#include "probe.hpp"

namespace qv::probe {

Json op_solve(const Json& request) {
  const Json* body = request.find("request");
  if (!body || !body->is_object()) return error_reply("Other", "\"request\" must be an object");
  const Json* key = body->find("key");
  if (!key || !key->is_string()) return error_reply("Other", "\"request.key\" must be a string");
  RequestInputs inputs;
  // Absent and null both leave the list empty; any other non-object is refused.
  if (const Json* given = body->find("inputs"); given && !given->is_null()) {
    if (!given->is_object()) return error_reply("Other", "\"request.inputs\" must be an object");
    for (const auto& [name, value] : given->as_object()) inputs.emplace_back(name, json_to_input(value));
  }
  // Stays unset for an absent or null target, so an empty string still reaches the solver as a
  // given target.
  std::optional<std::string_view> target;
  if (const Json* t = body->find("target"); t && !t->is_null()) {
    if (!t->is_string()) return error_reply("Other", "\"request.target\" must be a string");
    target = t->as_string();
  }
  SolveResult result;
  if (const Json* pack = request.find("pack"); pack && !pack->is_null()) {
    // Any pack can be driven from outside: it is loaded for this request only.
    PackLoad load = load_pack(pack->dump());
    // Must come before load.model is dereferenced below.
    if (!load.ok()) return error_reply("Other", load.error);
    solve(result, *load.model, key->as_string(), inputs, target);
  } else {
    solve(result, chem::chemistry_model(), key->as_string(), inputs, target);
  }
  return answer_json(result);
}

}  // namespace qv::probe

#include "solve_ops.hpp"

#include <string>

#include "embedded.hpp"
#include "engine/engine.hpp"
#include "lib/panic.hpp"
#include "probe.hpp"

namespace qv::probe {

namespace {

// The chemistry pack, loaded once; a pack that does not load is a defect of the build.
const Model& chemistry_model() {
  static const Model model = [] {
    std::optional<std::string_view> text = data::embedded_document("chemistry-pack.json");
    if (!text) panic("the chemistry pack is not embedded");
    PackLoad load = load_pack(*text);
    if (!load.ok()) panic("the chemistry pack does not load: " + load.error);
    return std::move(*load.model);
  }();
  return model;
}

}  // namespace

Json op_solve(const Json& request) {
  const Json* body = request.find("request");
  if (!body || !body->is_object()) return error_reply("Other", "\"request\" must be an object");
  const Json* key = body->find("key");
  if (!key || !key->is_string()) return error_reply("Other", "\"request.key\" must be a string");
  RequestInputs inputs;
  if (const Json* given = body->find("inputs"); given && !given->is_null()) {
    if (!given->is_object()) return error_reply("Other", "\"request.inputs\" must be an object");
    for (const auto& [name, value] : given->as_object()) inputs.emplace_back(name, json_to_input(value));
  }
  std::optional<std::string_view> target;
  if (const Json* t = body->find("target"); t && !t->is_null()) {
    if (!t->is_string()) return error_reply("Other", "\"request.target\" must be a string");
    target = t->as_string();
  }
  SolveResult result;
  if (const Json* pack = request.find("pack"); pack && !pack->is_null()) {
    // Any pack can be driven from outside: it is loaded for this request only.
    PackLoad load = load_pack(pack->dump());
    if (!load.ok()) return error_reply("Other", load.error);
    solve(result, *load.model, key->as_string(), inputs, target);
  } else {
    solve(result, chemistry_model(), key->as_string(), inputs, target);
  }
  return answer_json(result);
}

}  // namespace qv::probe

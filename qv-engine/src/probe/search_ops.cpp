#include "probe/search_ops_internal.hpp"

#include <limits>
#include <string>

#include "ask/ask.hpp"
#include "probe/probe.hpp"

namespace qv::probe {

Json op_search(const Json& request, const Model* model) {
  const Json* query = request.find("query");
  if (!query || !query->is_string()) return error_reply("Other", "\"query\" must be a string");
  const Json* limit = request.find("limit");
  const std::optional<std::int64_t> n = limit ? limit->as_int64() : std::nullopt;
  if (!n || *n < 0) return error_reply("Other", "\"limit\" must be a whole number of 0 or more");
  const auto count = static_cast<std::size_t>(*n);
  std::string hits;
  if (const Json* pack = request.find("pack"); pack && !pack->is_null()) {
    // A pack given with the request is loaded for it alone, so its index is built and not cached.
    PackLoad load = load_pack(pack->dump());
    if (!load.ok()) return error_reply("Other", load.error);
    hits = ask::search_capabilities(*ask::build_search_index(*load.model), query->as_string(), count);
  } else if (model) {
    hits = ask::search_capabilities(*model, query->as_string(), count);
  } else {
    return no_model_reply();
  }
  JsonParse parsed = json_parse(hits);
  if (!parsed.ok()) return error_reply("Other", "search gave no JSON: " + parsed.error.text());
  return std::move(*parsed.value);
}

Json op_ask(const Json& request, const Model* model) {
  const Json* question = request.find("question");
  if (!question || !question->is_string()) return error_reply("Other", "\"question\" must be a string");
  if (const Json* pack = request.find("pack"); pack && !pack->is_null()) {
    // A pack given with the request is read for it alone (the reader's own tests use small packs).
    PackLoad load = load_pack(pack->dump());
    if (!load.ok()) return error_reply("Other", load.error);
    return ask::read_question(question->as_string(), *load.model);
  }
  if (!model) return no_model_reply();
  return ask::read_question(question->as_string(), *model);
}

}  // namespace qv::probe

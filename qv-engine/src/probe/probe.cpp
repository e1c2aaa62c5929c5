#include "probe/probe.hpp"

#include <exception>

namespace qv::probe {

Json error_reply(std::string_view kind, std::string_view message) {
  Json error = Json::object();
  error.set("kind", Json::string(std::string(kind)));
  error.set("message", Json::string(std::string(message)));
  Json reply = Json::object();
  reply.set("error", std::move(error));
  return reply;
}

Json no_model_reply() { return error_reply("Other", "no model answers lines without a \"pack\""); }

std::string handle_line(std::string_view line, const Model* model) {
  JsonParse parsed = json_parse(line, DuplicateKeys::KeepLast);
  if (!parsed.ok()) return error_reply("Other", "invalid JSON: " + parsed.error.text()).dump();
  const Json& request = *parsed.value;
  const Json* op = request.find("op");
  std::string name = op && op->is_string() ? op->as_string() : std::string();
  for (const auto& entry : ops()) {
    if (entry.name != name) continue;
    try {
      return entry.run(request, model).dump();
    } catch (const std::exception& e) {
      return error_reply("Other", std::string("panic: ") + e.what()).dump();
    }
  }
  if (op && op->is_string()) return error_reply("Other", "unknown op '" + name + "'").dump();
  return error_reply("Other", "unknown op " + (op ? op->dump() : std::string("(none)"))).dump();
}

}  // namespace qv::probe

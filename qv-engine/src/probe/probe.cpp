/*
 * Answers one request line: parses it, finds the op by name in the table, runs it and writes the
 * reply as text. The options reach the ops through a thread-local pointer instead of a parameter,
 * so they can be read only on the thread that answers the line.
 */
#include "probe/probe.hpp"

#include "probe/solve_ops_internal.hpp"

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

std::string handle_line(std::string_view line, const Model* model) { return handle_line(line, model, LineOptions()); }

namespace {

thread_local const LineOptions* current_options = nullptr;

// The options of the line being answered on this thread, for the ops that read them.
class LineScope {
 public:
  // Saves the previous pointer and restores it on destruction, also when an exception unwinds, so
  // nested calls each see their own options.
  explicit LineScope(const LineOptions& options) : outer_(current_options) { current_options = &options; }
  ~LineScope() { current_options = outer_; }
  LineScope(const LineScope&) = delete;
  LineScope& operator=(const LineScope&) = delete;

 private:
  const LineOptions* outer_;
};

}  // namespace

const LineOptions& line_options() {
  static const LineOptions none;
  // Outside a line the default options apply, whose clock is unset.
  return current_options ? *current_options : none;
}

std::string handle_line(std::string_view line, const Model* model, const LineOptions& options) {
  const LineScope scope(options);
  // Unlike a pack, a request may repeat a key.
  JsonParse parsed = json_parse(line, DuplicateKeys::KeepLast);
  if (!parsed.ok()) return error_reply("Other", "invalid JSON: " + parsed.error.text()).dump();
  const Json& request = *parsed.value;
  const Json* op = request.find("op");
  std::string name = op && op->is_string() ? op->as_string() : std::string();
  for (const auto& entry : ops()) {
    if (entry.name != name) continue;
    // Covers the writing of the reply as well as the op itself.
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

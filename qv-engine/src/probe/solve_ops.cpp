/*
 * Answers solve and figure requests read from a probe line. Both ops first turn the "request"
 * member into a SolveRequest and return its error reply at once if it is malformed. A solve runs
 * against a pack written in the line or else the passed model, and a result of the passed model is
 * offered to the last figure cache. The figure op looks that cache up by the request object, so a
 * solve line just before it can supply the result and its work count.
 */
#include "probe/solve_ops_internal.hpp"

#include <cmath>
#include <string>

#include "figures/figures.hpp"
#include "probe/probe.hpp"
#include "py/py.hpp"

namespace qv::probe {

// No value means success. On an error `out` may be partly filled, so callers use it only after
// checking the return value.
std::optional<Json> read_solve_request(const Json& line, SolveRequest& out) {
  const Json* body = line.find("request");
  if (!body || !body->is_object()) return error_reply("Other", "\"request\" must be an object");
  const Json* key = body->find("key");
  if (!key || !key->is_string()) return error_reply("Other", "\"request.key\" must be a string");
  out.key = key->as_string();
  if (const Json* given = body->find("inputs"); given && !given->is_null()) {
    if (!given->is_object()) return error_reply("Other", "\"request.inputs\" must be an object");
    for (const auto& [name, value] : given->as_object()) out.inputs.emplace_back(name, json_to_input(value));
  }
  if (const Json* t = body->find("target"); t && !t->is_null()) {
    if (!t->is_string()) return error_reply("Other", "\"request.target\" must be a string");
    out.target = t->as_string();
  }
  return std::nullopt;
}

Json op_solve(const Json& request, const Model* model) {
  SolveRequest r;
  if (std::optional<Json> error = read_solve_request(request, r)) return *error;
  std::optional<std::string_view> target;
  // This is a view into r.target, so `r` has to outlive the solve calls below.
  if (r.target) target = *r.target;
  SolveResult result;
  if (const Json* pack = request.find("pack"); pack && !pack->is_null()) {
    // Any pack can be driven from outside: it is loaded for this request only.
    PackLoad load = load_pack(pack->dump());
    if (!load.ok()) return error_reply("Other", load.error);
    solve(result, *load.model, r.key, r.inputs, target);
  } else if (model) {
    // The counter is read before and after the solve, since only the difference is the work of
    // this request.
    const std::uint64_t before = work_count();
    solve(result, *model, r.key, r.inputs, target);
    // The "request" member is known to exist here, as read_solve_request has succeeded. Results of
    // a pack in the line are not stored, because figures are drawn from the passed model.
    last_figure_cache().store(*request.find("request"), result, work_count() - before);
  } else {
    return no_model_reply();
  }
  return answer_json(result);
}

Json op_figures(const Json& request, const Model* model) {
  SolveRequest r;
  if (std::optional<Json> error = read_solve_request(request, r)) return *error;
  const Json& body = *request.find("request");
  std::optional<std::uint64_t> budget;
  if (const Json* b = body.find("budget"); b && !b->is_null()) {
    std::optional<double> n = b->as_double();
    // Written as !(n >= 0) so that NaN is refused too.
    if (!n || !(*n >= 0) || *n != std::trunc(*n)) return error_reply("Other", "\"request.budget\" must be a whole number");
    // The cap comes before the cast, since casting a double beyond the 64-bit range is undefined.
    // Infinity passes the test above and ends here as 1e18.
    budget = *n >= 1e18 ? std::uint64_t(1e18) : static_cast<std::uint64_t>(*n);
  }
  std::optional<double> ms;
  if (const Json* t = body.find("ms"); t && !t->is_null()) {
    if (!t->is_number()) return error_reply("Other", "\"request.ms\" must be a number");
    ms = t->as_double();
  }
  if (!model) return no_model_reply();
  std::optional<figures::FigureAnswer> answer;
  if (std::optional<CachedAnswer> cached = last_figure_cache().lookup(body)) {
    // On a cache miss `answer` stays empty and the figure maker gets the request without a result.
    answer = figures::FigureAnswer{std::move(cached->result), cached->work};
  }
  figures::FigureHooks hooks;
  hooks.clock_ns = line_options().figure_clock_ns;
  std::vector<figures::Figure> made = figures::build_answer_figures(*model, r.key, r.inputs, r.target,
                                                                    budget, ms, std::move(answer), std::move(hooks));
  Json list = Json::array();
  for (figures::Figure& f : made) {
    Json entry = Json::object();
    entry.set("slug", Json::string(std::move(f.slug)));
    entry.set("title", Json::string(std::move(f.title)));
    entry.set("caption", Json::string(std::move(f.caption)));
    entry.set("svg", Json::string(std::move(f.svg)));
    list.push_back(std::move(entry));
  }
  Json reply = Json::object();
  reply.set("figures", std::move(list));
  return reply;
}

}  // namespace qv::probe

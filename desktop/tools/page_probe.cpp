// norvel-page-probe: what the window shows for a question, without the window. One JSON request a
// line in, one JSON reply a line out:
//   {"question": "...", "open": "capability id", "fill": {"row": "1.250" | ["1.250", "g"]},
//    "compute": true}
// The question is asked as the ask box asks it once pasted there: on one line, each line break and
// tab a space. "open" then picks a reading the page offers, or a capability the "Not read" card
// offers, as its link does. "fill" types into rows: a text alone keeps the unit the row shows, a
// pair sets both. "compute" presses Compute (a page the reader read whole computes by itself). The reply gives the card or the page: its rows with the notes under them, the
// readout's message, the readings offered, and the answer with its values in SI.
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/app.hpp"
#include "engine/engine.hpp"
#include "json/json.hpp"
#include "ui/ui.hpp"

namespace {

using desk::AppState;
using qv::Json;

struct Probe {
  AppState app = desk::make_app_state(false);
  std::shared_ptr<std::optional<qv::SolveResult>> solved = std::make_shared<std::optional<qv::SolveResult>>();
};

void run_in_line(Probe& probe) {
  probe.app.start_thread = [](std::function<void()> body) {
    body();
    return true;
  };
  // The real compute without figures; the solve it kept for them gives the values in SI.
  probe.app.services.compute = [solved = probe.solved](const desk::ComputeJob& job) {
    desk::ComputeReply reply = desk::compute_answer(*job.model_entry, job.form);
    solved->reset();
    if (reply.solved) {
      if (qv::JsonParse request = qv::json_parse(reply.request_json); request.ok()) {
        if (std::optional<qv::CachedAnswer> cached = qv::last_figure_cache().lookup(*request.value)) {
          *solved = std::move(cached->result);
        }
      }
    }
    return std::make_pair(std::move(reply), std::vector<desk::DrawnFigure>{});
  };
}

Json hit_ids(const std::vector<desk::SearchHit>& hits) {
  Json ids = Json::array();
  for (const desk::SearchHit& hit : hits) ids.push_back(Json::string(hit.capability_id));
  return ids;
}

Json page_json(const AppState& app) {
  const desk::CapabilityPage& page = *app.page();
  const bool routed = app.ask_route && app.routed && app.routed->second == page.capability_id;
  const std::vector<std::string> notes = desk::routed_notes(app);
  Json rows = Json::array();
  for (std::size_t i = 0; i < page.form.rows.size(); ++i) {
    const desk::FormRow& row = page.form.rows[i];
    Json r = Json::object();
    r.set("key", Json::string(row.key));
    r.set("label", Json::string(row.label));
    if (page.form.target && *page.form.target == row.key) r.set("target", Json::boolean(true));
    r.set("value", Json::string(row.value));
    r.set("unit", Json::string(desk::unit_counts(row) ? row.unit : std::string()));
    r.set("required", Json::boolean(row.required));
    if (!notes[i].empty()) r.set("note", Json::string(notes[i]));
    rows.push_back(std::move(r));
  }
  Json out = Json::object();
  out.set("capability", Json::string(page.capability_id));
  out.set("title", Json::string(page.title));
  out.set("rows", std::move(rows));
  if (routed) {
    const desk::AskRoute& route = *app.ask_route;
    out.set("readout", Json::string(page.example_restored ? std::string()
                                                           : desk::readout_message(route, page.placed_by_unit)));
    out.set("answered", Json::boolean(route.answered));
    std::vector<desk::SearchHit> offered;
    for (const desk::SearchHit* hit : desk::offered_hits(route, page.form.model_id, page.capability_id)) {
      offered.push_back(*hit);
    }
    out.set("offered", hit_ids(offered));
  }
  return out;
}

Json answer_json(const Probe& probe) {
  const desk::CapabilityPage& page = *probe.app.page();
  if (!page.reply) return Json::null();
  const desk::ComputeReply& reply = *page.reply;
  Json out = Json::object();
  out.set("outcome", Json::string(reply.outcome));
  out.set("message", Json::string(reply.message));
  Json values = Json::array();
  for (const desk::ValueEntry& v : reply.values) {
    values.push_back(Json::array({Json::string(v.symbol), Json::string(v.display_text), Json::string(v.unit)}));
  }
  out.set("values", std::move(values));
  if (reply.solved && *probe.solved) {
    Json si = Json::object();
    for (const qv::OutputValue& v : (*probe.solved)->values) {
      if (v.value.is_number()) si.set(v.name, v.value);
    }
    out.set("si", std::move(si));
  }
  return out;
}

Json answer_request(const Json& request) {
  Probe probe;
  run_in_line(probe);
  AppState& app = probe.app;
  const Json* question = request.find("question");
  if (question == nullptr || !question->is_string()) return Json::object({{"error", Json::string("no question")}});
  app.ask_text = desk::ui::field_text(desk::ui::one_line_text(question->as_string()));
  desk::ask_question(app);
  desk::drain_replies(app);
  if (const Json* open = request.find("open"); open != nullptr && open->is_string()) {
    if (app.ask_failure) {
      const std::vector<desk::SearchHit>& closest = app.ask_failure->closest;
      std::size_t index = closest.size();
      for (std::size_t i = 0; i < closest.size(); ++i) {
        if (closest[i].capability_id == open->as_string()) index = i;
      }
      if (index == closest.size()) return Json::object({{"error", Json::string("the card does not offer it")}});
      desk::open_closest(app, index);
    } else {
      desk::open_with_read_inputs(app, desk::kChemistryId, open->as_string());
    }
    desk::drain_replies(app);
  }
  Json out = Json::object();
  if (app.ask_failure) {
    out.set("card", Json::object({{"message", Json::string(app.ask_failure->message)},
                                  {"closest", hit_ids(app.ask_failure->closest)}}));
  }
  if (app.page() == nullptr) return out;
  desk::CapabilityPage& page = *app.page();
  bool typed = false;
  if (const Json* fill = request.find("fill"); fill != nullptr && fill->is_object()) {
    for (const auto& [key, value] : fill->as_object()) {
      for (desk::FormRow& row : page.form.rows) {
        if (row.key != key) continue;
        typed = true;
        if (value.is_string()) {
          row.value = value.as_string();
        } else if (value.is_array() && value.as_array().size() == 2 && value.as_array()[0].is_string() &&
                   value.as_array()[1].is_string()) {
          row.value = value.as_array()[0].as_string();
          row.unit = value.as_array()[1].as_string();
        }
      }
    }
  }
  out.set("page", page_json(app));
  const Json* compute = request.find("compute");
  if (compute != nullptr && compute->is_bool() && compute->as_bool()) {
    if (typed || !page.reply) {
      desk::start_compute(app);
      desk::drain_replies(app);
    }
  }
  out.set("answer", answer_json(probe));
  return out;
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  for (std::string line; std::getline(std::cin, line);) {
    if (line.empty()) continue;
    const qv::JsonParse request = qv::json_parse(line);
    const Json reply = request.ok() ? answer_request(*request.value)
                                    : Json::object({{"error", Json::string("not a JSON line")}});
    std::cout << reply.dump() << '\n' << std::flush;
  }
  return 0;
}

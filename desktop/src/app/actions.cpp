// The actions that change the app state in answer to the user. They run on the interface thread and
// never wait for a computation.
#include <algorithm>

#include "app/app.hpp"
#include "text/text.hpp"

namespace desk {

namespace {

std::string trimmed(std::string_view text) { return std::string(qv::text::trim_white_space(text)); }

}  // namespace

void open_capability(AppState& app, std::string_view model_id, std::string_view capability_id, bool compute) {
  if (model_id != kChemistryId) return;
  std::optional<CapabilityForm> form = capability_form_spec(capability_id);
  if (!form) return;
  const CapData* card = chemistry_card().card(capability_id);
  CapabilityPage page;
  page.capability_id = std::string(capability_id);
  page.title = card != nullptr ? card->name : blanks_for_underscores(capability_id);
  if (std::optional<RowLookup> row = find_capability_row(catalogue(), kChemistryId, capability_id)) {
    page.topic = row->topic->name;
  }
  page.form = std::move(*form);
  page.model_entry = &chemistry_entry();
  page.card = card;
  page.figures_dark = app.dark;
  app.screen = std::move(page);
  // A new page makes every reply of an earlier page's job stale, also when it starts no job itself.
  app.job_token += 1;
  app.selected = CapabilityRef{kChemistryId, std::string(capability_id)};
  app.routed.reset();
  app.scroll_to_top = true;
  if (compute) start_compute(app);
}

void start_compute(AppState& app) {
  CapabilityPage* page = app.page();
  if (page == nullptr) return;
  // A held Enter asks for the same computation every frame: one job per request is enough.
  std::string request = build_compute_request(page->form).request_json;
  if (page->busy && page->pending_request == request) return;
  app.job_token += 1;
  page->busy = true;
  page->pending_request = std::move(request);
  ComputeJob job{app.reply_sender, page->form,       page->model_entry,    app.repaint,
                 app.job_token,    app.dark,         app.figure_width,     app.services.compute};
  if (!app.start_thread([job = std::move(job)]() mutable { run_compute_job(std::move(job)); })) {
    // No thread, no reply: deliver the stopped-computation reply now so the page does not wait.
    app.reply_sender.send(ComputedMessage{failure_reply(), {}, app.job_token, app.dark});
  }
}

std::vector<std::string> routed_notes(const AppState& app) {
  const CapabilityPage* page = app.page();
  if (page == nullptr) return {};
  std::vector<std::string> notes(page->form.rows.size());
  const bool routed_unread = app.ask_route && app.routed && !app.ask_route->answered && !page->example_restored &&
                             app.routed->first == page->form.model_id && app.routed->second == page->capability_id &&
                             app.ask_route->hit.model_id == page->form.model_id &&
                             app.ask_route->hit.capability_id == page->capability_id;
  if (!routed_unread) return notes;
  notes = row_notes(*app.ask_route, page->form, page->placed_by_unit, page->held_by_unit);
  // A row the user changed holds the user's value: what the page said of the question's no longer
  // describes it.
  for (std::size_t i = 0; i < notes.size() && i < page->routed_entries.size(); ++i) {
    const FormRow& row = page->form.rows[i];
    const auto& [value, unit] = page->routed_entries[i];
    if (trimmed(row.value) != trimmed(value) || (unit_counts(row) && trimmed(row.unit) != trimmed(unit))) notes[i].clear();
  }
  return notes;
}

void reset_form(AppState& app) {
  CapabilityPage* page = app.page();
  if (page == nullptr) return;
  for (FormRow& row : page->form.rows) {
    row.value = row.example_value;
    row.unit = row.example_unit;
  }
  page->form.target = page->form.example_target;
  page->example_restored = true;
  // No value on the form is the question's any more: nothing was placed by its unit.
  page->placed_by_unit.clear();
  page->held_by_unit.clear();
  start_compute(app);
}

void ask_question(AppState& app) {
  const std::string question = trimmed(app.ask_text);
  if (question.empty()) return;
  AskOutcome outcome = route_question(app.services.search, question);
  if (auto* failure = std::get_if<AskFailure>(&outcome)) {
    app.ask_route.reset();
    app.ask_failure = std::move(*failure);
    // The card that says so heads the page: a page left scrolled down would hide it, and show the
    // page of the question before as if it answered this one.
    app.scroll_to_top = true;
    return;
  }
  AskRoute& route = std::get<AskRoute>(outcome);
  app.ask_failure.reset();
  app.ask_route = std::move(route);
  fill_routed_page(app);
}

void open_with_read_inputs(AppState& app, std::string_view model_id, std::string_view capability_id) {
  if (!app.ask_route) {
    open_capability(app, model_id, capability_id, true);
    return;
  }
  const bool same = app.ask_route->hit.model_id == model_id && app.ask_route->hit.capability_id == capability_id;
  if (!same) {
    // An offered reading opens as the reader reads the question for it, never with another
    // reading's values; without the reader, as the capability's worked example.
    std::optional<AskRoute> reading = route_offered_reading(app.services.search, *app.ask_route, capability_id);
    if (!reading) {
      const std::string capability(capability_id);
      open_capability(app, model_id, capability, true);
      app.routed = CapabilityRef{kChemistryId, capability};
      return;
    }
    app.ask_route = std::move(*reading);
  }
  fill_routed_page(app);
}

void open_closest(AppState& app, std::size_t index) {
  if (!app.ask_failure || index >= app.ask_failure->closest.size()) return;
  const AskFailure failure = std::move(*app.ask_failure);
  app.ask_failure.reset();
  const SearchHit& hit = failure.closest[index];
  // Each link opens as the reader reads the question for it, the user's choice, with the card's other
  // links offered beside it.
  AskRoute links = failure.refused ? *failure.refused : AskRoute{};
  links.question = failure.question;
  links.hit = hit;
  links.alternatives.clear();
  for (const SearchHit& other : failure.closest) {
    if (!(other == hit)) links.alternatives.push_back(other);
  }
  links.chosen = false;
  std::optional<AskRoute> reading = route_offered_reading(app.services.search, links, hit.capability_id);
  if (!reading) {
    open_capability(app, hit.model_id, hit.capability_id, true);
    return;
  }
  app.ask_route = std::move(*reading);
  fill_routed_page(app);
}

void fill_routed_page(AppState& app) {
  const AskRoute route = clone_ask_route(*app.ask_route);
  const std::string capability = route.hit.capability_id;
  open_capability(app, route.hit.model_id, capability, false);
  app.routed = CapabilityRef{route.hit.model_id, capability};
  CapabilityPage* page = app.page();
  if (page == nullptr) return;
  CapabilityForm& form = page->form;
  if (form.chooses_target && route.target) {
    for (const FormRow& row : form.rows) {
      if (row.key == *route.target) form.target = route.target;
    }
  }
  const std::optional<std::string> target = form.target;
  auto is_target = [&](const FormRow& row) { return target && row.key == *target; };
  auto read_for = [&](const FormRow& row) -> const ReadInput* {
    for (const ReadInput& input : route.inputs) {
      if (input.name == row.key) return &input;
    }
    return nullptr;
  };
  // A reading the reader could not read whole: the values it read by name, then the plain values it
  // placed on none that only one open row can take by their dimension, where the question gives no
  // other number of it that could be the row's. Which numbers are values is the reader's judgement
  // alone: never a row its reasons doubt, and none when a clause changes a stated value or the
  // conditions (which value, it cannot tell). A reading the user chose among those offered, or on
  // the "Not read" card, holds only what the reader placed for it: a number the reader tied to no
  // input may be another state's or another thing's (a final volume, a later pressure).
  UnitPlacement by_dimension;
  if (!route.answered && !route.chosen && !route.reasons.empty() && leading_change(route).empty()) {
    std::vector<const FormRow*> open;
    for (const FormRow& row : form.rows) {
      if (!is_target(row) && read_for(row) == nullptr && !reason_names(route, row.key, false)) open.push_back(&row);
    }
    std::vector<StatedValue> plain;
    for (const StatedValue& value : route.stated) {
      if (!value.placed) plain.push_back(value);
    }
    by_dimension = place_by_dimension(open, route.inputs, plain, route.numbers);
  }
  auto placed_for = [&](const FormRow& row) -> const ReadInput* {
    if (const ReadInput* input = read_for(row)) return input;
    for (const auto& [placed_row, input] : by_dimension.placed) {
      if (placed_row == &row) return &input;
    }
    return nullptr;
  };
  for (const auto& [row, input] : by_dimension.placed) page->placed_by_unit.push_back(row->key);
  page->held_by_unit = std::move(by_dimension.held);
  for (FormRow& row : form.rows) {
    if (is_target(row)) continue;
    if (const ReadInput* input = placed_for(row)) {
      row.value = input->value;
      // A read value without a unit is a bare number, which the solver takes in SI.
      if (unit_counts(row)) row.unit = input->unit.empty() ? row.kind_unit : input->unit;
    } else {
      row.value.clear();
      // Not the worked example's unit: a value typed as the question writes it (36.0 of "36.0 g")
      // would be read in it (36.0 kg).
      if (unit_counts(row)) {
        if (std::string unit = empty_row_unit(route, form, row); !unit.empty()) row.unit = std::move(unit);
      }
    }
  }
  page->routed_entries.clear();
  for (const FormRow& row : form.rows) page->routed_entries.emplace_back(row.value, row.unit);
  // Only a reading the reader read whole computes at once; any other waits for the user.
  if (route.answered) {
    start_compute(app);
    return;
  }
  app.focus_input.reset();
  for (const FormRow& row : form.rows) {
    if (is_target(row) || !row.required || !trimmed(row.value).empty()) continue;
    app.focus_input = row.key;
    break;
  }
}

}  // namespace desk

// The central page: a scroll area holding a centred column with the "Not read" card above the page
// of the screen: the model page, or the capability page with its readout, header, form, answer,
// explanation and figures. Views draw first; the page acts on what was asked once it is drawn.
#include "fonts/fonts.hpp"
#include "window/views_internal.hpp"

namespace desk::window {

namespace {

using ui::vertical_space;
using ui::wrapped_label;

using Pick = std::pair<std::string_view, std::string>;  // (model id, capability id)

void capability_header(const CapabilityPage& page, const WindowState& window, const ui::Palette& palette) {
  const IndexModel* model = find_model(catalogue(), page.form.model_id);
  const std::string display = model != nullptr ? model->display : std::string(page.form.model_id);
  ui::bold_text(window.fonts, palette.weak, display + " \xC2\xB7 " + page.topic);
  wrapped_label(window.fonts.title, std::nullopt, page.title);
  const CapData* card = page.card;
  if (card == nullptr) return;
  ui::ImGuiFormulaUi formula(fonts::embedded_text_metrics(), window.fonts, palette.text);
  if (!card->eq.empty() || card->math) {
    vertical_space(4);
    std::vector<math::EquationSpan> spans;
    for (const EqSpan& span : card->eq) spans.push_back(math::EquationSpan{span.text, span.style});
    ui::begin_frame("equation", ui::Frame{14, 10, 8, palette.field, palette.line, std::nullopt});
    math::formula_view(formula, card->math ? &*card->math : nullptr, spans, palette.text);
    ui::end_frame();
  }
  if (!card->purpose.empty()) {
    vertical_space(4);
    wrapped_label(window.fonts.body, std::nullopt, card->purpose);
  }
  if (!card->conditions.empty()) {
    vertical_space(4);
    ui::bold_text(window.fonts, palette.weak, "Holds when");
    for (std::size_t i = 0; i < card->conditions.size(); ++i) {
      const Json* typeset = nullptr;
      if (i < card->cond_math.size() && card->cond_math[i] && !card->cond_math[i]->is_null() &&
          !math::validate_math(*card->cond_math[i])) {
        typeset = &*card->cond_math[i];
      }
      ImGui::PushID(static_cast<int>(i));
      formula.begin_line();
      math::formula_view_simple(formula, palette.text, palette.accent, typeset, card->conditions[i]);
      formula.end_line();
      ImGui::PopID();
    }
  }
}

// Whether the form holds the worked example: not where the question's own values, which may be the
// example's ("falls from n = 3 to n = 2"), filled it, until Reset puts the example back.
bool shows_worked_example(const AppState& app, const CapabilityPage& page) {
  if (!holds_worked_example(page.form)) return false;
  const bool read_here = app.ask_route && app.ask_route->hit.model_id == page.form.model_id &&
                         app.ask_route->hit.capability_id == page.capability_id && !app.ask_route->inputs.empty();
  return !read_here || page.example_restored;
}

// The readout of a routed question, when this page is one of its readings; the reading picked.
std::optional<Pick> readout_card(const AppState& app, const CapabilityPage& page, const WindowState& window,
                                 const ui::Palette& palette) {
  if (!app.ask_route || !app.routed) return std::nullopt;
  const AskRoute& route = *app.ask_route;
  const std::string_view model_id = page.form.model_id;
  if (app.routed->first != model_id || app.routed->second != page.capability_id) return std::nullopt;
  auto is_page = [&](const SearchHit& hit) { return hit.model_id == model_id && hit.capability_id == page.capability_id; };
  const bool routed_page = is_page(route.hit);
  if (!routed_page && std::none_of(route.alternatives.begin(), route.alternatives.end(), is_page)) return std::nullopt;
  std::vector<ui::ReadValue> read;
  if (!page.example_restored) {
    for (const ReadInput& input : route.inputs) read.push_back(ui::ReadValue{input.name, input.value, input.unit});
  }
  const std::vector<const SearchHit*> others = offered_hits(route, model_id, page.capability_id);
  std::vector<ui::HitView> views;
  bool same_model = true;
  for (const SearchHit* hit : others) {
    views.push_back(ui::HitView{hit->title, hit->model_display, hit->topic});
    same_model = same_model && hit->model_id == model_id;
  }
  // The reader's message says how the question filled the form and what it still lacks: once Reset
  // puts the worked example there, it no longer describes the form, and goes with the read values.
  const std::string message = page.example_restored ? std::string() : readout_message(route, page.placed_by_unit);
  ui::begin_card("readout", palette);
  const std::optional<std::size_t> picked = ui::question_readout(
      ui::ReadoutView{page.title, app.ask_text, routed_page, route.answered, message, read, views, same_model,
                      shows_worked_example(app, page), route.chosen},
      window.fonts, palette);
  ui::end_card();
  if (!picked) return std::nullopt;
  return Pick{others[*picked]->model_id, others[*picked]->capability_id};
}

std::vector<ui::FigureView> figure_views(const CapabilityPage& page, const WindowState& window) {
  const bool textured = textures_match(page, window);
  std::vector<ui::FigureView> views;
  for (std::size_t i = 0; i < page.figures.size(); ++i) {
    ui::FigureView view{page.figures[i].title, page.figures[i].caption, nullptr, 0, 0};
    if (textured && window.textures[i]) {
      view.texture = window.textures[i]->id;
      view.pixel_width = window.textures[i]->width;
      view.pixel_height = window.textures[i]->height;
      view.scale = page.figures[i].image->scale;
    }
    views.push_back(view);
  }
  return views;
}

void open_page(AppState& app, WindowState& window, const ui::Palette& palette) {
  CapabilityPage& page = *app.page();
  // The focus request lasts this one drawing of the page.
  const std::optional<std::string> focus = std::move(app.focus_input);
  app.focus_input.reset();

  const std::optional<Pick> reading = readout_card(app, page, window, palette);

  ui::begin_card("header", palette);
  capability_header(page, window, palette);
  ui::end_card();

  // On the routed page of a question it could not read whole, each row the reader left to the user
  // says why, under the row, until Reset puts the worked example on the form. The first empty row,
  // where the page puts the focus, leads with the change that matters: the readout card may be out
  // of view.
  const std::vector<std::string> notes = routed_notes(app);
  std::vector<ui::FormRowView> rows;
  for (std::size_t i = 0; i < page.form.rows.size(); ++i) {
    FormRow& row = page.form.rows[i];
    rows.push_back(ui::FormRowView{row.key, row.label, row.kind_unit, row.input_type, row.choices, row.required,
                                   &row.value, &row.unit, notes[i]});
  }
  ui::begin_card("form", palette);
  const ui::FormRequests requests =
      ui::form_view(page.capability_id, rows, page.form.chooses_target, page.form.target, page.busy,
                    shows_worked_example(app, page), focus ? std::optional<std::string_view>(*focus) : std::nullopt, window.fonts, palette);
  ui::end_card();

  if (page.reply) {
    const ComputeReply& reply = *page.reply;
    std::vector<ui::ValueView> values;
    for (const ValueEntry& v : reply.values) {
      values.push_back(ui::ValueView{v.symbol, v.description, v.display_text, v.exact_text, v.unit});
    }
    ui::begin_card("answer", palette);
    ui::outcome_view(ui::AnswerView{reply.outcome, reply.message, values, reply.equation_line, reply.assumptions,
                                    reply.elapsed_ms, reply.solved},
                     window.fonts, palette);
    ui::end_card();
    if (reply.solved && reply.explanation) {
      ui::begin_card("explanation", palette);
      ui::explanation_view(*reply.explanation, window.fonts);
      ui::end_card();
    }
  }

  if (!page.figures.empty()) {
    const ui::FigureGridDrawn drawn = ui::figure_grid(figure_views(page, window), window.fonts, palette);
    window.figures_settling =
        show_figures_at(app, static_cast<std::uint32_t>(drawn.pixel_width), ImGui::GetTime());
  } else if (page.reply && page.reply->solved && !page.busy) {
    wrapped_label(window.fonts.small, palette.weak, kNoFigureNote);
  }

  if (requests.reset) {
    reset_form(app);
  } else if (requests.compute) {
    start_compute(app);
  }
  if (reading) open_with_read_inputs(app, reading->first, reading->second);
}

}  // namespace

void capability_page(AppState& app, WindowState& window, const ui::Palette& palette) {
  if (app.ask_failure) {
    const std::vector<ui::HitView> closest = hit_views(app.ask_failure->closest);
    ui::begin_card("ask-failure", palette);
    const std::optional<std::size_t> picked =
        ui::ask_failure_view(app.ask_text, app.ask_failure->message, closest, window.fonts, palette);
    ui::end_card();
    if (picked) open_closest(app, *picked);
  }
  if (app.page() != nullptr) {
    open_page(app, window, palette);
  } else {
    const std::string_view model_id =
        std::holds_alternative<ModelScreen>(app.screen) ? std::get<ModelScreen>(app.screen).model_id : kChemistryId;
    if (const CatalogueViews* views = catalogue_views(model_id)) {
      if (const std::optional<std::string_view> chosen = ui::model_page(views->model, window.fonts, palette)) {
        open_capability(app, model_id, *chosen, true);
      }
    }
  }
  vertical_space(24);
}

void central_scroll_area(AppState& app, WindowState& window, const ui::Palette& palette) {
  if (window.focus_scroll) ui::scroll_central_panel_to(*window.focus_scroll);
  window.focus_scroll.reset();
  if (app.scroll_to_top) {
    ui::scroll_central_panel_to_top();
    app.scroll_to_top = false;
  }
  ui::begin_central_panel(window.layout, palette);
  if (window.panel_begun) window.panel_begun();
  const ui::Column column = ui::page_column(ImGui::GetContentRegionAvail().x);
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + column.margin);
  ui::begin_frame("page-column", ui::Frame{0, 0, 0, ui::Color{0, 0, 0, 0}, std::nullopt, column.width});
  const bool focusing = app.focus_input && app.page() != nullptr;
  capability_page(app, window, palette);
  if (focusing) window.focus_scroll = ui::central_scroll_target();
  ui::end_frame();
  ui::end_central_panel();
}

}  // namespace desk::window

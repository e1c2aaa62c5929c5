// The side panel: the search box, then the result rows or, while the box is blank, the topic tree.
#include <deque>
#include <mutex>

#include "window/views_internal.hpp"

namespace desk::window {

const CatalogueViews* catalogue_views(std::string_view model_id) {
  // The catalogue is immutable once read, so views of it stay valid; only the UI thread asks.
  static std::deque<CatalogueViews> built;
  // Models already converted are found here by id, so each one is built once and later frames get
  // the same pointer back.
  for (const CatalogueViews& views : built) {
    if (views.model.id == model_id) return &views;
  }
  const IndexModel* model = find_model(catalogue(), model_id);
  if (model == nullptr) return nullptr;
  // A deque leaves its existing elements in place when one is added at the end, so pointers
  // returned earlier stay valid; a vector could move them.
  CatalogueViews& views = built.emplace_back();
  for (const IndexTopic& topic : model->topics) {
    auto& rows = views.rows.emplace_back();
    for (const CatalogueRow& row : topic.caps) rows.push_back(ui::TreeRow{row.id, row.title});
  }
  // A second pass once the rows are complete: rows[i] was filled from topics[i], so one index
  // pairs a topic's name with its rows.
  for (std::size_t i = 0; i < model->topics.size(); ++i) views.topics.push_back(ui::TreeTopic{model->topics[i].name, views.rows[i]});
  views.model = ui::ModelView{model->id, model->display, model->field, model->summary, model->version, views.topics};
  return &views;
}

std::vector<ui::HitView> hit_views(const std::vector<SearchHit>& hits) {
  std::vector<ui::HitView> views;
  views.reserve(hits.size());
  for (const SearchHit& hit : hits) views.push_back(ui::HitView{hit.title, hit.model_display, hit.topic});
  return views;
}

namespace {

void topic_tree(AppState& app, WindowState& window, const ui::Palette& palette) {
  // The reveal request is taken out of the state, so it serves one frame only. Moving from an
  // optional leaves it engaged, hence the reset.
  const std::optional<CapabilityRef> reveal = std::move(app.selected);
  app.selected.reset();
  const CapabilityPage* page = app.page();
  std::optional<std::string_view> open_page;
  if (page != nullptr && page->form.model_id == kChemistryId) open_page = page->capability_id;
  // The tree draws the computable models alone: the chemistry model, without a heading.
  const CatalogueViews* views = catalogue_views(kChemistryId);
  if (views == nullptr) return;
  std::optional<std::string_view> revealed;
  if (reveal && reveal->first == kChemistryId) revealed = reveal->second;
  const ui::TreeAction action =
      ui::topic_tree(ui::TreeView{kChemistryId, views->topics}, revealed, open_page, window.fonts, palette);
  if (action.picked) {
    open_capability(app, kChemistryId, *action.picked, true);
    app.selected.reset();  // opened from the tree: nothing to reveal
  } else if (action.overview) {
    app.screen = ModelScreen{kChemistryId};
    app.scroll_to_top = true;
  }
}

}  // namespace

void search_panel(AppState& app, WindowState& window, const ui::Palette& palette) {
  // The box needs a hit count before it is drawn, and its text may change while it is drawn, so
  // the search runs again below for the rows and for Enter.
  const std::size_t hits_before = keyword_search(app.services.search, app.search_text, 60).size();
  const bool enter = ui::search_box(app.search_text, app.highlighted_hit, hits_before, app.focus_search);
  const std::vector<SearchHit> hits = keyword_search(app.services.search, app.search_text, 60);
  // The highlight may lie past the new hits: with index 3 and only 2 hits left, or with none at
  // all, Enter opens nothing.
  if (enter && app.highlighted_hit < hits.size()) {
    const SearchHit& hit = hits[app.highlighted_hit];
    // Opening from a hit leaves app.selected set, so the tree reveals that capability once the box
    // is blank again.
    open_capability(app, hit.model_id, hit.capability_id, true);
  }
  ui::vertical_space(6);
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0, 0, 0, 0));
  ImGui::BeginChild("##search-results", ImVec2(0, 0), false);
  if (ui::is_blank(app.search_text)) {
    topic_tree(app, window, palette);
  } else {
    const std::vector<ui::HitView> views = hit_views(hits);
    if (const std::optional<std::size_t> picked =
            ui::search_hit_rows(views, app.highlighted_hit, window.fonts, palette, app.dark)) {
      // The views were made one for one from hits, in order, so the picked row is also the index
      // into hits.
      open_capability(app, hits[*picked].model_id, hits[*picked].capability_id, true);
    }
  }
  // ImGui wants EndChild whatever BeginChild returned, and the pushed colour popped once.
  ImGui::EndChild();
  ImGui::PopStyleColor();
}

}  // namespace desk::window

// The frame update: the reply drain with the figures' textures, the palette, the global keys, then
// the top bar, the side panel, the central panel and the About window.
#include <algorithm>
#include <cmath>

#include "window/views_internal.hpp"

namespace desk::window {

namespace {

// Textures for the page's new figures, made once per accepted message, in the figures' order.
void make_figure_textures(WindowState& window, const CapabilityPage& page) {
  window.texture_images.clear();
  window.textures.clear();
  for (const DrawnFigure& figure : page.figures) {
    window.texture_images.push_back(figure.image);
    std::optional<FigureTexture> texture;
    if (figure.image && window.make_texture) texture = window.make_texture("fig-" + figure.slug, *figure.image);
    window.textures.push_back(std::move(texture));
  }
}

// Textures of figures the page no longer shows are released.
void drop_stale_textures(const AppState& app, WindowState& window) {
  if (window.textures.empty()) return;
  const CapabilityPage* page = app.page();
  if (page != nullptr && textures_match(*page, window)) return;
  window.texture_images.clear();
  window.textures.clear();
}

// The top bar's row, and what its buttons ask for, after it is drawn.
void top_bar(AppState& app, WindowState& window, const ui::Palette& palette) {
  ui::begin_top_bar(window.layout, palette);
  if (window.panel_begun) window.panel_begun();
  const ui::TopBarActions actions = ui::top_bar_row(app.ask_text, app.dark, window.fonts, palette);
  ui::end_top_bar(window.layout);
  if (actions.home) {
    app.screen = HomeScreen{};
    app.ask_route.reset();
    // The overview opens at its top, wherever the page before it was scrolled.
    app.scroll_to_top = true;
  }
  if (actions.ask) ask_question(app);
  if (actions.about) app.about_open = true;
  if (actions.switch_theme) {
    switch_theme(app, !app.dark);
    ui::apply_theme(ImGui::GetStyle(), app.dark);
  }
}

// The About window, faded in and out over the window alpha; true while it fades.
bool about(AppState& app, WindowState& window, const ui::Palette& palette) {
  const float step = ImGui::GetIO().DeltaTime / kAboutFadeSeconds;
  const float target = app.about_open ? 1.0f : 0.0f;
  if (window.about_alpha < target) window.about_alpha = std::min(window.about_alpha + step, target);
  if (window.about_alpha > target) window.about_alpha = std::max(window.about_alpha - step, target);
  const std::string title = window_title();
  const std::vector<ui::CatalogueModelCounts> counts = catalogue_counts();
  // While it fades out the window is still drawn, with its close button doing nothing more.
  bool open = app.about_open || window.about_alpha > 0;
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, std::max(window.about_alpha, 0.01f));
  ui::about_frame(window.fonts, title, counts, palette, open);
  ImGui::PopStyleVar();
  if (app.about_open) app.about_open = open;
  return window.about_alpha != (app.about_open ? 1.0f : 0.0f);
}

}  // namespace

bool textures_match(const CapabilityPage& page, const WindowState& window) {
  if (page.figures.size() != window.texture_images.size()) return false;
  for (std::size_t i = 0; i < page.figures.size(); ++i) {
    if (page.figures[i].image != window.texture_images[i]) return false;
  }
  return true;
}

std::vector<ui::CatalogueModelCounts> catalogue_counts() {
  std::vector<ui::CatalogueModelCounts> counts;
  for (const IndexModel& model : catalogue()) counts.push_back({model.topics.size(), capability_count(model), model.version});
  return counts;
}

bool app_update(AppState& app, WindowState& window) {
  drain_replies(app, [&](const CapabilityPage& page) { make_figure_textures(window, page); });
  const ui::Palette& palette = ui::palette(app.dark);

  const ui::Shortcuts keys = ui::read_shortcuts(app.page() != nullptr);
  if (keys.focus_search) {
    // The key comes after whatever asked a field for the keys before this frame drew it.
    app.focus_search = true;
    app.focus_input.reset();
  }
  if (keys.compute) start_compute(app);

  top_bar(app, window, palette);

  ui::begin_side_panel(window.layout, palette);
  if (window.panel_begun) window.panel_begun();
  search_panel(app, window, palette);
  ui::end_side_panel(window.layout, palette);

  window.figures_settling = false;
  central_scroll_area(app, window, palette);

  const bool fading = about(app, window, palette);
  drop_stale_textures(app, window);
  const CapabilityPage* page = app.page();
  return fading || window.figures_settling || (page != nullptr && page->busy);
}

}  // namespace desk::window

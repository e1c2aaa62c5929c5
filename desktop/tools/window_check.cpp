// norvel-window-check: the window's frame with its panels, themes, fonts, a typeset formula, the
// search and question boxes and the About window, without the application behind them. The window
// tests run it under a virtual display; it prints a line whenever a box's text changes, so that a
// test can see what typing reached the window.
//   norvel-window-check [--theme dark|light] [--about] [--page] [--paste "text"]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "fonts/fonts.hpp"
#include "json/json.hpp"
#include "ui/backend.hpp"
#include "ui/ui.hpp"

#include <imgui_stdlib.h>

namespace {

using namespace desk::ui;

struct CheckState {
  bool dark = false;
  bool about_open = false;
  bool focus_search = false;
  std::string search;
  std::string ask;
  PanelLayout layout;
  int frames = 0;
  bool theme_button_reported = false;
  bool typing = false;
  bool page = false;
  std::optional<Texture> textures[4];
  UiFonts fonts;
};

// A caption as long as the figure maker writes them, with numbers that a wrap after "." would split.
constexpr const char* kSampleCaption =
    "Pressure against volume at n = 1.000 mol and T = 298.15 K; the marked point is P = 4.989e+05 Pa at "
    "V = 0.004966 m3, and 2 H2 + O2 \xE2\x9F\xB6 2 H2O releases 0.1102 of it.";

void report(const char* what, const std::string& text) {
  std::printf("%s=%s\n", what, text.c_str());
  std::fflush(stdout);
}

bool frame(CheckState& s) {
  const Palette& p = palette(s.dark);
  const Shortcuts keys = read_shortcuts(false);
  if (keys.focus_search) {
    s.focus_search = true;
    report("focus-search", "1");
  }

  begin_top_bar(s.layout, p);
  const std::string ask_before = s.ask;
  const TopBarActions actions = top_bar_row(s.ask, s.dark, s.fonts, p);
  if (s.ask != ask_before) report("ask", s.ask);
  if (actions.ask) report("asked", trimmed(s.ask));
  if (actions.about) s.about_open = true;
  if (actions.switch_theme) {
    s.dark = !s.dark;
    apply_theme(ImGui::GetStyle(), s.dark);
    report("dark", s.dark ? "1" : "0");
  }
  if (!s.theme_button_reported && s.frames >= 2) {  // where the theme button is, once laid out
    const ImVec2 at = ImGui::GetItemRectMin(), to = ImGui::GetItemRectMax();
    report("theme-button", std::to_string(static_cast<int>((at.x + to.x) / 2)) + "," +
                               std::to_string(static_cast<int>((at.y + to.y) / 2)));
    s.theme_button_reported = true;
  }
  end_top_bar(s.layout);

  begin_side_panel(s.layout, p);
  const std::string search_before = s.search;
  std::size_t highlighted = 0;
  search_box(s.search, highlighted, 0, s.focus_search);
  if (s.search != search_before) report("search", s.search);
  end_side_panel(s.layout, p);

  begin_central_panel(s.layout, p);
  const Column column = page_column(ImGui::GetContentRegionAvail().x);
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + column.margin);
  ImGui::BeginGroup();
  ImGui::PushItemWidth(column.width);
  ImGui::Dummy(ImVec2(column.width, 0));
  begin_card("card", p);
  bold_text(s.fonts, p.weak, "Chemistry \xC2\xB7 Acids and bases");
  ImGui::PushFont(s.fonts.title);
  ImGui::TextUnformatted("Buffer pH");
  ImGui::PopFont();
  begin_frame("equation", Frame{14, 10, 8, p.field, p.line, std::nullopt});
  static const desk::math::Json tree =
      qv::json_parse(
          R"(["g", [["r", "pH"], ["o", "="], ["r", "p"], ["_", ["i", "K"], ["r", "a"]], ["o", "+"], ["r", "log"], ["f", ["i", "A"], ["i", "HA"]]]])")
          .value.value_or(desk::math::Json());
  ImGuiFormulaUi formula(desk::fonts::embedded_text_metrics(), s.fonts, p.text);
  desk::math::formula_view(formula, &tree, {}, p.text);
  end_frame();
  end_card();
  if (s.page) {
    // Fixed sample data, to show the answer card and the figure grid.
    static const ValueView values[] = {{"pH", "acidity of the buffer", "4.93609", "4.936090431", ""},
                                       {"c", "", "0.1", "0.1", "mol/L"}};
    static const std::vector<std::string> assumptions{"ideal solution", "25 \xC2\xB0""C"};
    begin_card("answer", p);
    outcome_view(AnswerView{"SOLVED", "", values, "Henderson-Hasselbalch", assumptions, 7.86, true}, s.fonts, p);
    end_card();
    std::vector<FigureView> figures;
    const char* titles[] = {"pH against ratio", "Species", "Titration", "Capacity"};
    for (int i = 0; i < 4; ++i) {
      if (!s.textures[i]) continue;
      figures.push_back(FigureView{titles[i], kSampleCaption, s.textures[i]->id(), s.textures[i]->width(),
                                   s.textures[i]->height()});
    }
    figures.push_back(FigureView{"Not drawn", "", nullptr, 0, 0});
    figure_grid(figures, s.fonts, p);
  }
  ImGui::PopItemWidth();
  ImGui::EndGroup();
  end_central_panel();

  about_frame(s.fonts, kWindowTitle, std::span<const CatalogueModelCounts>(), p, s.about_open);
  // Whether a text field held the keyboard focus in the last frame, whenever that changes, so that
  // a test types only once the field takes the keys.
  const bool typing = ImGui::GetIO().WantTextInput;
  if (typing != s.typing) report("typing", typing ? "1" : "0");
  s.typing = typing;
  // Three frames settle the layout (the top bar's height, the About window's size).
  if (++s.frames == 3) report("drawn", "1");
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  CheckState state;
  state.dark = system_dark(std::getenv("GTK_THEME"));
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--theme") == 0 && i + 1 < argc) state.dark = std::strcmp(argv[i + 1], "dark") == 0;
    if (std::strcmp(argv[i], "--about") == 0) state.about_open = true;
    if (std::strcmp(argv[i], "--page") == 0) state.page = true;
    if (std::strcmp(argv[i], "--paste") == 0 && i + 1 < argc) state.ask = argv[i + 1];  // as if pasted into the ask box
  }
  WindowApp app;
  app.start = [&](const Waker&, float pixel_scale) {
    state.fonts = install_fonts(*ImGui::GetIO().Fonts, pixel_scale);
    map_keys(ImGui::GetIO());
    apply_theme(ImGui::GetStyle(), state.dark);
    // Sample figure images: a gradient per figure, 800 x 500 pixels as figures are drawn at scale 2.
    std::vector<std::uint8_t> pixels(800 * 500 * 4);
    for (int i = 0; i < 4; ++i) {
      for (int y = 0; y < 500; ++y) {
        for (int x = 0; x < 800; ++x) {
          std::uint8_t* px = &pixels[(static_cast<std::size_t>(y) * 800 + x) * 4];
          px[0] = static_cast<std::uint8_t>(x * 255 / 800);
          px[1] = static_cast<std::uint8_t>(y * 255 / 500);
          px[2] = static_cast<std::uint8_t>(64 * i);
          px[3] = 255;
        }
      }
      state.textures[i] = Texture::upload(pixels.data(), 800, 500);
    }
    report("ready", "1");
  };
  app.rescale = [&](float pixel_scale) { state.fonts = install_fonts(*ImGui::GetIO().Fonts, pixel_scale); };
  app.frame = [&] { return frame(state); };
  if (auto error = run_window(program_window_options(), app)) {
    std::fprintf(stderr, "NORVEL could not open its window: %s\n", error->c_str());
    return 1;
  }
  return 0;
}

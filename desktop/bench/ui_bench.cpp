// Frame time of a capability page with an answer and four figures, and the time from a new GUI
// context (fonts made) to its first frame, in headless ImGui contexts.
#include <benchmark/benchmark.h>

#include "fonts/fonts.hpp"
#include "json/json.hpp"
#include "ui/backend.hpp"
#include "ui/ui.hpp"

namespace {

using namespace desk::ui;

// One whole ImGui frame, from NewFrame to Render. The caller keeps the layout between frames, and
// each begin call must meet its end call before the next panel or card opens.
void page_frame(const UiFonts& fonts, PanelLayout& layout, const desk::math::Json& tree) {
  // Static, so the answer's data is built on the first frame only and later frames pay for drawing
  // it, not for making it.
  static const ValueView values[] = {{"pH", "acidity of the buffer", "4.93609", "4.936090431", ""},
                                     {"c", "", "0.1", "0.1", "mol/L"}};
  static const std::vector<std::string> assumptions{"ideal solution"};
  const Palette& p = light_palette();
  ImGui::NewFrame();
  (void)read_shortcuts(true);
  begin_top_bar(layout, p);
  ImGui::TextUnformatted("NORVEL Chemistry");
  end_top_bar(layout);
  begin_side_panel(layout, p);
  for (int i = 0; i < 30; ++i) ImGui::Selectable("Buffer pH from the acid and its conjugate base");
  end_side_panel(layout, p);
  begin_central_panel(layout, p);
  begin_card("header", p);
  bold_text(fonts, p.weak, "Chemistry \xC2\xB7 Acids and bases");
  ImGuiFormulaUi formula(desk::fonts::embedded_text_metrics(), fonts, p.text);
  desk::math::formula_view(formula, &tree, {}, p.text);
  end_card();
  begin_card("answer", p);
  outcome_view(AnswerView{"SOLVED", "", values, "buffer equation", assumptions, 7.86, true}, fonts, p);
  end_card();
  std::vector<FigureView> figures;
  // The ids 1 to 4 are placeholders with no texture behind them, which works because no renderer
  // consumes the draw data. They start at 1 because ImGui treats a zero id as no texture.
  for (int i = 1; i <= 4; ++i) {
    figures.push_back(FigureView{"Figure", "caption", reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(i)), 1200, 800});
  }
  figure_grid(figures, fonts, p);
  end_central_panel();
  // Finishes the frame's draw data; nothing is sent to a graphics device.
  ImGui::Render();
}

// Parsed on the first call and kept for the life of the program, so later frames reuse the tree.
// If parsing gave no value, the page would get a default Json instead.
const desk::math::Json& page_tree() {
  static const desk::math::Json tree =
      qv::json_parse(R"(["g", [["r", "pH"], ["o", "="], ["r", "p"], ["_", ["i", "K"], ["r", "a"]], ["o", "+"],)"
                     R"( ["r", "log"], ["f", ["i", "A"], ["i", "HA"]]]])")
          .value.value_or(desk::math::Json());
  return tree;
}

void BM_CapabilityPageFrameWithFourFigures(benchmark::State& state) {
  HeadlessContext context;
  PanelLayout layout;
  // Three untimed frames first, so that one-time work and ImGui's window sizes, which settle over
  // the first frames, stay out of the measured ones.
  for (int i = 0; i < 3; ++i) page_frame(context.fonts, layout, page_tree());
  for (auto _ : state) page_frame(context.fonts, layout, page_tree());
}
BENCHMARK(BM_CapabilityPageFrameWithFourFigures)->Unit(benchmark::kMillisecond);

// Context and layout are created inside the loop, so each iteration starts cold, and the time
// includes destroying them as well as the first frame.
void BM_ContextToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessContext context;
    PanelLayout layout;
    page_frame(context.fonts, layout, page_tree());
  }
}
BENCHMARK(BM_ContextToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

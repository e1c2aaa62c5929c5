// The whole window's frame over the real app in headless ImGui contexts: a capability page with
// its answer and four figures, frames while a computation runs on its worker thread (the longest
// frame is the counter that matters: frames never wait for a computation), and the time from a new
// context and app to the first frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "ui/backend.hpp"
#include "window/window.hpp"

namespace {

using namespace desk;
using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Textures without a drawing context: ids only, as a headless frame draws nothing.
window::WindowState headless_window(const ui::UiFonts& fonts) {
  window::WindowState state;
  state.fonts = fonts;
  state.make_texture = [](const std::string&, const FigureImage& image) -> std::optional<window::FigureTexture> {
    return window::FigureTexture{reinterpret_cast<ImTextureID>(std::uintptr_t{1}), static_cast<int>(image.width),
                                 static_cast<int>(image.height), nullptr};
  };
  return state;
}

bool frame(AppState& app, window::WindowState& state) {
  ImGui::NewFrame();
  const bool animating = window::app_update(app, state);
  ImGui::Render();
  return animating;
}

std::vector<DrawnFigure> four_figures() {
  std::vector<DrawnFigure> figures;
  for (int i = 0; i < 4; ++i) {
    auto image = std::make_shared<FigureImage>();
    image->width = 1040;
    image->height = 680;
    image->pixels.assign(std::size_t{1040} * 680 * 4, 255);
    figures.push_back(DrawnFigure{"f" + std::to_string(i), "pH as the conjugate base concentration varies",
                                  "pH as c_base runs from 37.5 to 262.5 mol/m^3, every other input as you entered it.",
                                  "", image});
  }
  return figures;
}

void BM_AppCapabilityPageWithFourFigures(benchmark::State& state) {
  ui::HeadlessContext context;
  AppState app = make_app_state(false);
  app.start_thread = [](std::function<void()> body) {
    body();
    return true;
  };
  open_capability(app, kChemistryId, "buffer_ph", true);  // the real worked example, solved in line
  window::WindowState window = headless_window(context.fonts);
  frame(app, window);
  if (app.page() != nullptr) {
    app.reply_sender.send(FiguresRedrawnMessage{four_figures(), app.job_token, false, app.page()->answer_token});
  }
  for (int i = 0; i < 3; ++i) frame(app, window);
  if (app.page() == nullptr || app.page()->figures.size() != 4) state.SkipWithError("the page has no four figures");
  for (auto _ : state) frame(app, window);
}
BENCHMARK(BM_AppCapabilityPageWithFourFigures)->Unit(benchmark::kMillisecond);

// Frames drawn, as fast as they come, from Compute until the reply with its figures is shown.
void BM_FramesWhileAComputationRuns(benchmark::State& state) {
  ui::HeadlessContext context;
  AppState app = make_app_state(false);  // real worker threads
  window::WindowState window = headless_window(context.fonts);
  open_capability(app, kChemistryId, "buffer_ph", false);
  double longest = 0, total_frames = 0;
  for (auto _ : state) {
    app.page()->form.rows[0].value = std::to_string(1.0e-5 + 1.0e-7 * total_frames);  // a new request each time
    start_compute(app);
    do {
      const Clock::time_point start = Clock::now();
      frame(app, window);
      longest = std::max(longest, ms_since(start));
      total_frames += 1;
    } while (app.page()->busy);
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["frames_per_computation"] = total_frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FramesWhileAComputationRuns)->Unit(benchmark::kMillisecond)->Iterations(10);

// A question asked in the top bar is read (and its reading solved) on the UI thread, within the
// frame of the click; the frame that asks takes this long.
void BM_AskInTheFrame(benchmark::State& state) {
  AppState app = make_app_state(false);
  app.start_thread = [](std::function<void()>) { return true; };  // the computation is not this frame's
  for (auto _ : state) {
    app.ask_text = "What is the pH of a 0.010 M HCl solution?";
    ask_question(app);
  }
}
BENCHMARK(BM_AskInTheFrame)->Unit(benchmark::kMillisecond);

// The same for the questions the reader does not read whole, whose routing reads the question again
// for other capabilities: one that opens a page with rows left to fill, one whose "Not read" card
// links the readings that give the asked result, and one the reader reads as no capability, whose
// card links the keyword hits that give it.
void BM_AskUnreadInTheFrame(benchmark::State& state, const char* question) {
  AppState app = make_app_state(false);
  app.start_thread = [](std::function<void()>) { return true; };
  for (auto _ : state) {
    app.ask_text = question;
    ask_question(app);
  }
}
BENCHMARK_CAPTURE(BM_AskUnreadInTheFrame, rows_to_fill,
                  "How many moles of water are in a 120.0 g flask that contains 36.0 g of H2O?")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AskUnreadInTheFrame, card, "How many mol are in 4.11 g of CH4?")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AskUnreadInTheFrame, not_read, "Which step is rate-determining in a two-step mechanism?")
    ->Unit(benchmark::kMillisecond);
// A long text the reader reads as no capability: the keyword search's hits are each read again.
const std::string kLongUnread = [] {
  std::string text;
  while (text.size() < 1900) text += "Which step of the two-step mechanism is rate-determining at 300 K and 1.0 atm? ";
  return text;
}();
BENCHMARK_CAPTURE(BM_AskUnreadInTheFrame, long_not_read, kLongUnread.c_str())->Unit(benchmark::kMillisecond);

// A new context with its fonts, the app created with --open, and its first frame; the first
// iteration also loads the chemistry model and builds the search index.
void BM_LaunchToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    ui::HeadlessContext context;
    AppState app = create_app(LaunchOptions{"chemistry/buffer_ph", "light", std::nullopt}, false);
    window::WindowState window = headless_window(context.fonts);
    frame(app, window);
  }
}
BENCHMARK(BM_LaunchToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LaunchToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

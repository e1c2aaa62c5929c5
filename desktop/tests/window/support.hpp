// Headless frames of the whole window over an app state: jobs held until a test runs them (or run
// at once), a fake compute, textures that are only counted, the text each frame drew taken from
// ImGui's log, and synthetic keys, typing and clicks.
#pragma once

#include <gtest/gtest.h>

#include <imgui_internal.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/backend.hpp"
#include "window/window.hpp"

namespace desk::window {

// `count` figures with small images, light or dark, drawn at the size the window shows them at (1.6
// points per user unit, a pixel a point), so that they need no redraw for their width.
inline std::vector<DrawnFigure> fake_figures(int count, bool dark) {
  std::vector<DrawnFigure> drawn(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto image = std::make_shared<FigureImage>();
    image->width = 8;
    image->height = 5;
    image->scale = 1.6f;
    image->pixels.assign(8 * 5 * 4, dark ? 20 : 240);
    drawn[static_cast<std::size_t>(i)] =
        DrawnFigure{"figure-" + std::to_string(i), "Figure " + std::to_string(i), "A caption", "<svg/>", image};
  }
  return drawn;
}

// A solved reply with one value and `figures` figures, as a fake engine's.
inline std::pair<ComputeReply, std::vector<DrawnFigure>> fake_compute(const ComputeJob& job, int figures) {
  ComputeReply reply;
  reply.outcome = "SOLVED";
  reply.solved = true;
  reply.values.push_back(ValueEntry{"x", "a value", "1.5", "1.50000001", "mol/L"});
  reply.elapsed_ms = 0.5;
  reply.explanation = "The value follows from the inputs.";
  reply.request_json = build_compute_request(job.form).request_json;
  return {reply, fake_figures(figures, job.dark)};
}

class WindowFrames : public ::testing::Test {
 protected:
  // A tall display, so that a whole page is drawn and logged without scrolling.
  explicit WindowFrames(ImVec2 display = ImVec2(1320, 3000)) : context_(display) {}

  void SetUp() override {
    app.services.compute = [this](const ComputeJob& job) { return fake_compute(job, figures_per_reply); };
    window.fonts = context_.fonts;
    // ImGui ends its log with every top-level window: each panel starts it anew, and its end
    // hands the text to the clipboard, which collects it.
    window.panel_begun = [] { ImGui::LogToClipboard(); };
    ImGuiIO& io = ImGui::GetIO();
    io.ClipboardUserData = &log;
    io.SetClipboardTextFn = [](void* sink, const char* text) { *static_cast<std::string*>(sink) += text; };
    window.make_texture = [this](const std::string& name, const FigureImage& image) -> std::optional<FigureTexture> {
      textures_made.push_back(name);
      return FigureTexture{reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(textures_made.size())),
                           static_cast<int>(image.width), static_cast<int>(image.height), nullptr};
    };
    app.start_thread = [this](std::function<void()> body) {
      if (run_jobs_at_once) {
        body();
      } else {
        held.push_back(std::move(body));
      }
      return true;
    };
  }
  // One frame; what it drew is in `log`.
  bool frame() {
    log.clear();
    ImGui::NewFrame();
    const bool animating = app_update(app, window);
    ImGui::Render();
    ImGuiIO& io = ImGui::GetIO();
    io.InputQueueCharacters.resize(0);
    ui::forget_key_presses();
    return animating;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  bool drew(std::string_view text) const { return log.find(text) != std::string::npos; }
  // Whether a text field holds the keyboard focus after the last frame.
  static bool typing() { return GImGui->ActiveId != 0 && GImGui->InputTextState.ID == GImGui->ActiveId; }

  void run_held() {
    std::vector<std::function<void()>> jobs;
    jobs.swap(held);
    for (auto& job : jobs) job();
  }

  // One press of `key` (with Ctrl and Shift as given) in the next frame, released after it.
  void tap(int key, bool ctrl = false, bool shift = false) {
    ImGuiIO& io = ImGui::GetIO();
    io.KeysDown[key] = true;
    io.KeyCtrl = ctrl;
    io.KeyShift = shift;
    frame();
    io.KeysDown[key] = false;
    io.KeyCtrl = io.KeyShift = false;
    frame();
  }
  void type(const char* text) {
    ImGui::GetIO().AddInputCharactersUTF8(text);
    frame();
  }
  void click(ImVec2 at) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = at;
    frame();
    io.MouseDown[0] = true;
    frame();
    io.MouseDown[0] = false;
    frame();
  }
  // Where the mouse shows the hover text, searched on a grid over a region; none when nowhere.
  std::optional<ImVec2> find_hover_text(std::string_view text, ImVec2 from, ImVec2 to, float step = 10) {
    ImGuiIO& io = ImGui::GetIO();
    std::optional<ImVec2> found;
    for (float y = from.y; y <= to.y && !found; y += step) {
      for (float x = from.x; x <= to.x && !found; x += step) {
        io.MousePos = ImVec2(x, y);
        frame();
        if (drew(text)) found = ImVec2(x, y);
      }
    }
    io.MousePos = ImVec2(-1, -1);
    frame();
    return found;
  }
  // Opens a capability of the chemistry model and lets its worked example's job answer.
  void open_answered(std::string_view capability) {
    open_capability(app, kChemistryId, capability, true);
    run_held();
    frame();
  }
  // A key of ImGui's map, by its GLFW code.
  static constexpr int kEnter = ui::kKeyEnter;

  ui::HeadlessContext context_;

 public:
  AppState app = make_app_state(false);
  WindowState window;
  std::string log;
  std::vector<std::function<void()>> held;
  std::vector<std::string> textures_made;
  int figures_per_reply = 2;
  bool run_jobs_at_once = false;
};

}  // namespace desk::window

// The back end of the window: GLFW and OpenGL 3 under ImGui, kept apart from the toolkit in
// ui.hpp as ImGui keeps its back ends apart. It holds the window and its event loop, the wake-up
// that workers call, GL textures, the context for frames without a window and the key map.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <imgui.h>

#include "ui/ui.hpp"

namespace desk::ui {

// ---------------------------------------------------------------------------------------------
// Keys

// Keys by their native index in io.KeysDown, the GLFW key codes the backend writes there.
inline constexpr int kKeyK = 75;
inline constexpr int kKeyEnter = 257;
inline constexpr int kKeyPadEnter = 335;
inline constexpr int kKeyEscape = 256;
inline constexpr int kKeyUp = 265;
inline constexpr int kKeyDown = 264;

// The ImGui key map as the GLFW backend sets it, so synthetic input uses the same indices.
void map_keys(ImGuiIO& io);

// Presses of a key in the current frame, the system's key repeats included. ImGui 1.86 sees a key
// only as held or not at the start of a frame, so quick presses between two frames would count
// once: the back end counts each press it receives (`count_key_press`) and forgets them after the
// frame (`forget_key_presses`). A press ImGui saw that nothing counted (its own repeat of a held
// key, synthetic input) counts as one.
int key_presses(int key);
void count_key_press(int key);
void forget_key_presses();

// ---------------------------------------------------------------------------------------------
// Back end: the window and its event loop

// Sizes in points: the window opens at the size times the monitor's content scale.
struct WindowOptions {
  std::string title;
  std::string app_id;  // application id and X11 class
  int width = 1320, height = 860;
  int min_width = 760, min_height = 520;
  std::string_view icon_png;  // empty: no icon
};

// A rectangle of the screen in pixels (a monitor's work area: the screen less its taskbars), and the
// widths the system's frame adds around the window's inner area on each side.
struct ScreenArea {
  int x = 0, y = 0, width = 0, height = 0;
};
struct FrameWidths {
  int left = 0, top = 0, right = 0, bottom = 0;
};
// The window's inner size, minimum inner size and inner area's top left corner, in pixels.
struct WindowFit {
  int width = 0, height = 0, min_width = 0, min_height = 0, x = 0, y = 0;
};
// The options' sizes times the scale where the window with its frame fits the work area, else the
// largest size that fits it; the minimum size likewise never beyond it. The window stays where it
// is (inner corner at x, y) when it is wholly inside the work area, and is moved the least way in
// otherwise. A work area of no size (unknown) limits nothing.
WindowFit fit_window(const WindowOptions& options, float scale, ScreenArea work_area, FrameWidths frame, int x, int y);

inline constexpr std::string_view kWindowTitle = "NORVEL Chemistry";
// The program's window options, with the embedded icon.
WindowOptions program_window_options();

// A texture of the window's GL context made from straight RGBA pixels, with linear filtering;
// released with the last copy. Only on the UI thread, while the window is open.
class Texture {
 public:
  static std::optional<Texture> upload(const std::uint8_t* rgba, int width, int height);
  ImTextureID id() const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct Handle;
  std::shared_ptr<Handle> handle_;
  int width_ = 0, height_ = 0;
};

// Wakes the event loop from any thread; does nothing once the window has closed.
class Waker {
 public:
  Waker();
  void wake() const;
  void open();
  void close();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// What the event loop runs: `start` once the window and the ImGui context exist, given the
// display's pixels per point (the monitor's content scale); `rescale` when the window has come to
// a monitor of another scale, with the font atlas cleared, to install the fonts again for it;
// `frame` for every frame between NewFrame and Render; `stop` once the window has closed, while its
// drawing context still exists (textures are released there). `frame` returns true while something
// animates, and the loop then polls instead of sleeping.
//
// The frames are laid out in points, the sizes the interface is written in: the loop gives ImGui
// the window's size in points and draws at the scale, so every length, spacing and image grows with
// the display, and the fonts are rasterised at the scale.
struct WindowApp {
  std::function<void(const Waker&, float pixel_scale)> start;
  std::function<void(float pixel_scale)> rescale;
  std::function<bool()> frame;
  std::function<void()> stop;
};

// Opens the window and runs its loop until it is closed; the error text when the window or its
// drawing context cannot be made. ImGui writes no settings or log file.
std::optional<std::string> run_window(const WindowOptions& options, WindowApp& app);

// A context for frames without a window: fonts installed and built, a display size, no file.
struct HeadlessContext {
  explicit HeadlessContext(ImVec2 display = ImVec2(1320, 860));
  ~HeadlessContext();
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;
  ImGuiContext* context = nullptr;
  UiFonts fonts;
};

}  // namespace desk::ui

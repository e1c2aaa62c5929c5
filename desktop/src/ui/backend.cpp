// The window and its event loop, over GLFW and OpenGL 3 with ImGui's backends for both. The loop
// sleeps in glfwWaitEvents until an input event or a worker's wake-up, and polls only while
// something animates.
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <GL/gl.h>

#include <imgui_impl_glfw.h>
#include <imgui_impl_opengl3.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "embedded.hpp"
#include "platform/platform.hpp"
#include "text/text.hpp"
#include "ui/backend.hpp"
#include "ui/ui_internal.hpp"

namespace desk::ui {

struct Waker::State {
  std::mutex mutex;
  bool live = false;
};

Waker::Waker() : state_(std::make_shared<State>()) {}

void Waker::wake() const {
  std::lock_guard lock(state_->mutex);
  if (state_->live) glfwPostEmptyEvent();
}

void Waker::open() {
  std::lock_guard lock(state_->mutex);
  state_->live = true;
}

void Waker::close() {
  std::lock_guard lock(state_->mutex);
  state_->live = false;
}

struct Texture::Handle {
  GLuint name = 0;
  ~Handle() {
    if (name != 0) glDeleteTextures(1, &name);
  }
};

std::optional<Texture> Texture::upload(const std::uint8_t* rgba, int width, int height) {
  if (rgba == nullptr || width <= 0 || height <= 0 || glfwGetCurrentContext() == nullptr) return std::nullopt;
  Texture texture;
  texture.handle_ = std::make_shared<Handle>();
  glGenTextures(1, &texture.handle_->name);
  glBindTexture(GL_TEXTURE_2D, texture.handle_->name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Drawn smaller than its pixels, an image is sampled between them: its clear pixels take their
  // neighbours' colour so that a thin line keeps its own, and averaged smaller images keep every
  // line at its share of the ink where samples would fall between its pixels.
  std::vector<std::uint8_t> pixels(rgba, rgba + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  colour_clear_pixels(pixels, width, height, 8);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  using GenerateMipmap = void(APIENTRY*)(GLenum);
  static const auto generate_mipmap = reinterpret_cast<GenerateMipmap>(glfwGetProcAddress("glGenerateMipmap"));
  if (generate_mipmap != nullptr) {
    generate_mipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  }
  texture.width_ = width;
  texture.height_ = height;
  return texture;
}

ImTextureID Texture::id() const {
  return handle_ ? reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(handle_->name)) : nullptr;
}

std::optional<Image> decode_png(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
  int width = 0, height = 0, channels = 0;
  unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (pixels == nullptr) return std::nullopt;
  Image image{width, height, std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(width) * height * 4)};
  stbi_image_free(pixels);
  return image;
}

WindowOptions program_window_options() {
  WindowOptions options;
  options.title = std::string(kWindowTitle);
  options.app_id = std::string(kAppId);
  options.icon_png = qv::data::embedded_document("icon.png").value_or(std::string_view());
  return options;
}

WindowFit fit_window(const WindowOptions& options, float scale, ScreenArea work_area, FrameWidths frame, int x, int y) {
  const auto pixels = [scale](int points) { return static_cast<int>(std::lround(static_cast<float>(points) * scale)); };
  WindowFit fit{pixels(options.width), pixels(options.height), pixels(options.min_width), pixels(options.min_height), x, y};
  if (work_area.width <= 0 || work_area.height <= 0) return fit;
  // Along one axis: the inner length and its least, and the inner start, within the room between
  // the work area's edges less the frame's.
  const auto fit_axis = [](int& length, int& least, int& start, int area_start, int area_length, int before, int after) {
    const int room = std::max(1, area_length - before - after);
    length = std::min(length, room);
    least = std::min(least, room);
    start = std::clamp(start, area_start + before, area_start + before + room - length);
  };
  fit_axis(fit.width, fit.min_width, fit.x, work_area.x, work_area.width, frame.left, frame.right);
  fit_axis(fit.height, fit.min_height, fit.y, work_area.y, work_area.height, frame.top, frame.bottom);
  return fit;
}

namespace {

std::string& last_glfw_error() {
  static std::string text;
  return text;
}

// Windows' messages, which GLFW passes on, end in a blank or a line break: the text is trimmed.
void remember_glfw_error(int, const char* description) {
  last_glfw_error() = std::string(qv::text::trim_white_space(description != nullptr ? description : ""));
}

std::string glfw_failure(std::string_view fallback) {
  return last_glfw_error().empty() ? std::string(fallback) : last_glfw_error();
}

// ImGui 1.86 reads keys as held or not at the start of a frame, so a key pressed and released
// between two frames (a quick tap, a typed shortcut) would never be seen. While any key has been
// pressed since the last frame, releases are held back until that frame has run, so a chord such
// as Ctrl+K reaches the frame whole.
struct KeyEvent {
  int key, scancode, mods;
};
std::vector<int>& pressed_since_frame() {
  static std::vector<int> keys;
  return keys;
}
std::vector<KeyEvent>& held_releases() {
  static std::vector<KeyEvent> events;
  return events;
}

// Whether an input event came since the loop last looked.
bool& input_seen() {
  static bool seen = false;
  return seen;
}

void key_callback(GLFWwindow* window, int key, int scancode, int action, int mods) {
  input_seen() = true;
  auto& pressed = pressed_since_frame();
  if (action == GLFW_PRESS) pressed.push_back(key);
  if (action == GLFW_PRESS || action == GLFW_REPEAT) count_key_press(key);
  if (action == GLFW_RELEASE && !pressed.empty()) {
    held_releases().push_back(KeyEvent{key, scancode, mods});
    return;
  }
  ImGui_ImplGlfw_KeyCallback(window, key, scancode, action, mods);
}

// After a frame: the held-back releases reach ImGui; true when there were any.
bool release_held_keys(GLFWwindow* window) {
  pressed_since_frame().clear();
  forget_key_presses();
  auto events = std::move(held_releases());
  held_releases().clear();
  for (const KeyEvent& e : events) ImGui_ImplGlfw_KeyCallback(window, e.key, e.scancode, GLFW_RELEASE, e.mods);
  return !events.empty();
}

// The GLFW back end of ImGui 1.86 reads where the pointer is at the start of a frame, not where it
// was when a button went down or up. When frames are slow, a click and the pointer moving away
// after it can all come before the next frame, and the click would land where the pointer went.
// So each button event is kept with the pointer's place at that moment (from the motion events
// before it), and frames take them one at a time, each at its own place: a press and a release
// between two frames still click what was under the pointer.
struct MouseEvent {
  int button;
  bool down;
  ImVec2 at;
};
std::deque<MouseEvent>& mouse_events() {
  static std::deque<MouseEvent> events;
  return events;
}
std::optional<ImVec2>& pointer() {
  static std::optional<ImVec2> at;
  return at;
}

void cursor_pos_callback(GLFWwindow*, double x, double y) {
  input_seen() = true;
  pointer() = ImVec2(static_cast<float>(x), static_cast<float>(y));
}

void mouse_button_callback(GLFWwindow* window, int button, int action, int mods) {
  input_seen() = true;
  ImGui_ImplGlfw_MouseButtonCallback(window, button, action, mods);
  if (button < 0 || button >= IM_ARRAYSIZE(ImGuiIO::MouseDown) || (action != GLFW_PRESS && action != GLFW_RELEASE)) return;
  if (!pointer()) {
    double x = 0, y = 0;
    glfwGetCursorPos(window, &x, &y);
    pointer() = ImVec2(static_cast<float>(x), static_cast<float>(y));
  }
  mouse_events().push_back(MouseEvent{button, action == GLFW_PRESS, *pointer()});
}

// After the back end has read the mouse for a frame: the oldest button event not yet seen sets
// that button and the pointer's place (in points).
void take_mouse_event(ImGuiIO& io, float scale) {
  auto& events = mouse_events();
  if (events.empty()) return;
  const MouseEvent event = events.front();
  events.pop_front();
  io.MousePos = ImVec2(event.at.x / scale, event.at.y / scale);
  io.MouseDown[event.button] = event.down;
}

// Display scaling. The window's pixels per point are the content scale of its monitor (on Windows
// its DPI over 96, on X11 Xft.dpi over 96); GLFW opens the window at its size in points times that
// scale and resizes it when it moves to a monitor of another scale, which it reports here.
float window_scale(GLFWwindow* window) {
  float x = 1, y = 1;
  glfwGetWindowContentScale(window, &x, &y);
  return x >= 0.25f && x <= 16.0f ? x : 1.0f;
}
float& reported_scale() {
  static float scale = 0;
  return scale;
}
void content_scale_callback(GLFWwindow*, float x, float) { reported_scale() = x >= 0.25f && x <= 16.0f ? x : 1.0f; }

// The monitor the window is on: the one that holds the centre of its inner area, else the nearest
// by that centre, else the primary one.
GLFWmonitor* window_monitor(GLFWwindow* window) {
  int x = 0, y = 0, width = 0, height = 0;
  glfwGetWindowPos(window, &x, &y);
  glfwGetWindowSize(window, &width, &height);
  const long cx = x + width / 2, cy = y + height / 2;
  int count = 0;
  GLFWmonitor** monitors = glfwGetMonitors(&count);
  GLFWmonitor* nearest = glfwGetPrimaryMonitor();
  long best = -1;
  for (int i = 0; i < count; ++i) {
    int mx = 0, my = 0;
    glfwGetMonitorPos(monitors[i], &mx, &my);
    const GLFWvidmode* mode = glfwGetVideoMode(monitors[i]);
    if (mode == nullptr) continue;
    const long dx = std::max({0L, mx - cx, cx - (mx + mode->width - 1)});
    const long dy = std::max({0L, my - cy, cy - (my + mode->height - 1)});
    const long distance = dx * dx + dy * dy;
    if (best < 0 || distance < best) best = distance, nearest = monitors[i];
  }
  return nearest;
}

// The window's size and minimum size at the scale, within the work area of its monitor (the screen
// less its taskbars, with the frame the system draws around the window); at the opening, `place`,
// its size and place too, so that no edge of it is off the work area.
void fit_to_work_area(GLFWwindow* window, const WindowOptions& options, float scale, bool place) {
  ScreenArea work;
  if (GLFWmonitor* monitor = window_monitor(window))
    glfwGetMonitorWorkarea(monitor, &work.x, &work.y, &work.width, &work.height);
  FrameWidths frame;
  glfwGetWindowFrameSize(window, &frame.left, &frame.top, &frame.right, &frame.bottom);
  int x = 0, y = 0;
  glfwGetWindowPos(window, &x, &y);
  const WindowFit fit = fit_window(options, scale, work, frame, x, y);
  glfwSetWindowSizeLimits(window, fit.min_width, fit.min_height, GLFW_DONT_CARE, GLFW_DONT_CARE);
  if (!place) return;
  glfwSetWindowSize(window, fit.width, fit.height);
  if (fit.x != x || fit.y != y) glfwSetWindowPos(window, fit.x, fit.y);
}

// ImGui places the input method's candidate window (on Windows) at the text cursor, in its own
// units, points: the place is handed on in pixels.
using ImePlacer = void (*)(int x, int y);
ImePlacer& toolkit_ime_placer() {
  static ImePlacer placer = nullptr;
  return placer;
}
float& ime_scale() {
  static float scale = 1;
  return scale;
}
void place_ime_in_pixels(int x, int y) {
  if (ImePlacer placer = toolkit_ime_placer())
    placer(static_cast<int>(std::lround(static_cast<float>(x) * ime_scale())),
           static_cast<int>(std::lround(static_cast<float>(y) * ime_scale())));
}

// After the back ends have read the window and the pointer in pixels: ImGui gets them in points
// and draws at the scale.
void to_points(ImGuiIO& io, float scale) {
  io.DisplaySize = ImVec2(io.DisplaySize.x / scale, io.DisplaySize.y / scale);
  io.DisplayFramebufferScale = ImVec2(io.DisplayFramebufferScale.x * scale, io.DisplayFramebufferScale.y * scale);
  if (io.MousePos.x != -FLT_MAX && io.MousePos.y != -FLT_MAX)
    io.MousePos = ImVec2(io.MousePos.x / scale, io.MousePos.y / scale);
}

// The program writes no file, but Mesa keeps compiled shaders in a cache under the user's home (the
// home of the password file when HOME is unset). The cache is turned off for this process before
// the first GL context exists, whatever the environment asked for: the current name of the switch,
// and the name older Mesa releases read.
void disable_driver_shader_cache() {
  platform::set_environment("MESA_SHADER_CACHE_DISABLE", "true");
  platform::set_environment("MESA_GLSL_CACHE_DISABLE", "true");
}

}  // namespace

FramePacing::Wait FramePacing::next_wait(bool text_input) {
  if (animating_ || settle_ > 0) {
    if (settle_ > 0) --settle_;
    return Wait::Poll;
  }
  return text_input ? Wait::ForCursor : Wait::ForEvent;
}

void FramePacing::woken(bool by_event) {
  if (by_event) settle_ = kSettleFrames;
}

void FramePacing::drawn(bool animating, bool unsettled) {
  animating_ = animating;
  // The last frame of an animation may change the layout (a reply replaces a spinner): a few more
  // frames let it settle before the loop sleeps.
  if (animating || unsettled) settle_ = kSettleFrames;
}

std::optional<std::string> run_window(const WindowOptions& options, WindowApp& app) {
  disable_driver_shader_cache();
  last_glfw_error().clear();
  glfwSetErrorCallback(remember_glfw_error);
  if (!glfwInit()) return glfw_failure("the windowing system could not be reached");

  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHintString(GLFW_X11_CLASS_NAME, options.app_id.c_str());
  glfwWindowHintString(GLFW_X11_INSTANCE_NAME, options.app_id.c_str());
  glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
  // Hidden until it has its size and place on the screen.
  glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
  GLFWwindow* window = glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
  if (window == nullptr) {
    std::string error = glfw_failure("the window could not be created");
    glfwTerminate();
    return error;
  }
  float scale = window_scale(window);
  reported_scale() = scale;
  fit_to_work_area(window, options, scale, true);
  if (std::optional<Image> icon = decode_png(options.icon_png)) {
    GLFWimage image{icon->width, icon->height, icon->rgba.data()};
    glfwSetWindowIcon(window, 1, &image);
  }
  glfwShowWindow(window);
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the program writes no file
  io.LogFilename = nullptr;
  ImGui_ImplGlfw_InitForOpenGL(window, true);
  glfwSetKeyCallback(window, key_callback);
  glfwSetMouseButtonCallback(window, mouse_button_callback);
  glfwSetCursorPosCallback(window, cursor_pos_callback);
  glfwSetWindowContentScaleCallback(window, content_scale_callback);
  ImGui_ImplOpenGL3_Init("#version 130");
  ime_scale() = scale;
  if (io.ImeSetInputScreenPosFn != nullptr) {
    toolkit_ime_placer() = io.ImeSetInputScreenPosFn;
    io.ImeSetInputScreenPosFn = place_ime_in_pixels;
  }

  Waker waker;
  waker.open();
  if (app.start) app.start(waker, scale);

  FramePacing pacing;
  while (!glfwWindowShouldClose(window)) {
    input_seen() = false;
    bool woken = false;
    switch (pacing.next_wait(io.WantTextInput)) {
      case FramePacing::Wait::Poll:
        glfwPollEvents();
        break;
      case FramePacing::Wait::ForCursor: {
        // The text cursor blinks: a frame when it shows or hides, and none in between. A wake-up by
        // that timer alone draws the one frame, without the frames that let an event settle.
        const double wait = text_cursor_wait(focused_cursor_time());
        const double start = glfwGetTime();
        glfwWaitEventsTimeout(wait);
        woken = glfwGetTime() - start < wait;
        break;
      }
      case FramePacing::Wait::ForEvent:
        glfwWaitEvents();
        woken = true;
        break;
    }
    pacing.woken(woken || input_seen());
    if (reported_scale() != scale) {
      // Another monitor: the limits follow, and the fonts are rasterised anew for its pixels.
      scale = reported_scale();
      ime_scale() = scale;
      fit_to_work_area(window, options, scale, false);
      io.Fonts->Clear();
      if (app.rescale) app.rescale(scale);
      ImGui_ImplOpenGL3_DestroyFontsTexture();
      ImGui_ImplOpenGL3_CreateFontsTexture();
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    to_points(io, scale);
    take_mouse_event(io, scale);
    ImGui::NewFrame();
    const bool animating = app.frame ? app.frame() : false;
    ImGui::Render();
    int width = 0, height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    glfwSwapBuffers(window);
    const bool held = release_held_keys(window) || !mouse_events().empty();
    pacing.drawn(animating, held || keyboard_focus_moving());
  }

  waker.close();
  if (app.stop) app.stop();
  // Every frame drawn before the context goes: a software renderer's threads may still be running a
  // frame's compiled shaders, which destroying the context frees.
  glFinish();
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplGlfw_Shutdown();
  ImGui::DestroyContext();
  glfwDestroyWindow(window);
  glfwTerminate();
  return std::nullopt;
}

HeadlessContext::HeadlessContext(ImVec2 display) {
  context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.DisplaySize = display;
  io.DeltaTime = 1.0f / 60.0f;
  fonts = install_fonts(*io.Fonts);
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  map_keys(io);
  apply_theme(ImGui::GetStyle(), false);
}

HeadlessContext::~HeadlessContext() { ImGui::DestroyContext(context); }

}  // namespace desk::ui

// The program's window: the window options, the app created once the window and its GUI context
// exist, the frames, and the textures of figures in the window's drawing context.
#include <cstdlib>
#include <utility>

#include "platform/platform.hpp"
#include "ui/backend.hpp"
#include "window/views_internal.hpp"

namespace desk::window {

TextureMaker context_texture_maker() {
  return [](const std::string&, const FigureImage& image) -> std::optional<FigureTexture> {
    const std::size_t needed = static_cast<std::size_t>(image.width) * image.height * 4;
    if (image.width == 0 || image.height == 0 || image.pixels.size() < needed) return std::nullopt;
    std::optional<ui::Texture> texture =
        ui::Texture::upload(image.pixels.data(), static_cast<int>(image.width), static_cast<int>(image.height));
    if (!texture) return std::nullopt;
    auto owner = std::make_shared<ui::Texture>(*texture);
    return FigureTexture{owner->id(), owner->width(), owner->height(), owner};
  };
}

std::optional<std::string> run_app_window(const LaunchOptions& options) {
  ui::WindowOptions window_options = ui::program_window_options();
  window_options.title = window_title();
  window_options.app_id = app_id();
  std::unique_ptr<AppState> app;
  WindowState window;
  ui::WindowApp loop;
  loop.start = [&](const ui::Waker& waker, float pixel_scale) {
    ImGuiIO& io = ImGui::GetIO();
    window.fonts = ui::install_fonts(*io.Fonts, pixel_scale);
    ui::map_keys(io);
    // Windows keeps the user's setting for programs in the registry; elsewhere GTK_THEME tells it.
    const bool system_dark = platform::system_prefers_dark().value_or(ui::system_dark(std::getenv("GTK_THEME")));
    // The question of --ask enters the ask box as the box holds it, on one line as a paste puts it,
    // so that it is asked as shown.
    LaunchOptions launch = options;
    if (launch.ask) launch.ask = ui::field_text(ui::one_line_text(*launch.ask));
    app = std::make_unique<AppState>(create_app(std::move(launch), system_dark, [waker] { waker.wake(); }));
    ui::apply_theme(ImGui::GetStyle(), app->dark);
  };
  loop.rescale = [&](float pixel_scale) { window.fonts = ui::install_fonts(*ImGui::GetIO().Fonts, pixel_scale); };
  loop.frame = [&] { return app != nullptr && app_update(*app, window); };
  loop.stop = [&] {
    // The textures go while the drawing context exists; the state with its receiver goes too, so a
    // worker still running fails to send and drops its reply.
    window.textures.clear();
    window.texture_images.clear();
    app.reset();
  };
  return ui::run_window(window_options, loop);
}

}  // namespace desk::window

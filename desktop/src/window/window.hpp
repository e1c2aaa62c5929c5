// The window joined to the application: the frame update that brings the app state up to date with
// the workers' replies, handles the global keys and draws the top bar, the side panel, the central
// page and the About window from the state; and the runner that opens the program's window. The app
// (desktop/src/app) knows nothing of ImGui; the views (desktop/src/ui) know nothing of the app.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "ui/ui.hpp"

namespace desk::window {

// A figure's texture as the page shows it.
struct FigureTexture {
  ImTextureID id = nullptr;
  int width = 0, height = 0;
  std::shared_ptr<const void> owner;  // keeps the texture alive
};
// Makes the texture of a figure image under its name ("fig-{slug}"); none when it cannot be made.
using TextureMaker = std::function<std::optional<FigureTexture>(const std::string& name, const FigureImage& image)>;
// Textures of the window's drawing context (only on the UI thread while the window is open).
TextureMaker context_texture_maker();

// What the window keeps between frames besides the app state.
struct WindowState {
  ui::UiFonts fonts;
  ui::PanelLayout layout;
  TextureMaker make_texture = context_texture_maker();
  // The textures of the open page's figures, in their order, with the images they were made from:
  // a page whose figures are other images has none of them.
  std::vector<std::shared_ptr<const FigureImage>> texture_images;
  std::vector<std::optional<FigureTexture>> textures;
  float about_alpha = 0;  // the About window's fade, 0 (gone) to 1 (shown)
  bool figures_settling = false;  // figures wait to be redrawn at the width they are shown at
  // The page's scroll in the frame that asked a field for the keys, asked again as the next frame
  // begins: ImGui then scrolls to the field itself, just far enough to show the field alone, and
  // the page's scroll (the field with its note) must come after.
  std::optional<ui::ScrollTarget> focus_scroll;
  // Called once each panel's window has begun (headless tests start ImGui's log of it there).
  std::function<void()> panel_begun;
};

// How long the About window takes to fade in or out, in seconds.
inline constexpr float kAboutFadeSeconds = 0.15f;
inline constexpr std::string_view kNoFigureNote = "No figure is drawn for these inputs.";

// One frame of the window, between ImGui's NewFrame and Render; true while something animates (a
// spinner of a running computation, the About window's fade) or figures wait for the window's size
// to settle, so the loop polls instead of sleeping.
bool app_update(AppState& app, WindowState& window);

// The pieces of the frame.
void search_panel(AppState& app, WindowState& window, const ui::Palette& palette);
void central_scroll_area(AppState& app, WindowState& window, const ui::Palette& palette);
// The page of the current screen in a column of the given width.
void capability_page(AppState& app, WindowState& window, const ui::Palette& palette);

// The program's window: opens it, creates the app in it and runs its frames until it is closed;
// the error text when it cannot be opened.
std::optional<std::string> run_app_window(const LaunchOptions& options);

}  // namespace desk::window

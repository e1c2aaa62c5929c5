// The About window: what the program is, how much it holds, its keys, contacts and licence.
#include <algorithm>

#include "ui/ui_internal.hpp"

namespace desk::ui {

// Draws the About window from the catalogue's counts and some fixed text. about_frame takes the
// caller's `open` flag, centres the window, lets about_window fill it from top to bottom, and
// hands the flag back, cleared if the user closed the window. The string functions build their
// lines afresh on each call and touch no ImGui state; the drawing functions need a frame in
// progress.
void paragraph_break() { vertical_space(ImGui::GetStyle().ItemSpacing.y + kParagraphSpace); }

std::string about_title(std::string_view window_title) { return "About " + std::string(window_title); }

// One model is described by its topics and version; any other number, zero included, gives totals
// only: two models with 12 and 30 capabilities read "2 models, 42 capabilities."
std::string about_counts_line(std::span<const CatalogueModelCounts> models) {
  std::size_t capabilities = 0;
  for (const auto& model : models) capabilities += model.capabilities;
  if (models.size() == 1) {
    return std::to_string(capabilities) + " capabilities in " + std::to_string(models[0].topics) +
           " topics (model version " + models[0].version + "). The app with every NORVEL model is at " +
           std::string(kMakerAddress) + ".";
  }
  return std::to_string(models.size()) + " models, " + std::to_string(capabilities) + " capabilities.";
}

std::string about_contact_line() {
  return std::string(kMakerAddress) + " \xC2\xB7 hello@norvel.example.org \xC2\xB7 support@norvel.example.org";
}

std::string about_licence_line() {
  // The parts inside the Windows program, the widest build; their notices are embedded as
  // THIRD-PARTY-NOTICES.md.
  return "\xC2\xA9 The NORVEL authors. Released under the MIT licence. Built with Dear ImGui (MIT), GLFW (zlib), "
         "cairo (LGPL 2.1 or MPL 1.1), pixman (MIT), FreeType (FreeType licence), expat (MIT), libpng (libpng "
         "licence), zlib (zlib), GMP (LGPL 3), MPFR (LGPL 3), PCRE2 (BSD), ICU (Unicode licence) and stb (public "
         "domain); their notices are inside the program, under Third-party notices below. Fonts: DejaVu (Bitstream "
         "Vera licence).";
}

void about_window(const UiFonts& fonts, std::string_view window_title, std::span<const CatalogueModelCounts> models,
                  Color weak, Color accent) {
  wrapped_label(fonts.title, accent, window_title);
  wrapped_label(fonts.body, std::nullopt, "Version " + std::string(kProgramVersion));
  wrapped_label(fonts.body, std::nullopt, about_counts_line(models));
  paragraph_break();
  wrapped_label(fonts.body, std::nullopt, kOfflineLine);
  paragraph_break();
  wrapped_label(fonts.small, std::nullopt, kKeyboardLine);
  paragraph_break();
  wrapped_label(fonts.small, std::nullopt, about_contact_line());
  wrapped_label(fonts.small, weak, about_licence_line());
  paragraph_break();
  // The one .exe is all a Windows user has: the notices that travel with it are read here.
  if (ImGui::CollapsingHeader(kNoticesHeader.data())) {
    // The notices get what the main window leaves after 440 points, kept within 120 and 320: a
    // height of 720 gives 280, 500 gives 120 and 900 gives 320.
    const float height = std::clamp(ImGui::GetMainViewport()->Size.y - 440.0f, 120.0f, 320.0f);
    notices_region(fonts, accent, height);
  }
}

void about_frame(const UiFonts& fonts, std::string_view window_title, std::span<const CatalogueModelCounts> models,
                 const Palette& palette, bool& open) {
  // Begin clears this copy when the close button is pressed; `open` itself is set at the end, and
  // stays false if it came in false.
  bool shown = open;
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  // A 0 leaves that axis to its content, so the width stays 420 while the height follows the text,
  // as when the notices unfold.
  ImGui::SetNextWindowSize(ImVec2(420, 0), ImGuiCond_Always);
  // ImGui takes the window's identity from ### onwards, so a different title still names the same
  // window.
  const std::string title = about_title(window_title) + "###about";
  if (open) {
    if (ImGui::Begin(title.c_str(), &shown,
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                         ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings)) {
      about_window(fonts, window_title, models, palette.weak, palette.accent);
      const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
      const bool dark = palette == dark_palette();
      window_shadow(pos, ImVec2(pos.x + size.x, pos.y + size.y), ImVec2(10, 20), 15, dark ? 96 : 25, 10);
    }
    // End has to follow Begin even when Begin returned false.
    ImGui::End();
  }
  open = shown;
}

}  // namespace desk::ui

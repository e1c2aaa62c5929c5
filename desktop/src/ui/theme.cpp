// The light and dark palettes and the ImGui style of each theme.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/ui_internal.hpp"

namespace desk::ui {

// Converts the interface's byte colours to the packed and float forms ImGui takes, and fills an
// ImGuiStyle for the light or dark theme. apply_theme takes a palette and a set of widget-state
// colours by the same dark flag, and derives the translucent selection colour from the accent.
// Both colour sets are function-local statics, built on first use and handed out by reference.
// padding_for_min_height depends on ImGui's current font, so it belongs inside a frame, whereas
// apply_theme touches only the style it is given.
ImU32 to_imgui(Color c) { return IM_COL32(c.r, c.g, c.b, c.a); }

ImVec4 to_imvec4(Color c) { return ImVec4(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f); }

// Each channel is divided by the alpha, with half the alpha added first to round to nearest: 56 at
// alpha 64 gives (56 * 255 + 32) / 64 = 223. Zero alpha returns early, since it would divide by
// zero.
Color straight_from_premultiplied(Color p) {
  if (p.a == 0) return Color{0, 0, 0, 0};
  auto channel = [&](std::uint8_t v) {
    const int straight = (v * 255 + p.a / 2) / p.a;
    // A channel larger than its alpha comes out above 255 and would wrap in the narrowing cast.
    return static_cast<std::uint8_t>(straight > 255 ? 255 : straight);
  };
  return Color{channel(p.r), channel(p.g), channel(p.b), p.a};
}

// The factor becomes the alpha, and the alpha of the given colour is ignored. It must lie in 0 to
// 1 for the results to fit a byte: 0.25 turns a channel of 224 into 56 and gives alpha 64.
Color premultiplied_at(Color color, float factor) {
  auto scale = [&](std::uint8_t v) { return static_cast<std::uint8_t>(static_cast<float>(v) * factor + 0.5f); };
  return Color{scale(color.r), scale(color.g), scale(color.b), scale(255)};
}

const Palette& light_palette() {
  // The values go by position, in the order Palette declares its members; reordering those members
  // silently recolours both themes.
  static const Palette p{rgb(0xf5f4f8), rgb(0xeeecf3), rgb(0xffffff), rgb(0xe0dee8), rgb(0x1d1b26),
                         rgb(0x6b6878), rgb(0xe0306f), rgb(0x128a5e), rgb(0xb43a2a), rgb(0xfaf9fc)};
  return p;
}

const Palette& dark_palette() {
  static const Palette p{rgb(0x121117), rgb(0x17161d), rgb(0x1d1c25), rgb(0x302e3b), rgb(0xe8e6ef),
                         rgb(0xa09dac), rgb(0xff5c93), rgb(0x3dd69b), rgb(0xff8a7a), rgb(0x14131a)};
  return p;
}

// The match is on the exact, case-sensitive ending: "Adwaita:dark" is dark, "Adwaita-dark" is not.
bool system_dark(const char* gtk_theme) {
  if (gtk_theme == nullptr) return false;
  const std::string_view theme(gtk_theme);
  return theme.ends_with(":dark");
}

// The label names the theme a press switches to, not the current one. The space after the last
// escape also ends it: in "\xBEDark" the D would be read as another hex digit.
std::string_view theme_button_label(bool dark) {
  return dark ? "\xE2\x98\x80 Light" : "\xE2\x98\xBE Dark";
}

namespace {

// The widget states' colours of one theme.
struct WidgetColors {
  Color still, rest, hovered, active, open;
  Color hovered_border, active_border;
  Color window_stroke, code;
};

const WidgetColors& widget_colors(bool dark) {
  static const WidgetColors light{rgb(0xf8f8f8), rgb(0xe6e6e6), rgb(0xdcdcdc), rgb(0xa5a5a5), rgb(0xdcdcdc),
                                  rgb(0x696969), rgb(0x000000), rgb(0xbebebe), rgb(0xe6e6e6)};
  static const WidgetColors night{rgb(0x1b1b1b), rgb(0x3c3c3c), rgb(0x464646), rgb(0x373737), rgb(0x1b1b1b),
                                  rgb(0x969696), rgb(0xffffff), rgb(0x3c3c3c), rgb(0x404040)};
  return dark ? night : light;
}

}  // namespace

void apply_text_styles(ImGuiStyle& style) {
  style.ItemSpacing = ImVec2(8, 7);
  style.FramePadding = ImVec2(10, 5);
}

void apply_theme(ImGuiStyle& style, bool dark) {
  // Resetting first means nothing of the former theme survives a switch; it also discards any
  // change made to the style elsewhere, so such changes must come after this call.
  style = ImGuiStyle();
  const Palette& p = palette(dark);
  const WidgetColors& w = widget_colors(dark);
  // ImGui blends straight alpha, so the scaled accent is converted back: light 224, 48, 111 at
  // 0.25 becomes 223, 48, 112 with alpha 64, the small shifts being rounding.
  const Color selection = straight_from_premultiplied(premultiplied_at(p.accent, dark ? 0.45f : 0.25f));

  style.WindowRounding = 10;
  style.ChildRounding = 10;
  style.FrameRounding = 6;
  style.PopupRounding = 6;
  style.GrabRounding = 6;
  style.ScrollbarRounding = 6;
  style.TabRounding = 6;
  style.WindowBorderSize = 1;
  style.FrameBorderSize = 1;
  style.PopupBorderSize = 1;
  style.WindowPadding = ImVec2(14, 12);

  ImVec4* c = style.Colors;
  c[ImGuiCol_Text] = to_imvec4(p.text);
  c[ImGuiCol_TextDisabled] = to_imvec4(p.weak);
  c[ImGuiCol_WindowBg] = to_imvec4(p.raised);
  c[ImGuiCol_ChildBg] = ImVec4(0, 0, 0, 0);
  c[ImGuiCol_PopupBg] = to_imvec4(p.raised);
  c[ImGuiCol_Border] = to_imvec4(w.window_stroke);
  c[ImGuiCol_BorderShadow] = ImVec4(0, 0, 0, 0);
  // The three field states share one fill, so a field does not change colour when hovered or
  // edited.
  c[ImGuiCol_FrameBg] = to_imvec4(p.field);
  c[ImGuiCol_FrameBgHovered] = to_imvec4(p.field);
  c[ImGuiCol_FrameBgActive] = to_imvec4(p.field);
  c[ImGuiCol_TitleBg] = to_imvec4(p.faint);
  c[ImGuiCol_TitleBgActive] = to_imvec4(p.faint);
  c[ImGuiCol_TitleBgCollapsed] = to_imvec4(p.faint);
  c[ImGuiCol_MenuBarBg] = to_imvec4(p.faint);
  c[ImGuiCol_ScrollbarBg] = ImVec4(0, 0, 0, 0);
  c[ImGuiCol_ScrollbarGrab] = to_imvec4(w.rest);
  c[ImGuiCol_ScrollbarGrabHovered] = to_imvec4(w.hovered);
  c[ImGuiCol_ScrollbarGrabActive] = to_imvec4(w.active);
  c[ImGuiCol_CheckMark] = to_imvec4(p.accent);
  c[ImGuiCol_SliderGrab] = to_imvec4(w.rest);
  c[ImGuiCol_SliderGrabActive] = to_imvec4(w.active);
  c[ImGuiCol_Button] = to_imvec4(w.rest);
  c[ImGuiCol_ButtonHovered] = to_imvec4(w.hovered);
  c[ImGuiCol_ButtonActive] = to_imvec4(w.active);
  // Selected rows take this fill; topic_tree overrides it with a transparent one for its section
  // headers.
  c[ImGuiCol_Header] = to_imvec4(selection);
  c[ImGuiCol_HeaderHovered] = to_imvec4(w.hovered);
  c[ImGuiCol_HeaderActive] = to_imvec4(w.active);
  c[ImGuiCol_Separator] = to_imvec4(p.line);
  c[ImGuiCol_SeparatorHovered] = to_imvec4(w.hovered_border);
  c[ImGuiCol_SeparatorActive] = to_imvec4(p.accent);
  c[ImGuiCol_ResizeGrip] = to_imvec4(w.rest);
  c[ImGuiCol_ResizeGripHovered] = to_imvec4(w.hovered);
  c[ImGuiCol_ResizeGripActive] = to_imvec4(w.active);
  c[ImGuiCol_TextSelectedBg] = to_imvec4(selection);
  c[ImGuiCol_NavHighlight] = to_imvec4(p.accent);
  c[ImGuiCol_PlotLines] = to_imvec4(p.accent);
  c[ImGuiCol_PlotHistogram] = to_imvec4(p.accent);
  c[ImGuiCol_TableBorderLight] = to_imvec4(p.line);
  c[ImGuiCol_TableBorderStrong] = to_imvec4(p.line);
  c[ImGuiCol_TableHeaderBg] = to_imvec4(p.faint);
  c[ImGuiCol_ModalWindowDimBg] = ImVec4(0, 0, 0, dark ? 96 / 255.0f : 25 / 255.0f);
  // This must follow the reset above, which would put back ImGui's own spacing and padding.
  apply_text_styles(style);
}

// A widget is its font height plus twice the vertical padding, so half the shortfall goes above
// and half below. The padding only grows: with a font taller than the minimum the computed value
// is negative and the given one stays. Call it with the widget's own font pushed.
ImVec2 padding_for_min_height(ImVec2 padding) {
  return ImVec2(padding.x, std::max(padding.y, (kMinWidgetHeight - ImGui::GetFontSize()) / 2));
}

}  // namespace desk::ui

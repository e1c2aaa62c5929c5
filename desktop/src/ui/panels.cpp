// The three panels of the window as ImGui windows without decoration, placed every frame.
#include <algorithm>
#include <cfloat>

#include <imgui_internal.h>

#include "ui/ui_internal.hpp"

namespace desk::ui {

namespace {

constexpr ImGuiWindowFlags kPanelFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;

void push_panel_style(Color fill, std::optional<Color> border, ImVec2 margin) {
  ImGui::PushStyleColor(ImGuiCol_WindowBg, to_imvec4(fill));
  ImGui::PushStyleColor(ImGuiCol_Border, to_imvec4(border.value_or(fill)));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, border ? 1.0f : 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, margin);
}

void pop_panel_style() {
  ImGui::PopStyleVar(3);
  ImGui::PopStyleColor(2);
}

// ImGui gives the wheel over a region that scrolls within the page (a question's reasons) to the
// region even at its end, and so a pointer resting on it holds the page still. Once the region can
// go no further in the wheel's direction, the page scrolls by the step ImGui gives it; set before the
// page's window begins, the scroll applies in this frame.
void pass_wheel_past_region_end(ImGuiWindow* page) {
  const ImGuiContext& g = *GImGui;
  const float wheel = g.IO.MouseWheel;
  ImGuiWindow* region = g.WheelingWindow != nullptr ? g.WheelingWindow : g.HoveredWindow;
  if (wheel == 0 || page == nullptr || region == nullptr || region == page || region->RootWindow != page) return;
  if (region->ScrollMax.y <= 0) return;  // ImGui itself hands the page the wheel of a region without range
  const bool at_end = wheel < 0 ? region->Scroll.y >= region->ScrollMax.y : region->Scroll.y <= 0;
  if (!at_end) return;
  const float step = ImFloor(ImMin(5 * page->CalcFontSize(), page->InnerRect.GetHeight() * 0.67f));
  ImGui::SetScrollY(page, page->Scroll.y - wheel * step);
}

}  // namespace

float clamp_side_width(float width) {
  if (!(width >= kSideMin)) return kSideMin;
  return std::min(width, kSideMax);
}

void begin_top_bar(PanelLayout&, const Palette& palette) {
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(viewport->WorkPos);
  ImGui::SetNextWindowSizeConstraints(ImVec2(viewport->WorkSize.x, 0), ImVec2(viewport->WorkSize.x, FLT_MAX));
  push_panel_style(palette.faint, palette.line, ImVec2(14, 9));
  ImGui::Begin("##top-bar", nullptr, kPanelFlags | ImGuiWindowFlags_AlwaysAutoResize);
  pop_panel_style();
}

void end_top_bar(PanelLayout& layout) {
  layout.top_height = ImGui::GetWindowHeight();
  ImGui::End();
}

void begin_side_panel(PanelLayout& layout, const Palette& palette) {
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  layout.side_width = clamp_side_width(layout.side_width);
  ImGui::SetNextWindowPos(ImVec2(viewport->WorkPos.x, viewport->WorkPos.y + layout.top_height));
  ImGui::SetNextWindowSize(ImVec2(layout.side_width, std::max(viewport->WorkSize.y - layout.top_height, 1.0f)));
  push_panel_style(palette.faint, palette.line, ImVec2(12, 12));
  ImGui::Begin("##side-panel", nullptr, kPanelFlags);
  pop_panel_style();
}

void end_side_panel(PanelLayout& layout, const Palette& palette) {
  // The drag handle on the right edge, drawn last so that it lies above the panel's contents.
  const ImVec2 pos = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  ImGui::PushClipRect(pos, ImVec2(pos.x + size.x, pos.y + size.y), false);
  ImGui::SetCursorScreenPos(ImVec2(pos.x + size.x - 5, pos.y));
  ImGui::InvisibleButton("##side-edge", ImVec2(5, size.y));
  if (ImGui::IsItemHovered() || ImGui::IsItemActive()) {
    ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeEW);
    ImGui::GetWindowDrawList()->AddLine(ImVec2(pos.x + size.x - 1, pos.y), ImVec2(pos.x + size.x - 1, pos.y + size.y),
                                        to_imgui(palette.accent), 2.0f);
  }
  if (ImGui::IsItemActive()) layout.side_width = clamp_side_width(layout.side_width + ImGui::GetIO().MouseDelta.x);
  ImGui::PopClipRect();
  ImGui::End();
}

void begin_central_panel(const PanelLayout& layout, const Palette& palette) {
  const ImGuiViewport* viewport = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(ImVec2(viewport->WorkPos.x + layout.side_width, viewport->WorkPos.y + layout.top_height));
  ImGui::SetNextWindowSize(ImVec2(std::max(viewport->WorkSize.x - layout.side_width, 1.0f),
                                  std::max(viewport->WorkSize.y - layout.top_height, 1.0f)));
  push_panel_style(palette.panel, std::nullopt, ImVec2(20, 14));
  // The central panel scrolls its page.
  pass_wheel_past_region_end(ImGui::FindWindowByName("##central-panel"));
  ImGui::Begin("##central-panel", nullptr, (kPanelFlags & ~ImGuiWindowFlags_NoScrollbar));
  pop_panel_style();
}

void end_central_panel() { ImGui::End(); }

void scroll_central_panel_to_top() {
  // A scroll target set before the window begins is applied as it begins, in this frame.
  if (ImGuiWindow* window = ImGui::FindWindowByName("##central-panel")) ImGui::SetScrollY(window, 0.0f);
}

std::optional<ScrollTarget> central_scroll_target() {
  const ImGuiWindow* window = ImGui::FindWindowByName("##central-panel");
  if (window == nullptr || window->ScrollTarget.y >= FLT_MAX) return std::nullopt;
  return ScrollTarget{window->ScrollTarget.y, window->ScrollTargetCenterRatio.y};
}

void scroll_central_panel_to(ScrollTarget target) {
  ImGuiWindow* window = ImGui::FindWindowByName("##central-panel");
  if (window == nullptr) return;
  window->ScrollTarget.y = target.y;
  window->ScrollTargetCenterRatio.y = target.center_ratio;
  window->ScrollTargetEdgeSnapDist.y = 0.0f;
}

}  // namespace desk::ui

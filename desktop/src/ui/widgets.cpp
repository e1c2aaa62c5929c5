// Widgets that ImGui 1.86 lacks, built over its draw lists: framed cards, links, a spinner and the
// bold upper-case caption.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "text/text.hpp"
#include "ui/ui_internal.hpp"

namespace desk::ui {

// Draws widgets at ImGui's current cursor and reserves the space they take in the layout.
// begin_frame pushes an entry on a stack that end_frame pops, so the two calls pair up and nest,
// with the contents drawn between them. While a frame is open, available_width stops at its right
// margin, and in_columns and nested frames narrow themselves to fit. The window shadows stand
// apart: they paint on the foreground list and take no space.
void bold_text(const UiFonts& fonts, Color color, std::string_view text) {
  const std::string upper = qv::text::upper_case(text);
  ImGui::PushFont(fonts.caption);
  ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(color));
  ImGui::TextUnformatted(upper.data(), upper.data() + upper.size());
  ImGui::PopStyleColor();
  ImGui::PopFont();
}

namespace {

// An open frame: its contents draw on the splitter's front channel, its fill goes behind them at
// the end, when their height is known.
struct OpenFrame {
  Frame frame;
  // Top left corner in screen coordinates; like `width`, it takes in the margins.
  ImVec2 start;
  float width = 0;
  ImDrawListSplitter splitter;
};

// Held by pointer: a splitter's channels are not safe to copy or move.
std::vector<std::unique_ptr<OpenFrame>>& open_frames() {
  // A stack with the innermost frame at the back. It outlives each call because a frame is opened
  // and closed by separate functions.
  static std::vector<std::unique_ptr<OpenFrame>> frames;
  return frames;
}

}  // namespace

void begin_frame(const char* id, const Frame& frame) {
  ImGui::PushID(id);
  auto& frames = open_frames();
  const ImVec2 start = ImGui::GetCursorScreenPos();
  float width = frame.width.value_or(ImGui::GetContentRegionAvail().x);
  if (!frames.empty()) {  // within the enclosing frame's margins
    const OpenFrame& outer = *frames.back();
    // An outer frame at x 100, 400 wide with a margin of 14, ends its contents at 486, so a frame
    // starting at 114 gets at most 372.
    width = std::fmin(width, outer.start.x + outer.width - outer.frame.margin_x - start.x);
  }
  frames.push_back(std::make_unique<OpenFrame>());
  OpenFrame& open = *frames.back();
  open.frame = frame;
  open.start = start;
  open.width = std::fmax(width, 1.0f);
  ImDrawList* list = ImGui::GetWindowDrawList();
  open.splitter.Split(list, 2);
  open.splitter.SetCurrentChannel(list, 1);
  ImGui::SetCursorScreenPos(ImVec2(open.start.x + frame.margin_x, open.start.y + frame.margin_y));
  // The group turns all the contents into one item, whose rectangle gives end_frame their height.
  ImGui::BeginGroup();
  const float inner = std::fmax(open.width - 2 * frame.margin_x, 1.0f);
  ImGui::PushItemWidth(inner);
  // ImGui takes the wrap position relative to the window's scrolled contents, so the screen
  // position loses the window's and gains the scroll.
  const float wrap_local = open.start.x + open.width - frame.margin_x - ImGui::GetWindowPos().x + ImGui::GetScrollX();
  ImGui::PushTextWrapPos(wrap_local);
}

// Must run in the window that began the frame, since the splitter has to merge into the draw list
// it split. The pops mirror the pushes in reverse order.
void end_frame() {
  auto& frames = open_frames();
  if (frames.empty()) return;
  OpenFrame& open = *frames.back();
  ImGui::PopTextWrapPos();
  ImGui::PopItemWidth();
  ImGui::EndGroup();
  const float bottom = ImGui::GetItemRectMax().y + open.frame.margin_y;
  const ImVec2 min = open.start;
  const ImVec2 max(open.start.x + open.width, bottom);
  ImDrawList* list = ImGui::GetWindowDrawList();
  open.splitter.SetCurrentChannel(list, 0);
  list->AddRectFilled(min, max, to_imgui(open.frame.fill), open.frame.rounding);
  if (open.frame.outline) list->AddRect(min, max, to_imgui(*open.frame.outline), open.frame.rounding, 0, 1.0f);
  open.splitter.Merge(list);
  // The cursor returns to the corner so that one item covers the whole frame, margins included,
  // and the layout continues below it.
  ImGui::SetCursorScreenPos(min);
  ImGui::Dummy(ImVec2(max.x - min.x, max.y - min.y));
  // Destroys what `open` refers to, so it follows the last use.
  frames.pop_back();
  ImGui::PopID();
}

float available_width() {
  float width = ImGui::GetContentRegionAvail().x;
  const auto& frames = open_frames();
  if (!frames.empty()) {
    const OpenFrame& inner = *frames.back();
    width = std::fmin(width, inner.start.x + inner.width - inner.frame.margin_x - ImGui::GetCursorScreenPos().x);
  }
  return std::fmax(width, 0.0f);
}

// Calls `draw` with each index and the cell width, row by row, and returns the number of rows: 7
// items in 3 columns make 3. `columns` must be at least 1, or the loop would not advance.
int in_columns(std::size_t count, int columns, float after_row, const std::function<void(std::size_t, float)>& draw) {
  const float available = available_width();
  const float spacing = ImGui::GetStyle().ItemSpacing.x;
  // With 620 available, a spacing of 10 and 3 columns, each cell is 200 wide and they start at 0,
  // 210 and 420.
  const float width = (available - spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns);
  int rows = 0;
  for (std::size_t first = 0; first < count; first += static_cast<std::size_t>(columns)) {
    const ImVec2 start = ImGui::GetCursorScreenPos();
    float bottom = start.y;
    for (int c = 0; c < columns && first + static_cast<std::size_t>(c) < count; ++c) {
      ImGui::SetCursorScreenPos(ImVec2(start.x + static_cast<float>(c) * (width + spacing), start.y));
      ImGui::BeginGroup();
      draw(first + static_cast<std::size_t>(c), width);
      ImGui::EndGroup();
      bottom = std::fmax(bottom, ImGui::GetItemRectMax().y);
    }
    ImGui::SetCursorScreenPos(ImVec2(start.x, bottom));
    vertical_space(after_row);
    ++rows;
  }
  return rows;
}

void window_shadow(ImVec2 min, ImVec2 max, ImVec2 offset, float blur, int alpha, float rounding) {
  // Drawn above every window, so only where the window itself is not: right of it and below it.
  ImDrawList* list = ImGui::GetForegroundDrawList();
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  // The lower region stops at max.x, so the corner is not darkened twice.
  const ImVec4 regions[] = {{max.x, 0, display.x, display.y}, {0, max.y, max.x, display.y}};
  constexpr int kLayers = 6;
  for (const ImVec4& region : regions) {
    list->PushClipRect(ImVec2(region.x, region.y), ImVec2(region.z, region.w));
    // Six stacked rectangles, the widest first, fake the blur: the inside collects every layer,
    // the rim only one. An alpha of 96 gives 16 a layer.
    for (int i = kLayers; i >= 1; --i) {
      const float grow = blur * static_cast<float>(i) / kLayers;
      list->AddRectFilled(ImVec2(min.x + offset.x - grow, min.y + offset.y - grow),
                          ImVec2(max.x + offset.x + grow, max.y + offset.y + grow), IM_COL32(0, 0, 0, alpha / kLayers),
                          rounding + grow);
    }
    list->PopClipRect();
  }
}

void popup_shadow(const Palette& palette) {
  const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  window_shadow(pos, ImVec2(pos.x + size.x, pos.y + size.y), ImVec2(6, 10), 8, palette == dark_palette() ? 96 : 25,
                ImGui::GetStyle().PopupRounding);
}

bool link(const char* text, Color color) {
  ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(color));
  const std::vector<std::string_view> lines = wrapped_text(text);
  ImGui::PopStyleColor();
  // Asks about the last item, the box wrapped_text added, so no other item may come between.
  if (ImGui::IsItemHovered()) {
    ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    // Each line underlined.
    const ImVec2 min = ImGui::GetItemRectMin();
    const float size = ImGui::GetFontSize();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const float width = ImGui::CalcTextSize(lines[i].data(), lines[i].data() + lines[i].size()).x;
      // Lines are one font size apart: at size 14 the second underline lies 27 below the top.
      const float y = min.y + size * static_cast<float>(i + 1) - 1;
      ImGui::GetWindowDrawList()->AddLine(ImVec2(min.x, y), ImVec2(min.x + width, y), to_imgui(color), 1.0f);
    }
  }
  return ImGui::IsItemClicked();
}

// The stroke is 2 thick and centred on the radius, so it reaches 1 beyond it on each side.
float spinner_size(float radius) { return 2 * radius + 2; }

void spinner(float radius, Color color) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float size = spinner_size(radius);
  ImGui::Dummy(ImVec2(size, size));
  const ImVec2 centre(at.x + size / 2, at.y + size / 2);
  const float start = static_cast<float>(ImGui::GetTime()) * 6.0f;
  ImDrawList* list = ImGui::GetWindowDrawList();
  // The arc spans 4.4 of about 6.28 radians, and the gap shows the turning, about one turn a
  // second.
  list->PathArcTo(centre, radius, start, start + 4.4f, 24);
  list->PathStroke(to_imgui(color), 0, 2.0f);
}

}  // namespace desk::ui

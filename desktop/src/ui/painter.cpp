// The typesetter's painter and formula-view window in ImGui.
#include <algorithm>
#include <cmath>

#include "ui/ui_internal.hpp"

namespace desk::ui {

namespace {

// The ImGui size at which `font`, made for an em of `baked_em`, draws an em of `em`.
float imgui_size_of_em(const ImFont& font, float em, float baked_em) { return font.FontSize * font.Scale * em / baked_em; }

// The em each font was made for, which imgui_size_of_em divides by. A font made at another size
// needs its own case here, or its text comes out too large or too small; wrapped_spans uses the
// same 14.5 for the body font.
float baked_em(const UiFonts& fonts, const ImFont* font) {
  if (font == fonts.math || font == fonts.math_italic || font == fonts.math_bold) return math::kEquationSize;
  if (font == fonts.bold17) return 17.0f;
  if (font == fonts.monospace) return 14.0f;
  return 14.5f;
}

}  // namespace

// The colour comes from the run itself, so the last parameter is left unnamed. An empty run or a
// family without a font draws nothing.
void DrawListPainter::text(math::Point top_left, const math::TextRun& run, Color) {
  ImFont* font = fonts_.family(run.family);
  if (font == nullptr || run.text.empty()) return;
  const Clip clip(list_, clip_);
  const float size = imgui_size_of_em(*font, run.size, baked_em(fonts_, font));
  float y = top_left.y;
  // ImGui places text by its top, so the font's ascent at this size is taken off the wanted
  // baseline. With top 100, baseline 14, and an ascent of 15 at font size 20 drawn at 16, the
  // ascent is 12 and y is 102, which puts the baseline at 114.
  if (run.extent.baseline) y += *run.extent.baseline - font->Ascent * size / font->FontSize;
  list_.AddText(font, size, at({top_left.x, y}), to_imgui(run.color), run.text.data(), run.text.data() + run.text.size());
}

void DrawListPainter::rect(math::Point min, math::Point max, Color color) {
  const Clip clip(list_, clip_);
  list_.AddRectFilled(at(min), at(max), to_imgui(color));
}

void DrawListPainter::polyline(std::span<const math::Point> points, float width, Color color) {
  if (points.size() < 2) return;
  const Clip clip(list_, clip_);
  std::vector<ImVec2> path;
  path.reserve(points.size());
  for (const auto& p : points) path.push_back(at(p));
  // Without flags the path stays open: the last point is not joined to the first.
  list_.AddPolyline(path.data(), static_cast<int>(path.size()), to_imgui(color), 0, width);
}

void DrawListPainter::dot(math::Point centre, float radius, Color color) {
  const Clip clip(list_, clip_);
  list_.AddCircleFilled(at(centre), radius, to_imgui(color));
}

void DrawListPainter::ring(math::Point centre, float radius, float width, Color color) {
  const Clip clip(list_, clip_);
  // Zero segments lets ImGui choose the number from the radius.
  list_.AddCircle(at(centre), radius, to_imgui(color), 0, width);
}

float ImGuiFormulaUi::available_width() const {
  const float line = ui::available_width();
  // The ui:: is needed: the bare name would call this method again without end. The first item of
  // a line has the whole width.
  if (!in_line_ || line_items_ == 0) return line;
  // What is left of the line after the items already on it.
  const float right = ImGui::GetCursorScreenPos().x + line;
  // After an item the cursor is back at the left of the next line, so cursor plus width is the
  // right edge. With the cursor at 20, a width of 600, the last item ending at 220 and a spacing
  // of 8, 620 - 228 leaves 392.
  return std::fmax(right - (ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x), 0.0f);
}

void ImGuiFormulaUi::use_full_width() {}

void ImGuiFormulaUi::next_item() {
  // Items are counted only inside a line, and the first one stays where the cursor is. This must
  // run before an item reads the cursor or is drawn, since SameLine moves the cursor.
  if (in_line_ && line_items_++ > 0) ImGui::SameLine();
}

void ImGuiFormulaUi::label(std::string_view text, std::optional<Color> color) {
  next_item();
  ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(color.value_or(text_)));
  wrapped_text(text);
  ImGui::PopStyleColor();
}

void ImGuiFormulaUi::wrapped_spans(std::span<const math::LabelSpan> spans) {
  // The spans wrap as one text at the room left; every line is as high as the tallest span, each
  // span aligned in it to the top, the middle or the bottom.
  ImFont* font = fonts_.body;
  float tallest = 0;
  std::vector<std::string_view> texts;
  for (const auto& span : spans) {
    tallest = std::fmax(tallest, span.size);
    texts.push_back(span.text);
  }
  const float line_height = imgui_size_of_em(*font, tallest, 14.5f);
  const PiecedText text(texts);
  // One line can mix sizes, so each part is measured at the size of its own span.
  auto piece_width = [&](std::size_t piece, std::string_view part) {
    return font->CalcTextSizeA(imgui_size_of_em(*font, spans[piece].size, 14.5f), FLT_MAX, 0, part.data(),
                               part.data() + part.size())
        .x;
  };
  const std::vector<TextLine> lines = wrap_lines(
      text.joined(), ui::available_width(), [&](std::size_t b, std::size_t e) { return text.width(b, e, piece_width); });
  // Text put straight into the draw list escapes ImGui's logging, so it is handed over here.
  ImGui::LogText("%s", std::string(text.joined()).c_str());
  const ImVec2 start = ImGui::GetCursorScreenPos();
  ImDrawList* list = ImGui::GetWindowDrawList();
  float widest = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    float x = start.x;
    const float top = start.y + line_height * static_cast<float>(i);
    text.for_each_piece(lines[i].begin, lines[i].end, [&](std::size_t piece, std::string_view part) {
      const math::LabelSpan& span = spans[piece];
      const float size = imgui_size_of_em(*font, span.size, 14.5f);
      float dy = 0;
      if (span.align == math::SpanAlign::Middle) dy = (line_height - size) / 2;
      if (span.align == math::SpanAlign::Bottom) dy = line_height - size;
      list->AddText(font, size, ImVec2(x, top + dy), to_imgui(span.color), part.data(), part.data() + part.size());
      x += piece_width(piece, part);
    });
    widest = std::fmax(widest, x - start.x);
  }
  // Drawing into the list does not move the cursor; this reserves the space so that the next item
  // lands below the text.
  ImGui::Dummy(ImVec2(widest, line_height * static_cast<float>(lines.size())));
}

std::optional<math::Rect> ImGuiFormulaUi::allocate(float width, float height) {
  next_item();
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // The space is reserved even when out of sight, so the page keeps its height while scrolling;
  // the empty result only tells the caller that there is nothing to draw.
  ImGui::Dummy(ImVec2(width, height));
  const ImVec2 max(at.x + width, at.y + height);
  if (!ImGui::IsRectVisible(at, max)) return std::nullopt;
  return math::Rect{{at.x, at.y}, {max.x, max.y}};
}

math::Painter& ImGuiFormulaUi::clipped_painter(math::Rect clip) {
  ImDrawList* list = ImGui::GetWindowDrawList();
  // Replaces the painter of the previous call, so a reference from that call must no longer be
  // used.
  painter_ = std::make_unique<DrawListPainter>(*list, fonts_, ImVec2(0, 0),
                                               std::make_pair(ImVec2(clip.min.x, clip.min.y), ImVec2(clip.max.x, clip.max.y)));
  return *painter_;
}

}  // namespace desk::ui

// The capability page's answer card, figure cards, explanation and button line.
#include <algorithm>
#include <cmath>

#include "ui/ui.hpp"

namespace desk::ui {

namespace {

float text_width(ImFont* font, std::string_view text) {
  return font->CalcTextSizeA(font->FontSize * font->Scale, 1e9f, 0, text.data(), text.data() + text.size()).x;
}

void label(ImFont* font, std::optional<Color> color, std::string_view text, bool wrap = true) {
  ImGui::PushFont(font);
  if (color) ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(*color));
  if (wrap) push_wrap_at_room();
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  if (wrap) ImGui::PopTextWrapPos();
  if (color) ImGui::PopStyleColor();
  ImGui::PopFont();
}

// A piece of a rich line: one word or the blanks after it, in one span's font.
struct Piece {
  std::string_view text;
  const RichSpan* span;
  float width;
  bool blank;
};

}  // namespace

ImVec2 rich_text(std::span<const RichSpan> spans, float wrap_width) {
  std::vector<Piece> pieces;
  float ascent = 0, descent = 0;
  std::string all;
  for (const RichSpan& span : spans) {
    if (span.font == nullptr) continue;
    const float scale = span.font->Scale;
    ascent = std::max(ascent, span.font->Ascent * scale);
    descent = std::max(descent, -span.font->Descent * scale);
    all += span.text;
    std::size_t i = 0;
    while (i < span.text.size()) {
      const bool blank = span.text[i] == ' ';
      std::size_t j = i;
      while (j < span.text.size() && (span.text[j] == ' ') == blank) ++j;
      const std::string_view text = span.text.substr(i, j - i);
      pieces.push_back(Piece{text, &span, text_width(span.font, text), blank});
      i = j;
    }
  }
  ImGui::LogText("%s", all.c_str());  // for ImGui's log, which sees only its own text items
  const ImVec2 start = ImGui::GetCursorScreenPos();
  ImDrawList* list = ImGui::GetWindowDrawList();
  const float line_height = ascent + descent;
  float x = 0, y = 0, widest = 0;
  for (const Piece& piece : pieces) {
    if (!piece.blank && x > 0 && x + piece.width > wrap_width) {  // a word that does not fit starts a line
      x = 0;
      y += line_height;
    }
    if (piece.blank && x == 0 && y > 0) continue;  // no blanks at the start of a wrapped line
    ImFont* font = piece.span->font;
    const float size = font->FontSize * font->Scale;
    const float top = start.y + y + ascent - font->Ascent * font->Scale;
    list->AddText(font, size, ImVec2(start.x + x, top), to_imgui(piece.span->color), piece.text.data(),
                  piece.text.data() + piece.text.size());
    x += piece.width;
    if (!piece.blank) widest = std::max(widest, x);
  }
  const ImVec2 size(widest, y + line_height);
  ImGui::Dummy(size);
  return size;
}

void begin_card(const char* id, const Palette& palette) { begin_frame(id, Frame{16, 16, 10, palette.raised, palette.line, std::nullopt}); }

void end_card() {
  end_frame();
  ImGui::Dummy(ImVec2(0, 10 - ImGui::GetStyle().ItemSpacing.y));
}

void value_line(const ValueView& value, const UiFonts& fonts, const Palette& palette) {
  const std::string shown = cut_value_text(value.display_text);
  const std::string unit = value.unit.empty() ? std::string() : " " + std::string(value.unit);
  const RichSpan spans[] = {
      {value.symbol, fonts.mono17, palette.accent},
      {" = ", fonts.mono17, palette.weak},
      {shown, fonts.bold19, palette.text},
      {unit, fonts.prose16, palette.text},
  };
  const float available = available_width();
  const ImVec2 line_start = ImGui::GetCursorScreenPos();
  ImGui::PushID(value.symbol.data(), value.symbol.data() + value.symbol.size());
  rich_text(spans, available - 60);
  if (ImGui::IsItemHovered() && !value.exact_text.empty()) {
    const std::string exact(value.exact_text);
    ImGui::SetTooltip("%s", exact.c_str());
  }
  const ImVec2 after = ImGui::GetCursorScreenPos();
  // The copy button at the right end of the line, aligned to its top.
  ImGui::PushFont(fonts.small);
  const float button_width = text_width(fonts.small, "Copy") + 2 * 6;
  ImGui::SetCursorScreenPos(ImVec2(line_start.x + available - button_width, line_start.y));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(6, 2));
  if (ImGui::Button("Copy")) {
    ImGui::SetClipboardText(copy_text(value.exact_text, value.unit).c_str());
  }
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Copy every digit");
  ImGui::PopStyleVar();
  ImGui::PopFont();
  ImGui::PopID();
  ImGui::SetCursorScreenPos(after);
  ImGui::Dummy(ImVec2(0, 0));
  if (!value.description.empty()) label(fonts.small, palette.weak, value.description);
}

void outcome_view(const AnswerView& answer, const UiFonts& fonts, const Palette& palette) {
  label(fonts.bold17, answer.solved ? palette.good : palette.bad, outcome_heading(answer.outcome), false);
  if (!answer.solved) {
    label(fonts.body, std::nullopt, answer.message);
    return;
  }
  for (std::size_t i = 0; i < answer.values.size(); ++i) {
    ImGui::PushID(static_cast<int>(i));
    begin_frame("value", Frame{12, 8, 8, palette.field, std::nullopt, std::nullopt});
    value_line(answer.values[i], fonts, palette);
    end_frame();
    ImGui::PopID();
    ImGui::Dummy(ImVec2(0, 2 - ImGui::GetStyle().ItemSpacing.y));
  }
  if (!answer.equation_line.empty()) label(fonts.small, palette.weak, answer.equation_line);
  if (!answer.assumptions.empty()) label(fonts.small, palette.weak, assumptions_line(answer.assumptions));
  label(fonts.small, palette.weak, time_line(answer.elapsed_ms));
}

void figure_card(const FigureView& figure, const UiFonts& fonts, const Palette& palette) {
  label(fonts.bold15, std::nullopt, figure.title);
  if (figure.texture != nullptr && figure.pixel_width > 0 && figure.pixel_height > 0) {
    const float available = available_width();
    const ImVec2 size = figure_display_size(available, figure.pixel_width, figure.pixel_height);
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max((available - size.x) / 2, 0.0f));
    ImGui::Image(figure.texture, size);
  } else {
    label(fonts.body, palette.bad, "This figure could not be drawn.");
  }
  if (!figure.caption.empty()) label(fonts.small, palette.weak, figure.caption);
}

int figure_grid(std::span<const FigureView> figures, const UiFonts& fonts, const Palette& palette) {
  if (figures.empty()) return 0;
  bold_text(fonts, palette.weak, "Figures for these inputs");
  return in_columns(figures.size(), figure_columns(available_width()), 8, [&](std::size_t index, float width) {
    ImGui::PushID(static_cast<int>(index));
    begin_frame("figure", Frame{16, 16, 10, palette.raised, palette.line, width});
    figure_card(figures[index], fonts, palette);
    end_frame();
    ImGui::PopID();
  });
}

void explanation_view(std::string_view explanation, const UiFonts& fonts) {
  label(fonts.bold17, std::nullopt, "What this means", false);
  label(fonts.body, std::nullopt, explanation);
}

ButtonPresses compute_buttons(bool busy, const UiFonts& fonts, const Palette& palette) {
  ButtonPresses presses;
  ImGui::PushFont(fonts.bold15);
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 1, 1, 1));
  const Color fill = rgb(0xe0306f);
  ImGui::PushStyleColor(ImGuiCol_Button, to_imvec4(fill));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, to_imvec4(fill));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, to_imvec4(fill));
  if (busy) ImGui::BeginDisabled();
  const float compute_width = std::max(110.0f, text_width(fonts.bold15, "Compute") + 20);
  if (ImGui::Button("Compute", ImVec2(compute_width, 30))) presses.compute = true;
  if (busy) ImGui::EndDisabled();
  if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) ImGui::SetTooltip("Enter");
  ImGui::PopStyleColor(4);
  ImGui::PopFont();
  ImGui::SameLine();
  const float reset_width = std::max(80.0f, text_width(fonts.body, "Reset") + 20);
  if (ImGui::Button("Reset", ImVec2(reset_width, 30))) presses.reset = true;
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Back to the worked example");
  if (busy) {
    ImGui::SameLine();
    spinner(8, palette.accent);
  }
  ImGui::SameLine();
  ImGui::AlignTextToFramePadding();
  label(fonts.small, palette.weak, "Runs on this computer, offline.", false);
  return presses;
}

}  // namespace desk::ui

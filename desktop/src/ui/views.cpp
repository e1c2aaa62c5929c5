// The capability page's answer card, figure cards, explanation and button line.
#include <algorithm>
#include <cmath>

#include "ui/ui_internal.hpp"

namespace desk::ui {

namespace {

// Measures at the font's own size times its scale, whatever font is current, so callers can
// measure before pushing it. The huge maximum width and the wrap width of 0 keep the text on one
// line.
float text_width(ImFont* font, std::string_view text) {
  return font->CalcTextSizeA(font->FontSize * font->Scale, 1e9f, 0, text.data(), text.data() + text.size()).x;
}

// Without a colour the current text colour stays in force. The unwrapped branch pushes and pops
// the font and colour itself, and takes the text by its two ends, so it need not be
// null-terminated.
void label(ImFont* font, std::optional<Color> color, std::string_view text, bool wrap = true) {
  if (wrap) {
    wrapped_label(font, color, text);
    return;
  }
  ImGui::PushFont(font);
  if (color) ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(*color));
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  if (color) ImGui::PopStyleColor();
  ImGui::PopFont();
}

}  // namespace

// Joins the spans into one text, breaks that into lines, then draws each line piece by piece in
// its span's font. The result is the widest line drawn by the line height times the number of
// lines.
ImVec2 rich_text(std::span<const RichSpan> spans, float wrap_width) {
  std::vector<std::string_view> texts;
  float ascent = 0, descent = 0;
  for (const RichSpan& span : spans) {
    // A span without a font goes in as an empty text instead of being left out, so a piece's
    // number stays the index of its span.
    texts.push_back(span.font != nullptr ? span.text : std::string_view());
    if (span.font == nullptr) continue;
    ascent = std::max(ascent, span.font->Ascent * span.font->Scale);
    // ImGui stores the descent as a negative number below the baseline, hence the sign change. The
    // largest ascent and descent may come from different fonts, and together they give every line
    // the same height.
    descent = std::max(descent, -span.font->Descent * span.font->Scale);
  }
  const PiecedText text(texts);
  auto piece_width = [&](std::size_t piece, std::string_view part) { return text_width(spans[piece].font, part); };
  const std::vector<TextLine> lines =
      wrap_lines(text.joined(), wrap_width, [&](std::size_t b, std::size_t e) { return text.width(b, e, piece_width); });
  ImGui::LogText("%s", std::string(text.joined()).c_str());  // for ImGui's log, which sees only its own text items
  const ImVec2 start = ImGui::GetCursorScreenPos();
  ImDrawList* list = ImGui::GetWindowDrawList();
  const float line_height = ascent + descent;
  float widest = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    float x = 0;
    const float y = line_height * static_cast<float>(i);
    text.for_each_piece(lines[i].begin, lines[i].end, [&](std::size_t piece, std::string_view part) {
      ImFont* font = spans[piece].font;
      const float size = font->FontSize * font->Scale;
      // AddText places a text by its top, so a smaller font starts lower to share the baseline:
      // with a line ascent of 15 and a font ascent of 12, it starts 3 below the line's top.
      const float top = start.y + y + ascent - font->Ascent * font->Scale;
      list->AddText(font, size, ImVec2(start.x + x, top), to_imgui(spans[piece].color), part.data(),
                    part.data() + part.size());
      x += text_width(font, part);
    });
    widest = std::max(widest, x);
  }
  const ImVec2 size(widest, line_height * static_cast<float>(lines.size()));
  // Text put straight into the draw list takes no room in the layout. This item claims it, moves
  // the cursor on, and is what a caller's IsItemHovered then asks about.
  ImGui::Dummy(size);
  return size;
}

// Must be paired with end_card, which closes the frame and adds the space below it.
void begin_card(const char* id, const Palette& palette) { begin_frame(id, Frame{16, 16, 10, palette.raised, palette.line, std::nullopt}); }

void end_card() {
  end_frame();
  vertical_space(10);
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
  // Wrapping 60 short of the room leaves the right end of the line for the Copy button.
  const ImVec2 text_size = rich_text(spans, available - 60);
  // Refers to the item rich_text just left, so it has to come before the button is made.
  if (ImGui::IsItemHovered() && !value.exact_text.empty()) {
    const std::string exact(value.exact_text);
    ImGui::SetTooltip("%s", exact.c_str());
  }
  // The copy button at the right end of the line, aligned to its top.
  ImGui::PushFont(fonts.small);
  // The 2 * 6 is the horizontal frame padding pushed below. The two must change together, or the
  // button no longer ends at the right edge.
  const float button_width = text_width(fonts.small, "Copy") + 2 * 6;
  ImGui::SetCursorScreenPos(ImVec2(line_start.x + available - button_width, line_start.y));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(6, 2));
  if (ImGui::Button("Copy")) {
    ImGui::SetClipboardText(copy_text(value.exact_text, value.unit).c_str());
  }
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Copy every digit");
  const float button_bottom = ImGui::GetItemRectMax().y;
  ImGui::PopStyleVar();
  ImGui::PopFont();
  ImGui::PopID();
  // Back under the line: the text and the button beside it take the room of one item, so the box
  // ends at their bottom and not an item spacing below it.
  ImGui::SetCursorScreenPos(line_start);
  // With a text 24 high and a button ending 22 below the line's start, the item is 24 high; the
  // taller of the two decides.
  ImGui::Dummy(ImVec2(text_size.x, std::max(text_size.y, button_bottom - line_start.y)));
  if (!value.description.empty()) label(fonts.small, palette.weak, value.description);
}

// An unsolved answer shows its heading and message only; values, equation, assumptions and time
// are left out.
void outcome_view(const AnswerView& answer, const UiFonts& fonts, const Palette& palette) {
  label(fonts.bold17, answer.solved ? palette.good : palette.bad, outcome_heading(answer.outcome), false);
  if (!answer.solved) {
    label(fonts.body, std::nullopt, readable_message(answer.message));
    return;
  }
  for (std::size_t i = 0; i < answer.values.size(); ++i) {
    // The index keeps the frames apart, as they share the id "value" and two values may have the
    // same symbol.
    ImGui::PushID(static_cast<int>(i));
    begin_frame("value", Frame{12, 8, 8, palette.field, std::nullopt, std::nullopt});
    value_line(answer.values[i], fonts, palette);
    end_frame();
    ImGui::PopID();
    vertical_space(2);
  }
  if (!answer.equation_line.empty()) label(fonts.small, palette.weak, answer.equation_line);
  if (!answer.assumptions.empty()) label(fonts.small, palette.weak, assumptions_line(answer.assumptions));
  label(fonts.small, palette.weak, time_line(answer.elapsed_ms));
}

// Title and caption are drawn with or without an image. Without a texture or with an empty size, a
// message takes the image's place and the result stays 0.
int figure_card(const FigureView& figure, const UiFonts& fonts, const Palette& palette) {
  label(fonts.bold15, std::nullopt, figure.title);
  int shown_pixels = 0;
  if (figure.texture != nullptr && figure.pixel_width > 0 && figure.pixel_height > 0) {
    const float available = available_width();
    ImVec2 size = figure_display_size(available, figure.pixel_width, figure.pixel_height, figure.scale);
    const float pixel_scale = ImGui::GetIO().DisplayFramebufferScale.x;
    shown_pixels = figure_pixels(size.x, pixel_scale);
    const bool pixel_for_pixel = shown_pixels == figure.pixel_width;
    if (pixel_for_pixel) {
      // Takes the size back from whole pixels, so that no fraction from the layout stretches the
      // image: 800 pixels at 2 pixels per point are drawn 400 points wide.
      size = ImVec2(static_cast<float>(figure.pixel_width) / pixel_scale,
                    static_cast<float>(figure.pixel_height) / pixel_scale);
    }
    // Centres the image: 400 in a room of 500 starts 50 in. The floor of 0 keeps a wider image
    // from starting left of the margin.
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max((available - size.x) / 2, 0.0f));
    if (pixel_for_pixel) {
      // On whole pixels of the screen, each texel lands on one pixel instead of between four.
      const ImVec2 at = ImGui::GetCursorScreenPos();
      // At 2 pixels per point, a position of 10.3 is 20.6 pixels, rounded to 21 and so moved to
      // 10.5.
      ImGui::SetCursorScreenPos(
          ImVec2(std::round(at.x * pixel_scale) / pixel_scale, std::round(at.y * pixel_scale) / pixel_scale));
    }
    ImGui::Image(figure.texture, size);
  } else {
    label(fonts.body, palette.bad, "This figure could not be drawn.");
  }
  if (!figure.caption.empty()) label(fonts.small, palette.weak, figure.caption);
  return shown_pixels;
}

// Without figures not even the heading is drawn, and the result is a default one.
FigureGridDrawn figure_grid(std::span<const FigureView> figures, const UiFonts& fonts, const Palette& palette) {
  if (figures.empty()) return {};
  bold_text(fonts, palette.weak, "Figures for these inputs");
  FigureGridDrawn drawn;
  drawn.rows = in_columns(figures.size(), figure_columns(available_width()), 8, [&](std::size_t index, float width) {
    ImGui::PushID(static_cast<int>(index));
    begin_frame("figure", Frame{16, 16, 10, palette.raised, palette.line, width});
    // Keeps the largest pixel width among the cards, gathered while in_columns runs the drawing
    // function.
    drawn.pixel_width = std::max(drawn.pixel_width, figure_card(figures[index], fonts, palette));
    end_frame();
    ImGui::PopID();
  });
  return drawn;
}

void explanation_view(std::string_view explanation, const UiFonts& fonts) {
  label(fonts.bold17, std::nullopt, "What this means", false);
  label(fonts.body, std::nullopt, explanation);
}

ButtonPresses compute_buttons(bool busy, const UiFonts& fonts, const Palette& palette) {
  ButtonPresses presses;
  ImGui::PushFont(fonts.bold14);
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 1, 1, 1));
  const Color fill = rgb(0xe0306f);
  // The same fill for the idle, hovered and pressed button, so its colour does not react to the
  // mouse.
  ImGui::PushStyleColor(ImGuiCol_Button, to_imvec4(fill));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, to_imvec4(fill));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, to_imvec4(fill));
  if (busy) ImGui::BeginDisabled();
  // A label 70 wide gives 90 and so the minimum of 110; one 100 wide gives 120.
  const float compute_width = std::max(110.0f, text_width(fonts.bold14, "Compute") + 20);
  if (ImGui::Button("Compute", ImVec2(compute_width, 30))) presses.compute = true;
  if (busy) ImGui::EndDisabled();
  // Four colours: the text and the three button states.
  ImGui::PopStyleColor(4);
  ImGui::PopFont();
  // The hover text is drawn once the button's own white text colour and font are given back.
  if (ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) ImGui::SetTooltip("Enter");
  ImGui::SameLine();
  const float reset_width = std::max(80.0f, text_width(fonts.button, "Reset") + 20);
  ImGui::PushFont(fonts.button);
  // Outside the disabled block, so Reset can be pressed during a computation too.
  if (ImGui::Button("Reset", ImVec2(reset_width, 30))) presses.reset = true;
  ImGui::PopFont();
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("Back to the worked example");
  // The spinner's place is kept while idle, so the line after it stays where it is.
  ImGui::SameLine();
  if (busy) {
    spinner(8, palette.accent);
  } else {
    ImGui::Dummy(ImVec2(spinner_size(8), spinner_size(8)));
  }
  ImGui::SameLine();
  ImGui::AlignTextToFramePadding();
  label(fonts.small, palette.weak, "Runs on this computer, offline.", false);
  return presses;
}

}  // namespace desk::ui

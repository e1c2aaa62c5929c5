// Line breaking of the window's wrapped texts. ImGui's own wrap ends a line after a full stop or a
// comma, which splits numbers ("4." / "989e+05"); here a line ends only at blanks, and a number
// stays with the word after it (a coefficient with its species, a value with its unit).
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "text/text.hpp"
#include "ui/ui_internal.hpp"

namespace desk::ui {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

using qv::text::is_ascii_digit;

bool is_sign(char32_t c) { return c == '+' || c == '-' || c == 0x2212; }

// Characters a number's text may hold after its first digit: digits, decimal marks, a fraction
// bar, an exponent with its sign, and a power of ten written "×10⁻⁵".
bool continues_number(char32_t c) {
  return is_ascii_digit(c) || c == '.' || c == ',' || c == '/' || c == 'e' || c == 'E' || is_sign(c) || c == 0x00D7 ||
         c == 0x00B9 || c == 0x00B2 || c == 0x00B3 || (c >= 0x2070 && c <= 0x207B);
}

// A word that is a number: an optional sign, a digit, then only characters of a number. A number
// that ends a clause ("25," "7.") is not one, since the words after it begin something else.
bool is_number_word(std::string_view word) {
  std::size_t pos = 0;
  char32_t c = qv::text::decode_utf8_next(word, pos);
  if (is_sign(c)) {
    if (pos == word.size()) return false;
    c = qv::text::decode_utf8_next(word, pos);
  }
  if (!is_ascii_digit(c)) return false;
  while (pos < word.size()) {
    if (!continues_number(qv::text::decode_utf8_next(word, pos))) return false;
  }
  const char last = word.back();
  return last != '.' && last != ',';
}

// A word that a number before it belongs to: a species ("H2O", "(NH4)2SO4", "[Fe(CN)6]3-") or a
// unit ("kg", "°C", "µm", "Å", "Ω").
bool takes_number(std::string_view word) {
  std::size_t pos = 0;
  const char32_t c = qv::text::decode_utf8_next(word, pos);
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '(' || c == '[' || c == 0x00B0 || c == 0x00B5 ||
         c == 0x00C5 || (c >= 0x0370 && c <= 0x03FF);
}

// Where a line may end inside a paragraph: before the blanks at `end`, the next line starting at
// `next`. A glued break (a number and its word) is taken only when no plain one fits.
struct Break {
  std::size_t end, next;
  bool glued;
};

// Breaks one paragraph [begin, end) (no line feed inside) into lines of at most `width`.
void wrap_paragraph(std::string_view text, std::size_t begin, std::size_t end, float width, const RangeWidth& measure,
                    std::vector<TextLine>& lines) {
  // The breaks between words, in order, and the paragraph's end without its trailing blanks.
  std::vector<Break> breaks;
  std::size_t last_word_end = begin;
  std::string_view previous_word;
  std::size_t i = begin;
  while (i < end && is_blank(text[i])) ++i;
  while (i < end) {
    std::size_t j = i;
    while (j < end && !is_blank(text[j])) ++j;
    const std::string_view word = text.substr(i, j - i);
    if (!previous_word.empty()) {
      breaks.back().next = i;
      breaks.back().glued = is_number_word(previous_word) && takes_number(word);
    }
    last_word_end = j;
    previous_word = word;
    std::size_t k = j;
    while (k < end && is_blank(text[k])) ++k;
    if (k < end) breaks.push_back(Break{j, k, false});
    i = k;
  }
  breaks.push_back(Break{last_word_end, end, false});  // the end of the paragraph

  std::size_t start = begin;
  std::size_t first = 0;  // the first break after the line's start
  while (true) {
    // The farthest break that fits, plain ones first; the paragraph's end ends the paragraph.
    std::optional<std::size_t> plain, glued;
    float used = 0;
    std::size_t from = start;
    for (std::size_t b = first; b < breaks.size(); ++b) {
      used += measure(from, breaks[b].end);
      from = breaks[b].end;
      if (used > width) break;
      (breaks[b].glued ? glued : plain) = b;
      if (b + 1 == breaks.size()) {
        lines.push_back(TextLine{start, breaks[b].end});
        return;
      }
    }
    if (const std::optional<std::size_t> taken = plain ? plain : glued) {
      lines.push_back(TextLine{start, breaks[*taken].end});
      start = breaks[*taken].next;
      first = *taken + 1;
      continue;
    }
    // The first word alone is wider than the line: it breaks between characters, at least one
    // character on each line.
    std::size_t cut = start;
    used = 0;
    while (cut < breaks[first].end) {
      std::size_t next = cut;
      (void)qv::text::decode_utf8_next(text, next);
      if (next > breaks[first].end) next = breaks[first].end;
      used += measure(cut, next);
      if (used > width && cut > start) break;
      cut = next;
    }
    if (cut >= breaks[first].end) {  // the whole word after all (rounding): it ends at its break
      lines.push_back(TextLine{start, breaks[first].end});
      if (first + 1 == breaks.size()) return;
      start = breaks[first].next;
      ++first;
      continue;
    }
    lines.push_back(TextLine{start, cut});
    start = cut;
  }
}

}  // namespace

std::vector<TextLine> wrap_lines(std::string_view text, float width, const RangeWidth& measure) {
  std::vector<TextLine> lines;
  if (!(width > 0)) width = 0;
  std::size_t begin = 0;
  while (true) {
    const std::size_t feed = text.find('\n', begin);
    const std::size_t end = feed == std::string_view::npos ? text.size() : feed;
    wrap_paragraph(text, begin, end, width, measure, lines);
    if (feed == std::string_view::npos) break;
    begin = feed + 1;
  }
  return lines;
}

PiecedText::PiecedText(std::span<const std::string_view> pieces) {
  for (std::string_view piece : pieces) {
    starts_.push_back(joined_.size());
    joined_ += piece;
  }
  starts_.push_back(joined_.size());
}

void PiecedText::for_each_piece(std::size_t begin, std::size_t end,
                                const std::function<void(std::size_t, std::string_view)>& visit) const {
  for (std::size_t p = 0; p + 1 < starts_.size(); ++p) {
    const std::size_t from = std::max(begin, starts_[p]);
    const std::size_t to = std::min(end, starts_[p + 1]);
    if (from < to) visit(p, std::string_view(joined_).substr(from, to - from));
  }
}

float PiecedText::width(std::size_t begin, std::size_t end,
                        const std::function<float(std::size_t, std::string_view)>& piece_width) const {
  float sum = 0;
  for_each_piece(begin, end, [&](std::size_t piece, std::string_view text) { sum += piece_width(piece, text); });
  return sum;
}

std::string fit_with_ellipsis(std::string_view text, float width, const std::function<float(std::string_view)>& measure) {
  if (measure(text) <= width) return std::string(text);
  static constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
  // The longest run of whole words that fits with the ellipsis; punctuation before the cut goes.
  std::string_view best;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!is_blank(text[i]) || i == 0 || is_blank(text[i - 1])) continue;
    std::string_view words = text.substr(0, i);
    while (!words.empty() && std::string_view(",;:-( ").find(words.back()) != std::string_view::npos) words.remove_suffix(1);
    if (words.empty()) continue;
    if (measure(std::string(words) + std::string(kEllipsis)) > width) break;
    best = words;
  }
  return std::string(best) + std::string(kEllipsis);
}

std::vector<std::string_view> wrapped_text(std::string_view text, std::optional<float> width) {
  ImFont* font = ImGui::GetFont();
  const float size = ImGui::GetFontSize();
  auto measure = [&](std::size_t begin, std::size_t end) {
    return font->CalcTextSizeA(size, FLT_MAX, 0, text.data() + begin, text.data() + end).x;
  };
  const std::vector<TextLine> lines = wrap_lines(text, width.value_or(available_width()), measure);
  std::vector<std::string_view> drawn;
  float widest = 0;
  for (const TextLine& line : lines) {
    drawn.push_back(text.substr(line.begin, line.end - line.begin));
    widest = std::max(widest, measure(line.begin, line.end));
  }
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImRect box(at, ImVec2(at.x + widest, at.y + size * static_cast<float>(lines.size())));
  ImGui::ItemSize(box, 0.0f);
  if (!ImGui::ItemAdd(box, 0)) return drawn;
  ImDrawList* list = ImGui::GetWindowDrawList();
  const ImU32 color = ImGui::GetColorU32(ImGuiCol_Text);
  const ImVec4 clip = list->_ClipRectStack.back();
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const float top = at.y + size * static_cast<float>(i);
    if (top > clip.w || top + size < clip.y) continue;
    list->AddText(font, size, ImVec2(at.x, top), color, drawn[i].data(), drawn[i].data() + drawn[i].size());
  }
  if (GImGui->LogEnabled) ImGui::LogRenderedText(&at, text.data(), text.data() + text.size());
  return drawn;
}

std::vector<std::string_view> wrapped_label(ImFont* font, std::optional<Color> color, std::string_view text) {
  ImGui::PushFont(font);
  if (color) ImGui::PushStyleColor(ImGuiCol_Text, to_imvec4(*color));
  std::vector<std::string_view> lines = wrapped_text(text);
  if (color) ImGui::PopStyleColor();
  ImGui::PopFont();
  return lines;
}

namespace {

// Over the last line of a scrolled region with lines below it: the line fading into the card, and at
// its right end, on the card's colour, the mark that more follows. A line cut at the region's edge
// alone reads as the end of the text.
void more_below_mark(ImFont* font, float line, const Palette& palette) {
  const ImRect box = ImGui::GetCurrentWindow()->InnerRect;
  const float top = box.Max.y - line;
  ImDrawList* list = ImGui::GetWindowDrawList();
  const ImU32 clear = to_imgui(Color{palette.raised.r, palette.raised.g, palette.raised.b, 0});
  const ImU32 faded = to_imgui(Color{palette.raised.r, palette.raised.g, palette.raised.b, 200});
  const ImU32 card = to_imgui(palette.raised);
  list->AddRectFilledMultiColor(ImVec2(box.Min.x, top), box.Max, clear, clear, faded, faded);
  const float width = font->CalcTextSizeA(line, FLT_MAX, 0, kMoreBelow.data(), kMoreBelow.data() + kMoreBelow.size()).x;
  const float text_x = box.Max.x - width - 4;
  const float patch_x = text_x - line / 2;  // the card's colour a little before the mark
  const float fade = 2 * line;
  list->AddRectFilledMultiColor(ImVec2(patch_x - fade, top), ImVec2(patch_x, box.Max.y), clear, card, card, clear);
  list->AddRectFilled(ImVec2(patch_x, top), box.Max, card);
  const ImVec2 at(text_x, top);
  list->AddText(font, line, at, to_imgui(palette.weak), kMoreBelow.data(), kMoreBelow.data() + kMoreBelow.size());
  if (GImGui->LogEnabled) ImGui::LogRenderedText(&at, kMoreBelow.data(), kMoreBelow.data() + kMoreBelow.size());
}

}  // namespace

void scrolled_label(ImFont* font, Color color, std::string_view text, int max_lines, const Palette& palette) {
  ImGui::PushFont(font);
  const float size = ImGui::GetFontSize();
  auto measure = [&](std::size_t begin, std::size_t end) {
    return font->CalcTextSizeA(size, FLT_MAX, 0, text.data() + begin, text.data() + end).x;
  };
  const std::size_t lines = wrap_lines(text, available_width(), measure).size();
  ImGui::PopFont();
  if (lines <= static_cast<std::size_t>(max_lines)) {
    wrapped_label(font, color, text);
    return;
  }
  ImGui::BeginChild("##scrolled", ImVec2(0, size * static_cast<float>(max_lines)), false);
  wrapped_label(font, color, text);
  // The range is the one the region was given as it began, from the frame before: the first frame
  // knows none yet.
  if (ImGui::GetScrollY() + 0.5f < ImGui::GetScrollMaxY()) more_below_mark(font, size, palette);
  ImGui::EndChild();
}

void vertical_space(float points) {
  ImGui::SetCursorPosY(ImGui::GetCursorPosY() + points - ImGui::GetStyle().ItemSpacing.y);
}

}  // namespace desk::ui

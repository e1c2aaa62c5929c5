// Layout numbers and texts of the pages, kept apart from drawing so that they are tested alone.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "text/text.hpp"
#include "ui/ui_internal.hpp"

namespace desk::ui {

Column page_column(float available) {
  const float width = std::max(std::min(available - 14.0f, 1180.0f), 0.0f);
  const float margin = std::max((available - width) / 2.0f, 0.0f);
  return Column{width, std::round(margin * 32.0f) / 32.0f};
}

int figure_columns(float available) { return available >= 900.0f ? 2 : 1; }

ImVec2 figure_display_size(float available, int pixel_width, int pixel_height, float scale) {
  if (pixel_width <= 0 || pixel_height <= 0 || !(scale > 0.0f)) return ImVec2(0, 0);
  const float width = std::min(available, static_cast<float>(pixel_width) / scale * kFigurePointsPerUnit);
  return ImVec2(width, width * static_cast<float>(pixel_height) / static_cast<float>(pixel_width));
}

int figure_pixels(float points, float pixel_scale) {
  const float pixels = std::floor(points * pixel_scale + 1e-3f);  // 1e-3: what float products lose
  return pixels >= 1.0f && pixels <= 16384.0f ? static_cast<int>(pixels) : 0;
}

void colour_clear_pixels(std::vector<std::uint8_t>& rgba, int width, int height, int passes) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) return;
  const auto at = [width](int x, int y) { return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4; };
  std::vector<std::uint8_t> coloured(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::size_t i = 0; i < coloured.size(); ++i) coloured[i] = rgba[i * 4 + 3] != 0;
  std::vector<std::size_t> filled;
  for (int pass = 0; pass < passes; ++pass) {
    filled.clear();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (coloured[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]) continue;
        unsigned sum[3] = {0, 0, 0};
        unsigned n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            if (!coloured[static_cast<std::size_t>(ny) * static_cast<std::size_t>(width) + static_cast<std::size_t>(nx)]) continue;
            const std::size_t p = at(nx, ny);
            for (int c = 0; c < 3; ++c) sum[c] += rgba[p + static_cast<std::size_t>(c)];
            ++n;
          }
        }
        if (n == 0) continue;
        const std::size_t p = at(x, y);
        for (int c = 0; c < 3; ++c) rgba[p + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
        filled.push_back(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
      }
    }
    if (filled.empty()) break;
    for (std::size_t i : filled) coloured[i] = 1;
  }
}

int form_columns(float available) {
  const float columns = std::floor(available / 330.0f);
  if (!(columns >= 1.0f)) return 1;  // also a width that is not a number
  return columns >= 3.0f ? 3 : static_cast<int>(columns);
}

float value_field_width(float available, float unit_width) {
  return std::max(available - (unit_width > 0 ? unit_width + 12.0f : 0.0f) - 8.0f, 60.0f);
}

float unit_field_width(float widest_unit) {
  return std::clamp(widest_unit + 2 * kFieldMarginX + kCaretRoom, kUnitFieldMin, kUnitFieldMax);
}

std::string_view form_hint(bool chooses_target, bool worked_example) {
  if (chooses_target) return "Choose the quantity to find, fill in the others (any unit of the right kind), then press Compute.";
  return worked_example ? "Fill in the inputs (prefilled with a worked example), then press Compute."
                        : "Fill in the inputs, then press Compute.";
}

float target_chooser_width(float available) { return std::min(available - 8.0f, 460.0f); }

std::string_view outcome_heading(std::string_view outcome) {
  static constexpr std::pair<std::string_view, std::string_view> kHeadings[] = {
      {"SOLVED", "Answer"},
      {"NO_SOLUTION", "No admissible answer"},
      {"UNRECOGNIZED_FORMAT", "Not understood"},
      {"AMBIGUOUS", "More than one reading"},
      {"OUT_OF_SCOPE", "Outside this model"},
      {"MISSING_INPUT", "A value is missing"},
      {"INVALID_INPUT", "An input cannot be used"},
  };
  for (const auto& [word, heading] : kHeadings) {
    if (word == outcome) return heading;
  }
  return "Not computed";
}

std::string elapsed_text(double ms) {
  const int decimals = ms < 1.0 ? 2 : ms < 100.0 ? 1 : 0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f ms", decimals, ms);
  return buffer;
}

std::string time_line(double ms) { return "Computed in " + elapsed_text(ms) + " on this computer."; }

std::string cut_value_text(std::string_view text) {
  constexpr std::size_t kLimit = 1500;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A UTF-8 character starts at every byte that is not a continuation byte.
    if (!qv::text::is_utf8_continuation(text[i])) {
      if (characters == kLimit) return std::string(text.substr(0, i)) + " \xE2\x80\xA6";
      ++characters;
    }
  }
  return std::string(text);
}

namespace {

// The byte position after the first `n` characters of `text` from `from`, or npos when it has no
// more than n.
std::size_t after_chars(std::string_view text, std::size_t from, std::size_t n) {
  std::size_t characters = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    if (qv::text::is_utf8_continuation(text[i])) continue;
    if (characters == n) return i;
    ++characters;
  }
  return std::string_view::npos;
}

bool is_word_byte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || (c & 0x80) != 0;
}

std::size_t quoted_char_count(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !qv::text::is_utf8_continuation(c); }));
}

// A quote cut to kQuotedChars characters. A quote of words (a clause of the question a doubt
// quotes) keeps its first words and its last, where the word that made it a doubt usually stands
// ("'A 0.10 M glucose … concentrated to three times its molarity'"); a quote of one word (a pasted
// input) keeps its start.
std::string cut_quote(std::string_view quoted) {
  const std::size_t cut = after_chars(quoted, 0, kQuotedChars);
  if (cut == std::string_view::npos) return std::string(quoted);
  const std::string head_cut = std::string(quoted.substr(0, cut)) + "\xE2\x80\xA6";
  // The head: whole words within a third of the length; the tail: whole words within the rest.
  constexpr std::size_t kHeadChars = kQuotedChars / 3;
  std::size_t head = std::string_view::npos;
  for (std::size_t blank = quoted.find(' ');
       blank != std::string_view::npos && quoted_char_count(quoted.substr(0, blank)) <= kHeadChars;
       blank = quoted.find(' ', blank + 1)) {
    head = blank;
  }
  if (head == std::string_view::npos) return head_cut;
  const std::size_t tail_chars = kQuotedChars - quoted_char_count(quoted.substr(0, head)) - 3;
  std::size_t tail = std::string_view::npos;
  for (std::size_t blank = quoted.rfind(' '); blank != std::string_view::npos && blank > head;
       blank = quoted.rfind(' ', blank - 1)) {
    if (quoted_char_count(quoted.substr(blank + 1)) > tail_chars) break;
    tail = blank;
  }
  if (tail == std::string_view::npos) return head_cut;
  // A tail that starts with the end of a cut phrase ("K, and then …") starts after it.
  const std::size_t next = quoted.find(' ', tail + 1);
  if (next != std::string_view::npos && std::string_view(",;:").find(quoted[next - 1]) != std::string_view::npos) {
    tail = next;
  }
  return std::string(quoted.substr(0, head)) + " \xE2\x80\xA6 " + std::string(quoted.substr(tail + 1));
}

}  // namespace

std::string readable_message(std::string_view message, bool whole) {
  std::string out;
  std::size_t i = 0;
  while (i < message.size()) {
    const char quote = message[i];
    // An opening quote stands after no letter or digit, so the apostrophe of "example's" opens none.
    const bool opens = (quote == '\'' || quote == '"') && (i == 0 || !is_word_byte(message[i - 1]));
    if (!opens) {
      out += message[i++];
      continue;
    }
    std::size_t close = message.find(quote, i + 1);
    const std::size_t end = close == std::string_view::npos ? message.size() : close;
    const std::string_view quoted = message.substr(i + 1, end - i - 1);
    out += quote;
    out += cut_quote(quoted);
    if (close != std::string_view::npos) out += quote;
    i = close == std::string_view::npos ? message.size() : close + 1;
  }
  if (whole) return out;
  // Whatever the quotes, no message is longer than a few lines.
  const std::size_t cut = after_chars(out, 0, kMessageChars);
  if (cut != std::string_view::npos) out = out.substr(0, cut) + " \xE2\x80\xA6";
  return out;
}

std::string copy_text(std::string_view exact, std::string_view unit) {
  std::string out(exact);
  if (!unit.empty()) out += " " + std::string(unit);
  return out;
}

std::string assumptions_line(std::span<const std::string> assumptions) {
  std::string out = "Assumes: ";
  for (std::size_t i = 0; i < assumptions.size(); ++i) {
    if (i > 0) out += "; ";
    out += assumptions[i];
  }
  return out;
}

}  // namespace desk::ui

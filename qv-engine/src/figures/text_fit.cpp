// Measuring figure texts with the advance table, and cutting a text to the room it has.
#include <algorithm>
#include <functional>
#include <vector>

#include "figures/svg_write_internal.hpp"
#include "figures/text_widths_internal.hpp"
#include "text/text.hpp"

namespace qv::figures {

std::uint16_t char_advance(TextFace face, char32_t c) {
  const FaceAdvances& table = face_advances(face);
  auto it = std::upper_bound(table.runs.begin(), table.runs.end(), c,
                             [](char32_t v, const AdvanceRun& run) { return v < run.first; });
  if (it == table.runs.begin()) return table.missing;
  --it;
  return c <= it->last ? it->advance : table.missing;
}

double text_width(TextFace face, double size, std::string_view text) {
  std::uint64_t units = 0;
  for (std::size_t pos = 0; pos < text.size();) units += char_advance(face, text::next_char(text, pos));
  return static_cast<double>(units) * size / 2048.0;
}

namespace {

// The longest cut of `text` by `cut`, one character shorter at a time, whose width fits the room.
std::string fit_cut(TextFace face, double size, std::string_view text, double room,
                    std::string (*cut)(std::string_view, std::size_t)) {
  if (text_width(face, size, text) <= room) return std::string(text);
  for (std::size_t n = text::count_chars_unchecked(text); n-- > 4;) {
    std::string fitted = cut(text, n);
    if (text_width(face, size, fitted) <= room) return fitted;
  }
  return {};
}

}  // namespace

std::string fit_text(TextFace face, double size, std::string_view text, double room) {
  return fit_cut(face, size, text, room, shorten_text);
}

std::string shorten_words(std::string_view text, std::size_t n) {
  if (text::count_chars_unchecked(text) <= n || n < 4) return shorten_text(text, n);
  const std::string head = first_chars(text, n - 3);
  const std::string_view rest = text.substr(head.size());
  std::size_t end = head.size();
  if (!rest.empty() && rest.front() != ' ') {
    // Inside a word: back to the blank before it, unless that drops more than two thirds.
    const std::size_t blank = head.rfind(' ');
    if (blank != std::string::npos && 3 * text::count_chars_unchecked(std::string_view(head).substr(0, blank)) >= n - 3) end = blank;
  }
  return trim_white(std::string_view(head).substr(0, end)) + "...";
}

std::string fit_words(TextFace face, double size, std::string_view text, double room) {
  return fit_cut(face, size, text, room, shorten_words);
}

std::string cut_between_values(std::string_view text, const std::function<bool(std::string_view)>& fits) {
  if (fits(text)) return std::string(text);
  // Cuts from the longest to the shortest: each keeps the text before a boundary and says what
  // was dropped after it.
  std::vector<std::string> cuts;
  std::vector<std::string> word_cuts;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const std::string before = trim_white(text.substr(0, i));
    if (c == '[') ++depth;
    if (c == ']' && depth > 0) --depth;
    if (c == ';' && depth == 0) cuts.push_back(before + ";  ...");
    if (c == ',' && depth > 0) cuts.push_back(before + ", ...]");
    if (text.substr(i, 4) == " at " && depth == 0) cuts.push_back(before + " at ...");
    if (c == ' ' && !before.empty() && depth == 0) word_cuts.push_back(before + " ...");
  }
  for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
    if (fits(*it)) return *it;
  }
  for (auto it = word_cuts.rbegin(); it != word_cuts.rend(); ++it) {
    if (fits(*it)) return *it;
  }
  return {};
}

}  // namespace qv::figures

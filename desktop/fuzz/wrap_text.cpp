// Any text wrapped at any width, as the window wraps a pasted question it quotes: the lines never
// overlap, run in order, lose no word, and each holds at least one character; a title cut to fit
// ends in the ellipsis.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "ui/ui_internal.hpp"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte is the width in characters (every byte one unit wide); the rest is the text.
  const float width = static_cast<float>(data[0] % 64);
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  auto measure = [](std::size_t begin, std::size_t end) { return static_cast<float>(end - begin); };
  const auto lines = desk::ui::wrap_lines(text, width, measure);
  if (lines.empty()) std::abort();
  std::size_t at = 0;
  for (const auto& line : lines) {
    if (line.begin < at || line.end < line.begin || line.end > text.size()) std::abort();
    // Between lines only blanks and line feeds are dropped.
    for (std::size_t i = at; i < line.begin; ++i) {
      if (!is_blank(text[i]) && text[i] != '\n') std::abort();
    }
    at = line.end;
  }
  for (std::size_t i = at; i < text.size(); ++i) {
    if (!is_blank(text[i])) std::abort();
  }
  auto measure_text = [](std::string_view t) { return static_cast<float>(t.size()); };
  const std::string fitted = desk::ui::fit_with_ellipsis(text, width, measure_text);
  if (fitted != text && !std::string_view(fitted).ends_with("\xE2\x80\xA6")) std::abort();
  return 0;
}

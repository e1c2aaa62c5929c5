// Private to the figure maker: widths of figure texts as the desktop sets them, the advance widths
// of the DejaVu faces of the figure style sheet (sans, its bold, and mono) summed without kerning.
// The table is written from the font files by qv-engine/tools/figure_text_widths.py.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qv::figures {

enum class TextFace { sans, bold, mono };

// Consecutive code points first..last of one advance, in font units (2048 to the em).
struct AdvanceRun {
  char32_t first;
  char32_t last;
  std::uint16_t advance;
};

struct FaceAdvances {
  std::span<const AdvanceRun> runs;  // sorted by code point
  std::uint16_t missing;             // the advance of the missing glyph
};

const FaceAdvances& face_advances(TextFace face);

// The advance of one character, in font units.
std::uint16_t char_advance(TextFace face, char32_t c);

// The width of a UTF-8 text at a font size, in user units.
double text_width(TextFace face, double size, std::string_view text);

// The longest start of `text`, cut as shorten_text cuts (trailing blanks dropped, "..." added),
// whose width at `size` is at most `room`; the text itself when it fits.
std::string fit_text(TextFace face, double size, std::string_view text, double room);
// The same, cut between words where a blank lies in the last two thirds of the cut: "Natural
// logarithm..." rather than "Natural logarith...".
std::string fit_words(TextFace face, double size, std::string_view text, double room);

}  // namespace qv::figures

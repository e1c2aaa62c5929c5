// The six DejaVu faces compiled into the program, the font families built from them, and a text
// metrics provider that reads the faces with FreeType, so formulas lay out headless with the
// numbers the window uses. No font file is read at run time.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "math/math.hpp"

namespace desk::fonts {

// A face registered under a short name ("sans", "serif-it", ...).
struct FontFace {
  std::string_view name;
  std::string_view file;   // the file it was compiled in from
  std::string_view bytes;  // the whole font file, for the program's lifetime
};

// The six faces: "sans", "bold", "mono", "serif", "serif-it", "serif-bf".
std::span<const FontFace> font_faces();
std::optional<std::string_view> font_data(std::string_view name);
// The licence of the DejaVu fonts, shipped with them.
std::string_view font_licence();

// A family: font names tried in turn for every glyph.
struct FontFamily {
  std::string name;
  std::vector<std::string> fonts;
  bool operator==(const FontFamily&) const = default;
};

// Registered fonts and families, as a GUI toolkit keeps them.
struct FontDefinitions {
  std::vector<std::pair<std::string, std::string_view>> fonts;  // name, font file bytes
  std::vector<FontFamily> families;
  bool operator==(const FontDefinitions&) const = default;
  const FontFamily* family(std::string_view name) const;
};

// The toolkit's definitions with the six faces registered and the families set: proportional
// "sans" first, monospace "mono" first and "sans" last, and "bold", "math", "math-it", "math-bf"
// each its own face before the proportional list. The toolkit's own faces stay behind as fallback.
FontDefinitions install_font_definitions(FontDefinitions toolkit_defaults);

// The definitions of a toolkit without default faces: every fallback chain ends with the
// program's own faces.
FontDefinitions app_font_definitions();

// Text metrics from font files through FreeType: advance widths in font units scaled to the size
// (no hinting, no kerning), each character from the first font of the family that has it; the
// baseline and line height from the fonts that set the text. Not shared between threads.
class FaceMetrics final : public math::TextMetrics {
 public:
  explicit FaceMetrics(const FontDefinitions& definitions);
  ~FaceMetrics() override;
  FaceMetrics(const FaceMetrics&) = delete;
  FaceMetrics& operator=(const FaceMetrics&) = delete;

  math::TextExtent measure(std::string_view text, std::string_view family, float size) const override;

  // The name of the font that sets `c` in `family`; the family's first font when none has it.
  std::string font_for(char32_t c, std::string_view family) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// This thread's metrics of the app's fonts.
const math::TextMetrics& embedded_text_metrics();

// Typesets one math tree headless with the app's fonts: its size, or why it does not typeset.
// The self-test's formula check calls this for every equation (at 21) and condition (at 15.5).
math::MathMeasure measure_math_headless(const math::Json& tree, float size);

}  // namespace desk::fonts

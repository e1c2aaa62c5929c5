// The embedded faces as ImGui fonts. ImGui 1.86 has no font families, so each family at each size
// is one ImGui font: its first face, with the family's fallback faces merged behind it (a merged
// face adds only the glyphs the fonts before it lack).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <imgui_freetype.h>

#include <cmath>
#include <map>

#include "fonts/fonts.hpp"
#include "ui/ui.hpp"

namespace desk::ui {

namespace {

// Latin, Greek, punctuation, super- and subscripts, letter-like symbols, arrows, mathematical
// operators, technical and geometric shapes and the sun and moon of the theme button.
const ImWchar kWideRanges[] = {0x0020, 0x024F, 0x0370, 0x03FF, 0x2000, 0x209F, 0x2100, 0x21FF,
                               0x2200, 0x23FF, 0x25A0, 0x25FF, 0x2600, 0x26FF, 0x27E8, 0x27EB, 0};
// Captions and values: Latin, Greek and punctuation.
const ImWchar kNarrowRanges[] = {0x0020, 0x017F, 0x0370, 0x03FF, 0x2000, 0x206F, 0x2070, 0x209F, 0x2190, 0x2193,
                                 0x2212, 0x2212, 0};

// ImGui's FreeType builder sizes a font by its ascent plus descent; the typesetter measures by the
// em. The ImGui size that gives a face an em of `size`:
float imgui_size(std::string_view face_bytes, float size) {
  static std::map<const char*, float> ratios;
  auto found = ratios.find(face_bytes.data());
  if (found == ratios.end()) {
    float ratio = 1.0f;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) {
      FT_Face face = nullptr;
      if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(face_bytes.data()),
                             static_cast<FT_Long>(face_bytes.size()), 0, &face) == 0) {
        if (face->units_per_EM > 0) {
          ratio = static_cast<float>(face->ascender - face->descender) / static_cast<float>(face->units_per_EM);
        }
        FT_Done_Face(face);
      }
      FT_Done_FreeType(library);
    }
    found = ratios.emplace(face_bytes.data(), ratio).first;
  }
  return size * found->second;
}

ImFont* add_family(ImFontAtlas& atlas, const fonts::FontDefinitions& definitions, std::string_view family,
                   float size, const ImWchar* ranges) {
  const fonts::FontFamily* list = definitions.family(family);
  ImFont* font = nullptr;
  if (list == nullptr) return atlas.AddFontDefault();
  float first_size = 0;
  for (const std::string& name : list->fonts) {
    const std::optional<std::string_view> bytes = fonts::font_data(name);
    if (!bytes) continue;
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;  // the faces are compiled in and live for the process
    config.MergeMode = font != nullptr;
    config.PixelSnapH = false;
    // The builder rasterises at whole pixel heights: the glyphs are made at the next whole size
    // and the font is scaled down to the size asked for.
    const float pixels = imgui_size(*bytes, size);
    if (font == nullptr) first_size = pixels;
    ImFont* added = atlas.AddFontFromMemoryTTF(const_cast<char*>(bytes->data()), static_cast<int>(bytes->size()),
                                               std::ceil(font == nullptr ? pixels : first_size), &config, ranges);
    if (font == nullptr) {
      font = added;
      font->Scale = first_size / std::ceil(first_size);
    }
  }
  return font != nullptr ? font : atlas.AddFontDefault();
}

}  // namespace

ImFont* UiFonts::family(std::string_view name) const {
  if (name == math::kMath) return math;
  if (name == math::kMathItalic) return math_italic;
  if (name == math::kMathBold) return math_bold;
  if (name == math::kBold) return bold17;
  if (name == math::kMonospace) return monospace;
  return body;
}

UiFonts install_fonts(ImFontAtlas& atlas) {
  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  // Light hinting keeps the advance widths of the outlines, so text measures as the typesetter measures.
  atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  const fonts::FontDefinitions definitions = fonts::app_font_definitions();
  UiFonts f;
  using math::kBold, math::kMonospace, math::kProportional;
  f.body = add_family(atlas, definitions, kProportional, 14.5f, kWideRanges);
  f.button = add_family(atlas, definitions, kProportional, 14.0f, kNarrowRanges);
  f.small = add_family(atlas, definitions, kProportional, 12.0f, kWideRanges);
  f.prose16 = add_family(atlas, definitions, kProportional, 16.0f, kNarrowRanges);
  f.monospace = add_family(atlas, definitions, kMonospace, 14.0f, kNarrowRanges);
  f.mono17 = add_family(atlas, definitions, kMonospace, 17.0f, kNarrowRanges);
  f.heading = add_family(atlas, definitions, kBold, 22.0f, kNarrowRanges);
  f.caption = add_family(atlas, definitions, kBold, 11.5f, kNarrowRanges);
  f.bold15 = add_family(atlas, definitions, kBold, 15.0f, kNarrowRanges);
  f.bold17 = add_family(atlas, definitions, kBold, 17.0f, kNarrowRanges);
  f.bold19 = add_family(atlas, definitions, kBold, 19.0f, kNarrowRanges);
  f.title = add_family(atlas, definitions, kBold, 24.0f, kNarrowRanges);
  f.display = add_family(atlas, definitions, kBold, 26.0f, kNarrowRanges);
  f.math = add_family(atlas, definitions, math::kMath, math::kEquationSize, kWideRanges);
  f.math_italic = add_family(atlas, definitions, math::kMathItalic, math::kEquationSize, kWideRanges);
  f.math_bold = add_family(atlas, definitions, math::kMathBold, math::kEquationSize, kWideRanges);
  return f;
}

}  // namespace desk::ui

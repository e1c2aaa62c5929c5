// The embedded faces as ImGui fonts. ImGui 1.86 has no font families, so each family at each size
// is one ImGui font: its first face, with the family's fallback faces merged behind it (a merged
// face adds only the glyphs the fonts before it lack).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <imgui_freetype.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "fonts/fonts.hpp"
#include "ui/ui_internal.hpp"

namespace desk::ui {

namespace {

// Which characters a font bakes. ImGui 1.86 bakes a fixed set of glyphs into its atlas before the
// first frame and cannot add one later, and every glyph of every face at every size would make an
// atlas of 4096 x 4096. So the fonts that show what the user types or pastes, and the messages,
// captions and explanations that quote it, bake every character their faces have; the fonts of
// answer values, units and formulas bake the scripts and signs that science writes in; the fonts of
// the program's own labels and headings bake those scripts without the mathematical blocks. Every
// font has the replacement character, which ImGui draws for a character the font lacks.
enum class Coverage { Faces, Science, Labels };

// Latin, Greek, punctuation, super- and subscripts, arrows, the minus sign, the sun and moon of
// the theme button, check marks, the long arrow and the replacement character.
const ImWchar kLabelRanges[] = {0x0020, 0x017F, 0x0370, 0x03FF, 0x2000, 0x209F, 0x2190, 0x21FF, 0x2212, 0x2212,
                                0x2600, 0x2600, 0x263E, 0x263E, 0x2713, 0x2714, 0x27F5, 0x27F6, 0xFFFD, 0xFFFD, 0};
// Latin with its extensions, Greek, punctuation, super- and subscripts, letter-like symbols,
// arrows, mathematical operators, the sun and moon, check marks, angle brackets and long arrows,
// and the replacement character.
const ImWchar kScienceRanges[] = {0x0020, 0x024F, 0x0370, 0x03FF, 0x2000, 0x22FF, 0x2600, 0x2600, 0x263E, 0x263E,
                                  0x2713, 0x2714, 0x27E8, 0x27FF, 0xFFFD, 0xFFFD, 0};

// The faces behind a family in the fonts of typed and quoted text, in this order.
constexpr std::string_view kTypedTextFallbacks[] = {"serif", "mono", "serif-it", "serif-bf"};

// The characters a face has, as ImGui glyph ranges, read from its character map once per face and
// kept for the process (the atlas keeps pointers to them). ImGui here holds characters in 16 bits,
// so the ranges stop at U+FFFF; a character beyond shows as U+FFFD, which every face has.
const ImWchar* face_ranges(std::string_view face_bytes) {
  static auto* ranges = new std::map<const char*, std::vector<ImWchar>>();  // never destroyed
  auto found = ranges->find(face_bytes.data());
  if (found != ranges->end()) return found->second.data();
  std::vector<ImWchar> list;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) == 0) {
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(face_bytes.data()),
                           static_cast<FT_Long>(face_bytes.size()), 0, &face) == 0) {
      FT_UInt glyph = 0;
      for (FT_ULong c = FT_Get_First_Char(face, &glyph); glyph != 0 && c <= 0xFFFF; c = FT_Get_Next_Char(face, c, &glyph)) {
        if (c < 0x20) continue;
        if (!list.empty() && list.back() + 1 == static_cast<ImWchar>(c) && list.back() != 0xFFFF) {
          list.back() = static_cast<ImWchar>(c);
        } else {
          list.push_back(static_cast<ImWchar>(c));
          list.push_back(static_cast<ImWchar>(c));
        }
      }
      FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
  }
  if (list.empty()) list = {0x0020, 0x007E};
  list.push_back(0);
  return ranges->emplace(face_bytes.data(), std::move(list)).first->second.data();
}

// ImGui's FreeType builder sizes a font by its ascent plus descent; the typesetter measures by the
// em. The ImGui size that gives a face an em of `size`:
float imgui_size(std::string_view face_bytes, float size) {
  static auto* ratios = new std::map<const char*, float>();  // never destroyed
  auto found = ratios->find(face_bytes.data());
  if (found == ratios->end()) {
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
    found = ratios->emplace(face_bytes.data(), ratio).first;
  }
  return size * found->second;
}

ImFont* add_family(ImFontAtlas& atlas, const fonts::FontDefinitions& definitions, std::string_view family,
                   float size, Coverage coverage, float pixel_scale) {
  const fonts::FontFamily* list = definitions.family(family);
  ImFont* font = nullptr;
  if (list == nullptr) return atlas.AddFontDefault();
  float first_size = 0;
  std::vector<std::string> names = list->fonts;
  // Typed and quoted text may hold any character of the six faces: the characters only the others
  // have (a few hundred of Mono's and Serif's) are merged behind the family's own faces.
  if (coverage == Coverage::Faces) {
    for (std::string_view more : kTypedTextFallbacks) {
      if (std::find(names.begin(), names.end(), more) == names.end()) names.emplace_back(more);
    }
  }
  for (const std::string& name : names) {
    const std::optional<std::string_view> bytes = fonts::font_data(name);
    if (!bytes) continue;
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;  // the faces are compiled in and live for the process
    config.MergeMode = font != nullptr;
    config.PixelSnapH = false;
    // The builder rasterises at whole pixel heights: the glyphs are made at the next whole size of
    // the display's pixels and the font is scaled down to the size asked for, in points.
    const float pixels = imgui_size(*bytes, size) * pixel_scale;
    if (font == nullptr) first_size = pixels;
    ImFont* added = atlas.AddFontFromMemoryTTF(const_cast<char*>(bytes->data()), static_cast<int>(bytes->size()),
                                               std::ceil(font == nullptr ? pixels : first_size), &config,
                                               coverage == Coverage::Faces     ? face_ranges(*bytes)
                                               : coverage == Coverage::Science ? kScienceRanges
                                                                               : kLabelRanges);
    if (font == nullptr) {
      font = added;
      font->Scale = first_size / std::ceil(first_size) / pixel_scale;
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

UiFonts install_fonts(ImFontAtlas& atlas, float pixel_scale) {
  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  // Light hinting keeps the advance widths of the outlines, so text measures as the typesetter measures.
  atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  const fonts::FontDefinitions definitions = fonts::app_font_definitions();
  UiFonts f;
  using math::kBold, math::kMonospace, math::kProportional;
  constexpr Coverage faces = Coverage::Faces, science = Coverage::Science, labels = Coverage::Labels;
  f.body = add_family(atlas, definitions, kProportional, 14.5f, faces, pixel_scale);
  f.button = add_family(atlas, definitions, kProportional, 14.0f, labels, pixel_scale);
  f.tree = add_family(atlas, definitions, kProportional, 13.5f, labels, pixel_scale);
  f.small = add_family(atlas, definitions, kProportional, 12.0f, faces, pixel_scale);
  f.prose16 = add_family(atlas, definitions, kProportional, 16.0f, science, pixel_scale);
  f.monospace = add_family(atlas, definitions, kMonospace, 14.0f, labels, pixel_scale);
  f.mono17 = add_family(atlas, definitions, kMonospace, 17.0f, science, pixel_scale);
  f.heading = add_family(atlas, definitions, kBold, 22.0f, labels, pixel_scale);
  f.caption = add_family(atlas, definitions, kBold, 11.5f, labels, pixel_scale);
  f.bold14 = add_family(atlas, definitions, kBold, 14.0f, labels, pixel_scale);
  f.bold15 = add_family(atlas, definitions, kBold, 15.0f, labels, pixel_scale);
  f.bold17 = add_family(atlas, definitions, kBold, 17.0f, science, pixel_scale);
  f.bold19 = add_family(atlas, definitions, kBold, 19.0f, science, pixel_scale);
  f.title = add_family(atlas, definitions, kBold, 24.0f, labels, pixel_scale);
  f.display = add_family(atlas, definitions, kBold, 26.0f, labels, pixel_scale);
  f.math = add_family(atlas, definitions, math::kMath, math::kEquationSize, science, pixel_scale);
  f.math_italic = add_family(atlas, definitions, math::kMathItalic, math::kEquationSize, science, pixel_scale);
  f.math_bold = add_family(atlas, definitions, math::kMathBold, math::kEquationSize, science, pixel_scale);
  return f;
}

}  // namespace desk::ui

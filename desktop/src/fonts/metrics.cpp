// Text metrics read from the embedded faces with FreeType.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "fonts.hpp"
#include "panic/panic.hpp"
#include "text/text.hpp"

namespace desk::fonts {

// Everything here can change behind the const methods of FaceMetrics: measuring a new character
// writes to the glyph cache of its family. That is why one instance must not be used by two
// threads at once.
struct FaceMetrics::State {
  struct Face {
    std::string name;
    FT_Face face = nullptr;
    float units_per_em = 1;
    float ascender = 0;   // font units above the baseline
    float line = 0;       // font units from the line's top to its bottom
  };
  struct Glyph {
    std::size_t face = 0;  // index into faces
    float advance = 0;     // font units
  };
  struct Family {
    // Indices, not pointers, because `faces` can reallocate while the constructor is still opening
    // fonts. Their order is the fallback order.
    std::vector<std::size_t> faces;
    std::unordered_map<char32_t, Glyph> glyphs;  // filled as characters are met
  };

  FT_Library library = nullptr;
  std::vector<Face> faces;
  std::unordered_map<std::string, Family> families;

  // The faces go first: FT_Done_FreeType also destroys the faces of its library, so closing one
  // afterwards would touch freed memory.
  ~State() {
    for (auto& f : faces) FT_Done_Face(f.face);
    if (library) FT_Done_FreeType(library);
  }

  // Opens a font once per name; a later call with the same name gets the existing index and its
  // bytes are ignored. FreeType reads from `bytes` in place, so they must outlive the face.
  std::size_t face_index(const std::string& name, std::string_view bytes) {
    for (std::size_t i = 0; i < faces.size(); ++i) {
      if (faces[i].name == name) return i;
    }
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &face) != 0) {
      qv::panic("the font " + name + " reads");
    }
    // A face without a scalable outline can report 0 units, and `measure` divides by this value.
    float units = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1.0f;
    // FreeType's descender is negative below the baseline, so subtracting it adds the two parts:
    // 1900 and -480 give a line of 2380.
    faces.push_back(Face{name, face, units, static_cast<float>(face->ascender),
                         static_cast<float>(face->ascender - face->descender)});
    return faces.size() - 1;
  }

  // An unknown name falls back to the proportional family, but a known family without faces gives
  // null. A non-null result has at least one face, which `glyph` and `measure` rely on when they
  // take `front()`.
  Family* family(std::string_view name) {
    auto it = families.find(std::string(name));
    if (it == families.end()) it = families.find(std::string(math::kProportional));
    return it == families.end() || it->second.faces.empty() ? nullptr : &it->second;
  }

  Glyph glyph(Family& family, char32_t c) {
    auto found = family.glyphs.find(c);
    if (found != family.glyphs.end()) return found->second;
    // The first font that has the character; a character none has shows the first font's
    // missing-glyph box.
    std::size_t chosen = family.faces.front();
    FT_UInt index = 0;
    for (std::size_t f : family.faces) {
      FT_UInt i = FT_Get_Char_Index(faces[f].face, c);
      if (i != 0) {
        chosen = f;
        index = i;
        break;
      }
    }
    FT_Fixed advance = 0;
    // With FT_LOAD_NO_SCALE the advance comes in font units, so one cached glyph serves every
    // size. A failed read counts as zero width.
    if (FT_Get_Advance(faces[chosen].face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING, &advance) != 0) advance = 0;
    Glyph g{chosen, static_cast<float>(advance)};
    family.glyphs.emplace(c, g);
    return g;
  }
};

FaceMetrics::FaceMetrics(const FontDefinitions& definitions) : state_(std::make_unique<State>()) {
  if (FT_Init_FreeType(&state_->library) != 0) qv::panic("FreeType starts");
  for (const auto& family : definitions.families) {
    auto& slot = state_->families[family.name];
    for (const auto& name : family.fonts) {
      auto font = std::find_if(definitions.fonts.begin(), definitions.fonts.end(),
                               [&](const auto& f) { return f.first == name; });
      // A name the definitions do not hold is a toolkit face this provider cannot read.
      if (font == definitions.fonts.end()) continue;
      slot.faces.push_back(state_->face_index(name, font->second));
    }
  }
}

FaceMetrics::~FaceMetrics() = default;

// Scales each advance by the face that sets the character, as faces may differ in units per em.
// With 2048 units, an advance of 1024 at size 20 adds 10.
math::TextExtent FaceMetrics::measure(std::string_view text, std::string_view family_name, float size) const {
  math::TextExtent extent;
  State::Family* family = state_->family(family_name);
  if (!family) return extent;
  auto scale = [&](const State::Face& face) { return size / face.units_per_em; };

  bool any = false;
  float baseline = 0;
  float height = 0;
  for (std::size_t i = 0; i < text.size();) {
    // Decoding moves `i` forward, so the loop has no step of its own.
    const char32_t c = qv::text::decode_utf8_next(text, i, qv::text::IllFormedBytes::MaximalSubpart);
    State::Glyph g = state_->glyph(*family, c);
    const State::Face& face = state_->faces[g.face];
    extent.width += g.advance * scale(face);
    float face_baseline = face.ascender * scale(face);
    float face_height = face.line * scale(face);
    baseline = any ? std::fmax(baseline, face_baseline) : face_baseline;
    height = any ? std::fmax(height, face_height) : face_height;
    any = true;
  }
  if (any) {
    extent.baseline = baseline;
    extent.height = height;
  } else {
    // Empty text still gets the line height of the family's first font; its baseline is not set
    // here.
    const State::Face& first = state_->faces[family->faces.front()];
    extent.height = first.line * scale(first);
  }
  return extent;
}

// Goes through the same lookup and cache as `measure`, so both agree on the font. Without a usable
// family the name is empty.
std::string FaceMetrics::font_for(char32_t c, std::string_view family_name) const {
  State::Family* family = state_->family(family_name);
  if (!family) return {};
  return state_->faces[state_->glyph(*family, c).face].name;
}

// Each thread opens its own faces on its first call. The reference dies with the thread and must
// not be handed to another one.
const math::TextMetrics& embedded_text_metrics() {
  thread_local const FaceMetrics metrics(app_font_definitions());
  return metrics;
}

math::MathMeasure measure_math_headless(const math::Json& tree, float size) {
  return math::measure_math(embedded_text_metrics(), tree, size);
}

}  // namespace desk::fonts

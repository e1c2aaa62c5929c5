// The embedded faces and the font families built from them.
#include <algorithm>
#include <array>

#include "embedded.hpp"
#include "fonts.hpp"
#include "panic/panic.hpp"

namespace qv::data {
// The font files compiled into the program (data/CMakeLists.txt).
std::span<const EmbeddedFile> font_files();
}  // namespace qv::data

namespace desk::fonts {
namespace {

struct FaceFile {
  std::string_view name;
  std::string_view file;
};
// The first name is the key used by font_data and in the family lists; the second is the embedded
// file. Both names must match exactly.
constexpr std::array<FaceFile, 6> kFaceFiles = {{
    {"sans", "DejaVuSans.ttf"},
    {"bold", "DejaVuSans-Bold.ttf"},
    {"mono", "DejaVuSansMono.ttf"},
    {"serif", "DejaVuSerif.ttf"},
    {"serif-it", "DejaVuSerif-Italic.ttf"},
    {"serif-bf", "DejaVuSerif-Bold.ttf"},
}};

// Panics if the file is absent, so callers get the bytes without having to check. The returned
// view refers to the embedded data and is not a copy.
std::string_view embedded(std::string_view file) {
  auto bytes = qv::data::find_embedded(qv::data::font_files(), file);
  if (!bytes) qv::panic("the font file " + std::string(file) + " is compiled in");
  return *bytes;
}

// Finds the family or appends an empty one. The reference points into a vector, so a later call
// that appends can leave it dangling; take it again after each such call.
FontFamily& family_slot(FontDefinitions& definitions, std::string_view name) {
  auto& families = definitions.families;
  auto it = std::find_if(families.begin(), families.end(), [&](const FontFamily& f) { return f.name == name; });
  if (it != families.end()) return *it;
  families.push_back(FontFamily{std::string(name), {}});
  return families.back();
}

// The name must be one of kFaceFiles, since the result of font_data is dereferenced unchecked. A
// font already registered under that name has its bytes replaced, so names stay unique.
void register_font(FontDefinitions& definitions, std::string_view name) {
  auto& fonts = definitions.fonts;
  auto bytes = *font_data(name);
  auto it = std::find_if(fonts.begin(), fonts.end(), [&](const auto& f) { return f.first == name; });
  if (it != fonts.end()) {
    it->second = bytes;
  } else {
    fonts.emplace_back(std::string(name), bytes);
  }
}

}  // namespace

// The table is built once, on the first call, and looks up all the faces then, so one absent file
// panics whichever face was asked for.
std::span<const FontFace> font_faces() {
  static const std::array<FontFace, 6> faces = [] {
    std::array<FontFace, 6> out;
    for (std::size_t i = 0; i < kFaceFiles.size(); ++i) {
      out[i] = FontFace{kFaceFiles[i].name, kFaceFiles[i].file, embedded(kFaceFiles[i].file)};
    }
    return out;
  }();
  return faces;
}

std::optional<std::string_view> font_data(std::string_view name) {
  for (const auto& face : font_faces()) {
    if (face.name == name) return face.bytes;
  }
  return std::nullopt;
}

// The licence text is stored among the font files under this name, so its absence panics just like
// that of a face.
std::string_view font_licence() { return embedded("copyright"); }

const FontFamily* FontDefinitions::family(std::string_view name) const {
  auto it = std::find_if(families.begin(), families.end(), [&](const FontFamily& f) { return f.name == name; });
  return it == families.end() ? nullptr : &*it;
}

// Adds to the definitions passed in and returns them. The proportional family has to be completed
// first, because the bold and mathematical families copy its list as their fallback.
FontDefinitions install_font_definitions(FontDefinitions definitions) {
  register_font(definitions, "sans");
  register_font(definitions, "bold");
  register_font(definitions, "mono");

  auto& proportional = family_slot(definitions, math::kProportional).fonts;
  // Inserting at the front makes sans the first choice and keeps fonts already listed as
  // fallbacks. Calling the function on its own result would list it twice.
  proportional.insert(proportional.begin(), "sans");
  auto& monospace = family_slot(definitions, math::kMonospace).fonts;
  monospace.insert(monospace.begin(), "mono");
  // Appended last, so sans comes after the monospace fonts that were already there. Starting from
  // empty definitions, the list is mono, sans.
  monospace.push_back("sans");

  // Returns the given fonts followed by a copy of the proportional list. The family pointer is not
  // null because family_slot created that family above.
  auto with_proportional = [&](std::vector<std::string> front) {
    const auto& list = definitions.family(math::kProportional)->fonts;
    front.insert(front.end(), list.begin(), list.end());
    return front;
  };
  // The list is finished before family_slot runs, since adding the bold family may move the vector
  // that holds the proportional list.
  auto bold = with_proportional({"bold"});
  family_slot(definitions, math::kBold).fonts = std::move(bold);

  register_font(definitions, "serif");
  register_font(definitions, "serif-it");
  register_font(definitions, "serif-bf");
  const std::pair<std::string_view, std::string_view> math_families[] = {
      {math::kMath, "serif"}, {math::kMathItalic, "serif-it"}, {math::kMathBold, "serif-bf"}};
  for (const auto& [family, font] : math_families) {
    std::vector<std::string> front{std::string(font)};
    // Italic and bold fall back to the upright serif before the proportional fonts. From empty
    // definitions the italic list is serif-it, serif, sans, while the plain one is serif, sans;
    // the test keeps serif from appearing twice.
    if (font != "serif") front.push_back("serif");
    auto list = with_proportional(std::move(front));
    family_slot(definitions, family).fonts = std::move(list);
  }
  return definitions;
}

FontDefinitions app_font_definitions() { return install_font_definitions(FontDefinitions{}); }

}  // namespace desk::fonts

// The faces the figures are drawn in: the embedded DejaVu faces opened through FreeType, so that no
// font file is read.
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

#include "compute/compute.hpp"
#include "compute/svg_render_internal.hpp"
#include "fonts/fonts.hpp"

namespace desk {

std::optional<std::string_view> figure_font_data(std::string_view name) { return fonts::font_data(name); }

namespace svg_detail {

namespace {

cairo_font_face_t* open_face(FT_Library library, std::string_view name) {
  std::optional<std::string_view> bytes = figure_font_data(name);
  if (!bytes || library == nullptr) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes->data()),
                         static_cast<FT_Long>(bytes->size()), 0, &face) != 0) {
    return nullptr;
  }
  // The face lives as long as the process, like the cairo face made from it.
  return cairo_ft_font_face_create_for_ft_face(face, 0);
}

}  // namespace

const FigureFonts& figure_fonts() {
  static FigureFonts fonts;
  static std::once_flag once;
  std::call_once(once, [] {
    // The library lives as long as the process, like the faces opened with it.
    static FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
    fonts.sans = open_face(library, "sans");
    fonts.bold = open_face(library, "bold");
    fonts.mono = open_face(library, "mono");
  });
  return fonts;
}

}  // namespace svg_detail
}  // namespace desk

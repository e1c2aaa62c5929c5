// Rasterising the engine's figure SVG: the document is read into an element tree and drawn with
// cairo at the scale asked for, or at the one that makes it as wide as asked, into straight RGBA.
// The figures use a closed subset: a class style sheet, g, rect, line, circle, ellipse, path,
// polyline, polygon and text, transforms, rectangle clip paths, dashes and opacities. The steps are
// in the files that svg_render_internal.hpp names.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "compute/compute.hpp"
#include "compute/svg_render_internal.hpp"

namespace desk {

using namespace svg_detail;

namespace {

// The document's size in user units: width and height, else the view box's.
std::pair<float, float> document_size(const Node& root) {
  std::vector<double> box;
  if (auto vb = root.attrs.find("viewBox"); vb != root.attrs.end()) box = number_list(vb->second);
  double w = attr_number(root, "width", box.size() == 4 ? box[2] : 100.0);
  double h = attr_number(root, "height", box.size() == 4 ? box[3] : 100.0);
  return {static_cast<float>(w), static_cast<float>(h)};
}

std::uint32_t pixel_count(float user, float scale) {
  const float v = std::ceil(user * scale);
  std::uint32_t n = 0;
  if (std::isnan(v) || v <= 0.0f) {
    n = 0;
  } else if (v >= 4294967295.0f) {
    n = 4294967295u;
  } else {
    n = static_cast<std::uint32_t>(v);
  }
  if (n == 0) n = 1;
  return n > kMaxFigurePixels ? kMaxFigurePixels : n;
}

// The largest scale at which `user` units take no more than `pixels` pixels, within the bound of
// the device pixels of one user unit.
float scale_for_pixels(float user, std::uint32_t pixels) {
  if (!(user > 0.0f) || !std::isfinite(user)) return 1.0f;
  float scale = std::min(static_cast<float>(pixels) / user, static_cast<float>(kMaxLinearScale));
  while (scale > 0.0f && pixel_count(user, scale) > pixels) scale = std::nextafter(scale, 0.0f);
  return scale;
}

}  // namespace

std::optional<FigureImage> render_figure_svg(std::string_view svg, bool dark, float scale, std::uint32_t width) {
  if (svg.empty()) return std::nullopt;
  std::string text = rewrite_svg_attributes(svg);
  if (dark) text = recolour_dark(std::move(text));
  std::optional<Node> root = parse_tree(text);
  if (!root) return std::nullopt;
  const auto [user_w, user_h] = document_size(*root);
  if (width != 0) scale = scale_for_pixels(user_w, std::min(width, kMaxFigurePixels));
  FigureImage image;
  image.scale = scale;
  image.width = pixel_count(user_w, scale);
  image.height = pixel_count(user_h, scale);
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(image.width), static_cast<int>(image.height));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return std::nullopt;
  }
  cairo_t* cr = cairo_create(surface);
  // Glyph outlines are fitted to the pixel rows, so that a thin horizontal stroke (a minus sign)
  // covers whole pixels rather than half of two; their advances stay as the figure maker measured
  // its texts, so that no text grows into its neighbour.
  cairo_font_options_t* font_options = cairo_font_options_create();
  cairo_font_options_set_hint_style(font_options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(font_options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, font_options);
  cairo_font_options_destroy(font_options);
  cairo_scale(cr, scale, scale);
  std::vector<double> box;
  if (auto vb = root->attrs.find("viewBox"); vb != root->attrs.end()) box = number_list(vb->second);
  if (box.size() == 4 && box[2] > 0 && box[3] > 0 && user_w / box[2] * scale <= kMaxLinearScale &&
      user_h / box[3] * scale <= kMaxLinearScale) {
    cairo_scale(cr, user_w / box[2], user_h / box[3]);
    cairo_translate(cr, -box[0], -box[1]);
  }
  draw_document(cr, *root);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  image.pixels = straight_rgba(cairo_image_surface_get_data(surface), image.width, image.height,
                               static_cast<std::size_t>(cairo_image_surface_get_stride(surface)));
  cairo_surface_destroy(surface);
  return image;
}

}  // namespace desk

// Drawing the element tree with cairo: shapes filled and stroked with their styles, texts in the
// figures' faces, clip paths, transforms and opacities.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "compute/svg_render_internal.hpp"

namespace desk::svg_detail {

namespace {

// State shared by the drawing of one document. It owns neither the cairo context nor the style
// sheet, and the clip entries point into the element tree, so the tree must stay alive and
// unchanged until drawing ends.
struct Renderer {
  cairo_t* cr;
  const StyleSheet& sheet;
  std::map<std::string, const Node*> clips;
};

// Runs over the whole tree before anything is drawn, so a shape may refer to a clip path defined
// after it. If two share an id, the later one in document order is used.
void collect_clips(const Node& node, std::map<std::string, const Node*>& clips) {
  if (node.name == "clipPath") {
    if (auto id = node.attrs.find("id"); id != node.attrs.end()) clips[id->second] = &node;
  }
  for (const Node& child : node.children) collect_clips(child, clips);
}

// Returns false, leaving the cairo source as it was, when there is no colour to paint with; the
// caller must then skip its drawing. The opacities multiply: an opaque colour with fill-opacity
// 0.5 under an opacity of 0.5 is painted at 0.25.
bool set_colour(cairo_t* cr, const Declarations& d, const char* key, const char* opacity_key, double opacity,
                const char* fallback) {
  auto it = d.find(key);
  std::string value = it == d.end() ? std::string(fallback) : it->second;
  bool none = false;
  std::optional<Colour> c = parse_colour(value, none);
  if (!c) return false;
  const double alpha = c->a * number_or(d, opacity_key, 1.0) * opacity;
  cairo_set_source_rgba(cr, c->r, c->g, c->b, alpha);
  return true;
}

// Paints the current path and then discards it, so the next shape starts empty. The fill comes
// first to let the stroke lie on top, and both calls preserve the path because each needs it.
// Without declarations a shape is filled black and not stroked.
void fill_and_stroke(Renderer& r, const Declarations& d, double opacity) {
  cairo_t* cr = r.cr;
  if (set_colour(cr, d, "fill", "fill-opacity", opacity, "black")) cairo_fill_preserve(cr);
  if (set_colour(cr, d, "stroke", "stroke-opacity", opacity, "none")) {
    cairo_set_line_width(cr, std::clamp(number_or(d, "stroke-width", 1.0), 0.0, kMaxStrokeWidth));
    auto cap = d.find("stroke-linecap");
    cairo_set_line_cap(cr, cap == d.end() ? CAIRO_LINE_CAP_BUTT
                           : cap->second == "round" ? CAIRO_LINE_CAP_ROUND
                           : cap->second == "square" ? CAIRO_LINE_CAP_SQUARE
                                                     : CAIRO_LINE_CAP_BUTT);
    auto join = d.find("stroke-linejoin");
    cairo_set_line_join(cr, join == d.end() ? CAIRO_LINE_JOIN_MITER
                            : join->second == "round" ? CAIRO_LINE_JOIN_ROUND
                            : join->second == "bevel" ? CAIRO_LINE_JOIN_BEVEL
                                                      : CAIRO_LINE_JOIN_MITER);
    std::vector<double> dashes;
    if (auto dash = d.find("stroke-dasharray"); dash != d.end() && dash->second != "none") {
      dashes = number_list(dash->second);
      double period = 0.0;
      bool usable = true;
      // cairo puts the whole context into an error state for a negative dash or a pattern of
      // zeros, and later drawing would be lost. Such a list, or one with too short a period, is
      // dropped and the line is drawn solid. "4 2" has a period of 6. The negated comparison also
      // catches a period that is not a number.
      for (double v : dashes) {
        usable = usable && v >= 0 && std::isfinite(v);
        period += v;
      }
      if (!usable || !(period >= kMinDashPeriod)) dashes.clear();
    }
    cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0.0);
    cairo_stroke_preserve(cr);
  }
  cairo_new_path(cr);
}

void draw_text(Renderer& r, const Node& node, const Declarations& d, double opacity) {
  const FigureFonts& fonts = figure_fonts();
  auto family = d.find("font-family");
  auto weight = d.find("font-weight");
  // Monospace is decided first: there is a single such face, so bold monospaced text is drawn in
  // it without the weight.
  const bool mono = family != d.end() && (family->second.find("mono") != std::string::npos ||
                                          family->second.find("Menlo") != std::string::npos ||
                                          family->second.find("Consolas") != std::string::npos);
  const bool bold = weight != d.end() && (weight->second == "bold" || weight->second == "bolder" ||
                                          number_or(d, "font-weight", 400) >= 600);
  cairo_font_face_t* face = mono ? fonts.mono : (bold ? fonts.bold : fonts.sans);
  // The face is null when its font could not be opened; the text is then left out and the rest of
  // the figure is still drawn.
  if (face == nullptr) return;
  std::string content = node.text;
  // The texts of direct children are joined after the node's own and drawn as one run, with the
  // parent's style and position.
  for (const Node& child : node.children) content += child.text;
  cairo_t* cr = r.cr;
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, std::clamp(number_or(d, "font-size", 12.0), 0.0, kMaxFontSize));
  cairo_text_extents_t extents;
  cairo_text_extents(cr, content.c_str(), &extents);
  double x = attr_number(node, "x"), y = attr_number(node, "y");
  auto anchor = d.find("text-anchor");
  // cairo draws from the left end, so the anchor is turned into a shift by the advance width. For
  // x = 100 and an advance of 30, "middle" starts at 85 and "end" at 70.
  if (anchor != d.end() && anchor->second == "middle") x -= extents.x_advance / 2.0;
  if (anchor != d.end() && anchor->second == "end") x -= extents.x_advance;
  auto baseline = d.find("dominant-baseline");
  if (baseline != d.end() && (baseline->second == "middle" || baseline->second == "central")) {
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    // y grows downwards, so centring moves the baseline down by half the difference: ascent 10 and
    // descent 2 give 4 units.
    y += (fe.ascent - fe.descent) / 2.0;
  }
  if (!set_colour(cr, d, "fill", "fill-opacity", opacity, "black")) return;
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, content.c_str());
  // Showing text leaves a current point behind, which would otherwise carry over into the next
  // path.
  cairo_new_path(cr);
}

void draw_node(Renderer& r, const Node& node, const Declarations& parent, double opacity, int depth);

// Takes the id between '#' and ')': "url(#plot)" gives "plot". A reference that is malformed or
// names no known clip path leaves the node unclipped.
void apply_clip(Renderer& r, const Declarations& d) {
  auto clip = d.find("clip-path");
  if (clip == d.end()) return;
  std::string_view ref = clip->second;
  std::size_t hash = ref.find('#');
  std::size_t close = ref.find(')');
  if (hash == std::string_view::npos || close == std::string_view::npos || close < hash) return;
  auto it = r.clips.find(std::string(ref.substr(hash + 1, close - hash - 1)));
  if (it == r.clips.end()) return;
  cairo_t* cr = r.cr;
  cairo_new_path(cr);
  // The shapes go into one path and so clip together. Only rect, path and circle children count;
  // if there are none, the path is empty and everything in the node is clipped away.
  for (const Node& shape : it->second->children) {
    if (shape.name == "rect") {
      cairo_rectangle(cr, attr_number(shape, "x"), attr_number(shape, "y"), attr_number(shape, "width"),
                      attr_number(shape, "height"));
    } else if (shape.name == "path") {
      if (auto data = shape.attrs.find("d"); data != shape.attrs.end()) trace_path(cr, data->second);
    } else if (shape.name == "circle") {
      cairo_new_sub_path(cr);
      cairo_arc(cr, attr_number(shape, "cx"), attr_number(shape, "cy"), attr_number(shape, "r"), 0, 2 * std::numbers::pi);
    }
  }
  // cairo can only narrow a clip, so this one intersects those of the enclosing groups. It is
  // undone by the cairo_restore in draw_node.
  cairo_clip(cr);
}

// Draws a node and its children in document order, so later ones cover earlier ones. Each return
// after cairo_save must restore first, or the transform and clip would leak into the siblings. The
// transform is applied before the clip, which is therefore measured in the node's own coordinates.
void draw_node(Renderer& r, const Node& node, const Declarations& parent, double opacity, int depth) {
  // Bounds the recursion; elements nested more deeply are left out.
  if (depth > 200) return;
  static constexpr std::string_view skipped[] = {"style", "title", "desc", "defs", "clipPath", "metadata"};
  for (std::string_view s : skipped) {
    if (node.name == s) return;
  }
  Declarations d = computed_style(node, parent, r.sheet);
  // Opacity is multiplied down the tree and applied to each shape separately, so overlapping
  // children of a translucent group show through one another.
  const double own_opacity = opacity * number_or(d, "opacity", 1.0);
  cairo_t* cr = r.cr;
  cairo_save(cr);
  // A transform that cannot be applied drops the node with all its children, since they would land
  // in the wrong place.
  if (auto t = d.find("transform"); t != d.end() && !apply_transform(cr, t->second)) {
    cairo_restore(cr);
    return;
  }
  apply_clip(r, d);
  const std::string& n = node.name;
  if (n == "g" || n == "svg" || n == "a") {
    // Only the root svg is drawn as a container; one nested inside it is skipped with its content.
    if (depth > 0 && n == "svg") {
      cairo_restore(cr);
      return;
    }
    for (const Node& child : node.children) draw_node(r, child, d, own_opacity, depth + 1);
  } else if (n == "rect") {
    const double w = attr_number(node, "width"), h = attr_number(node, "height");
    if (w > 0 && h > 0) {
      cairo_rectangle(cr, attr_number(node, "x"), attr_number(node, "y"), w, h);
      fill_and_stroke(r, d, own_opacity);
    }
  } else if (n == "line") {
    cairo_move_to(cr, attr_number(node, "x1"), attr_number(node, "y1"));
    cairo_line_to(cr, attr_number(node, "x2"), attr_number(node, "y2"));
    d["fill"] = "none";
    fill_and_stroke(r, d, own_opacity);
  } else if (n == "circle" || n == "ellipse") {
    const double rx = n == "circle" ? attr_number(node, "r") : attr_number(node, "rx");
    const double ry = n == "circle" ? rx : attr_number(node, "ry");
    // A zero radius must not reach cairo_scale, which would make the matrix impossible to invert
    // and put the context into an error state.
    if (rx > 0 && ry > 0) {
      cairo_save(cr);
      cairo_translate(cr, attr_number(node, "cx"), attr_number(node, "cy"));
      cairo_scale(cr, rx, ry);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
      // The path survives the restore, but the scaling does not. Stroking under a scale of 30 by
      // 10 would make the outline three times as thick at the sides as at the top.
      cairo_restore(cr);
      fill_and_stroke(r, d, own_opacity);
    }
  } else if (n == "path") {
    if (auto data = node.attrs.find("d"); data != node.attrs.end()) {
      trace_path(cr, data->second);
      fill_and_stroke(r, d, own_opacity);
    }
  } else if (n == "polyline" || n == "polygon") {
    std::vector<double> pts = number_list(node.attrs.count("points") ? node.attrs.at("points") : "");
    // Numbers are taken in pairs and an odd last one is ignored: "0,0 10,5 7" gives two points. A
    // missing attribute gives an empty list and draws nothing.
    for (std::size_t i = 0; i + 1 < pts.size(); i += 2) {
      if (i == 0) {
        cairo_move_to(cr, pts[i], pts[i + 1]);
      } else {
        cairo_line_to(cr, pts[i], pts[i + 1]);
      }
    }
    if (n == "polygon") cairo_close_path(cr);
    fill_and_stroke(r, d, own_opacity);
  } else if (n == "text") {
    draw_text(r, node, d, own_opacity);
  }
  cairo_restore(cr);
}

}  // namespace

// Styles and clip paths are gathered from the whole tree first, because draw_node looks them up at
// every element. The scale to pixels is not set here: the figure is drawn under whatever transform
// the context already has.
void draw_document(cairo_t* cr, const Node& root) {
  StyleSheet sheet;
  collect_styles(root, sheet);
  Renderer renderer{cr, sheet, {}};
  collect_clips(root, renderer.clips);
  draw_node(renderer, root, Declarations{}, 1.0, 0);
}

}  // namespace desk::svg_detail

// Rasterising the engine's figure SVG: the document is read with expat into a small element tree and
// drawn with cairo. The figures use a closed subset: a class style sheet, g, rect, line, circle,
// ellipse, path, polyline, polygon and text, transforms, rectangle clip paths, dashes and opacities.
// Text is set in the embedded DejaVu faces through FreeType; no font file is read.
#include <cairo-ft.h>
#include <cairo.h>
#include <expat.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <numbers>

#include "compute/compute.hpp"
#include "text/text.hpp"
#include "fonts/fonts.hpp"

namespace desk {

std::optional<std::string_view> figure_font_data(std::string_view name) { return fonts::font_data(name); }

namespace {

// Bounds that keep drawing time in proportion to the picture: the device pixels of one user unit,
// stroke widths, font sizes and the shortest dash period.
constexpr double kMaxLinearScale = 1000.0;
constexpr double kMaxStrokeWidth = 10000.0;
constexpr double kMaxFontSize = 10000.0;
constexpr double kMinDashPeriod = 0.1;

// ---------------------------------------------------------------------------------------------
// Fonts: the three faces the figures use, opened once per process.

struct FigureFonts {
  FT_Library library = nullptr;
  cairo_font_face_t* sans = nullptr;
  cairo_font_face_t* bold = nullptr;
  cairo_font_face_t* mono = nullptr;
};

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

const FigureFonts& figure_fonts() {
  static FigureFonts fonts;
  static std::once_flag once;
  std::call_once(once, [] {
    if (FT_Init_FreeType(&fonts.library) != 0) fonts.library = nullptr;
    fonts.sans = open_face(fonts.library, "sans");
    fonts.bold = open_face(fonts.library, "bold");
    fonts.mono = open_face(fonts.library, "mono");
  });
  return fonts;
}

// ---------------------------------------------------------------------------------------------
// The element tree

struct Node {
  std::string name;
  std::map<std::string, std::string> attrs;
  std::vector<Node> children;
  std::string text;
};

struct TreeBuilder {
  Node root;
  std::vector<Node*> stack;
  bool has_root = false;
  std::size_t depth_limit = 256;
};

void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char** attrs) {
  auto* b = static_cast<TreeBuilder*>(data);
  Node node;
  node.name = name;
  if (const char* colon = std::strrchr(name, ':')) node.name = colon + 1;
  for (std::size_t i = 0; attrs[i] != nullptr; i += 2) node.attrs[attrs[i]] = attrs[i + 1];
  if (b->stack.empty()) {
    if (!b->has_root) {
      b->root = std::move(node);
      b->has_root = true;
      b->stack.push_back(&b->root);
    }
    return;
  }
  if (b->stack.size() >= b->depth_limit) {
    b->stack.push_back(b->stack.back());  // too deep: drawn as nothing
    return;
  }
  Node* parent = b->stack.back();
  parent->children.push_back(std::move(node));
  b->stack.push_back(&parent->children.back());
}

void XMLCALL on_end(void* data, const XML_Char*) {
  auto* b = static_cast<TreeBuilder*>(data);
  if (!b->stack.empty()) b->stack.pop_back();
}

void XMLCALL on_text(void* data, const XML_Char* s, int len) {
  auto* b = static_cast<TreeBuilder*>(data);
  if (!b->stack.empty()) b->stack.back()->text.append(s, static_cast<std::size_t>(len));
}

std::optional<Node> parse_tree(std::string_view svg) {
  XML_Parser parser = XML_ParserCreate("UTF-8");
  if (parser == nullptr) return std::nullopt;
  TreeBuilder builder;
  XML_SetUserData(parser, &builder);
  XML_SetElementHandler(parser, on_start, on_end);
  XML_SetCharacterDataHandler(parser, on_text);
  const bool ok = XML_Parse(parser, svg.data(), static_cast<int>(svg.size()), 1) == XML_STATUS_OK;
  XML_ParserFree(parser);
  if (!ok || !builder.has_root || builder.root.name != "svg") return std::nullopt;
  return std::move(builder.root);
}

// ---------------------------------------------------------------------------------------------
// Styles

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;
};

std::optional<Colour> parse_colour(std::string_view text, bool& none) {
  none = false;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text == "none" || text == "transparent") {
    none = true;
    return std::nullopt;
  }
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (!text.empty() && text[0] == '#') {
    std::string_view h = text.substr(1);
    std::vector<int> v;
    for (char c : h) {
      if (hex(c) < 0) return std::nullopt;
      v.push_back(hex(c));
    }
    if (h.size() == 3 || h.size() == 4) {
      Colour c{v[0] * 17 / 255.0, v[1] * 17 / 255.0, v[2] * 17 / 255.0, h.size() == 4 ? v[3] * 17 / 255.0 : 1.0};
      return c;
    }
    if (h.size() == 6 || h.size() == 8) {
      Colour c{(v[0] * 16 + v[1]) / 255.0, (v[2] * 16 + v[3]) / 255.0, (v[4] * 16 + v[5]) / 255.0,
               h.size() == 8 ? (v[6] * 16 + v[7]) / 255.0 : 1.0};
      return c;
    }
    return std::nullopt;
  }
  if (text == "black") return Colour{0, 0, 0, 1};
  if (text == "white") return Colour{1, 1, 1, 1};
  return std::nullopt;
}

using Declarations = std::map<std::string, std::string>;

std::string_view trim(std::string_view s) { return qv::text::trim_white_space(s); }

void parse_declarations(std::string_view text, Declarations& out) {
  while (!text.empty()) {
    std::size_t semi = text.find(';');
    std::string_view decl = text.substr(0, semi);
    std::size_t colon = decl.find(':');
    if (colon != std::string_view::npos) {
      out[std::string(trim(decl.substr(0, colon)))] = std::string(trim(decl.substr(colon + 1)));
    }
    if (semi == std::string_view::npos) break;
    text.remove_prefix(semi + 1);
  }
}

// Class rules of the style sheet, in order.
struct StyleSheet {
  std::vector<std::pair<std::string, Declarations>> class_rules;
};

void parse_style_sheet(std::string_view css, StyleSheet& sheet) {
  while (true) {
    std::size_t open = css.find('{');
    if (open == std::string_view::npos) return;
    std::size_t close = css.find('}', open);
    if (close == std::string_view::npos) return;
    Declarations decls;
    parse_declarations(css.substr(open + 1, close - open - 1), decls);
    std::string_view selectors = css.substr(0, open);
    while (!selectors.empty()) {
      std::size_t comma = selectors.find(',');
      std::string_view sel = trim(selectors.substr(0, comma));
      if (!sel.empty() && sel[0] == '.') sheet.class_rules.emplace_back(std::string(sel.substr(1)), decls);
      if (comma == std::string_view::npos) break;
      selectors.remove_prefix(comma + 1);
    }
    css.remove_prefix(close + 1);
  }
}

void collect_styles(const Node& node, StyleSheet& sheet) {
  if (node.name == "style") parse_style_sheet(node.text, sheet);
  for (const Node& child : node.children) collect_styles(child, sheet);
}

// Properties that children inherit.
struct Style {
  Declarations inherited;
};

constexpr std::string_view kInherited[] = {"fill",           "stroke",          "stroke-width",  "stroke-linecap",
                                           "stroke-linejoin", "stroke-dasharray", "fill-opacity", "stroke-opacity",
                                           "font-family",     "font-size",        "font-weight",  "text-anchor",
                                           "dominant-baseline"};
constexpr std::string_view kOwn[] = {"opacity", "clip-path", "transform"};

Declarations computed_style(const Node& node, const Declarations& parent, const StyleSheet& sheet) {
  Declarations d;
  for (std::string_view key : kInherited) {
    auto it = parent.find(std::string(key));
    if (it != parent.end()) d.insert(*it);
  }
  for (std::string_view key : kInherited) {
    auto it = node.attrs.find(std::string(key));
    if (it != node.attrs.end()) d[it->first] = it->second;
  }
  for (std::string_view key : kOwn) {
    auto it = node.attrs.find(std::string(key));
    if (it != node.attrs.end()) d[it->first] = it->second;
  }
  if (auto cls = node.attrs.find("class"); cls != node.attrs.end()) {
    std::string_view classes = cls->second;
    std::vector<std::string_view> names;
    while (!classes.empty()) {
      std::size_t space = classes.find(' ');
      if (space != 0) names.push_back(classes.substr(0, space));
      if (space == std::string_view::npos) break;
      classes.remove_prefix(space + 1);
    }
    for (const auto& [selector, decls] : sheet.class_rules) {
      for (std::string_view n : names) {
        if (n == selector) {
          for (const auto& kv : decls) d[kv.first] = kv.second;
        }
      }
    }
  }
  if (auto style = node.attrs.find("style"); style != node.attrs.end()) parse_declarations(style->second, d);
  return d;
}

double number_or(const Declarations& d, const std::string& key, double fallback) {
  auto it = d.find(key);
  if (it == d.end()) return fallback;
  char* end = nullptr;
  double v = qv::text::strtod_c_locale(it->second.c_str(), &end);
  return end == it->second.c_str() || !std::isfinite(v) ? fallback : v;
}

double attr_number(const Node& node, const char* key, double fallback = 0.0) {
  auto it = node.attrs.find(key);
  if (it == node.attrs.end()) return fallback;
  char* end = nullptr;
  double v = qv::text::strtod_c_locale(it->second.c_str(), &end);
  return end == it->second.c_str() || !std::isfinite(v) ? fallback : v;
}

std::vector<double> number_list(std::string_view text) {
  std::vector<double> out;
  std::string s(text);
  const char* p = s.c_str();
  while (*p != '\0') {
    while (*p == ' ' || *p == ',' || *p == '\n' || *p == '\t' || *p == '\r') ++p;
    if (*p == '\0') break;
    char* end = nullptr;
    double v = qv::text::strtod_c_locale(p, &end);
    if (end == p) break;
    out.push_back(v);
    p = end;
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Drawing

// Applies a transform list; false (and nothing applied) when the result would be degenerate or so
// large that drawing under it could take without bound.
bool apply_transform(cairo_t* cr, std::string_view text) {
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  while (true) {
    std::size_t open = text.find('(');
    std::size_t close = text.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) break;
    std::string_view name = trim(text.substr(0, open));
    std::vector<double> a = number_list(text.substr(open + 1, close - open - 1));
    cairo_matrix_t step;
    cairo_matrix_init_identity(&step);
    if (name == "translate" && !a.empty()) {
      cairo_matrix_init_translate(&step, a[0], a.size() > 1 ? a[1] : 0.0);
    } else if (name == "scale" && !a.empty()) {
      cairo_matrix_init_scale(&step, a[0], a.size() > 1 ? a[1] : a[0]);
    } else if (name == "rotate" && !a.empty()) {
      cairo_matrix_init_rotate(&step, a[0] * std::numbers::pi / 180.0);
      if (a.size() >= 3) {
        cairo_matrix_t around;
        cairo_matrix_init_translate(&around, -a[1], -a[2]);
        cairo_matrix_multiply(&step, &around, &step);
        cairo_matrix_init_translate(&around, a[1], a[2]);
        cairo_matrix_multiply(&step, &step, &around);
      }
    } else if (name == "matrix" && a.size() == 6) {
      cairo_matrix_init(&step, a[0], a[1], a[2], a[3], a[4], a[5]);
    }
    cairo_matrix_multiply(&m, &step, &m);
    text.remove_prefix(close + 1);
  }
  const double linear[] = {m.xx, m.yx, m.xy, m.yy};
  for (double v : linear) {
    if (!std::isfinite(v) || std::fabs(v) > kMaxLinearScale) return false;
  }
  if (!std::isfinite(m.x0) || !std::isfinite(m.y0) || std::fabs(m.x0) > 1e7 || std::fabs(m.y0) > 1e7) return false;
  if (m.xx * m.yy - m.xy * m.yx == 0.0) return false;
  cairo_set_matrix(cr, &m);
  return true;
}

// Path data with absolute and relative M, L, H, V, C, S, Q, T, Z (arcs drawn as lines).
void trace_path(cairo_t* cr, std::string_view d) {
  std::string s(d);
  const char* p = s.c_str();
  char command = 0;
  double cx = 0, cy = 0, sx = 0, sy = 0, lcx = 0, lcy = 0;
  auto next_number = [&](double& v) {
    while (*p == ' ' || *p == ',' || *p == '\n' || *p == '\t' || *p == '\r') ++p;
    char* end = nullptr;
    v = qv::text::strtod_c_locale(p, &end);
    if (end == p || !std::isfinite(v)) return false;
    p = end;
    return true;
  };
  while (true) {
    while (*p == ' ' || *p == ',' || *p == '\n' || *p == '\t' || *p == '\r') ++p;
    if (*p == '\0') break;
    if ((*p >= 'A' && *p <= 'Z' && *p != 'E') || (*p >= 'a' && *p <= 'z' && *p != 'e')) {
      command = *p++;
      if (command == 'Z' || command == 'z') {
        cairo_close_path(cr);
        cx = sx;
        cy = sy;
        continue;
      }
    } else if (command == 0) {
      return;
    }
    const bool rel = command >= 'a' && command <= 'z';
    const double ox = rel ? cx : 0.0, oy = rel ? cy : 0.0;
    double v[7];
    switch (command) {
      case 'M': case 'm':
        if (!next_number(v[0]) || !next_number(v[1])) return;
        cx = ox + v[0];
        cy = oy + v[1];
        cairo_move_to(cr, cx, cy);
        sx = cx;
        sy = cy;
        command = rel ? 'l' : 'L';
        break;
      case 'L': case 'l': case 'T': case 't':
        if (!next_number(v[0]) || !next_number(v[1])) return;
        cx = ox + v[0];
        cy = oy + v[1];
        cairo_line_to(cr, cx, cy);
        break;
      case 'H': case 'h':
        if (!next_number(v[0])) return;
        cx = ox + v[0];
        cairo_line_to(cr, cx, cy);
        break;
      case 'V': case 'v':
        if (!next_number(v[0])) return;
        cy = oy + v[0];
        cairo_line_to(cr, cx, cy);
        break;
      case 'C': case 'c':
        for (int i = 0; i < 6; ++i) {
          if (!next_number(v[i])) return;
        }
        cairo_curve_to(cr, ox + v[0], oy + v[1], ox + v[2], oy + v[3], ox + v[4], oy + v[5]);
        lcx = ox + v[2];
        lcy = oy + v[3];
        cx = ox + v[4];
        cy = oy + v[5];
        break;
      case 'S': case 's':
        for (int i = 0; i < 4; ++i) {
          if (!next_number(v[i])) return;
        }
        cairo_curve_to(cr, 2 * cx - lcx, 2 * cy - lcy, ox + v[0], oy + v[1], ox + v[2], oy + v[3]);
        lcx = ox + v[0];
        lcy = oy + v[1];
        cx = ox + v[2];
        cy = oy + v[3];
        break;
      case 'Q': case 'q': {
        for (int i = 0; i < 4; ++i) {
          if (!next_number(v[i])) return;
        }
        const double qx = ox + v[0], qy = oy + v[1], ex = ox + v[2], ey = oy + v[3];
        cairo_curve_to(cr, cx + 2.0 / 3.0 * (qx - cx), cy + 2.0 / 3.0 * (qy - cy), ex + 2.0 / 3.0 * (qx - ex),
                       ey + 2.0 / 3.0 * (qy - ey), ex, ey);
        cx = ex;
        cy = ey;
        break;
      }
      case 'A': case 'a':
        for (int i = 0; i < 7; ++i) {
          if (!next_number(v[i])) return;
        }
        cx = ox + v[5];
        cy = oy + v[6];
        cairo_line_to(cr, cx, cy);
        break;
      default:
        return;
    }
  }
}

struct Renderer {
  cairo_t* cr;
  const StyleSheet& sheet;
  std::map<std::string, const Node*> clips;
};

void collect_clips(const Node& node, std::map<std::string, const Node*>& clips) {
  if (node.name == "clipPath") {
    if (auto id = node.attrs.find("id"); id != node.attrs.end()) clips[id->second] = &node;
  }
  for (const Node& child : node.children) collect_clips(child, clips);
}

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
  const bool mono = family != d.end() && (family->second.find("mono") != std::string::npos ||
                                          family->second.find("Menlo") != std::string::npos ||
                                          family->second.find("Consolas") != std::string::npos);
  const bool bold = weight != d.end() && (weight->second == "bold" || weight->second == "bolder" ||
                                          number_or(d, "font-weight", 400) >= 600);
  cairo_font_face_t* face = mono ? fonts.mono : (bold ? fonts.bold : fonts.sans);
  if (face == nullptr) return;
  std::string content = node.text;
  for (const Node& child : node.children) content += child.text;
  cairo_t* cr = r.cr;
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, std::clamp(number_or(d, "font-size", 12.0), 0.0, kMaxFontSize));
  cairo_text_extents_t extents;
  cairo_text_extents(cr, content.c_str(), &extents);
  double x = attr_number(node, "x"), y = attr_number(node, "y");
  auto anchor = d.find("text-anchor");
  if (anchor != d.end() && anchor->second == "middle") x -= extents.x_advance / 2.0;
  if (anchor != d.end() && anchor->second == "end") x -= extents.x_advance;
  auto baseline = d.find("dominant-baseline");
  if (baseline != d.end() && (baseline->second == "middle" || baseline->second == "central")) {
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    y += (fe.ascent - fe.descent) / 2.0;
  }
  if (!set_colour(cr, d, "fill", "fill-opacity", opacity, "black")) return;
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, content.c_str());
  cairo_new_path(cr);
}

void draw_node(Renderer& r, const Node& node, const Declarations& parent, double opacity, int depth);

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
  cairo_clip(cr);
}

void draw_node(Renderer& r, const Node& node, const Declarations& parent, double opacity, int depth) {
  if (depth > 200) return;
  static constexpr std::string_view skipped[] = {"style", "title", "desc", "defs", "clipPath", "metadata"};
  for (std::string_view s : skipped) {
    if (node.name == s) return;
  }
  Declarations d = computed_style(node, parent, r.sheet);
  const double own_opacity = opacity * number_or(d, "opacity", 1.0);
  cairo_t* cr = r.cr;
  cairo_save(cr);
  if (auto t = d.find("transform"); t != d.end() && !apply_transform(cr, t->second)) {
    cairo_restore(cr);
    return;
  }
  apply_clip(r, d);
  const std::string& n = node.name;
  if (n == "g" || n == "svg" || n == "a") {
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
    if (rx > 0 && ry > 0) {
      cairo_save(cr);
      cairo_translate(cr, attr_number(node, "cx"), attr_number(node, "cy"));
      cairo_scale(cr, rx, ry);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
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
  StyleSheet sheet;
  collect_styles(*root, sheet);
  Renderer renderer{cr, sheet, {}};
  collect_clips(*root, renderer.clips);
  draw_node(renderer, *root, Declarations{}, 1.0, 0);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  image.pixels = straight_rgba(cairo_image_surface_get_data(surface), image.width, image.height,
                               static_cast<std::size_t>(cairo_image_surface_get_stride(surface)));
  cairo_surface_destroy(surface);
  return image;
}

}  // namespace desk

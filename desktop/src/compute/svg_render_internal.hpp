// Private to the compute module: the steps of rasterising a figure's SVG, one file each. The
// document is read with expat into a small element tree (svg_tree.cpp); its class style sheet and
// style attributes give each element its properties (svg_styles.cpp); transforms and path data
// become cairo geometry (svg_geometry.cpp); the tree is drawn with cairo (svg_draw.cpp) in the
// embedded DejaVu faces (svg_fonts.cpp); svg_render.cpp sizes the image and runs the steps.
#pragma once

#include <cairo.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace desk::svg_detail {

// Bounds that keep drawing time in proportion to the picture: the device pixels of one user unit,
// stroke widths, font sizes and the shortest dash period.
inline constexpr double kMaxLinearScale = 1000.0;
inline constexpr double kMaxStrokeWidth = 10000.0;
inline constexpr double kMaxFontSize = 10000.0;
inline constexpr double kMinDashPeriod = 0.1;

// ---------------------------------------------------------------------------------------------
// Fonts (svg_fonts.cpp)

// The three faces the figures use, opened once per process; a face that cannot be opened is null.
struct FigureFonts {
  cairo_font_face_t* sans = nullptr;
  cairo_font_face_t* bold = nullptr;
  cairo_font_face_t* mono = nullptr;
};
const FigureFonts& figure_fonts();

// ---------------------------------------------------------------------------------------------
// The element tree (svg_tree.cpp)

struct Node {
  std::string name;  // without a namespace prefix
  std::map<std::string, std::string> attrs;
  std::vector<Node> children;
  std::string text;
};

// The document's element tree; nothing when it is not well-formed XML or its root is not an svg
// element. Elements nested deeper than 256 levels are left out.
std::optional<Node> parse_tree(std::string_view svg);

// ---------------------------------------------------------------------------------------------
// Styles (svg_styles.cpp)

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;
};

// A colour as "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", "black" or "white"; `none` set for "none"
// and "transparent"; nothing for any other text.
std::optional<Colour> parse_colour(std::string_view text, bool& none);

// Property name to value.
using Declarations = std::map<std::string, std::string>;

// Class rules of the style sheet, in order.
struct StyleSheet {
  std::vector<std::pair<std::string, Declarations>> class_rules;
};

// The class rules of every style element of the tree.
void collect_styles(const Node& node, StyleSheet& sheet);
// The properties of an element: those its parent passes on, then its presentation attributes, its
// classes' rules and its style attribute, each over the one before.
Declarations computed_style(const Node& node, const Declarations& parent, const StyleSheet& sheet);

// A number read as C's strtod in the "C" locale reads it; `fallback` when the value or attribute is
// absent, not a number or not finite.
double number_or(const Declarations& d, const std::string& key, double fallback);
double attr_number(const Node& node, const char* key, double fallback = 0.0);
// The numbers of a list separated by blanks or commas, up to the first text that is none.
std::vector<double> number_list(std::string_view text);
// The first character at or after `p` that is not a separator of numbers in a list or path data
// (XML's white space or a comma).
inline const char* skip_list_separators(const char* p) {
  while (*p == ' ' || *p == ',' || *p == '\n' || *p == '\t' || *p == '\r') ++p;
  return p;
}

// ---------------------------------------------------------------------------------------------
// Geometry (svg_geometry.cpp)

// Applies a transform list; false (and nothing applied) when the result would be degenerate or so
// large that drawing under it could take without bound.
bool apply_transform(cairo_t* cr, std::string_view text);
// Path data with absolute and relative M, L, H, V, C, S, Q, T, Z (arcs drawn as lines).
void trace_path(cairo_t* cr, std::string_view d);

// ---------------------------------------------------------------------------------------------
// Drawing (svg_draw.cpp)

// Draws the tree from its root under the context's current transform: its style sheet and clip
// paths first collected, then every element.
void draw_document(cairo_t* cr, const Node& root);

}  // namespace desk::svg_detail

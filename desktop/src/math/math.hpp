// The math typesetter: the model card's equations and conditions are small JSON trees (math
// trees) that are checked, laid out into a box of positioned primitives, painted and measured.
//
// A math tree node is an array whose first element is a text tag:
//   ["g", [nodes]]            a row with automatic spacing
//   ["i"|"k"|"n"|"o"|"p"|"r"|"t", text]   italic, bold, number, operator, punctuation, upright, prose
//   ["_", base, sub]  ["^", base, sup]  ["^_", base, sub, sup]
//   ["f", num, den (, 0 = no rule)]  ["q", radicand (, index)]  ["a", accent, base]
//   ["d", open, close, body]  ["L", operator, lower|null, upper|null]
//   ["m", rows, open, close (, alignment)]  ["s", ems]
// Layout needs only a `TextMetrics` (the width and baseline of one line of text in a named font
// family), so formulas lay out headless with the same numbers as in the window; painting goes
// through a `Painter`, which the window fills with its draw list and tests record.
//
// Lengths are points; a box's positions are relative to its origin, the left end of its baseline,
// with x to the right and y downwards (above the baseline is negative y).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "json/json.hpp"

namespace desk::math {

using qv::Json;

// ---------------------------------------------------------------------------------------------
// Notation

// The first fault of a math tree, as shown to the user ("g: row", "not a node: 5", ...).
struct MathFault {
  std::string text;
  bool operator==(const MathFault&) const = default;
};

// Checks a tree depth-first, left to right; nothing when it is valid, else its first fault.
// Layout counts on the argument counts and kinds checked here.
std::optional<MathFault> validate_math(const Json& tree);

// ---------------------------------------------------------------------------------------------
// Fonts and text metrics

// Font family names. "prose" in a glyph run stands for the proportional family.
inline constexpr std::string_view kProportional = "proportional";
inline constexpr std::string_view kMonospace = "monospace";
inline constexpr std::string_view kBold = "bold";
inline constexpr std::string_view kMath = "math";
inline constexpr std::string_view kMathItalic = "math-it";
inline constexpr std::string_view kMathBold = "math-bf";
inline constexpr std::string_view kProse = "prose";

// One line of text as a font family sets it.
struct TextExtent {
  float width = 0;                // advance width of the whole line
  float height = 0;               // height of the line's rectangle
  std::optional<float> baseline;  // baseline below the rectangle's top; none when no glyph
};

// The font set a layout measures with: the window's fonts or the embedded faces read headless.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // `text` on one unwrapped line in the named family at `size`.
  virtual TextExtent measure(std::string_view text, std::string_view family, float size) const = 0;
};

// ---------------------------------------------------------------------------------------------
// Boxes

struct Color {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Color&) const = default;
};

struct Point {
  float x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// A laid-out line of text; family, size and colour are fixed when it is laid out.
struct TextRun {
  std::string text;
  std::string family;  // a family name, "prose" already resolved to the proportional family
  float size = 0;
  Color color;
  TextExtent extent;   // as the metrics measured it
  float ascent = 0;    // the extents the layout gives the run above and below its baseline
  float descent = 0;
};

struct Glyphs {
  std::shared_ptr<const TextRun> run;
  Point top_left;  // of the run's rectangle
};
struct Rule {  // a filled rectangle
  Point min, max;
};
struct Polyline {  // an open stroked path
  std::vector<Point> points;
  float width = 0;
};
struct Dot {  // a filled circle
  Point centre;
  float radius = 0;
};
struct Ring {  // a stroked circle
  Point centre;
  float radius = 0;
  float width = 0;
};
// Rules, polylines, dots and rings take the paint colour; glyph runs keep their own.
using MathItem = std::variant<Glyphs, Rule, Polyline, Dot, Ring>;

struct MathBox {
  std::vector<MathItem> items;  // in painting order
  float width = 0;
  float ascent = 0;
  float descent = 0;
  bool single_letter = false;  // only the box of an `i` node of exactly one character
};

struct MathStyle {
  float size = 0;       // the current font size
  float base_size = 0;  // the whole formula's size
  bool display = false;
};

struct MathContext {
  const TextMetrics& fonts;
  Color math_color;   // every glyph run but prose
  Color prose_color;  // the runs of `t` nodes
};

// Scripts shrink by 0.71 per level, never below half the formula's size.
float script_size(const MathStyle& style);
float second_script_size(const MathStyle& style);

// ---------------------------------------------------------------------------------------------
// Layout (only of trees that passed `validate_math`; anything else gives empty boxes, no fault)

MathBox math_layout(const MathContext& context, const Json& node, const MathStyle& style);
MathBox glyph_run(const TextMetrics& fonts, std::string_view text, std::string_view family, float size,
                  Color color);
// Places `child` into `row` moved by (dx, dy); the row's width is left to the caller.
void push_box(MathBox& row, MathBox child, float dx, float dy);
MathBox layout_group(const MathContext& context, std::span<const Json> nodes, const MathStyle& style);
MathBox layout_fraction(const MathContext& context, const Json& numerator, const Json& denominator,
                        bool rule, const MathStyle& style);
MathBox layout_radical(const MathContext& context, const Json& radicand, const Json* index,
                       const MathStyle& style);
MathBox layout_scripts(const MathContext& context, const Json& base, const Json* subscript,
                       const Json* superscript, const MathStyle& style);
MathBox layout_accent(const MathContext& context, std::string_view accent, const Json& base,
                      const MathStyle& style);
MathBox layout_big_operator(const MathContext& context, std::string_view op, const Json* lower,
                            const Json* upper, const MathStyle& style);
MathBox layout_delimiters(const TextMetrics& fonts, Color color, std::string_view open, std::string_view close,
                          MathBox body, float size);
// A delimiter drawn as strokes reaching `up` above and `down` below the baseline; a text that has
// no drawn shape is set from the font instead.
MathBox stretched_delimiter(const TextMetrics& fonts, Color color, std::string_view text, float up, float down,
                            float size);
MathBox layout_matrix(const MathContext& context, const Json& rows, std::string_view open, std::string_view close,
                      std::string_view alignment, float size, float base_size);

// ---------------------------------------------------------------------------------------------
// Painting and measuring

class Painter {
 public:
  virtual ~Painter() = default;
  virtual void text(Point top_left, const TextRun& run, Color fallback) = 0;
  virtual void rect(Point min, Point max, Color color) = 0;
  virtual void polyline(std::span<const Point> points, float width, Color color) = 0;
  virtual void dot(Point centre, float radius, Color color) = 0;
  virtual void ring(Point centre, float radius, float width, Color color) = 0;
};

// Paints the items of a box whose baseline starts at `origin`.
void paint_math(Painter& painter, Point origin, std::span<const MathItem> items, Color color);

// A validated tree laid out at `size` in display style, both colours `color`.
MathBox fonts_layout(const TextMetrics& fonts, Color color, const Json& tree, float size);

struct MathSize {
  float width = 0;
  float ascent = 0;
  float descent = 0;
};
struct MathMeasure {
  std::optional<MathSize> size;  // set when the tree typesets
  std::string error;             // else why not
  bool ok() const { return size.has_value(); }
};
// Validates and lays out a tree headless; a box that is empty or not finite is an error
// ("empty or not finite: 0 x 0+0"). The self-test's formula check is this over every tree.
MathMeasure measure_math(const TextMetrics& fonts, const Json& tree, float size);

// ---------------------------------------------------------------------------------------------
// Formula views

inline constexpr float kEquationSize = 21.0f;
inline constexpr float kConditionSize = 15.5f;

struct Rect {
  Point min, max;
};

// One span of an equation's plain styled text: style 1 superscript, 2 subscript, else normal.
struct EquationSpan {
  std::string text;
  int style = 0;
};

enum class SpanAlign { Top, Middle, Bottom };
struct LabelSpan {
  std::string_view text;
  float size = 0;
  SpanAlign align = SpanAlign::Middle;
  Color color;
};

// What the views need of the window where they are drawn.
class FormulaUi {
 public:
  virtual ~FormulaUi() = default;
  virtual const TextMetrics& fonts() const = 0;
  virtual float available_width() const = 0;
  virtual void use_full_width() = 0;
  // A label; `color` none is the normal text colour.
  virtual void label(std::string_view text, std::optional<Color> color) = 0;
  // Spans in the proportional family on one label wrapped at the available width.
  virtual void wrapped_spans(std::span<const LabelSpan> spans) = 0;
  // Takes a space in the vertical flow, sensing only hovering; its rectangle when it is visible.
  virtual std::optional<Rect> allocate(float width, float height) = 0;
  // A painter clipped to `clip` within the view's own clip rectangle.
  virtual Painter& clipped_painter(Rect clip) = 0;
};

// The lines an equation is set in at `available` width: broken at wide spaces of a top row and
// shrunk (to 0.7 at most) when a line is still too wide. `tree` must be valid.
std::vector<MathBox> formula_lines(const TextMetrics& fonts, Color color, const Json& tree, float available);

// A condition set at 15.5, shrunk to fit `available` down to 11.625. `tree` must be valid.
MathBox condition_box(const TextMetrics& fonts, Color color, const Json& tree, float available);

// A capability's equation: its math tree typeset, or the plain spans when it has none or the tree
// is not valid.
void formula_view(FormulaUi& ui, const Json* math, std::span<const EquationSpan> eq, Color text);

// One conditions line: a bullet, then the typeset form (a validated tree) or the condition's text.
void formula_view_simple(FormulaUi& ui, Color formula, Color bullet, const Json* typeset, const Json& condition);

}  // namespace desk::math

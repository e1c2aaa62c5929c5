// The equation view, broken into lines and shrunk to fit, and one line of the conditions list.
#include <algorithm>
#include <cmath>

#include "nodes_internal.hpp"

namespace desk::math {
namespace {

using detail::has_tag;
using detail::node_arg;

// Views narrower than this are laid out as if this wide.
constexpr float kMinimumWidth = 80.0f;
// A line never shrinks below this fraction of the equation size.
constexpr float kShrinkFloor = 0.7f;
// A condition never shrinks below this size.
constexpr float kConditionFloor = 11.625f;

Json row_node(Json::Array elements) { return Json::array({Json::string("g"), Json::array(std::move(elements))}); }

// A space of at least (nearly) one em: where a top row may be broken.
bool is_break(const Json& element) {
  if (!has_tag(element, "s")) return false;
  auto em = node_arg(element, 0).as_double();
  return em && *em >= 0.99;
}

// A line laid out at the equation size, shrunk when it is wider than `available`.
MathBox fitted_line(const TextMetrics& fonts, Color color, const Json& line, float available) {
  MathBox box = fonts_layout(fonts, color, line, kEquationSize);
  if (box.width > available) {
    box = fonts_layout(fonts, color, line, kEquationSize * std::fmax(available / box.width, kShrinkFloor));
  }
  return box;
}

Rect grown(Rect r, float by) { return {{r.min.x - by, r.min.y - by}, {r.max.x + by, r.max.y + by}}; }

}  // namespace

std::vector<MathBox> formula_lines(const TextMetrics& fonts, Color color, const Json& tree, float available) {
  float a = std::fmax(available, kMinimumWidth);
  std::vector<MathBox> lines;
  MathBox whole = fonts_layout(fonts, color, tree, kEquationSize);
  if (whole.width <= a) {
    lines.push_back(std::move(whole));
    return lines;
  }
  if (!has_tag(tree, "g") || !node_arg(tree, 0).is_array()) {
    lines.push_back(fitted_line(fonts, color, row_node({tree}), a));
    return lines;
  }

  // Chunks end at wide spaces; a wide space at the start of a chunk stays in it.
  std::vector<Json::Array> chunks(1);
  for (const auto& element : node_arg(tree, 0).as_array()) {
    if (is_break(element) && !chunks.back().empty()) {
      chunks.emplace_back();
    } else {
      chunks.back().push_back(element);
    }
  }
  if (chunks.back().empty()) chunks.pop_back();

  // Chunks fill lines greedily, one em apart.
  std::vector<Json::Array> rows;
  float used = 0;
  for (auto& chunk : chunks) {
    float w = fonts_layout(fonts, color, row_node(chunk), kEquationSize).width;
    if (!rows.empty() && !rows.back().empty() && kEquationSize + used + w > a) {
      rows.emplace_back();
      used = 0;
    }
    if (rows.empty()) rows.emplace_back();
    if (!rows.back().empty()) {
      rows.back().push_back(Json::array({Json::string("s"), Json::number(1.0)}));
      used += kEquationSize;
    }
    for (auto& element : chunk) rows.back().push_back(std::move(element));
    used += w;
  }
  for (auto& row : rows) lines.push_back(fitted_line(fonts, color, row_node(std::move(row)), a));
  return lines;
}

MathBox condition_box(const TextMetrics& fonts, Color color, const Json& tree, float available) {
  float a = std::fmax(available, kMinimumWidth);
  MathContext context{fonts, color, color};
  MathBox box = math_layout(context, tree, MathStyle{kConditionSize, kConditionSize, false});
  if (box.width > a) {
    float size = std::fmax(kConditionSize * a / box.width, kConditionFloor);
    box = math_layout(context, tree, MathStyle{size, size, false});
  }
  return box;
}

void formula_view(FormulaUi& ui, const Json* math, std::span<const EquationSpan> eq, Color text) {
  ui.use_full_width();
  if (!math || validate_math(*math)) {
    std::vector<LabelSpan> spans;
    for (const auto& span : eq) {
      switch (span.style) {
        case 1: spans.push_back({span.text, 13.2f, SpanAlign::Top, text}); break;
        case 2: spans.push_back({span.text, 13.2f, SpanAlign::Bottom, text}); break;
        default: spans.push_back({span.text, 20.0f, SpanAlign::Middle, text}); break;
      }
    }
    ui.wrapped_spans(spans);
    return;
  }
  float a = std::fmax(ui.available_width(), kMinimumWidth);
  for (const auto& line : formula_lines(ui.fonts(), text, *math, ui.available_width())) {
    auto space = ui.allocate(std::fmin(line.width, a), line.ascent + line.descent + 4);
    if (!space) continue;
    paint_math(ui.clipped_painter(grown(*space, 2)), {space->min.x, space->min.y + 2 + line.ascent}, line.items,
               text);
  }
}

void formula_view_simple(FormulaUi& ui, Color formula, Color bullet, const Json* typeset, const Json& condition) {
  ui.label("•", bullet);
  if (!typeset) {
    ui.label(condition.is_string() ? condition.as_string() : condition.dump(), std::nullopt);
    return;
  }
  float a = std::fmax(ui.available_width(), kMinimumWidth);
  MathBox box = condition_box(ui.fonts(), formula, *typeset, ui.available_width());
  auto space = ui.allocate(std::fmin(box.width, a), box.ascent + box.descent + 2);
  if (!space) return;
  paint_math(ui.clipped_painter(grown(*space, 2)), {space->min.x, space->min.y + 1 + box.ascent}, box.items,
             formula);
}

}  // namespace desk::math

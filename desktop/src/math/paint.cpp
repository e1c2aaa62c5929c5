// Painting laid-out math and measuring it headless.
#include <charconv>
#include <cmath>

#include "math.hpp"

namespace desk::math {
namespace {

// The fewest digits that read back as the same float, without an exponent.
std::string plain_decimal(float x) {
  // Both non-finite cases return before the buffer is used, so an error text spells them "NaN",
  // "inf" or "-inf".
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  // Fixed notation of a finite float fits with room to spare: the largest has 39 integer digits,
  // and 1e-45 takes 47 characters.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), x, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

Point offset(Point origin, Point p) { return {origin.x + p.x, origin.y + p.y}; }

}  // namespace

void paint_math(Painter& painter, Point origin, std::span<const MathItem> items, Color color) {
  // Scratch storage shared by the polylines of one call, so a painter may read the span it gets
  // only until its polyline call returns.
  std::vector<Point> points;
  for (const auto& item : items) {
    if (const auto* glyphs = std::get_if<Glyphs>(&item)) {
      painter.text(offset(origin, glyphs->top_left), *glyphs->run, color);
    } else if (const auto* rule = std::get_if<Rule>(&item)) {
      painter.rect(offset(origin, rule->min), offset(origin, rule->max), color);
    } else if (const auto* line = std::get_if<Polyline>(&item)) {
      // The negated test also skips a NaN width, which `width <= 0` would let through.
      if (!(line->width > 0)) continue;
      points.clear();
      for (const auto& p : line->points) points.push_back(offset(origin, p));
      painter.polyline(points, line->width, color);
    } else if (const auto* dot = std::get_if<Dot>(&item)) {
      painter.dot(offset(origin, dot->centre), dot->radius, color);
    } else if (const auto* ring = std::get_if<Ring>(&item)) {
      painter.ring(offset(origin, ring->centre), ring->radius, ring->width, color);
    }
  }
}

MathBox fonts_layout(const TextMetrics& fonts, Color color, const Json& tree, float size) {
  MathContext context{fonts, color, color};
  // The size is passed as both current and base size, so the floor for nested scripts is half of
  // this size.
  return math_layout(context, tree, MathStyle{size, size, true});
}

MathMeasure measure_math(const TextMetrics& fonts, const Json& tree, float size) {
  // Layout reports no faults itself, so the tree has to be checked first.
  if (auto fault = validate_math(tree)) return {std::nullopt, std::move(fault->text)};
  // Nothing is painted, so the colours do not matter.
  MathBox box = fonts_layout(fonts, Color{255, 255, 255, 255}, tree, size);
  bool finite = std::isfinite(box.width) && std::isfinite(box.ascent) && std::isfinite(box.descent);
  // Only the width must be positive; ascent and descent may be zero but must be finite.
  if (!finite || !(box.width > 0)) {
    return {std::nullopt, "empty or not finite: " + plain_decimal(box.width) + " x " +
                                 plain_decimal(box.ascent) + "+" + plain_decimal(box.descent)};
  }
  return {MathSize{box.width, box.ascent, box.descent}, {}};
}

}  // namespace desk::math

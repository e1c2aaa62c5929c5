// Fixtures of the typesetter's tests: trees from JSON text, fake metrics with round numbers and a
// painter that records what it is asked to paint.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "math/math.hpp"

namespace desk::math::testing {

inline Json tree(std::string_view text) {
  auto parsed = qv::json_parse(text);
  if (!parsed.ok()) ADD_FAILURE() << "bad JSON in a test: " << text;
  return parsed.ok() ? *parsed.value : Json();
}

// Every character is half an em wide; the baseline lies 0.8 em below the line's top.
class FakeMetrics final : public TextMetrics {
 public:
  TextExtent measure(std::string_view text, std::string_view family, float size) const override {
    families.emplace_back(family);
    TextExtent extent;
    float chars = 0;
    for (unsigned char c : text) chars += (c & 0xC0) != 0x80 ? 1.0f : 0.0f;
    extent.width = 0.5f * size * chars;
    extent.height = 1.2f * size;
    if (chars > 0) extent.baseline = 0.8f * size;
    return extent;
  }
  mutable std::vector<std::string> families;
};

inline constexpr Color kInk{10, 20, 30, 255};
inline constexpr float kTol = 1e-3f;

// A tree laid out as an equation: in display style at `size`.
inline MathBox display(const TextMetrics& fm, const std::string& json, float size = 21) {
  return fonts_layout(fm, kInk, tree(json), size);
}

struct PaintedText {
  Point top_left;
  TextRun run;  // a copy: views drop their boxes once painted
};
struct PaintedRect {
  Point min, max;
  Color color;
};
struct PaintedLine {
  std::vector<Point> points;
  float width;
  Color color;
};
struct PaintedCircle {
  Point centre;
  float radius;
  float width;  // 0 for a filled dot
  Color color;
};

class RecordingPainter final : public Painter {
 public:
  void text(Point top_left, const TextRun& run, Color) override { texts.push_back({top_left, run}); }
  void rect(Point min, Point max, Color color) override { rects.push_back({min, max, color}); }
  void polyline(std::span<const Point> points, float width, Color color) override {
    lines.push_back({std::vector<Point>(points.begin(), points.end()), width, color});
  }
  void dot(Point centre, float radius, Color color) override { circles.push_back({centre, radius, 0, color}); }
  void ring(Point centre, float radius, float width, Color color) override {
    circles.push_back({centre, radius, width, color});
  }
  std::vector<PaintedText> texts;
  std::vector<PaintedRect> rects;
  std::vector<PaintedLine> lines;
  std::vector<PaintedCircle> circles;
};

// The glyph runs of a box: text, left edge, baseline and size.
struct RunAt {
  std::string text;
  float x;
  float baseline;
  float size;
};
inline std::vector<RunAt> runs(const MathBox& box) {
  std::vector<RunAt> out;
  for (const auto& item : box.items) {
    if (const auto* g = std::get_if<Glyphs>(&item)) {
      out.push_back({g->run->text, g->top_left.x, g->top_left.y + g->run->extent.baseline.value_or(0.93f * g->run->size),
                     g->run->size});
    }
  }
  return out;
}

inline const RunAt& run_of(const std::vector<RunAt>& all, std::string_view text) {
  for (const auto& r : all) {
    if (r.text == text) return r;
  }
  ADD_FAILURE() << "no run " << text;
  static const RunAt none{"", 0, 0, 0};
  return none;
}

}  // namespace desk::math::testing

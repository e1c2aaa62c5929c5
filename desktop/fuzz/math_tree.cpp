// Any JSON text as a math tree: validation gives a verdict, and layout, measuring, line breaking,
// the condition view and painting never crash or hang, whether the tree is valid or not; a tree
// that measures has a finite, positive width.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fonts/fonts.hpp"
#include "math/math.hpp"

namespace {

using namespace desk::math;

class NullPainter final : public Painter {
 public:
  void text(Point, const TextRun&, Color) override {}
  void rect(Point, Point, Color) override {}
  void polyline(std::span<const Point> points, float, Color) override {
    if (points.size() < 2) std::abort();
  }
  void dot(Point, float, Color) override {}
  void ring(Point, float, float, Color) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = qv::json_parse(text);
  if (!parsed.ok()) return 0;
  const Json& tree = *parsed.value;
  const TextMetrics& fonts = desk::fonts::embedded_text_metrics();
  Color ink{0, 0, 0, 255};
  NullPainter painter;

  // Layout takes whatever it is given.
  MathContext context{fonts, ink, ink};
  MathBox any = math_layout(context, tree, MathStyle{21, 21, true});
  paint_math(painter, {0, 0}, any.items, ink);

  auto fault = validate_math(tree);
  MathMeasure measured = measure_math(fonts, tree, 21);
  if (fault && (measured.ok() || measured.error != fault->text)) std::abort();
  if (measured.ok() && !(std::isfinite(measured.size->width) && measured.size->width > 0)) std::abort();
  if (fault) return 0;

  for (float available : {60.0f, 250.0f}) {
    for (const MathBox& line : formula_lines(fonts, ink, tree, available)) paint_math(painter, {0, 0}, line.items, ink);
    MathBox condition = condition_box(fonts, ink, tree, available);
    paint_math(painter, {0, 0}, condition.items, ink);
  }
  return 0;
}

// The self-test's capability checks (the whole model, and its slowest capability as a counter) and
// one figure rasterised at the app's scale.
#include <benchmark/benchmark.h>

#include <sstream>

#include "compute/compute.hpp"
#include "model/model.hpp"
#include "selftest/selftest.hpp"

namespace {

// A figure like the engine's: style sheet, grid, frame, a clipped curve of many points, texts.
std::string sample_figure() {
  // Adjacent raw string literals join into one string, so the document opens with its root
  // element, style sheet and title and stays unclosed until the last append.
  std::string svg =
      R"(<svg class="qvp" viewBox="0 0 520 340" xmlns="http://www.w3.org/2000/svg" font-family="system-ui, sans-serif" font-size="12" width="520" height="340">)"
      R"(<style>.qvp-g{stroke:#8a879455;stroke-width:1}.qvp-f{fill:none;stroke:#8a8794}.qvp-t{fill:#85828f;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:14px}.qvp-l{fill:#7f7c8a;font-size:15px;font-weight:600}.qvp-c{fill:none;stroke:#e0306f;stroke-width:2.6;stroke-linejoin:round;stroke-linecap:round}</style>)"
      R"(<title>pH against concentration</title><desc>sweep</desc>)";
  // Eleven vertical grid lines with labels 0 to 10 beneath: x runs from 96 at i = 0 to 96 + 10 *
  // 40.8 = 504, the left and right edges of the frame rectangle added next.
  for (int i = 0; i <= 10; ++i) {
    const std::string x = std::to_string(96 + i * 40.8);
    svg += R"(<line class="qvp-g" x1=")" + x + R"(" y1="44" x2=")" + x + R"(" y2="278"/>)";
    svg += R"(<text class="qvp-t" x=")" + x + R"(" y="300" text-anchor="middle">)" + std::to_string(i) + "</text>";
  }
  svg += R"(<rect class="qvp-f" x="96" y="44" width="408" height="234"/>)";
  // The raw string needs the delimiter S because url(#k) is followed by a quote, which would end a
  // plain R literal there. The path data is left open after its M for the loop to fill.
  svg += R"S(<clipPath id="k"><rect x="96" y="44" width="408" height="234"/></clipPath><g clip-path="url(#k)"><path class="qvp-c" d="M)S";
  // 201 points of a parabola that spans the frame corner to corner: i = 0 gives (96, 278), i = 100
  // gives (300, 219.5) and i = 200 gives (504, 44). The first point takes no L, since the M
  // already stands before it.
  for (int i = 0; i <= 200; ++i) {
    svg += (i ? " L" : "") + std::to_string(96 + i * 2.04) + "," + std::to_string(278 - 234.0 * i * i / 40000.0);
  }
  // Closes the path data and the clipped group; the rotated label comes after the group, so the
  // clip rectangle, which starts at x = 96, does not cut it off at x = 16.
  svg += R"S("/></g><text class="qvp-l" transform="translate(16,161.0) rotate(-90)" text-anchor="middle">pH</text></svg>)S";
  return svg;
}

// The SVG text is built once before the loop, so the time is that of rendering alone.
void BM_RasteriseFigureAtScale2(benchmark::State& state) {
  const std::string svg = sample_figure();
  for (auto _ : state) {
    std::optional<desk::FigureImage> image = desk::render_figure_svg(svg, false, 2.0f);
    benchmark::DoNotOptimize(image);
  }
}
BENCHMARK(BM_RasteriseFigureAtScale2)->Unit(benchmark::kMillisecond);

// The model call and the row list come before the loop and are not timed; an iteration is one
// check_model pass over all the rows.
void BM_SelftestCapabilities(benchmark::State& state) {
  chem::force_chemistry_model();
  std::vector<desk::CatalogueRow> rows = desk::model_rows(desk::catalogue(), "chemistry");
  if (rows.empty()) {
    // A build without the catalogue checks every procedure of the model pack instead.
    for (const qv::Procedure& p : chem::chemistry_model().procedures) rows.push_back({p.key, p.name, "procedure"});
  }
  // Overwritten by each iteration, so the counter shows the slowest capability of the last pass,
  // not the maximum over the passes.
  double slowest = 0.0;
  for (auto _ : state) {
    std::ostringstream err;
    desk::SelftestModelRow row = desk::check_model(0, rows, false, err);
    slowest = row.slowest_ms;
    benchmark::DoNotOptimize(row);
  }
  state.counters["capabilities"] = static_cast<double>(rows.size());
  state.counters["slowest_ms"] = slowest;
}
// The count is fixed at three passes instead of letting the library repeat until its minimum time
// is reached.
BENCHMARK(BM_SelftestCapabilities)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

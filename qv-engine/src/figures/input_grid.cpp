// A categorical answer over combinations of two inputs around the user's values: each cell is one
// solve, coloured by the short text the shade output takes there.
#include <algorithm>
#include <cmath>

#include "figures/answer_internal.hpp"
#include "figures/budget_internal.hpp"
#include "figures/drawing_internal.hpp"
#include "figures/figures.hpp"
#include "figures/kinds_internal.hpp"
#include "figures/plot_box_internal.hpp"
#include "figures/svg_write_internal.hpp"
#include "figures/sweep_internal.hpp"

namespace qv::figures {

namespace {

// Samples a text-valued output over a square of positions of two inputs and paints each answered
// cell by the text found there. The grid side is derived from the samples left, each cell costs
// one solve, and distinct texts become categories in the order they are met. The cells are then
// mapped to pixels, followed by the axes, a marker at the user's values and a legend. Cells
// without an answer stay blank, and the description says whether the budget was the cause.
constexpr std::size_t kMaxCategories = 4;
constexpr std::size_t kMinCells = 8;
// The cap is 11 x 11 cells; with kMinSide below, the smallest grid planned is 5 x 5.
constexpr std::uint64_t kMaxCells = 121;
constexpr std::uint64_t kMinSide = 5;

// Holds indices, not values: a into the x positions, b into the y positions, category into the
// list of texts. Only cells with a text are stored.
struct Cell {
  std::size_t a = 0;
  std::size_t b = 0;
  std::size_t category = 0;
};

// Expects a non-empty list in ascending order. A single position of 5 is widened to 4.5..5.5 so
// the scale has a length, and the 6 percent margin then gives 4.44..5.56; a single 0 is widened to
// -1..1.
AxisScale grid_scale(const std::vector<double>& positions, double from, double to) {
  double lo = positions.front();
  double hi = positions.back();
  if (lo >= hi || !std::isfinite(hi - lo)) {
    const double d = lo == 0 ? 1.0 : std::fabs(lo) * 0.1;
    lo -= d;
    hi += d;
  }
  const double margin = 0.06 * (hi - lo);
  return AxisScale{lo - margin, hi + margin, from, to, false};
}

// The span of cell `i` along one axis: from the midpoint with the previous position to the
// midpoint with the next, the outer cells reaching half a gap beyond their position.
std::pair<double, double> cell_span(const std::vector<double>& p, std::size_t i) {
  if (p.size() == 1) return {p[0], p[0]};
  // Neighbours share their midpoint, so cells meet without gaps even at uneven steps: positions 0,
  // 2, 6 give the spans -1..1, 1..4 and 4..8.
  const double low = i == 0 ? p[0] - (p[1] - p[0]) / 2 : (p[i - 1] + p[i]) / 2;
  const std::size_t n = p.size();
  const double high = i + 1 == n ? p[n - 1] + (p[n - 1] - p[n - 2]) / 2 : (p[i] + p[i + 1]) / 2;
  return {low, high};
}

}  // namespace

// Plans three fifths of the samples, at least 25 if that many remain and at most 121, and returns
// the largest side whose square fits: 100 samples plan 60 cells and give 7, 30 give 5, 400 give
// 11. With 24 the side is 4, which figure_input_grid turns down.
std::uint64_t input_grid_side(std::uint64_t available) {
  const std::uint64_t planned = std::min(std::max(std::min<std::uint64_t>(available, 25), available * 3 / 5), kMaxCells);
  std::uint64_t n = 0;
  while ((n + 1) * (n + 1) <= planned) ++n;
  return n;
}

std::optional<FigureDraft> figure_input_grid(FigureBudget& budget, const FigureContext& context, const SweptInput& a,
                                             const SweptInput& b) {
  if (!a.shade_output) return std::nullopt;
  const std::uint64_t n = input_grid_side(samples_available(budget));
  if (n < kMinSide) return std::nullopt;
  const std::vector<double> xs = evenly_spaced_subset(sweep_positions(a, n - 1), n);
  const std::vector<double> ys = evenly_spaced_subset(sweep_positions(b, n - 1), n);
  if (xs.empty() || ys.empty()) return std::nullopt;

  std::vector<std::string> categories;
  std::vector<Cell> cells;
  std::size_t uncomputed = 0;  // cells the budget left no time or steps for
  for (std::size_t j = 0; j < ys.size(); ++j) {
    for (std::size_t i = 0; i < xs.size(); ++i) {
      const RequestInputs inputs = sample_inputs(sample_inputs(context.inputs, a, xs[i]), b, ys[j]);
      // Must be read before the sample, since the run itself can exhaust the budget; afterwards a
      // refusal would look the same as a solve that found no answer.
      const bool refused = !budget_allows_sample(budget) || wall_time_passed(budget);
      std::optional<SolveResult> r = sample_with_budget(budget, inputs);
      if (!r) {
        if (refused || budget.limit_hit) ++uncomputed;
        continue;
      }
      const std::optional<std::string> text =
          quantity_value_text(answer_quantities(*budget.model, budget.key, *r), a.shade_output);
      // A solve that succeeds but gives no text also leaves the cell blank, and is not counted as
      // uncomputed.
      if (!text) continue;
      auto at = std::find(categories.begin(), categories.end(), *text);
      if (at == categories.end()) {
        // A fifth distinct text abandons the whole figure; the samples spent so far are not
        // returned to the budget.
        if (categories.size() >= kMaxCategories) return std::nullopt;
        categories.push_back(*text);
        // The push may reallocate the vector and invalidate the iterator, so it is pointed at the
        // new last element before the index is computed.
        at = categories.end() - 1;
      }
      cells.push_back(Cell{i, j, static_cast<std::size_t>(at - categories.begin())});
    }
  }
  if (categories.size() < 2 || cells.size() < kMinCells) return std::nullopt;

  const AxisScale x = grid_scale(xs, kPlotLeft, kPlotRight);
  // Runs from the bottom pixel to the top one, so larger values sit higher; that is why the upper
  // edge of a cell comes from y1 below.
  const AxisScale y = grid_scale(ys, kPlotBottom, kPlotTop);
  const std::vector<std::size_t> styles = category_styles(categories);
  std::string body;
  for (const Cell& c : cells) {
    const auto [x0, x1] = cell_span(xs, c.a);
    const auto [y0, y1] = cell_span(ys, c.b);
    // Outer cells reach half a gap past their position, which can exceed the axis margin: five
    // positions 0..4 extend by 0.5 while the margin is 0.24, so the excess is cut at the plot
    // edge.
    const double left = std::clamp(axis_pixel(x, x0), kPlotLeft, kPlotRight);
    const double right = std::clamp(axis_pixel(x, x1), kPlotLeft, kPlotRight);
    const double top = std::clamp(axis_pixel(y, y1), kPlotTop, kPlotBottom);
    const double bottom = std::clamp(axis_pixel(y, y0), kPlotTop, kPlotBottom);
    if (right - left <= 0 || bottom - top <= 0) continue;
    empty_element(body, "rect", {{"class", indexed_class("qvp-b", styles[c.category])}, {"x", fixed1(left)}, {"y", fixed1(top)},
                                 {"width", fixed1(right - left)}, {"height", fixed1(bottom - top)}});
  }
  draw_axes(body, x, y, swept_input_label(a), swept_input_label(b), context.answer_summary);
  const std::string cx = fixed1(axis_pixel(x, a.value));
  const std::string cy = fixed1(axis_pixel(y, b.value));
  // SVG paints in document order, so the marker must follow the cells to stay visible.
  empty_element(body, "circle", {{"class", "qvp-k"}, {"cx", cx}, {"cy", cy}, {"r", "8"}});
  empty_element(body, "circle", {{"class", "qvp-m"}, {"cx", cx}, {"cy", cy}, {"r", "4"}});
  std::vector<LegendEntry> legend;
  for (std::size_t k = 0; k < categories.size(); ++k) legend.push_back(LegendEntry{categories[k], indexed_class("qvp-b", styles[k])});
  draw_legend(body, legend);

  const std::string label = capitalize_first(quantity_label(context.quantities, *a.shade_output));
  FigureDraft draft;
  draft.title = shorten_text(label, 50) + " over " + swept_input_name(a) + " and " + swept_input_name(b);
  draft.body = std::move(body);
  draft.description = label + " for " + std::to_string(cells.size()) + " " + std::to_string(xs.size()) + " x " +
                      std::to_string(ys.size()) + " combinations of " + swept_input_name(a) + " and " +
                      swept_input_name(b) + " around your inputs (the other inputs as entered); the ring marks your inputs, which give " +
                      quantity_value_text(context.quantities, a.shade_output).value_or("") + ".";
  if (uncomputed == 0) {
    draft.description += " Blank cells admit no answer.";
  } else {
    // Counts every unfilled cell: a 7 x 7 grid with 40 filled has 9 blank, and if 4 of them were
    // uncomputed the extra clause accounts for the other 5.
    const std::size_t blank = xs.size() * ys.size() - cells.size();
    draft.description += " " + std::to_string(uncomputed) + (uncomputed == 1 ? " cell" : " cells") +
                         " that would take too long to compute here " + (uncomputed == 1 ? "is" : "are") + " left blank" +
                         (blank > uncomputed ? "; the other blank cells admit no answer." : ".");
  }
  return draft;
}

}  // namespace qv::figures

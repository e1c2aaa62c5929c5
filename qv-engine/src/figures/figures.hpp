// The figure maker: after an answer is SOLVED, up to four figures show how the result moves as an
// input varies. Every figure is computed from re-runs of the solver at modified inputs under one
// per-call budget (samples, work steps and a 250,000 µs wall, read through an injectable clock),
// or from the answer alone, and is returned as a complete SVG document of 520 x 340 with a title,
// a description and a caption. Nothing here reports an error: a kind that does not apply simply
// yields no figure.
//
// This header holds what the rest of the system uses: `build_answer_figures`, the only entry, with
// its hooks and results; and the document wrapper, the line plot and the one-series bar chart,
// which the desktop's check of figure texts against its own fonts draws directly. The module's
// layers have _internal headers: the budget; the answer's named values, their texts and the figure
// context (answer); the SVG writer with the text cuts, and the text widths; the plot box; axes,
// legends, bar charts, heat maps and the plane box (drawing); the swept inputs and the sweep figure
// (sweep); truth values, boolean formulas and their tables (truth); the other figure kinds (kinds).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "pack/pack.hpp"

namespace qv::figures {

// ---------------------------------------------------------------------------------------------
// The entry

// What the figures call reads from outside: a monotonic clock in nanoseconds and the solver. Empty
// hooks mean the steady clock and `solve`; tests put in a fixed clock and a solver that counts steps.
struct FigureHooks {
  std::function<std::uint64_t()> clock_ns;
  std::function<void(SolveResult&, const Model&, std::string_view key, const RequestInputs&,
                     std::optional<std::string_view> target)>
      solver;
};

struct Figure {
  std::string slug;
  std::string title;  // not escaped
  std::string svg;
  std::string caption;  // description and inputs suffix, not escaped
};

// The most figures one call returns.
inline constexpr std::size_t kMaxFigures = 4;

// The answer the caller already computed, with its step count; consumed by the call.
struct FigureAnswer {
  SolveResult result;
  std::uint64_t steps = 0;
};

// The figures of one answer: the figure kinds offered in a fixed order under one budget of
// `budget` samples (400 when absent) and the wall. Without a SOLVED `answer` the call solves
// first; `time_ms` is the answer's own measured run.
std::vector<Figure> build_answer_figures(const Model& model, std::string_view key, const RequestInputs& inputs,
                                         std::optional<std::string> target, std::optional<std::uint64_t> budget,
                                         std::optional<double> time_ms, std::optional<FigureAnswer> answer,
                                         FigureHooks hooks = {});

// ---------------------------------------------------------------------------------------------
// Drawings the desktop's text check makes directly: a body of SVG elements on the plot box
// (x 96..504, y 278 (bottom)..44 (top)), wrapped as every figure is.

struct FigureDraft {
  std::string title;        // plain
  std::string body;         // SVG elements; "CLIPID" stands for the figure's clip id
  std::string description;  // plain
};

// Appends the finished figure while fewer than four are held; `slug_key` has "_" written "-".
void wrap_svg_figure(std::string_view inputs_suffix, std::string_view slug_key, std::vector<Figure>& figures,
                     std::optional<FigureDraft> draft);

struct PlotXY {
  double x = 0.0;
  double y = 0.0;
};
using PlotPoint = std::optional<PlotXY>;  // absent: a gap

struct PlotSeries {
  std::string label;
  std::vector<PlotPoint> points;
};

struct ShadeSample {
  double x = 0.0;
  std::optional<std::string> label;
};

struct LinePlot {
  std::vector<PlotSeries> series;
  std::vector<ShadeSample> shading;
  double x_min = 0.0;
  double x_max = 1.0;
  std::string x_label;
  std::string y_label;
  PlotPoint marker;
  std::string marker_label;
  std::string note;
  bool show_points = false;
  bool log_x = false;
};

std::string draw_line_plot(const LinePlot& plot);

struct BarSeries {
  std::string name;
  std::vector<std::optional<double>> values;
};

std::string draw_bars_one_series(const std::vector<std::string>& categories, const BarSeries& series,
                                 std::optional<std::size_t> highlighted, std::string_view x_caption,
                                 std::string_view y_caption, std::string_view note);

}  // namespace qv::figures

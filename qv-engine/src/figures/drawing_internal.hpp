// Private to the figure maker: the drawing pieces that write SVG element text on the plot box
// (plot_box_internal.hpp): axes and their ticks, curves, legends and markers; bar charts of several
// series and heat maps; and the plane box of points, one unit as long across as up. The line plot
// and the one-series bar chart are in figures.hpp.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/figures.hpp"

namespace qv::figures {

// ---------------------------------------------------------------------------------------------
// Plot frame and axes: the plot area is x 96..504, y 278 (bottom)..44 (top).

struct AxisScale {
  double lo = 0.0;
  double hi = 1.0;
  double from = 0.0;
  double to = 1.0;
  bool log = false;
};
double axis_pixel(const AxisScale& scale, double v);

struct LegendEntry {
  std::string label;
  std::string style_class;
};

std::vector<double> axis_ticks(const AxisScale& scale);
// The texts of ticks: 4 significant digits, more where neighbours would read alike, or the first
// value and offsets from it when they differ beyond 7 digits.
std::vector<std::string> tick_labels(const std::vector<double>& ticks);
std::vector<std::string> offset_tick_labels(const std::vector<double>& ticks);
void draw_axes(std::string& body, const std::optional<AxisScale>& x, const std::optional<AxisScale>& y,
               std::string_view x_caption, std::string_view y_caption, std::string_view note);
std::string curve_path(const std::vector<PlotPoint>& points, const AxisScale& x, const AxisScale& y);
void draw_legend(std::string& body, const std::vector<LegendEntry>& entries);
void marker_text(std::string& body, std::string_view note);
std::string shorten_label(std::string_view text, std::size_t n);

// ---------------------------------------------------------------------------------------------
// Bar charts and heat maps

std::string draw_bar_chart(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                           const std::vector<std::size_t>& highlighted, std::string_view x_caption,
                           std::string_view y_caption, std::string_view note);
std::string draw_heatmap(const std::vector<std::vector<double>>& matrix, const std::vector<std::string>& row_labels,
                         const std::vector<std::string>& column_labels, std::string_view note);

// ---------------------------------------------------------------------------------------------
// The plane box of points, one unit as long across as up: the larger extent takes 1/1.16 of the
// plot's height; a degenerate range is widened.

struct PlaneBox {
  AxisScale x;
  AxisScale y;
};
PlaneBox plane_box(const std::vector<std::pair<double, double>>& values);
std::pair<double, double> plane_pixel(const PlaneBox& box, double x, double y);

}  // namespace qv::figures

// The line plot: curves of sampled series with shaded bands along x, point markers, legends and
// the user's own point, on scales it works out itself (log when the data spans decades, outliers
// trimmed on a linear y axis).
#include <algorithm>
#include <cmath>

#include "figures/drawing_internal.hpp"
#include "figures/figures.hpp"
#include "figures/plot_box_internal.hpp"
#include "figures/svg_write_internal.hpp"
#include "text/text.hpp"

namespace qv::figures {

namespace {

void widen(double& lo, double& hi) {
  if (lo >= hi || !std::isfinite(hi - lo)) {
    const double d = lo == 0 ? 1.0 : std::fabs(lo) * 0.1;
    lo -= d;
    hi += d;
  }
}

AxisScale x_scale_of(const LinePlot& plot) {
  AxisScale x{plot.x_min, plot.x_max, kPlotLeft, kPlotRight, false};
  const bool margin = plot.show_points || plot.x_min == plot.x_max;
  if (plot.log_x && plot.x_min > 0 && plot.x_max > plot.x_min) {
    x.log = true;
    if (margin) {
      x.lo = plot.x_min / 1.3;
      x.hi = plot.x_max * 1.3;
    }
    return x;
  }
  widen(x.lo, x.hi);
  if (margin) {
    const double m = (x.hi - x.lo) * 0.06;
    x.lo -= m;
    x.hi += m;
  }
  return x;
}

std::optional<AxisScale> y_scale_of(const LinePlot& plot) {
  std::vector<double> values;
  for (const PlotSeries& s : plot.series) {
    for (const PlotPoint& p : s.points) {
      if (p) values.push_back(p->y);
    }
  }
  if (plot.marker) values.push_back(plot.marker->y);
  if (values.empty()) return std::nullopt;
  double small = INFINITY;
  double big = -INFINITY;
  for (double v : values) {
    if (std::isnan(v)) continue;
    small = std::min(small, v);
    big = std::max(big, v);
  }
  AxisScale y{small, big, kPlotBottom, kPlotTop, false};
  if (small > 0 && big / small > 1000) {
    y.log = true;
    y.lo = small / 1.3;
    y.hi = big * 1.3;
    return y;
  }
  if (values.size() >= 10) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end(), [](double a, double b) {
      // NaN last, so the percentiles are read among the numbers first.
      if (std::isnan(a)) return false;
      if (std::isnan(b)) return true;
      return a < b;
    });
    const std::size_t n = sorted.size();
    const double p10 = sorted[n / 10];
    const double p90 = sorted[9 * n / 10];
    if (p90 > p10 && big - small > 8 * (p90 - p10)) {
      const double s = p90 - p10;
      y.lo = std::max(small, p10 - s);
      y.hi = std::min(big, p90 + s);
      if (plot.marker) {
        y.lo = std::min(y.lo, plot.marker->y);
        y.hi = std::max(y.hi, plot.marker->y);
      }
    }
  }
  widen(y.lo, y.hi);
  const double m = (y.hi - y.lo) * 0.06;
  y.lo -= m;
  y.hi += m;
  return y;
}

void draw_bands(std::string& body, const std::vector<ShadeSample>& shading, const AxisScale& x) {
  std::vector<std::string> labels;
  const std::size_t n = shading.size();
  for (std::size_t i = 0; i < n;) {
    if (!shading[i].label) {
      ++i;
      continue;
    }
    const std::string& label = *shading[i].label;
    std::size_t j = i;
    while (j + 1 < n && shading[j + 1].label && *shading[j + 1].label == label) ++j;
    const double start = i == 0 ? shading[i].x : (shading[i - 1].x + shading[i].x) / 2;
    const double end = j == n - 1 ? shading[j].x : (shading[j].x + shading[j + 1].x) / 2;
    std::size_t index = std::find(labels.begin(), labels.end(), label) - labels.begin();
    if (index == labels.size()) labels.push_back(label);
    const double px0 = std::max(kPlotLeft, axis_pixel(x, start));
    const double px1 = std::min(kPlotRight, axis_pixel(x, end));
    if (px1 > px0) {
      empty_element(body, "rect", {{"class", indexed_class("qvp-s", index)}, {"x", fixed1(px0)}, {"y", kPlotTopText},
                                   {"width", fixed1(px1 - px0)}, {"height", kPlotHeightText}});
    }
    i = j + 1;
  }
  const std::size_t k = std::min<std::size_t>(4, labels.size());
  for (std::size_t r = 0; r < k; ++r) {
    const double y = 270 - 16 * static_cast<double>(k - 1) + 16 * static_cast<double>(r);
    empty_element(body, "rect", {{"class", indexed_class("qvp-s", r)}, {"x", "104"}, {"y", fixed1(y - 9)}, {"width", "12"},
                                 {"height", "10"}});
    text_element(body, "text", {{"class", "qvp-lt"}, {"x", "120"}, {"y", fixed1(y)}}, shorten_text(labels[r], 40));
  }
}

}  // namespace

std::string draw_line_plot(const LinePlot& plot) {
  constexpr std::size_t kMaxMarkers = 64;
  std::string body;
  const AxisScale x = x_scale_of(plot);
  const std::optional<AxisScale> y = y_scale_of(plot);
  if (!plot.shading.empty()) draw_bands(body, plot.shading, x);
  draw_axes(body, x, y, plot.x_label, plot.y_label, plot.note);
  if (!y) return body;

  body += kPlotClipOpen;
  for (std::size_t i = 0; i < plot.series.size(); ++i) {
    const PlotSeries& s = plot.series[i];
    const std::string d = curve_path(s.points, x, *y);
    if (!d.empty()) empty_element(body, "path", {{"class", indexed_class("qvp-c", i)}, {"d", d}});
    const auto present = static_cast<std::size_t>(std::count_if(s.points.begin(), s.points.end(), [](const PlotPoint& p) { return p.has_value(); }));
    if (!plot.show_points && present > 12) continue;
    std::size_t counted = 0;
    for (const PlotPoint& p : s.points) {
      if (!p) continue;
      if (counted++ >= kMaxMarkers) break;
      if (y->log && !(p->y > 0)) continue;
      empty_element(body, "circle", {{"class", indexed_class("qvp-d", i)}, {"cx", fixed1(axis_pixel(x, p->x))},
                                     {"cy", fixed1(axis_pixel(*y, p->y))}, {"r", "3"}});
    }
  }
  body += "</g>";
  if (plot.series.size() >= 2) {
    std::vector<LegendEntry> legend;
    for (std::size_t i = 0; i < plot.series.size(); ++i) legend.push_back({plot.series[i].label, indexed_class("qvp-b", i)});
    draw_legend(body, legend);
  }
  if (plot.marker && (!y->log || plot.marker->y > 0)) {
    const double px = axis_pixel(x, plot.marker->x);
    const double py = axis_pixel(*y, plot.marker->y);
    constexpr std::size_t kMarkerLabelLength = 40;
    std::string label = cut_between_values(plot.marker_label, [](std::string_view t) { return text::count_chars_unchecked(t) <= kMarkerLabelLength; });
    if (label.empty()) label = shorten_text(plot.marker_label, kMarkerLabelLength);
    const double w = 9.0 * static_cast<double>(text::count_chars_unchecked(label));
    std::string anchor;
    double tx;
    if (px + 10 + w <= kPlotRight) {
      anchor = "start";
      tx = px + 10;
    } else if (px - 10 - w >= kPlotLeft) {
      anchor = "end";
      tx = px - 10;
    } else {
      anchor = "middle";
      tx = std::clamp(300.0, kPlotLeft + w / 2, kPlotRight - w / 2);
    }
    const double ty = py < 74 ? py + 22 : py - 10;
    empty_element(body, "circle", {{"class", "qvp-m"}, {"cx", fixed1(px)}, {"cy", fixed1(py)}, {"r", "6"}});
    text_element(body, "text", {{"class", "qvp-mt"}, {"x", fixed1(tx)}, {"y", fixed1(ty)}, {"text-anchor", anchor}}, label);
  }
  return body;
}

}  // namespace qv::figures

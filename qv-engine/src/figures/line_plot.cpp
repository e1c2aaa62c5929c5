// The line plot: curves of sampled series with shaded bands along x, point markers, legends and
// the user's own point, on scales it works out itself (log when the data spans decades, outliers
// trimmed on a linear y axis).
#include <algorithm>
#include <cmath>

#include "figures/drawing_internal.hpp"
#include "figures/figures.hpp"
#include "figures/plot_box_internal.hpp"
#include "figures/svg_write_internal.hpp"
#include "figures/text_widths_internal.hpp"
#include "text/text.hpp"

namespace qv::figures {

namespace {

// Gives an axis a width to divide by when its ends coincide or are reversed: 50 to 50 becomes 45
// to 55, and 0 to 0 becomes -1 to 1. A usable range is left alone.
void widen(double& lo, double& hi) {
  if (lo >= hi || !std::isfinite(hi - lo)) {
    const double d = lo == 0 ? 1.0 : std::fabs(lo) * 0.1;
    lo -= d;
    hi += d;
  }
}

// Keeps the caller's range exactly for a plain curve, and adds room at both ends when dots are
// shown or there is a single x, so that marks do not sit on the frame.
AxisScale x_scale_of(const LinePlot& plot) {
  AxisScale x{plot.x_min, plot.x_max, kPlotLeft, kPlotRight, false};
  const bool margin = plot.show_points || plot.x_min == plot.x_max;
  // A logarithm needs positive ends and a real width; a request for a log axis without them falls
  // through to the linear one.
  if (plot.log_x && plot.x_min > 0 && plot.x_max > plot.x_min) {
    x.log = true;
    if (margin) {
      // On a log axis equal room means an equal factor, so 1 to 10 becomes about 0.77 to 13.
      x.lo = plot.x_min / 1.3;
      x.hi = plot.x_max * 1.3;
    }
    return x;
  }
  // Widening comes first, since 6% of a zero width would add nothing: 5 to 5 becomes 4.5 to 5.5,
  // then 4.44 to 5.56.
  widen(x.lo, x.hi);
  if (margin) {
    const double m = (x.hi - x.lo) * 0.06;
    x.lo -= m;
    x.hi += m;
  }
  return x;
}

// Works from the values of all series together and gives no scale when there is neither a point
// nor a marker, which the caller must handle.
std::optional<AxisScale> y_scale_of(const LinePlot& plot) {
  std::vector<double> values;
  for (const PlotSeries& s : plot.series) {
    for (const PlotPoint& p : s.points) {
      if (p) values.push_back(p->y);
    }
  }
  // The user's point counts as data, so it widens the range even when no curve reaches it.
  if (plot.marker) values.push_back(plot.marker->y);
  if (values.empty()) return std::nullopt;
  double small = INFINITY;
  double big = -INFINITY;
  for (double v : values) {
    if (std::isnan(v)) continue;
    small = std::min(small, v);
    big = std::max(big, v);
  }
  // The low value maps to the bottom pixel and the high one to the top, since SVG y grows
  // downwards.
  AxisScale y{small, big, kPlotBottom, kPlotTop, false};
  // The sign test comes first because a log axis cannot show zero or less. Values from 0.5 to 600
  // have a ratio of 1200, so they get a log axis from about 0.38 to 780.
  if (small > 0 && big / small > 1000) {
    y.log = true;
    y.lo = small / 1.3;
    y.hi = big * 1.3;
    return y;
  }
  if (values.size() >= 10) {
    std::vector<double> sorted = values;
    // NaN needs its own place in the order: with a plain less-than it would break the strict weak
    // ordering that std::sort requires.
    std::sort(sorted.begin(), sorted.end(), [](double a, double b) {
      // NaN last, so the percentiles are read among the numbers first.
      if (std::isnan(a)) return false;
      if (std::isnan(b)) return true;
      return a < b;
    });
    const std::size_t n = sorted.size();
    const double p10 = sorted[n / 10];
    const double p90 = sorted[9 * n / 10];
    // Trims only when the full range is over 8 times the middle one. For 1 to 19 and one 500, p10
    // is 3 and p90 is 19; 499 exceeds 128, so the axis covers 1 to 35 before its margin.
    if (p90 > p10 && big - small > 8 * (p90 - p10)) {
      const double s = p90 - p10;
      // The max and min keep the trimmed limits inside the data, so this step can narrow the range
      // but not stretch it.
      y.lo = std::max(small, p10 - s);
      y.hi = std::min(big, p90 + s);
      // An outlying user's point is brought back into view, even if that undoes part of the
      // trimming.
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

// The distinct texts of the bands, in order along x.
std::vector<std::string> band_labels(const std::vector<ShadeSample>& shading) {
  std::vector<std::string> labels;
  for (const ShadeSample& s : shading) {
    if (s.label && std::find(labels.begin(), labels.end(), *s.label) == labels.end()) labels.push_back(*s.label);
  }
  return labels;
}

// Joins neighbouring samples with the same label into one rectangle; a sample without a label
// leaves its stretch unshaded.
void draw_bands(std::string& body, const std::vector<ShadeSample>& shading, const AxisScale& x,
                const std::vector<std::string>& labels, const std::vector<std::size_t>& styles) {
  const std::size_t n = shading.size();
  for (std::size_t i = 0; i < n;) {
    if (!shading[i].label) {
      ++i;
      continue;
    }
    const std::string& label = *shading[i].label;
    std::size_t j = i;
    while (j + 1 < n && shading[j + 1].label && *shading[j + 1].label == label) ++j;
    // A band ends halfway to the next sample, so labels that change between x = 2 and x = 4 meet
    // at 3 without gap or overlap. The outermost bands stop at the first and last sample.
    const double start = i == 0 ? shading[i].x : (shading[i - 1].x + shading[i].x) / 2;
    const double end = j == n - 1 ? shading[j].x : (shading[j].x + shading[j + 1].x) / 2;
    // The search finds its label because labels was collected from this same shading, and styles
    // runs parallel to it.
    const std::size_t index = std::find(labels.begin(), labels.end(), label) - labels.begin();
    const double px0 = std::max(kPlotLeft, axis_pixel(x, start));
    const double px1 = std::min(kPlotRight, axis_pixel(x, end));
    // A band clipped away, or one made from a lone sample, has no width and is left out.
    if (px1 > px0) {
      empty_element(body, "rect", {{"class", indexed_class("qvp-s", styles[index])}, {"x", fixed1(px0)}, {"y", kPlotTopText},
                                   {"width", fixed1(px1 - px0)}, {"height", kPlotHeightText}});
    }
    i = j + 1;
  }
}

// In pixels with y downwards, so top is the smaller number. The edges count as inside.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool holds(double px, double py) const { return px >= left && px <= right && py >= top && py <= bottom; }
};

// How many of the drawn marks fall in the box: points of the curves, steps along their segments,
// the user's point and its text.
std::size_t marks_in(const Box& box, const std::vector<std::vector<std::pair<double, double>>>& curves,
                     const std::optional<Box>& marker) {
  std::size_t hits = 0;
  for (const auto& curve : curves) {
    for (std::size_t i = 0; i < curve.size(); ++i) {
      if (box.holds(curve[i].first, curve[i].second)) ++hits;
      if (i + 1 == curve.size()) continue;
      const auto [x0, y0] = curve[i];
      const auto [x1, y1] = curve[i + 1];
      // Checks a segment about every 2 pixels, with at most 400 steps: 100 pixels give 49
      // positions between the ends. The ends themselves are counted as points, so a line crossing
      // the box between two samples is noticed too.
      const double length = std::hypot(x1 - x0, y1 - y0);
      const int steps = static_cast<int>(std::min(length / 2.0, 400.0));
      for (int k = 1; k < steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        if (box.holds(x0 + t * (x1 - x0), y0 + t * (y1 - y0))) ++hits;
      }
    }
  }
  // The boxes overlap unless one lies wholly to a side of the other. The large penalty steers the
  // legend away from the user's point, yet the curve counts still decide when every corner
  // overlaps it.
  if (marker && !(marker->right < box.left || marker->left > box.right || marker->bottom < box.top || marker->top > box.bottom)) {
    hits += 1000;
  }
  return hits;
}

// The bands' legend inside the plot, on an opaque box, in the corner where it hides the least.
void draw_band_legend(std::string& body, const std::vector<std::string>& labels, const std::vector<std::size_t>& styles,
                      const std::vector<std::vector<std::pair<double, double>>>& curves, const std::optional<Box>& marker) {
  constexpr double kRow = 16;
  // Only the first four labels get a row, however many bands are drawn.
  const std::size_t k = std::min<std::size_t>(4, labels.size());
  std::vector<std::string> texts;
  double text_room = 0;
  for (std::size_t r = 0; r < k; ++r) {
    texts.push_back(shorten_text(labels[r], 40));
    text_room = std::max(text_room, text_width(TextFace::sans, 13, texts.back()));
  }
  // The text starts 22 pixels in, after the colour swatch, which leaves 2 pixels to its right.
  const double width = 24 + text_room;
  const double height = kRow * static_cast<double>(k) + 6;
  // The order settles ties, because a later corner must hide strictly less to win: bottom left,
  // top left, bottom right, top right.
  const Box corners[] = {
      {kPlotLeft + 4, kPlotBottom - 4 - height, kPlotLeft + 4 + width, kPlotBottom - 4},
      {kPlotLeft + 4, kPlotTop + 4, kPlotLeft + 4 + width, kPlotTop + 4 + height},
      {kPlotRight - 4 - width, kPlotBottom - 4 - height, kPlotRight - 4, kPlotBottom - 4},
      {kPlotRight - 4 - width, kPlotTop + 4, kPlotRight - 4, kPlotTop + 4 + height},
  };
  const Box* best = &corners[0];
  std::size_t fewest = marks_in(corners[0], curves, marker);
  for (const Box& c : corners) {
    if (fewest == 0) break;
    const std::size_t hits = marks_in(c, curves, marker);
    if (hits < fewest) {
      fewest = hits;
      best = &c;
    }
  }
  empty_element(body, "rect", {{"class", "qvp-lg"}, {"x", fixed1(best->left)}, {"y", fixed1(best->top)},
                               {"width", fixed1(width)}, {"height", fixed1(height)}});
  for (std::size_t r = 0; r < k; ++r) {
    // This is the text's baseline, 16 pixels further down per row; the last one stays 6 pixels
    // above the bottom of the box.
    const double y = best->top + 3 + kRow * static_cast<double>(r + 1) - 3;
    empty_element(body, "rect", {{"class", indexed_class("qvp-s", styles[r])}, {"x", fixed1(best->left + 6)}, {"y", fixed1(y - 9)},
                                 {"width", "12"}, {"height", "10"}});
    text_element(body, "text", {{"class", "qvp-lt"}, {"x", fixed1(best->left + 22)}, {"y", fixed1(y)}}, texts[r]);
  }
}

}  // namespace

// SVG paints later elements over earlier ones, so the order matters: bands, axes, curves and dots,
// the series legend, the user's point, then the bands' legend, which needs the positions of all
// marks before it can pick a corner.
std::string draw_line_plot(const LinePlot& plot) {
  constexpr std::size_t kMaxMarkers = 64;
  std::string body;
  const AxisScale x = x_scale_of(plot);
  const std::optional<AxisScale> y = y_scale_of(plot);
  const std::vector<std::string> bands = band_labels(plot.shading);
  const std::vector<std::size_t> band_styles = category_styles(bands);
  if (!bands.empty()) draw_bands(body, plot.shading, x, bands, band_styles);
  draw_axes(body, x, y, plot.x_label, plot.y_label, plot.note);
  // Without a y scale no curve or marker can be placed, but the bands depend on x alone and keep
  // their legend.
  if (!y) {
    if (!bands.empty()) draw_band_legend(body, bands, band_styles, {}, std::nullopt);
    return body;
  }

  std::vector<std::string> names;
  for (const PlotSeries& s : plot.series) names.push_back(s.label);
  const std::vector<std::size_t> styles = series_styles(names);
  // Pixel positions of each unbroken run of points, for the overlap tests only. The curves
  // themselves are drawn from curve_path.
  std::vector<std::vector<std::pair<double, double>>> curves;
  body += kPlotClipOpen;
  for (std::size_t i = 0; i < plot.series.size(); ++i) {
    const PlotSeries& s = plot.series[i];
    const std::string d = curve_path(s.points, x, *y);
    if (!d.empty()) empty_element(body, "path", {{"class", indexed_class("qvp-c", styles[i])}, {"d", d}});
    // Starting a new run per series keeps marks_in from testing a segment that joins the end of
    // one curve to the start of the next.
    curves.emplace_back();
    for (const PlotPoint& p : s.points) {
      // A missing point, or one a log axis cannot show, ends the current run. Several in a row
      // open just one new run, since an empty one is reused.
      if (!p || (y->log && !(p->y > 0)) || (x.log && !(p->x > 0))) {
        if (!curves.back().empty()) curves.emplace_back();
        continue;
      }
      const double px = axis_pixel(x, p->x);
      const double py = axis_pixel(*y, p->y);
      if (std::isfinite(px) && std::isfinite(py)) curves.back().emplace_back(px, py);
    }
    const auto present = static_cast<std::size_t>(std::count_if(s.points.begin(), s.points.end(), [](const PlotPoint& p) { return p.has_value(); }));
    // A series of at most 12 present points gets dots even when none were asked for; a denser one
    // is left as a bare line.
    if (!plot.show_points && present > 12) continue;
    std::size_t counted = 0;
    for (const PlotPoint& p : s.points) {
      if (!p) continue;
      if (counted++ >= kMaxMarkers) break;
      if (y->log && !(p->y > 0)) continue;
      empty_element(body, "circle", {{"class", indexed_class("qvp-d", styles[i])}, {"cx", fixed1(axis_pixel(x, p->x))},
                                     {"cy", fixed1(axis_pixel(*y, p->y))}, {"r", "3"}});
    }
  }
  // Closes the group opened by kPlotClipOpen, so that the legend, the marker and its text are not
  // clipped with the curves.
  body += "</g>";
  if (plot.series.size() >= 2) {
    std::vector<LegendEntry> legend;
    for (std::size_t i = 0; i < plot.series.size(); ++i) legend.push_back({plot.series[i].label, indexed_class("qvp-b", styles[i])});
    draw_legend(body, legend);
  }
  // Stays empty when no marker is drawn, and the bands' legend then avoids the curves alone.
  std::optional<Box> marker_box;
  if (plot.marker && (!y->log || plot.marker->y > 0)) {
    const double px = axis_pixel(x, plot.marker->x);
    const double py = axis_pixel(*y, plot.marker->y);
    constexpr std::size_t kMarkerLabelLength = 40;
    // Prefers to cut the label between values; if nothing is left that way, it is shortened as
    // plain text.
    std::string label = cut_between_values(plot.marker_label, [](std::string_view t) { return text::count_chars_unchecked(t) <= kMarkerLabelLength; });
    if (label.empty()) label = shorten_text(plot.marker_label, kMarkerLabelLength);
    // A width estimated at 9 pixels per character, where the bands' legend measures its text.
    const double w = 9.0 * static_cast<double>(text::count_chars_unchecked(label));
    // Beside the point where the text fits; among those places the first no curve runs through.
    struct Place {
      std::string anchor;
      double tx;
      double left;
      double ty;
    };
    std::vector<Place> places;
    const double above = py - 10;
    const double below = py + 22;
    // Near the top of the plot the place below the point is tried first, as the text above could
    // run out of the frame.
    const double first_y = py < 74 ? below : above;
    const double other_y = py < 74 ? above : below;
    std::vector<std::pair<std::string, double>> sides;
    if (px + 10 + w <= kPlotRight) sides.emplace_back("start", px + 10);
    if (px - 10 - w >= kPlotLeft) sides.emplace_back("end", px - 10);
    // When neither side has room, the text is centred near x = 300 and kept between the plot's
    // edges. std::clamp needs its lower bound not above the upper, so the label limit and plot
    // width belong together: 40 characters count as 360 pixels.
    if (sides.empty()) sides.emplace_back("middle", std::clamp(300.0, kPlotLeft + w / 2, kPlotRight - w / 2));
    for (double ty : {first_y, other_y}) {
      // Only the second height can be refused for leaving the plot. The first is accepted as it
      // is, so places has at least one entry and front() below is valid.
      if (ty != first_y && (ty - 12 < kPlotTop || ty + 3 > kPlotBottom)) continue;
      for (const auto& [anchor, tx] : sides) {
        const double left = anchor == "start" ? tx : anchor == "end" ? tx - w : tx - w / 2;
        places.push_back(Place{anchor, tx, left, ty});
      }
    }
    // The preferred place stands when a curve runs through every candidate.
    const Place* place = &places.front();
    for (const Place& p : places) {
      if (marks_in(Box{p.left, p.ty - 12, p.left + w, p.ty + 3}, curves, std::nullopt) == 0) {
        place = &p;
        break;
      }
    }
    const std::string anchor = place->anchor;
    const double tx = place->tx;
    const double left = place->left;
    const double ty = place->ty;
    empty_element(body, "circle", {{"class", "qvp-m"}, {"cx", fixed1(px)}, {"cy", fixed1(py)}, {"r", "6"}});
    text_element(body, "text", {{"class", "qvp-mt"}, {"x", fixed1(tx)}, {"y", fixed1(ty)}, {"text-anchor", anchor}}, label);
    // Covers the circle of radius 6 and the text together, so the bands' legend keeps clear of
    // both.
    marker_box = Box{std::min(left, px - 6), std::min(ty - 12, py - 6), std::max(left + w, px + 6), std::max(ty + 3, py + 6)};
  }
  if (!bands.empty()) draw_band_legend(body, bands, band_styles, curves, marker_box);
  return body;
}

}  // namespace qv::figures

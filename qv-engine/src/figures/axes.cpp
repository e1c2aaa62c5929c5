// The plot frame shared by most figures: scales, ticks, grid and captions, curve paths that break
// at gaps and across poles, legends and the note above the plot.
#include <climits>
#include <cmath>

#include "figures/figures.hpp"
#include "figures/svg_write.hpp"
#include "num/float_text.hpp"

namespace qv::figures {

namespace {

constexpr std::size_t kMaxLinearTicks = 12;

int clamped_int(double v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(v);
}

}  // namespace

double axis_pixel(const AxisScale& scale, double v) {
  double t;
  if (scale.log) {
    t = (std::log10(v) - std::log10(scale.lo)) / (std::log10(scale.hi) - std::log10(scale.lo));
  } else {
    t = (v - scale.lo) / (scale.hi - scale.lo);
  }
  return scale.from + t * (scale.to - scale.from);
}

std::vector<double> axis_ticks(const AxisScale& scale) {
  const double lo = scale.lo;
  const double hi = scale.hi;
  if (scale.log) {
    const int a = clamped_int(std::ceil(std::log10(lo)));
    const int b = clamped_int(std::floor(std::log10(hi)));
    if (b < a) return {lo * std::sqrt(hi / lo)};
    const std::int64_t n = std::int64_t(b) - a + 1;
    const std::int64_t stride = std::max<std::int64_t>((n + 5) / 6, 1);
    std::vector<double> ticks;
    for (std::int64_t k = a; k <= b; k += stride) ticks.push_back(std::pow(10.0, static_cast<double>(k)));
    return ticks;
  }
  const double span = hi - lo;
  if (!(span > 0) || !std::isfinite(span)) return {lo};
  const double raw = span / 5;
  const double p = std::pow(10.0, std::floor(std::log10(raw)));
  const double r = raw / p;
  const double step = p * (r < 1.5 ? 1.0 : r < 3 ? 2.0 : r < 7 ? 5.0 : 10.0);
  std::vector<double> ticks;
  for (double tick = std::ceil(lo / step) * step; tick <= hi + step * 1e-9 && ticks.size() < kMaxLinearTicks;
       tick += step) {
    ticks.push_back(std::fabs(tick) < step * 1e-9 ? 0.0 : tick);
  }
  return ticks;
}

void draw_axes(std::string& body, const std::optional<AxisScale>& x, const std::optional<AxisScale>& y,
               std::string_view x_caption, std::string_view y_caption, std::string_view note) {
  if (x) {
    for (double v : axis_ticks(*x)) {
      const std::string px = fixed1(axis_pixel(*x, v));
      empty_element(body, "line", {{"class", "qvp-g"}, {"x1", px}, {"y1", "44"}, {"x2", px}, {"y2", "278"}});
      text_element(body, "text", {{"class", "qvp-t"}, {"x", px}, {"y", "298"}, {"text-anchor", "middle"}},
                   format_significant(v, 4));
    }
  }
  if (y) {
    for (double v : axis_ticks(*y)) {
      const double py = axis_pixel(*y, v);
      empty_element(body, "line", {{"class", "qvp-g"}, {"x1", "96"}, {"y1", fixed1(py)}, {"x2", "504"}, {"y2", fixed1(py)}});
      text_element(body, "text", {{"class", "qvp-t"}, {"x", "90"}, {"y", fixed1(py + 5)}, {"text-anchor", "end"}},
                   format_significant(v, 4));
    }
  }
  empty_element(body, "rect", {{"class", "qvp-f"}, {"x", "96"}, {"y", "44"}, {"width", "408"}, {"height", "234"}});
  if (!x_caption.empty()) {
    text_element(body, "text", {{"class", "qvp-l"}, {"x", "300.0"}, {"y", "326"}, {"text-anchor", "middle"}},
                 shorten_text(x_caption, 62));
  }
  if (!y_caption.empty()) {
    text_element(body, "text",
                 {{"class", "qvp-l"}, {"transform", "translate(16," + fixed1(161) + ") rotate(-90)"},
                  {"text-anchor", "middle"}},
                 shorten_text(y_caption, 34));
  }
  marker_text(body, note);
}

void marker_text(std::string& body, std::string_view note) {
  if (note.empty()) return;
  text_element(body, "text", {{"class", "qvp-mt"}, {"x", "96"}, {"y", "20"}}, note);
}

std::string curve_path(const std::vector<PlotPoint>& points, const AxisScale& x, const AxisScale& y) {
  constexpr double kPoleJump = 140.4;
  std::string d;
  bool pen_down = false;
  std::optional<std::pair<double, double>> previous;  // data y and pixel Y of the last drawn point
  for (const PlotPoint& p : points) {
    bool drawable = p.has_value() && (!x.log || p->x > 0) && (!y.log || p->y > 0);
    double px = 0;
    double py = 0;
    if (drawable) {
      px = axis_pixel(x, p->x);
      py = axis_pixel(y, p->y);
      drawable = std::isfinite(px) && std::isfinite(py);
    }
    if (!drawable) {
      pen_down = false;
      continue;
    }
    bool move = !pen_down;
    if (previous && previous->first * p->y < 0 && std::fabs(py - previous->second) > kPoleJump) move = true;
    d += move ? 'M' : 'L';
    d += fixed1(px);
    d += ',';
    d += fixed1(py);
    d += ' ';
    pen_down = true;
    previous = std::pair{p->y, py};
  }
  while (!d.empty() && d.back() == ' ') d.pop_back();
  return d;
}

void draw_legend(std::string& body, const std::vector<LegendEntry>& entries) {
  double x = 504;
  std::size_t drawn = 0;
  for (std::size_t i = entries.size(); i-- > 0 && drawn < 4;) {
    const LegendEntry& e = entries[i];
    if (e.label.empty()) continue;
    const std::string label = shorten_text(e.label, 22);
    x -= 7.0 * static_cast<double>(char_count(label)) + 22;
    empty_element(body, "rect", {{"class", e.style_class}, {"x", fixed1(x)}, {"y", "28"}, {"width", "12"}, {"height", "10"}});
    text_element(body, "text", {{"class", "qvp-lt"}, {"x", fixed1(x + 16)}, {"y", "37"}}, label);
    ++drawn;
  }
}

std::string shorten_label(std::string_view text, std::size_t n) {
  if (char_count(text) <= n) return std::string(text);
  return ".." + last_chars(text, n >= 2 ? n - 2 : 0);
}

}  // namespace qv::figures

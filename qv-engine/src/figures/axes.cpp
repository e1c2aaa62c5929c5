// The plot frame shared by most figures: scales, ticks, grid and captions, curve paths that break
// at gaps and across poles, legends and the note above the plot.
#include <climits>
#include <cmath>

#include "figures/drawing_internal.hpp"
#include "figures/figures.hpp"
#include "figures/plot_box_internal.hpp"
#include "figures/svg_write_internal.hpp"
#include "figures/text_widths_internal.hpp"
#include "num/float_text.hpp"

namespace qv::figures {

namespace {

constexpr std::size_t kMaxLinearTicks = 12;

// Texts keep this distance from the canvas edges, for the rounding of hinted advances; neighbouring
// tick labels keep `kTickGap` between them.
constexpr double kCanvasWidth = 520;
constexpr double kEdge = 2;
constexpr double kTickGap = 3;
constexpr double kTickSize = 14;     // tick texts: mono, 14 px
constexpr double kCaptionSize = 15;  // captions: bold, 15 px
constexpr double kNoteSize = 15;     // note and marker texts: mono, 15 px
constexpr double kNoteX = kPlotLeft;
constexpr double kYTickX = 90;
// Y tick texts wider than this reach into the column of the rotated y caption.
constexpr double kYTickRoom = 68;
// The x caption spans the plot's width; the rotated y caption, centred at 161, the canvas height.
constexpr double kXCaptionRoom = kPlotWidth;
constexpr double kYCaptionRoom = 320;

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

std::vector<std::string> offset_tick_labels(const std::vector<double>& ticks) {
  // The first value with the digits the step between ticks calls for, then the offsets from it.
  std::vector<std::string> labels;
  if (ticks.empty()) return labels;
  const double step = ticks.size() >= 2 ? std::fabs(ticks[1] - ticks[0]) : 0.0;
  double digits = 4;
  if (step > 0 && ticks[0] != 0) digits = std::clamp(std::ceil(std::log10(std::fabs(ticks[0]) / step)) + 1, 4.0, 15.0);
  for (double v : ticks) {
    labels.push_back(labels.empty() ? format_significant(v, static_cast<unsigned>(digits))
                                    : "+" + format_significant(v - ticks.front(), 4));
  }
  return labels;
}

std::vector<std::string> tick_labels(const std::vector<double>& ticks) {
  // 4 significant digits, more (up to 7) when neighbours would read alike; when even 7 do not
  // tell them apart, the first tick carries the value and the others the offset from it.
  constexpr unsigned kMaxDigits = 7;
  std::vector<std::string> labels;
  for (unsigned digits = 4; digits <= kMaxDigits; ++digits) {
    labels.clear();
    bool distinct = true;
    for (double v : ticks) {
      labels.push_back(format_significant(v, digits));
      if (labels.size() >= 2 && labels[labels.size() - 2] == labels.back()) distinct = false;
    }
    if (distinct) return labels;
  }
  return offset_tick_labels(ticks);
}

namespace {

// The x ticks of an axis: grid lines, and texts each centred under its tick, an end one shifted
// inside the canvas, only every second (third, ...) one written when neighbours would come closer
// than the gap.
void x_ticks(std::string& body, const AxisScale& scale) {
  const std::vector<double> ticks = axis_ticks(scale);
  const std::vector<std::string> labels = tick_labels(ticks);
  const std::size_t n = labels.size();
  std::vector<double> pixel(n);
  std::vector<double> centre(n);
  std::vector<double> width(n);
  for (std::size_t i = 0; i < n; ++i) {
    pixel[i] = axis_pixel(scale, ticks[i]);
    width[i] = text_width(TextFace::mono, kTickSize, labels[i]);
    const double half = width[i] / 2;
    centre[i] = std::clamp(pixel[i], kEdge + half, std::max(kEdge + half, kCanvasWidth - kEdge - half));
  }
  std::size_t stride = 1;
  for (; stride < n; ++stride) {
    bool apart = true;
    for (std::size_t i = stride; i < n && apart; i += stride) {
      const std::size_t p = i - stride;
      apart = centre[p] + width[p] / 2 + kTickGap <= centre[i] - width[i] / 2;
    }
    if (apart) break;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::string px = fixed1(pixel[i]);
    empty_element(body, "line", {{"class", "qvp-g"}, {"x1", px}, {"y1", kPlotTopText}, {"x2", px}, {"y2", kPlotBottomText}});
    if (i % stride != 0) continue;
    text_element(body, "text", {{"class", "qvp-t"}, {"x", fixed1(centre[i])}, {"y", "298"}, {"text-anchor", "middle"}},
                 labels[i]);
  }
}

double widest(const std::vector<std::string>& labels) {
  double w = 0;
  for (const std::string& l : labels) w = std::max(w, text_width(TextFace::mono, kTickSize, l));
  return w;
}

// The y tick texts: when they would reach the column of the y caption, the offset form when it is
// narrower; a text that would still cross the left edge is written with fewer digits.
std::vector<std::string> y_tick_texts(const std::vector<double>& ticks) {
  std::vector<std::string> labels = tick_labels(ticks);
  if (widest(labels) > kYTickRoom && ticks.size() >= 2 && labels[1][0] != '+') {
    std::vector<std::string> offsets = offset_tick_labels(ticks);
    if (widest(offsets) < widest(labels)) labels = std::move(offsets);
  }
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (labels[i][0] == '+') continue;
    for (unsigned digits = 3; digits >= 2 && text_width(TextFace::mono, kTickSize, labels[i]) > kYTickX - kEdge; --digits) {
      labels[i] = format_significant(ticks[i], digits);
    }
  }
  return labels;
}

// A caption cut to `n` characters and to the room it has; a unit at its end, " (unit)", stays
// whole while it takes at most a third of the room.
std::string fit_caption(std::string_view caption, std::size_t n, double room) {
  std::string text = shorten_text(caption, n);
  if (text == caption && text_width(TextFace::bold, kCaptionSize, text) <= room) return text;
  const std::string head = strip_parenthetical(caption);
  if (head.size() < caption.size()) {
    const std::string tail(caption.substr(head.size()));
    const std::size_t tail_chars = char_count(tail);
    const double tail_width = text_width(TextFace::bold, kCaptionSize, tail);
    if (tail_width <= room / 3 && tail_chars + 4 <= n) {
      const std::string fitted =
          fit_text(TextFace::bold, kCaptionSize, shorten_text(head, n - tail_chars), room - tail_width);
      if (!fitted.empty()) return fitted + tail;
    }
  }
  return fit_text(TextFace::bold, kCaptionSize, text, room);
}

}  // namespace

void draw_axes(std::string& body, const std::optional<AxisScale>& x, const std::optional<AxisScale>& y,
               std::string_view x_caption, std::string_view y_caption, std::string_view note) {
  if (x) x_ticks(body, *x);
  if (y) {
    const std::vector<double> ticks = axis_ticks(*y);
    const std::vector<std::string> labels = y_tick_texts(ticks);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      const double py = axis_pixel(*y, ticks[i]);
      empty_element(body, "line", {{"class", "qvp-g"}, {"x1", kPlotLeftText}, {"y1", fixed1(py)}, {"x2", kPlotRightText}, {"y2", fixed1(py)}});
      text_element(body, "text", {{"class", "qvp-t"}, {"x", "90"}, {"y", fixed1(py + 5)}, {"text-anchor", "end"}},
                   labels[i]);
    }
  }
  empty_element(body, "rect", {{"class", "qvp-f"}, {"x", kPlotLeftText}, {"y", kPlotTopText}, {"width", kPlotWidthText}, {"height", kPlotHeightText}});
  if (!x_caption.empty()) {
    text_element(body, "text", {{"class", "qvp-l"}, {"x", "300.0"}, {"y", "326"}, {"text-anchor", "middle"}},
                 fit_caption(x_caption, 62, kXCaptionRoom));
  }
  if (!y_caption.empty()) {
    text_element(body, "text",
                 {{"class", "qvp-l"}, {"transform", "translate(16," + fixed1(161) + ") rotate(-90)"},
                  {"text-anchor", "middle"}},
                 fit_caption(y_caption, 34, kYCaptionRoom));
  }
  marker_text(body, note);
}

void marker_text(std::string& body, std::string_view note) {
  if (note.empty()) return;
  text_element(body, "text", {{"class", "qvp-mt"}, {"x", kPlotLeftText}, {"y", "20"}},
               fit_text(TextFace::mono, kNoteSize, note, kCanvasWidth - kEdge - kNoteX));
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
  // Entries go right to left; an entry's share is 7 units a character and 22, or more when its
  // label measures wider, so that it ends before the next entry's box. One that would reach the
  // column of the y caption gets a shorter label, and when not even a few characters fit there,
  // it and the entries before it are left out.
  constexpr std::size_t kShortestLabel = 4;
  constexpr double kLeftmost = 24;
  constexpr double kLabelSize = 13;
  constexpr double kBoxAndGap = 18;  // the box with its gap before the label, and a gap after it
  auto share_of = [&](const std::string& label) {
    return std::max(7.0 * static_cast<double>(char_count(label)) + 22,
                    text_width(TextFace::sans, kLabelSize, label) + kBoxAndGap);
  };
  double x = kPlotRight;
  std::size_t drawn = 0;
  for (std::size_t i = entries.size(); i-- > 0 && drawn < 4;) {
    const LegendEntry& e = entries[i];
    if (e.label.empty()) continue;
    std::string label = shorten_text(e.label, 22);
    while (x - share_of(label) < kLeftmost && char_count(label) > kShortestLabel) {
      label = shorten_text(label, char_count(label) - 1);
    }
    if (x - share_of(label) < kLeftmost) break;
    x -= share_of(label);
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

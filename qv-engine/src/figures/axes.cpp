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
#include "text/text.hpp"

namespace qv::figures {

namespace {

constexpr std::size_t kMaxLinearTicks = 12;

// Neighbouring tick labels keep `kTickGap` between them.
constexpr double kTickGap = 3;
constexpr double kTickSize = 14;     // tick texts: mono, 14 px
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

// The texts of the y ticks, chosen for the whole axis, and what the caption writes once for them.
struct YTickTexts {
  std::vector<std::string> labels;
  std::string caption_part;  // "×10⁶" or "-10.925 +"; empty for plain labels
  bool power = false;         // caption_part is a power of ten
};

bool all_fit(const std::vector<std::string>& labels, double room) { return widest(labels) <= room; }

// The decimal exponent of the step between ticks: every tick is a whole multiple of 10^p.
int step_exponent(const std::vector<double>& ticks) {
  const double step = std::fabs(ticks[1] - ticks[0]);
  return static_cast<int>(std::floor(std::log10(step) + 1e-9));
}

// "×10" and the exponent in superscript digits.
std::string times_power_of_ten(int e) {
  static constexpr const char* kSuper[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                           "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
  std::string digits;
  for (int a = std::abs(e); a > 0 || digits.empty(); a /= 10) digits.insert(0, kSuper[a % 10]);
  return "\u00d710" + std::string(e < 0 ? "\u207b" : "") + digits;
}

// Every tick divided by one power of ten (that of the largest), with the digits the step calls
// for, so that each text is the tick's value exactly.
std::optional<YTickTexts> scaled_ticks(const std::vector<double>& ticks, double room) {
  double largest = 0;
  for (double v : ticks) largest = std::max(largest, std::fabs(v));
  if (!(largest > 0) || !std::isfinite(largest)) return std::nullopt;
  const int e = static_cast<int>(std::floor(std::log10(largest)));
  const int digits = e - step_exponent(ticks) + 1;
  if (e == 0 || digits < 1 || digits > 15) return std::nullopt;
  const double scale = std::pow(10.0, e);
  YTickTexts texts{{}, times_power_of_ten(e), true};
  for (double v : ticks) texts.labels.push_back(format_significant(v / scale, static_cast<unsigned>(digits)));
  if (!all_fit(texts.labels, room)) return std::nullopt;
  return texts;
}

// The offsets of the ticks from the tick that is written with the fewest digits, that tick
// written once, exactly, in the caption.
YTickTexts offsets_from_written_base(const std::vector<double>& ticks) {
  const double step = std::fabs(ticks[1] - ticks[0]);
  std::size_t base = 0;
  unsigned base_digits = 17;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    for (unsigned d = 1; d < base_digits; ++d) {
      if (std::fabs(text::strtod_c_locale(format_significant(ticks[i], d).c_str(), nullptr) - ticks[i]) <= 1e-3 * step) {
        base = i;
        base_digits = d;
        break;
      }
    }
  }
  YTickTexts texts{{}, format_significant(ticks[base], base_digits) + " +", false};
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const double offset = (static_cast<double>(i) - static_cast<double>(base)) * step;
    texts.labels.push_back(i > base ? "+" + format_significant(offset, 4) : format_significant(offset, 4));
  }
  return texts;
}

// The y tick texts, one form for the whole axis: plain numbers when they keep out of the caption's
// column (`room`); else the first value and offsets from it; else the values over a power of ten
// written once in the caption; else offsets from a base written once in the caption. Every form
// writes each tick's value exactly, so neighbours never repeat or swap.
YTickTexts y_tick_texts(const std::vector<double>& ticks, double room) {
  std::vector<std::string> labels = tick_labels(ticks);
  if (all_fit(labels, room) || ticks.size() < 2) return {labels, "", false};
  if (labels[1][0] != '+') {
    std::vector<std::string> offsets = offset_tick_labels(ticks);
    if (all_fit(offsets, room)) return {offsets, "", false};
  }
  if (std::optional<YTickTexts> scaled = scaled_ticks(ticks, room)) return *scaled;
  return offsets_from_written_base(ticks);
}

// The y caption with what the tick texts leave to it: a power of ten joins the unit, "(×10⁶ J/mol)";
// a base follows it, "(J/mol, -10.925 +)".
std::pair<std::string, std::string> y_caption_parts(std::string_view caption, const YTickTexts& ticks) {
  if (ticks.caption_part.empty()) return {std::string(caption), ""};
  const std::string head = strip_parenthetical(caption);
  if (head.size() < caption.size()) {
    const std::string_view unit = caption.substr(head.size() + 2, caption.size() - head.size() - 3);
    return {head, ticks.power ? " (" + ticks.caption_part + " " + std::string(unit) + ")"
                              : " (" + std::string(unit) + ", " + ticks.caption_part + ")"};
  }
  if (caption.empty()) return {"", ticks.caption_part};
  return {std::string(caption), " (" + ticks.caption_part + ")"};
}

// A caption cut to `n` characters and to the room it has; a unit at its end, " (unit)", stays
// whole while it takes at most a third of the room.
std::string fit_caption(std::string_view caption, std::size_t n, double room) {
  std::string text = shorten_words(caption, n);
  if (text == caption && text_width(TextFace::bold, kCaptionSize, text) <= room) return text;
  const std::string head = strip_parenthetical(caption);
  if (head.size() < caption.size()) {
    const std::string tail(caption.substr(head.size()));
    const std::size_t tail_chars = text::count_chars_unchecked(tail);
    const double tail_width = text_width(TextFace::bold, kCaptionSize, tail);
    if (tail_width <= room / 3 && tail_chars + 4 <= n) {
      const std::string fitted =
          fit_words(TextFace::bold, kCaptionSize, shorten_words(head, n - tail_chars), room - tail_width);
      if (!fitted.empty()) return fitted + tail;
    }
  }
  return fit_words(TextFace::bold, kCaptionSize, text, room);
}

// A caption whose `tail` the tick texts need: the head alone is cut to the room the tail leaves.
std::string fit_caption_with_tail(const std::string& head, const std::string& tail, std::size_t n, double room) {
  const std::size_t tail_chars = text::count_chars_unchecked(tail);
  const double tail_width = text_width(TextFace::bold, kCaptionSize, tail);
  std::string fitted;
  if (!head.empty() && tail_chars + 4 <= n) {
    fitted = fit_words(TextFace::bold, kCaptionSize, shorten_words(head, n - tail_chars), room - tail_width);
  }
  return fitted.empty() ? trim_white(tail) : fitted + tail;
}

}  // namespace

void draw_axes(std::string& body, const std::optional<AxisScale>& x, const std::optional<AxisScale>& y,
               std::string_view x_caption, std::string_view y_caption, std::string_view note) {
  if (x) x_ticks(body, *x);
  std::pair<std::string, std::string> y_caption_text{std::string(y_caption), ""};
  if (y) {
    const std::vector<double> ticks = axis_ticks(*y);
    const YTickTexts texts = y_tick_texts(ticks, y_caption.empty() ? kYTickX - kEdge : kYTickRoom);
    const std::vector<std::string>& labels = texts.labels;
    y_caption_text = y_caption_parts(y_caption, texts);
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
  const auto& [y_head, y_tail] = y_caption_text;
  if (!y_head.empty() || !y_tail.empty()) {
    text_element(body, "text",
                 {{"class", "qvp-l"}, {"transform", "translate(16," + fixed1(161) + ") rotate(-90)"},
                  {"text-anchor", "middle"}},
                 y_tail.empty() ? fit_caption(y_head, 34, kYCaptionRoom)
                                : fit_caption_with_tail(y_head, y_tail, 34, kYCaptionRoom));
  }
  marker_text(body, note);
}

void marker_text(std::string& body, std::string_view note) {
  if (note.empty()) return;
  const double room = kCanvasWidth - kEdge - kNoteX;
  std::string text = cut_between_values(note, [&](std::string_view t) { return text_width(TextFace::mono, kNoteSize, t) <= room; });
  if (text.empty()) text = fit_text(TextFace::mono, kNoteSize, note, room);
  text_element(body, "text", {{"class", "qvp-mt"}, {"x", kPlotLeftText}, {"y", "20"}}, text);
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

namespace {

constexpr double kLegendLeftmost = kPlotLeft;  // clear of the y ticks' texts
constexpr double kLegendLabelSize = 13;

// An entry's share: 7 units a character and 22, or more when its label measures wider, so that
// it ends before the next entry's box.
double legend_share(const std::string& label) {
  constexpr double kBoxAndGap = 24;  // the box with its gap before the label, and a gap after it
  return std::max(7.0 * static_cast<double>(text::count_chars_unchecked(label)) + 22,
                  text_width(TextFace::sans, kLegendLabelSize, label) + kBoxAndGap);
}

bool legend_fits(const std::vector<std::string>& labels) {
  double x = kPlotRight;
  for (const std::string& label : labels) x -= legend_share(label);
  return x >= kLegendLeftmost;
}

// The beginning the labels share, back to the end of a word: "partial_pressures" of
// "partial_pressures[1]" and "partial_pressures[2]"; empty when they share none or there is one.
std::string shared_beginning(const std::vector<std::string>& labels) {
  if (labels.size() < 2) return {};
  const std::string& first = labels.front();
  std::size_t n = first.size();
  for (const std::string& l : labels) {
    std::size_t i = 0;
    while (i < n && i < l.size() && l[i] == first[i]) ++i;
    n = i;
  }
  auto in_word = [&](std::size_t i) {
    const auto c = static_cast<unsigned char>(first[i]);
    return text::is_ascii_letter(c) || text::is_ascii_digit(c) || c == '_' || c >= 0x80;
  };
  while (n > 0 && !(in_word(n - 1) && (n == first.size() || !in_word(n)))) --n;
  return first.substr(0, n);
}

// Labels that fit the legend's row: as they are (at most 22 characters); else with the part they
// share cut shorter, "partial_..[1]", down to "..[1]", so that each keeps what tells it apart;
// else every label cut to one length, keeping its end when the labels share a beginning.
std::vector<std::string> legend_labels(const std::vector<std::string>& full) {
  std::vector<std::string> labels;
  for (const std::string& l : full) labels.push_back(shorten_text(l, 22));
  if (legend_fits(labels)) return labels;
  const std::string shared = shared_beginning(full);
  for (std::size_t keep = text::count_chars_unchecked(shared); keep-- > 0 && !shared.empty();) {
    labels.clear();
    for (const std::string& l : full) {
      labels.push_back(trim_white(first_chars(shared, keep)) + ".." + shorten_label(l.substr(shared.size()), 20));
    }
    if (legend_fits(labels)) return labels;
  }
  std::size_t longest = 0;
  for (const std::string& l : full) longest = std::max(longest, text::count_chars_unchecked(l));
  for (std::size_t n = std::min<std::size_t>(longest, 22); n >= 4; --n) {
    labels.clear();
    for (const std::string& l : full) labels.push_back(shared.empty() ? shorten_text(l, n) : shorten_label(l, n));
    if (legend_fits(labels)) return labels;
  }
  return labels;
}

}  // namespace

void draw_legend(std::string& body, const std::vector<LegendEntry>& entries) {
  // Entries go right to left, the last four with a label; every one of them is drawn.
  std::vector<const LegendEntry*> drawn;
  for (std::size_t i = entries.size(); i-- > 0 && drawn.size() < 4;) {
    if (!entries[i].label.empty()) drawn.push_back(&entries[i]);
  }
  std::vector<std::string> full;
  for (const LegendEntry* e : drawn) full.push_back(e->label);
  const std::vector<std::string> labels = legend_labels(full);
  double x = kPlotRight;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    x -= legend_share(labels[i]);
    empty_element(body, "rect", {{"class", drawn[i]->style_class}, {"x", fixed1(x)}, {"y", "28"}, {"width", "12"}, {"height", "10"}});
    text_element(body, "text", {{"class", "qvp-lt"}, {"x", fixed1(x + 16)}, {"y", "37"}}, labels[i]);
  }
}

std::string shorten_label(std::string_view text, std::size_t n) {
  if (text::count_chars_unchecked(text) <= n) return std::string(text);
  return ".." + last_chars(text, n >= 2 ? n - 2 : 0);
}

}  // namespace qv::figures

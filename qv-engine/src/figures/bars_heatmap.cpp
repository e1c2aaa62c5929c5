// Bar charts over named categories and heat maps of number grids: the drawings that answers made
// of several values (per choice, per entry, per cell) share.
#include <algorithm>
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

// The user's highlighted bar stays visible however small its value is beside the others.
constexpr double kMinHighlightHeight = 3;

// Category texts: mono, 14 px, each within its share of the axis less a gap. The stride of the
// labels grows until every written label fits its room whole or cut to at least 6 characters
// (fewer only when the text allows no more).
struct CategoryLabels {
  // Labels are written for categories 0, stride, 2 * stride and so on. The value is at least 1,
  // because draw_bar_chart divides by it.
  std::size_t stride;
  std::size_t length;
};

// Tries wider and wider strides, starting at `stride`. A label that stands for s categories gets s
// slots of room, less the gap. With characters 8 px wide and slots of 20 px, stride 2 leaves 37
// px, which is 4 characters; stride 3 leaves 57 px, which is 7.
CategoryLabels category_labels(const std::vector<std::string>& categories, double slot, std::size_t stride,
                               std::size_t length) {
  constexpr double kGap = 3;
  constexpr std::size_t kShortest = 6;
  const double char_width = text_width(TextFace::mono, 14, "0");
  for (std::size_t s = stride; s < categories.size(); ++s) {
    const double room = slot * static_cast<double>(s) - kGap;
    // A slot narrower than the gap makes the room negative, and converting a negative double to an
    // unsigned type is undefined, so the count is raised to 0 first.
    const auto fit = static_cast<std::size_t>(std::max(std::floor(room / char_width), 0.0));
    const std::size_t n = std::min(length, fit);
    bool fits = true;
    for (std::size_t l = 0; l < categories.size() && fits; l += s) {
      // A label passes if it is already short enough, or if the room is large enough that cutting
      // it is acceptable. With length 12 or 6 the second test asks for 6 characters, so with room
      // for 5 a stride is taken only if every label it writes needs 5 or fewer.
      fits = text::count_chars_unchecked(shorten_text(categories[l], length)) <= n || (n >= std::min(kShortest, length) && n >= 4);
    }
    if (fits) return {s, n};
  }
  // Reached when no stride passed, and also for a single category, where the loop never runs. A
  // stride equal to the count writes label 0 alone, at the full requested length.
  return {std::max<std::size_t>(categories.size(), 1), length};
}

// The value texts above (or below) the bars, bold 13 px, centred on their bars.
struct ValueText {
  double x;
  double y;
  double value;
  bool marked;  // the bar of a highlighted category
};

// Which value texts are written, and with how many digits: all with 4 significant digits while no
// two run together; else with 3; else only every second (third, ...) one, and always those of
// the highlighted bars.
struct ValueTextChoice {
  unsigned digits = 4;
  std::size_t stride = 1;
};

// Reports whether the texts written under this choice keep clear of each other. Widths are
// measured on the formatted numbers, so fewer digits can make a crowded row fit.
bool value_texts_apart(const std::vector<ValueText>& texts, unsigned digits, std::size_t stride) {
  constexpr double kSize = 13;
  constexpr double kGap = 2;
  std::vector<std::pair<const ValueText*, double>> written;  // text and its half width
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // draw_bar_chart repeats this rule when it writes the texts. The two must stay the same, or
    // the texts drawn are not the ones tested here.
    if (i % stride != 0 && !texts[i].marked) continue;
    written.emplace_back(&texts[i], text_width(TextFace::bold, kSize, format_significant(texts[i].value, digits)) / 2);
  }
  // Comparing all pairs stays cheap, since draw_bar_chart lists at most 16 texts.
  for (std::size_t i = 0; i < written.size(); ++i) {
    for (std::size_t j = i + 1; j < written.size(); ++j) {
      const auto& [a, ha] = written[i];
      const auto& [b, hb] = written[j];
      // The texts are centred on x, so they touch when their centres are closer than both half
      // widths plus the gap. Two texts 30 px wide with centres 31 px apart collide, as 31 < 15 +
      // 15 + 2, unless their baselines differ by at least 13 px.
      const bool across = std::fabs(a->x - b->x) < ha + hb + kGap;
      const bool down = std::fabs(a->y - b->y) < kSize;
      if (across && down) return false;
    }
  }
  return true;
}

ValueTextChoice choose_value_texts(const std::vector<ValueText>& texts) {
  // An empty list passes at once, so a chart without value texts also ends up with 4 digits and
  // stride 1.
  if (value_texts_apart(texts, 4, 1)) return {4, 1};
  for (std::size_t stride = 1; stride < texts.size(); ++stride) {
    if (value_texts_apart(texts, 3, stride)) return {3, stride};
  }
  // A stride equal to the count keeps text 0 and the marked ones.
  return {3, std::max<std::size_t>(texts.size(), 1)};
}

}  // namespace

// Returns SVG elements to be placed in a figure, or an empty string when there are no categories
// or no values. The vertical scale is settled first, then the places of the value texts, and only
// then are bars and labels written. `highlighted` holds indices into `categories`.
std::string draw_bar_chart(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                           const std::vector<std::size_t>& highlighted, std::string_view x_caption,
                           std::string_view y_caption, std::string_view note) {
  std::vector<double> values;
  for (const BarSeries& s : series) {
    for (const std::optional<double>& v : s.values) {
      if (v) values.push_back(*v);
    }
  }
  if (categories.empty() || values.empty()) return {};
  double big = -INFINITY;
  double small = INFINITY;
  for (double v : values) {
    // NaN takes no part in the range. If every value is NaN, the infinities above lead to the
    // linear branch, which falls back to -1 to 1 before its margin.
    if (std::isnan(v)) continue;
    big = std::max(big, v);
    small = std::min(small, v);
  }
  // The limits 0 and 1 are only placeholders; both branches below replace them.
  AxisScale y{0, 1, kPlotBottom, kPlotTop, false};
  // A logarithmic axis needs every value above zero, and is used only when the largest is more
  // than 10000 times the smallest. Values from 0.01 to 500 have a ratio of 50000, so the axis runs
  // from about 0.0077 to 650.
  if (small > 0 && big / small > 10000) {
    y.log = true;
    y.hi = 1.3 * big;
    y.lo = small / 1.3;
  } else {
    // A linear axis takes in zero even when no value is near it, because the bars start from the
    // zero line.
    double t = std::max(big, 0.0);
    double u = std::min(small, 0.0);
    // If all values are zero, t and u are both 0 and the axis would have no height. They are then
    // spread to 1 and -1.
    if (!(t > u) || std::isinf(t - u)) {
      const double p = u == 0 ? 1.0 : 0.1 * std::fabs(u);
      t += p;
      u -= p;
    }
    // Leaves 6 % of the range free at each end: values from 0 to 10 give an axis from -0.6 to
    // 10.6.
    const double margin = 0.06 * (t - u);
    y.lo = u - margin;
    y.hi = t + margin;
  }
  std::string body;
  draw_axes(body, std::nullopt, y, x_caption, y_caption, note);

  const std::size_t k_count = categories.size();
  const std::size_t s_count = std::max<std::size_t>(series.size(), 1);
  const double slot = kPlotWidth / static_cast<double>(k_count);
  // The bars of one category together fill at most 78 % of its slot. A slot of 100 px with two
  // series gives bars of 39 px, and no bar is wider than 60 px.
  const double width = std::min(0.78 * slot / static_cast<double>(s_count), 60.0);
  const CategoryLabels labels =
      category_labels(categories, slot, std::max<std::size_t>((k_count + 13) / 14, 1), k_count < 9 ? 12 : 6);
  const std::size_t stride = labels.stride;
  const std::size_t label_length = labels.length;
  // A logarithmic axis has no zero, so its bars stand on the bottom edge of the plot.
  const double base = y.log ? kPlotBottom : axis_pixel(y, 0.0);
  const bool value_texts = s_count * k_count <= 16;
  // With several series the colour tells the series apart, so highlighting takes effect only when
  // there is one series.
  const bool by_series = series.size() >= 2 || highlighted.empty();
  auto is_marked = [&](std::size_t l) {
    return std::find(highlighted.begin(), highlighted.end(), l) != highlighted.end();
  };
  // A bar's place, and the baseline of its value text.
  struct BarPlace {
    double x;
    double top;
    double height;
  };
  // Both passes below take their geometry from here, so a text is tested at the same place where
  // it is later drawn. The group of bars is centred on the slot: two bars of 39 px around a centre
  // at 150 start at 111 and 150.
  auto place_of = [&](std::size_t l, std::size_t k, double v) {
    const double cx = kPlotLeft + (static_cast<double>(l) + 0.5) * slot;
    const double x = cx - static_cast<double>(s_count) * width / 2 + static_cast<double>(k) * width;
    const double yv = axis_pixel(y, v);
    // A bar is at least half a pixel high, so a value of zero still shows as a thin line at the
    // base.
    BarPlace p{x, std::min(yv, base), std::max(std::fabs(yv - base), 0.5)};
    if (!by_series && is_marked(l) && p.height < kMinHighlightHeight && v != 0) {
      p.height = kMinHighlightHeight;
      // After the height is raised, the top is worked out again so that the bar still touches the
      // base: upwards for positive values, downwards from it for negative ones.
      p.top = v > 0 || y.log ? base - p.height : base;
    }
    return p;
  };
  auto value_text_y = [&](const BarPlace& p, double v) {
    // The baseline is 4 px above a rising bar or 13 px below the end of a hanging one, and it is
    // never placed higher than y = 55.
    return std::max(v >= 0 || y.log ? p.top - 4 : p.top + p.height + 13, 55.0);
  };
  std::vector<ValueText> value_list;
  if (value_texts) {
    for (std::size_t l = 0; l < k_count; ++l) {
      for (std::size_t k = 0; k < series.size(); ++k) {
        // A series may be shorter than the category list or have gaps. Such a place gets no bar
        // and no entry in the list.
        if (l >= series[k].values.size() || !series[k].values[l]) continue;
        const double v = *series[k].values[l];
        const BarPlace p = place_of(l, k, v);
        value_list.push_back({p.x + width / 2, value_text_y(p, v), v, !by_series && is_marked(l)});
      }
    }
  }
  const ValueTextChoice value_choice = choose_value_texts(value_list);
  // Counts the bars drawn and serves as the index into value_list. The loops below must visit and
  // skip the same bars in the same order as the loops that filled the list.
  std::size_t value_index = 0;
  // Several series keep the colours their names have in the answer's other figures; the bars of
  // one series, which no legend names, keep the first colour.
  std::vector<std::size_t> styles(series.size(), 0);
  if (series.size() >= 2) {
    std::vector<std::string> names;
    for (const BarSeries& b : series) names.push_back(b.name);
    styles = series_styles(names);
  }
  for (std::size_t l = 0; l < k_count; ++l) {
    const double cx = kPlotLeft + (static_cast<double>(l) + 0.5) * slot;
    for (std::size_t k = 0; k < series.size(); ++k) {
      if (l >= series[k].values.size() || !series[k].values[l]) continue;
      const double v = *series[k].values[l];
      const BarPlace p = place_of(l, k, v);
      // Being one pixel narrower than its share leaves a gap between neighbouring bars.
      const double bar_width = std::max(width - 1, 1.0);
      const std::string cls = by_series ? indexed_class("qvp-b", styles[k]) : is_marked(l) ? "qvp-b" : "qvp-b4";
      empty_element(body, "rect", {{"class", cls}, {"x", fixed1(p.x)}, {"y", fixed1(p.top)}, {"width", fixed1(bar_width)},
                                   {"height", fixed1(p.height)}});
      if (value_texts) {
        const std::size_t i = value_index++;
        if (i % value_choice.stride == 0 || value_list[i].marked) {
          text_element(body, "text",
                       {{"class", "qvp-bt"}, {"x", fixed1(p.x + width / 2)}, {"y", fixed1(value_text_y(p, v))},
                        {"text-anchor", "middle"}},
                       format_significant(v, value_choice.digits));
        }
      }
    }
    if (l % stride == 0) {
      text_element(body, "text", {{"class", "qvp-t"}, {"x", fixed1(cx)}, {"y", "298"}, {"text-anchor", "middle"}},
                   label_length >= 4 ? shorten_text(categories[l], label_length) : categories[l]);
    }
  }
  if (series.size() >= 2) {
    std::vector<LegendEntry> legend;
    // The class is built from the same style number as the bars, so each legend entry matches its
    // series.
    for (std::size_t i = 0; i < series.size(); ++i) legend.push_back({series[i].name, indexed_class("qvp-b", styles[i])});
    draw_legend(body, legend);
  }
  return body;
}

// Without a highlighted index the mark list stays empty, and draw_bar_chart then colours all bars
// as one ordinary series.
std::string draw_bars_one_series(const std::vector<std::string>& categories, const BarSeries& series,
                                 std::optional<std::size_t> highlighted, std::string_view x_caption,
                                 std::string_view y_caption, std::string_view note) {
  std::vector<std::size_t> marks;
  if (highlighted) marks.push_back(*highlighted);
  return draw_bar_chart(categories, {series}, marks, x_caption, y_caption, note);
}

// Draws the grid from the top left at y = 52, row by row. The note is written even when the matrix
// is empty. The number of columns is taken from the first row and sets the cell size and the
// centring.
std::string draw_heatmap(const std::vector<std::vector<double>>& matrix, const std::vector<std::string>& row_labels,
                         const std::vector<std::string>& column_labels, std::string_view note) {
  std::string body;
  marker_text(body, note);
  if (matrix.empty()) return body;
  const std::size_t columns = matrix[0].size();
  const std::size_t rows = matrix.size();
  // Cells are square and must fit 254 px of height and 394 px of width, with 70 px as the upper
  // limit. For 5 rows and 10 columns the height allows 50.8 px and the width 39.4 px, so 39.4 is
  // used.
  double cell = std::min(254.0 / static_cast<double>(rows), 70.0);
  if (columns > 0) cell = std::min(cell, 394.0 / static_cast<double>(columns));
  double g = 0;
  for (const auto& row : matrix) {
    for (double v : row) {
      // Infinite values are left out of the maximum, since dividing by infinity would fade every
      // finite cell to the weakest tint.
      if (std::isfinite(v)) g = std::max(g, std::fabs(v));
    }
  }
  const double text_size = std::clamp(0.32 * cell, 8.0, 14.0);
  const double label_size = std::clamp(0.6 * cell, 8.0, 12.0);
  // Centres the grid in the 394 px that begin at x = 110. Ten columns of 25.4 px take 254 px, so
  // the grid starts at 180.
  const double x0 = 110 + (394 - cell * static_cast<double>(columns)) / 2;
  const bool cell_texts = rows * columns <= 144;
  for (std::size_t r = 0; r < rows; ++r) {
    for (std::size_t j = 0; j < matrix[r].size(); ++j) {
      const double x = x0 + static_cast<double>(j) * cell;
      const double y = 52 + static_cast<double>(r) * cell;
      const double v = matrix[r][j];
      // A cell that is not finite has no place on the colour scale. It gets its own class, fills
      // the whole cell and carries no number.
      if (!std::isfinite(v)) {
        empty_element(body, "rect", {{"class", "qvp-f"}, {"x", fixed1(x)}, {"y", fixed1(y)}, {"width", fixed1(cell)},
                                     {"height", fixed1(cell)}});
        continue;
      }
      // Strength follows the magnitude, from 0.12 for zero to 0.90 for the largest; half the
      // largest gives 0.51. The sign is shown by the class instead. When all finite values are
      // zero, g is 0 and the division is avoided.
      const double opacity = g > 0 ? 0.12 + 0.78 * std::fabs(v) / g : 0.12;
      empty_element(body, "rect", {{"class", v < 0 ? "qvp-hn" : "qvp-hp"}, {"x", fixed1(x)}, {"y", fixed1(y)},
                                   {"width", fixed1(cell - 1)}, {"height", fixed1(cell - 1)},
                                   {"fill-opacity", fixed2(opacity)}});
      if (cell_texts) {
        text_element(body, "text",
                     {{"class", "qvp-ht"}, {"x", fixed1(x + cell / 2)}, {"y", fixed1(y + cell / 2 + 0.35 * text_size)},
                      {"text-anchor", "middle"}, {"font-size", whole_text(text_size)}},
                     format_significant(v, 3));
      }
    }
  }
  // Rounds rows / 16 up, so that at most 16 of the rows are labelled: 40 rows give stride 3 and
  // labels on 14 rows.
  const std::size_t row_stride = std::max<std::size_t>((rows + 15) / 16, 1);
  for (std::size_t i = 0; i < row_labels.size(); i += row_stride) {
    text_element(body, "text",
                 {{"class", "qvp-lt"}, {"x", fixed1(x0 - 5)}, {"y", fixed1(52 + (static_cast<double>(i) + 0.5) * cell + 4)},
                  {"text-anchor", "end"}, {"font-size", whole_text(label_size)}},
                 shorten_text(row_labels[i], 10));
  }
  const std::size_t column_stride = std::max<std::size_t>((columns + 15) / 16, 1);
  // A column label may spread over all the columns its stride covers, at 7.5 px a character. A
  // 39.4 px cell with stride 1 allows 5 characters; the result is kept between 2 and 8.
  const auto label_length = static_cast<std::size_t>(
      std::clamp(std::floor(cell * static_cast<double>(column_stride) / 7.5), 2.0, 8.0));
  for (std::size_t j = 0; j < column_labels.size(); j += column_stride) {
    text_element(body, "text",
                 {{"class", "qvp-lt"}, {"x", fixed1(x0 + (static_cast<double>(j) + 0.5) * cell)},
                  {"y", fixed1(52 + static_cast<double>(rows) * cell + 15)}, {"text-anchor", "middle"},
                  {"font-size", whole_text(label_size)}},
                 shorten_label(column_labels[j], label_length));
  }
  return body;
}

}  // namespace qv::figures

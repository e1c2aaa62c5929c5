// List answers drawn from the answer at hand: one list plotted against a strictly increasing one,
// or every entry of a vector answer (and of up to two lists like it) as bars or a line. Also the
// small readers other kinds share: matrix values, list resemblance and computed titles.
#include <algorithm>
#include <cmath>

#include "figures/answer_internal.hpp"
#include "figures/drawing_internal.hpp"
#include "figures/figures.hpp"
#include "figures/kinds_internal.hpp"
#include "figures/plot_box_internal.hpp"
#include "figures/svg_write_internal.hpp"
#include "num/float_text.hpp"
#include "text/text.hpp"

namespace qv::figures {

namespace {

// Picks numeric lists out of the answer's quantities and turns them into a FigureDraft without
// running a solve. figure_list_against_input first looks for a strictly increasing list that can
// serve as the x axis for others of its length, and otherwise falls back to vector_entries, which
// draws the first list and its lookalikes over their entry numbers. The NamedList values point
// into the context's quantities, and the chosen lists point into that vector of NamedList, so both
// must stay alive and unchanged until the draft is built.
constexpr std::size_t kMinListLength = 2;
constexpr std::size_t kMaxListLength = 400;
constexpr std::size_t kMaxCurves = 3;
constexpr std::size_t kMaxDots = 200;
constexpr std::size_t kMaxStemmed = 40;
constexpr std::size_t kMaxBars = 40;

// Infinity equals its own truncation, so the finiteness test has to be there to exclude it.
bool is_whole(double v) { return std::isfinite(v) && v == std::trunc(v); }

bool all_whole(const std::vector<double>& values) { return std::all_of(values.begin(), values.end(), is_whole); }

// Comparing decoded characters rather than bytes keeps names_alike from counting one multi-byte
// letter as several shared characters.
std::vector<char32_t> code_points(std::string_view text) {
  std::vector<char32_t> out;
  std::size_t pos = 0;
  while (pos < text.size()) out.push_back(text::decode_utf8_next(text, pos));
  return out;
}

// Names match when they share at least three leading or three trailing characters: "force_x" and
// "force_y" share a lead, "x_pos" and "y_pos" a tail. Two names both under 3 bytes count as alike,
// since they are too short to judge.
bool names_alike(std::string_view a, std::string_view b) {
  if (a == b || (a.size() < 3 && b.size() < 3)) return true;
  const std::vector<char32_t> x = code_points(a);
  const std::vector<char32_t> y = code_points(b);
  const std::size_t n = std::min(x.size(), y.size());
  std::size_t lead = 0;
  while (lead < n && x[lead] == y[lead]) ++lead;
  std::size_t trail = 0;
  while (trail < n && x[x.size() - 1 - trail] == y[y.size() - 1 - trail]) ++trail;
  return lead > 2 || trail > 2;
}

// Widens an empty or unbounded range, then adds 6% on each side.
std::pair<double, double> finished_range(double lo, double hi) {
  if (hi <= lo || !std::isfinite(hi - lo)) {
    // Without this widening, equal ends would divide by zero in the pixel formulas. 5 to 5 becomes
    // 4.5 to 5.5 and, with the margin, 4.44 to 5.56; 0 to 0 becomes -1.12 to 1.12.
    const double d = lo == 0 ? 1.0 : 0.1 * std::fabs(lo);
    lo -= d;
    hi += d;
  }
  const double r = hi - lo;
  return {lo - 0.06 * r, hi + 0.06 * r};
}

// Needs a non-empty x and at least one y list, each as long as x, because points are paired by
// index; figure_list_against_input checks this before calling.
FigureDraft list_against_input(const FigureContext& context, const NamedList& x, const std::vector<const NamedList*>& ys) {
  const std::size_t n = x.values.size();
  const auto [x_min, x_max] = std::minmax_element(x.values.begin(), x.values.end());
  // Starting both ends at 0 keeps zero within the y range, so the stems have a visible base line.
  double y_lo = 0.0;
  double y_hi = 0.0;
  for (const NamedList* y : ys) {
    for (double v : y->values) {
      y_lo = std::min(y_lo, v);
      y_hi = std::max(y_hi, v);
    }
  }
  const auto [xl, xh] = finished_range(*x_min, *x_max);
  const auto [yl, yh] = finished_range(y_lo, y_hi);
  const AxisScale xs{xl, xh, kPlotLeft, kPlotRight, false};
  // The y scale runs from bottom to top because SVG y coordinates grow downward.
  const AxisScale ys_scale{yl, yh, kPlotBottom, kPlotTop, false};
  const std::string x_label = entry_label(context.quantities, OutputRef{x.quantity->name, std::nullopt});
  const std::string y_label =
      ys.size() == 1 ? entry_label(context.quantities, OutputRef{ys.front()->quantity->name, std::nullopt}) : "Value";

  std::string body;
  draw_axes(body, xs, ys_scale, x_label, y_label, context.answer_summary);
  // Pixel height of the value zero, where each stem begins.
  const double y0 = kPlotBottom - (0 - yl) / (yh - yl) * kPlotHeight;
  std::vector<LegendEntry> legend;
  std::vector<std::string> names;
  std::vector<std::string> series_names;
  for (const auto* y : ys) series_names.push_back(y->quantity->name);
  const std::vector<std::size_t> styles = series_styles(series_names);
  for (std::size_t j = 0; j < ys.size(); ++j) {
    std::vector<PlotPoint> points;
    for (std::size_t i = 0; i < n; ++i) points.push_back(PlotXY{x.values[i], ys[j]->values[i]});
    empty_element(body, "path", {{"class", indexed_class("qvp-c", styles[j])}, {"d", curve_path(points, xs, ys_scale)}});
    // The curve passes through all the points, but dots stop after the first 200 to limit the size
    // of the drawing.
    for (std::size_t i = 0; i < n && i < kMaxDots; ++i) {
      const double px = kPlotLeft + (x.values[i] - xl) / (xh - xl) * kPlotWidth;
      const double py = kPlotBottom - (ys[j]->values[i] - yl) / (yh - yl) * kPlotHeight;
      // Stems are drawn only for up to 40 points, where they remain distinguishable, and before
      // the circle so that the dot lies on top.
      if (n <= kMaxStemmed) {
        empty_element(body, "line",
                      {{"class", "qvp-g"}, {"x1", fixed1(px)}, {"y1", fixed1(y0)}, {"x2", fixed1(px)}, {"y2", fixed1(py)}});
      }
      empty_element(body, "circle", {{"class", indexed_class("qvp-d", styles[j])}, {"cx", fixed1(px)}, {"cy", fixed1(py)}, {"r", "3.5"}});
    }
    legend.push_back(LegendEntry{ys[j]->quantity->name, indexed_class("qvp-b", styles[j])});
    names.push_back(ys[j]->quantity->name);
  }
  // A single curve is already named by the y axis label, so the legend appears only for two or
  // more.
  if (ys.size() >= 2) draw_legend(body, legend);
  FigureDraft draft;
  draft.title = shorten_text(strip_parenthetical(y_label), 50) + " against " +
                lowercase_first_word(shorten_text(strip_parenthetical(x_label), 50));
  draft.body = std::move(body);
  draft.description = "The computed " + join_texts(names, " and ") + " plotted against " + x.quantity->name + " (" +
                      std::to_string(n) + " points, from your inputs).";
  return draft;
}

// Needs a non-empty vector of lists. The first list always matches itself in
// similar_list_quantities, so chosen is never empty and begins with that list; the label, title
// and sample values rely on this.
std::optional<FigureDraft> vector_entries(const FigureContext& context, const std::vector<NamedList>& lists) {
  std::vector<const NamedList*> chosen;
  for (const NamedList* l : similar_list_quantities(lists, lists.front(), kMaxCurves)) chosen.push_back(l);
  const std::size_t n = chosen.front()->values.size();
  const std::size_t s = chosen.size();

  std::vector<std::string> labels;
  // The first text list in the answer with exactly n items supplies the names of the entries;
  // failing that, they are numbered from 1.
  for (const AnswerQuantity& q : context.quantities) {
    if (!q.value.is_array() || q.value.as_array().size() != n) continue;
    const Json::Array& items = q.value.as_array();
    if (!std::all_of(items.begin(), items.end(), [](const Json& j) { return j.is_string(); })) continue;
    for (const Json& j : items) labels.push_back(shorten_text(j.as_string(), 10));
    break;
  }
  if (labels.empty()) {
    for (std::size_t i = 1; i <= n; ++i) labels.push_back(std::to_string(i));
  }
  const AnswerQuantity& first = *chosen.front()->quantity;
  std::string y_label;
  if (s == 1) {
    y_label = entry_label(context.quantities, OutputRef{first.name, std::nullopt});
  } else {
    y_label = "Value";
    // similar_list_quantities requires equal units, so the first list's unit holds for the whole
    // chart; the unit "1" means a pure number and is left out.
    if (!first.unit.empty() && first.unit != "1") y_label += " (" + first.unit + ")";
  }
  std::vector<std::string> names;
  for (const NamedList* l : chosen) names.push_back(l->quantity->name);

  FigureDraft draft;
  // Up to 40 entries become bars with their labels. Longer lists become a line over the entry
  // number, where the labels are not used.
  if (n <= kMaxBars) {
    std::vector<BarSeries> series;
    for (const NamedList* l : chosen) {
      BarSeries b{l->quantity->name, {}};
      for (double v : l->values) b.values.emplace_back(v);
      series.push_back(std::move(b));
    }
    draft.body = draw_bar_chart(labels, series, {}, "Entry", y_label, context.answer_summary);
  } else {
    LinePlot plot;
    for (const NamedList* l : chosen) {
      PlotSeries p{l->quantity->name, {}};
      for (std::size_t i = 0; i < n; ++i) p.points.push_back(PlotXY{static_cast<double>(i + 1), l->values[i]});
      plot.series.push_back(std::move(p));
    }
    plot.x_min = 1;
    plot.x_max = static_cast<double>(n);
    plot.x_label = "Entry";
    plot.y_label = y_label;
    plot.note = context.answer_summary;
    plot.show_points = true;
    draft.body = draw_line_plot(plot);
  }
  draft.title = s == 1 ? computed_title(strip_parenthetical(y_label)) : "The computed " + join_texts(names, ", ");
  std::vector<std::string> shown;
  // The description quotes up to eight values of the first list only, and from nine entries on it
  // ends in dots.
  for (std::size_t i = 0; i < n && i < 8; ++i) shown.push_back(format_significant(chosen.front()->values[i], 4));
  draft.description = "Every entry of " + join_texts(names, ", ") + " as computed for your inputs (" + std::to_string(n) +
                      " entries" + (s >= 2 ? ", " + first.name + " first" : std::string()) + ": " + join_texts(shown, ", ") +
                      (n >= 9 ? ", ..." : "") + ").";
  return draft;
}

}  // namespace

// Keeps lists of 2 to 400 items that finite_numbers can read, in answer order. Each result holds a
// pointer to its quantity, so the vector passed in must outlive the result.
std::vector<NamedList> plotted_lists(const std::vector<AnswerQuantity>& quantities) {
  std::vector<NamedList> out;
  for (const AnswerQuantity& q : quantities) {
    if (!q.value.is_array()) continue;
    const Json::Array& items = q.value.as_array();
    if (items.size() < kMinListLength || items.size() > kMaxListLength) continue;
    if (std::optional<std::vector<double>> values = finite_numbers(items)) out.push_back(NamedList{&q, std::move(*values)});
  }
  return out;
}

// Returns pointers into pairs, in its order and at most count of them. If the reference is itself
// in pairs it can take one of these places.
std::vector<const NamedList*> similar_list_quantities(const std::vector<NamedList>& pairs, const NamedList& reference,
                                                      std::size_t count) {
  std::vector<const NamedList*> out;
  const bool reference_whole = all_whole(reference.values);
  for (const NamedList& p : pairs) {
    if (out.size() >= count) break;
    if (p.values.size() != reference.values.size()) continue;
    if (p.quantity->unit != reference.quantity->unit) continue;
    // Keeps lists of whole numbers, such as counts or indices, apart from lists with fractions.
    if (all_whole(p.values) != reference_whole) continue;
    if (!names_alike(p.quantity->name, reference.quantity->name)) continue;
    out.push_back(&p);
  }
  return out;
}

std::string computed_title(std::string_view label) {
  const std::string t = shorten_text(label, 70);
  const std::string head = text::ascii_lower_text(t.substr(0, 4));
  // A label that already has its article would otherwise read "The computed the ...": "The mass"
  // becomes "The mass, as computed".
  if (head == "the ") return capitalize_first(t) + ", as computed";
  return "The computed " + lowercase_first_word(t);
}

// Accepts only a full rectangle of finite numbers with 1 to 40 rows and columns. One bad row
// rejects the whole value, so callers can index any row up to the width of the first.
std::optional<std::vector<std::vector<double>>> number_matrix(const Json& value) {
  constexpr std::size_t kMaxSide = 40;
  if (!value.is_array()) return std::nullopt;
  const Json::Array& rows = value.as_array();
  if (rows.empty() || rows.size() > kMaxSide) return std::nullopt;
  std::vector<std::vector<double>> out;
  for (const Json& row : rows) {
    if (!row.is_array()) return std::nullopt;
    std::optional<std::vector<double>> numbers = finite_numbers(row.as_array());
    if (!numbers) return std::nullopt;
    out.push_back(std::move(*numbers));
  }
  const std::size_t columns = out.front().size();
  if (columns == 0 || columns > kMaxSide) return std::nullopt;
  for (const std::vector<double>& row : out) {
    if (row.size() != columns) return std::nullopt;
  }
  return out;
}

std::string output_ref_label(const OutputRef& ref) {
  if (!ref.entry) return ref.name;
  // Entries are stored from 0 but shown from 1, so entry 0 of v reads v[1].
  return ref.name + "[" + std::to_string(*ref.entry + 1) + "]";
}

std::optional<FigureDraft> figure_list_against_input(const FigureContext& context) {
  const std::vector<NamedList> lists = plotted_lists(context.quantities);
  if (lists.empty()) return std::nullopt;
  for (const NamedList& x : lists) {
    // The search finds any neighbour that fails to increase, so 1, 2, 2, 3 is refused as an x
    // axis, as is a list of fewer than four values.
    if (x.values.size() < 4 || std::adjacent_find(x.values.begin(), x.values.end(), std::greater_equal<>()) != x.values.end()) {
      continue;
    }
    std::vector<const NamedList*> ys;
    for (const NamedList& y : lists) {
      if (ys.size() >= kMaxCurves) break;
      // Skips the x list itself by name, and lists of whole numbers only, which do not count as a
      // curve here.
      if (y.quantity->name == x.quantity->name || y.values.size() != x.values.size() || all_whole(y.values)) continue;
      ys.push_back(&y);
    }
    // The first increasing list that has a partner wins; later ones are not compared with it.
    if (!ys.empty()) return list_against_input(context, x, ys);
  }
  // Reached when no list could serve as an axis; lists is known to be non-empty here, as
  // vector_entries requires.
  return vector_entries(context, lists);
}

}  // namespace qv::figures

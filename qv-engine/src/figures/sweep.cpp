// The sweep figure: how the answer moves while one input runs over a range and every other input
// keeps the user's value, sampled coarse to fine (or outward in whole units) under the budget,
// with the user's point marked and bands for the short texts of another output.
#include <algorithm>
#include <cmath>

#include "figures/answer_internal.hpp"
#include "figures/budget_internal.hpp"
#include "figures/figures.hpp"
#include "figures/svg_write_internal.hpp"
#include "figures/sweep_internal.hpp"
#include "num/float_text.hpp"
#include "text/text.hpp"

namespace qv::figures {

namespace {

struct SweepSample {
  std::vector<std::optional<double>> values;
  double x = 0.0;
  std::optional<std::string> label;

  bool good() const {
    return label.has_value() || std::any_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); });
  }
};

// "your x", or the name alone when it already has its article ("the number in formula").
std::string yours(const std::string& input_name) {
  return input_name.starts_with("the ") ? input_name : "your " + input_name;
}

std::string output_short_name(const OutputRef& ref) {
  return ref.entry ? ref.name + "[" + std::to_string(*ref.entry + 1) + "]" : ref.name;
}

class Sweep {
 public:
  Sweep(FigureBudget& budget, const FigureContext& context, const SweptInput& input)
      : budget_(budget), context_(context), input_(input) {}

  SweepSample read(const std::vector<AnswerQuantity>& quantities, double x) const {
    SweepSample s;
    s.x = x;
    for (const OutputRef& ref : input_.plotted_outputs) s.values.push_back(quantity_value(quantities, ref));
    s.label = quantity_value_text(quantities, input_.shade_output);
    return s;
  }

  void take(double x) {
    std::optional<SolveResult> result = sample_with_budget(budget_, sample_inputs(context_.inputs, input_, x));
    if (result) {
      samples.push_back(read(answer_quantities(*budget_.model, budget_.key, *result), x));
    } else if (budget_.limit_hit) {
      skipped.push_back(x);
    } else {
      SweepSample failed;
      failed.x = x;
      failed.values.resize(input_.plotted_outputs.size());
      samples.push_back(std::move(failed));
    }
  }

  void add_own_point() { samples.push_back(read(context_.quantities, input_.value)); }

  bool refused() const { return !budget_allows_sample(budget_) || wall_time_passed(budget_); }

  void sort() {
    std::stable_sort(samples.begin(), samples.end(), [](const SweepSample& a, const SweepSample& b) { return a.x < b.x; });
  }

  std::size_t good_count() const {
    return static_cast<std::size_t>(std::count_if(samples.begin(), samples.end(), [](const SweepSample& s) { return s.good(); }));
  }

  void outward_search(std::uint64_t count) {
    add_own_point();
    const std::uint64_t max_candidates = 4 * std::max<std::uint64_t>(count, 24);
    std::uint64_t sampled = 0;
    const double v = input_.value;
    for (int k = 1; k <= 400; ++k) {
      for (double x : {v - k, v + k}) {
        if (sampled >= max_candidates || good_count() >= 16 || refused()) {
          sort();
          return;
        }
        if ((input_.min && x < *input_.min) || (input_.max && x > *input_.max)) continue;
        take(x);
        ++sampled;
      }
    }
    sort();
  }

  void positions_pass(const std::vector<double>& positions) {
    const double v = input_.value;
    for (std::size_t index : coarse_to_fine_order(positions.size())) {
      const double x = positions[index];
      if (std::any_of(samples.begin(), samples.end(), [&](const SweepSample& s) { return s.x == x; })) continue;
      if (std::find(skipped.begin(), skipped.end(), x) != skipped.end()) continue;
      if (near_value(x, v)) {
        add_own_point();
        continue;
      }
      if (refused()) continue;
      take(x);
    }
    sort();
  }

  // A second pass between the good samples when most positions gave no answer.
  void refine() {
    if (input_.step || input_.listed_values || input_.integer) return;
    const std::size_t g = good_count();
    const std::size_t t = samples.size();
    if (g < 1 || 2 * g >= t || samples_available(budget_) < 8) return;
    std::size_t first = t;
    std::size_t last = 0;
    for (std::size_t i = 0; i < t; ++i) {
      if (!samples[i].good()) continue;
      first = std::min(first, i);
      last = i;
    }
    const double a = samples[first == 0 ? 0 : first - 1].x;
    const double b = samples[last + 1 < t ? last + 1 : last].x;
    const std::uint64_t avail = samples_available(budget_);
    const std::uint64_t m = std::max<std::uint64_t>(std::min<std::uint64_t>(avail, 8), avail / 2);
    const std::uint64_t c = std::min<std::uint64_t>(m, 25);
    std::vector<double> positions;
    for (std::uint64_t i = 1; c >= 2 && i < c; ++i) {
      positions.push_back(a + ((b - a) * static_cast<double>(i)) / static_cast<double>(c));
    }
    positions_pass(positions);
  }

  std::vector<SweepSample> samples;
  std::vector<double> skipped;

 private:
  FigureBudget& budget_;
  const FigureContext& context_;
  const SweptInput& input_;
};

// What the samples of one sweep show: the samples with an answer, the distinct short texts of the
// shaded output, the range of the plotted values and the x range drawn.
struct SweepOutline {
  std::vector<const SweepSample*> good;
  std::vector<std::string> distinct;
  bool shading = false;
  bool flat = false;
  double x_lo = 0.0;
  double x_hi = 0.0;
  double x_min = 0.0;
  double x_max = 0.0;
  std::vector<const SweepSample*> kept;  // every sample within x_min..x_max
};

// Runs the solver over the swept range: outward in whole units, or at the planned positions with
// a second pass between the good samples.
void take_sweep_samples(Sweep& sweep, const SweptInput& input, std::uint64_t count) {
  if (input.unit_steps) {
    sweep.outward_search(count);
  } else {
    sweep.positions_pass(sweep_positions(input, std::max<std::uint64_t>(count, 3)));
    sweep.refine();
  }
}

// The outline of the samples; nothing when too few have an answer, or when the values are flat and
// there are no bands to shade.
std::optional<SweepOutline> outline_sweep(const Sweep& sweep, const SweptInput& input) {
  SweepOutline o;
  for (const SweepSample& s : sweep.samples) {
    if (s.good()) o.good.push_back(&s);
  }
  const std::size_t needed = input.integer || input.step ? 2 : 3;
  if (o.good.size() < needed) return std::nullopt;

  for (const SweepSample* s : o.good) {
    if (s->label && std::find(o.distinct.begin(), o.distinct.end(), *s->label) == o.distinct.end()) o.distinct.push_back(*s->label);
  }
  o.shading = o.distinct.size() >= 2 && o.distinct.size() <= 4;

  double lo = INFINITY;
  double hi = -INFINITY;
  bool any_value = false;
  for (const SweepSample* s : o.good) {
    for (const auto& value : s->values) {
      if (!value || std::isnan(*value)) continue;
      any_value = true;
      lo = std::min(lo, *value);
      hi = std::max(hi, *value);
    }
  }
  o.flat = !any_value || hi - lo <= 1e-12 * std::max(std::fabs(hi), std::fabs(lo));
  if (o.flat && !o.shading) return std::nullopt;

  const double v = input.value;
  o.x_lo = o.good.front()->x;
  o.x_hi = o.good.back()->x;
  o.x_min = std::isnan(v) ? o.x_lo : std::min(o.x_lo, v);
  o.x_max = std::isnan(v) ? o.x_hi : std::max(o.x_hi, v);
  for (const SweepSample& s : sweep.samples) {
    if (s.x >= o.x_min && s.x <= o.x_max) o.kept.push_back(&s);
  }
  return o;
}

// The most characters a y caption shows before it is cut.
constexpr std::size_t kYCaptionChars = 34;

// The y caption: the one followed output's label (or its short name with the unit when the label
// is long), or "Value" with the shared unit when several outputs are drawn.
std::string sweep_y_label(const FigureContext& context, const SweptInput& input, std::size_t series_drawn) {
  const OutputRef& first = input.plotted_outputs.front();
  if (input.plotted_outputs.size() == 1 || series_drawn == 1) {
    std::string label = entry_label(context.quantities, first);
    if (text::count_chars_unchecked(label) < 35) return label;
    label = output_short_name(first);
    for (const AnswerQuantity& q : context.quantities) {
      if (q.name != first.name) continue;
      return with_unit(label, q.unit);
    }
    return label;
  }
  const bool one_list = first.entry && std::all_of(input.plotted_outputs.begin(), input.plotted_outputs.end(),
                                                    [&](const OutputRef& r) { return r.entry && r.name == first.name; });
  for (const AnswerQuantity& q : context.quantities) {
    if (q.name != first.name) continue;
    // Entries of one list share its meaning and its unit.
    if (one_list && !q.description.empty()) {
      // "Partial pressure of each gas (Pa)" rather than a cut in "..., in the order given".
      std::string what = capitalize_first(q.description);
      const std::string whole = with_unit(what, q.unit);
      if (const std::size_t comma = what.find(", "); comma != std::string::npos && text::count_chars_unchecked(whole) > kYCaptionChars) {
        what.resize(comma);
      }
      return with_unit(what, q.unit);
    }
    return with_unit("Value", q.unit);
  }
  return "Value";
}

// The line plot of the outline: a series per plotted output with at least two values, the bands,
// and the user's own point marked when the first output has a value there.
LinePlot lay_out_sweep(const FigureContext& context, const SweptInput& input, const SweepOutline& o,
                       std::optional<double> base) {
  const double v = input.value;
  LinePlot plot;
  if (!o.flat) {
    for (std::size_t i = 0; i < input.plotted_outputs.size(); ++i) {
      PlotSeries series;
      series.label = output_short_name(input.plotted_outputs[i]);
      std::size_t present = 0;
      for (const SweepSample* s : o.kept) {
        if (i < s->values.size() && s->values[i]) {
          series.points.push_back(PlotXY{s->x, *s->values[i]});
          ++present;
        } else {
          series.points.push_back(std::nullopt);
        }
      }
      if (present >= 2) plot.series.push_back(std::move(series));
    }
  }
  if (o.shading) {
    for (const SweepSample* s : o.kept) plot.shading.push_back(ShadeSample{s->x, s->label});
  }
  const bool marked = base.has_value() && !o.flat;
  if (marked) plot.marker = PlotXY{v, *base};

  if (!input.plotted_outputs.empty() && !plot.series.empty()) plot.y_label = sweep_y_label(context, input, plot.series.size());
  const std::string input_name = swept_input_name(input);
  if (marked) {
    plot.marker_label = output_short_name(input.plotted_outputs.front()) + " = " + format_significant(*base, 4) + " at " +
                        input_name + " = " + format_significant(v, 4);
  } else {
    plot.marker_label = yours(input_name) + " = " + format_significant(v, 4);
  }
  plot.x_min = o.x_min;
  plot.x_max = o.x_max;
  plot.x_label = swept_input_label(input);
  plot.note = context.answer_summary;
  plot.show_points = input.integer || input.step.has_value();
  plot.log_x = input.log;
  return plot;
}

// What the figure is about: the first plotted output, or the shaded one when nothing is plotted.
std::string sweep_subject(const FigureContext& context, const SweptInput& input, const SweepOutline& o) {
  if (!input.plotted_outputs.empty() && !o.flat) return entry_label(context.quantities, input.plotted_outputs.front());
  if (input.shade_output) return quantity_label(context.quantities, *input.shade_output);
  return {};
}

// The description: the range and the solutions, what was left out and why, the marked point and
// the bands.
std::string sweep_description(const FigureContext& context, const SweptInput& input, const Sweep& sweep,
                              const SweepOutline& o, const std::string& subject, std::optional<double> base) {
  const double v = input.value;
  const bool marked = base.has_value() && !o.flat;
  const std::string input_name = swept_input_name(input);
  const std::string first_name = input.plotted_outputs.empty() ? std::string() : output_short_name(input.plotted_outputs.front());
  const std::string units = unit_part(input.unit);
  std::string text = capitalize_first(strip_parenthetical(subject)) + " as " + input_name + " runs from " +
                     format_significant(o.x_lo, 4) + " to " + format_significant(o.x_hi, 4) + units +
                     ", every other input as you entered it (" + std::to_string(o.good.size()) + " solutions).";
  const std::size_t failed =
      static_cast<std::size_t>(std::count_if(o.kept.begin(), o.kept.end(), [](const SweepSample* s) { return !s->good(); }));
  if (failed > 0) {
    text += " Values in this range where the inputs admit no answer (" + std::to_string(failed) + " of " +
            std::to_string(o.kept.size()) + ") are left out.";
  }
  const std::size_t slow = static_cast<std::size_t>(
      std::count_if(sweep.skipped.begin(), sweep.skipped.end(), [&](double x) { return x >= o.x_min && x <= o.x_max; }));
  if (slow > 0) {
    text += " " + std::to_string(slow) + " value" + (slow == 1 ? "" : "s") + " that would take too long to compute here " +
            (slow == 1 ? "is" : "are") + " left out.";
  }
  if (marked) {
    text += " Marked: " + yours(input_name) + " = " + format_significant(v, 4) + units + " gives " + first_name + " = " +
            format_significant(*base, 4) + ".";
  }
  if (o.shading) {
    std::string joined;
    for (std::size_t i = 0; i < o.distinct.size(); ++i) joined += (i > 0 ? ", " : "") + o.distinct[i];
    text += " Shaded by " + lowercase_first_word(quantity_label(context.quantities, *input.shade_output)) + ": " + joined + ".";
  }
  return text;
}

}  // namespace

std::optional<FigureDraft> figure_sweep(FigureBudget& budget, const FigureContext& context, const SweptInput& input,
                                        std::uint64_t count) {
  if (input.plotted_outputs.empty() && !input.shade_output) return std::nullopt;
  Sweep sweep(budget, context, input);
  take_sweep_samples(sweep, input, count);
  // The texts speak the user's units and write customary ones.
  FigureContext shown_context = context;
  shown_context.quantities = with_customary_units(*budget.model, budget.key, context.quantities);
  if (const UserUnits user(context, input.entered_unit); !user.empty()) {
    for (SweepSample& sample : sweep.samples) {
      for (std::size_t i = 0; i < sample.values.size() && i < input.plotted_outputs.size(); ++i) {
        if (!sample.values[i]) continue;
        for (const AnswerQuantity& q : context.quantities) {
          if (q.name != input.plotted_outputs[i].name) continue;
          if (const std::optional<double> v = user.shown(q.unit, *sample.values[i])) sample.values[i] = v;
          break;
        }
      }
    }
    shown_context.quantities = in_user_units(shown_context.quantities, user);
    shown_context.answer_summary = answer_summary(shown_context.quantities, context.primary_name, context.targets);
  }
  const std::optional<SweepOutline> outline = outline_sweep(sweep, input);
  if (!outline) return std::nullopt;

  std::optional<double> base;
  if (!input.plotted_outputs.empty()) base = quantity_value(shown_context.quantities, input.plotted_outputs.front());
  const std::string subject = sweep_subject(shown_context, input, *outline);
  FigureDraft draft;
  draft.body = draw_line_plot(lay_out_sweep(shown_context, input, *outline, base));
  draft.title = capitalize_first(shorten_text(strip_parenthetical(subject), 60)) + " as " +
                lowercase_first_word(shorten_keeping_entry(input, 50)) + " varies";
  draft.description = sweep_description(shown_context, input, sweep, *outline, subject, base);
  return draft;
}

}  // namespace qv::figures

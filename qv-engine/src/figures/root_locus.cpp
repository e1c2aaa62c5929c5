// Complex answers as points of the complex plane, with the tracks the roots follow as one input
// runs over its sweep range; the unit circle dashed when the answer speaks of a radius.
#include <algorithm>
#include <cmath>

#include "figures/answer_internal.hpp"
#include "figures/budget_internal.hpp"
#include "figures/drawing_internal.hpp"
#include "figures/figures.hpp"
#include "figures/kinds_internal.hpp"
#include "figures/plot_box_internal.hpp"
#include "figures/svg_write_internal.hpp"
#include "figures/sweep_internal.hpp"
#include "num/float_text.hpp"

namespace qv::figures {

namespace {

// Turns the complex-valued outputs of an answer into a drawing of the complex plane. The figure
// function first gathers a RootLocus: the names to follow, the user's own roots and, when an input
// is swept, a track per name built by solving again under the shared budget. The window is then
// computed from that gathered data, so gathering has to finish before drawing starts. The root
// texts are made once and serve both the marker labels and the description. An answer without
// complex outputs gives no figure.
constexpr std::size_t kMaxRoots = 4;
constexpr std::uint64_t kMaxLocusSamples = 31;

struct NamedRoot {
  std::string name;
  double re = 0.0;
  double im = 0.0;
};

struct RootSample {
  double x = 0.0;
  // Slot j belongs to names[j] and stays empty when this solve gave no complex value under that
  // name, so the slots keep their places.
  std::vector<std::optional<std::pair<double, double>>> roots;
};

bool complex_valued(const AnswerQuantity& q) { return q.value.is_object() && q.value.find("re") && q.value.find("im"); }

// The first quantity with the name decides: if its value has no complex part the result is empty,
// and later quantities of the same name are not tried.
std::optional<std::pair<double, double>> root_in(const std::vector<AnswerQuantity>& quantities, const std::string& name) {
  for (const AnswerQuantity& q : quantities) {
    if (q.name == name) return complex_part(q.value);
  }
  return std::nullopt;
}

std::pair<double, double> centred_range(double centre, double half) {
  double lo = centre - half;
  double hi = centre + half;
  // A half-width too small to change the centre leaves lo equal to hi, and an axis of zero length
  // cannot be scaled. A centre of 5 with a half-width of 1e-300 becomes 4.5 to 5.5.
  if (lo >= hi || !std::isfinite(hi - lo)) {
    const double d = lo == 0 ? 1.0 : 0.1 * std::fabs(lo);
    lo -= d;
    hi += d;
  }
  return {lo, hi};
}

}  // namespace

// Takes three tenths of the available samples, but up to 9 when the budget is small, and at least
// 2 and at most 31 in any case. 20 available give 9, 40 give 12, 200 give 31, and 0 still gives 2,
// so the caller must check the budget before each solve.
std::uint64_t root_locus_samples(std::uint64_t available) {
  std::uint64_t n = std::max(std::min<std::uint64_t>(available, 9), available * 3 / 10);
  if (n < 3) n = 2;
  return std::min(n, kMaxLocusSamples);
}

namespace {

// The complex answers, the user's roots, and the track of each root over the sweep.
struct RootLocus {
  std::vector<std::string> names;
  std::vector<NamedRoot> user;
  // One track per entry of names, possibly empty. Only present points are stored; root_locus_box
  // dereferences them unchecked.
  std::vector<std::vector<PlotPoint>> tracks;
  bool radius = false;  // the answer speaks of a radius: the unit circle is drawn
};

// The roots at the sweep positions, coarse to fine while the budget lasts, as one track per root
// in order of the swept input.
std::vector<std::vector<PlotPoint>> root_tracks(FigureBudget& budget, const FigureContext& context, const SweptInput& swept,
                                                const std::vector<std::string>& names) {
  std::vector<std::vector<PlotPoint>> tracks(names.size());
  const std::vector<double> positions = sweep_positions(swept, root_locus_samples(samples_available(budget)));
  std::vector<RootSample> samples;
  for (std::size_t index : coarse_to_fine_order(positions.size())) {
    // Stopping early keeps the samples already taken; the coarse-to-fine order has spread them
    // over the range by then.
    if (!budget_allows_sample(budget) || wall_time_passed(budget)) break;
    std::optional<SolveResult> r = sample_with_budget(budget, sample_inputs(context.inputs, swept, positions[index]));
    if (!r) continue;
    const std::vector<AnswerQuantity> quantities = answer_quantities(*budget.model, budget.key, *r);
    RootSample s{positions[index], {}};
    for (const std::string& name : names) s.roots.push_back(root_in(quantities, name));
    samples.push_back(std::move(s));
  }
  // Samples arrive in coarse-to-fine order; without sorting by x the curve would jump back and
  // forth between distant positions.
  std::stable_sort(samples.begin(), samples.end(), [](const RootSample& a, const RootSample& b) { return a.x < b.x; });
  for (const RootSample& s : samples) {
    for (std::size_t j = 0; j < names.size(); ++j) {
      if (s.roots[j]) tracks[j].push_back(PlotXY{s.roots[j]->first, s.roots[j]->second});
    }
  }
  return tracks;
}

std::optional<RootLocus> gather_root_locus(FigureBudget& budget, const FigureContext& context, const SweptInput* swept) {
  RootLocus locus;
  for (const AnswerQuantity& q : context.quantities) {
    if (locus.names.size() < kMaxRoots && complex_valued(q)) locus.names.push_back(q.name);
  }
  // Returning here, before root_tracks runs, spends no solves on an answer that has nothing to
  // plot.
  if (locus.names.empty()) return std::nullopt;
  for (const std::string& name : locus.names) {
    if (std::optional<std::pair<double, double>> c = root_in(context.quantities, name)) {
      locus.user.push_back(NamedRoot{name, c->first, c->second});
    }
  }
  // Without a sweep the tracks are still one per name, all empty, so the window and drawing loops
  // need no special case.
  locus.tracks = swept ? root_tracks(budget, context, *swept, locus.names) : std::vector<std::vector<PlotPoint>>(locus.names.size());
  for (const AnswerQuantity& q : context.quantities) {
    if (q.description.find("radius") != std::string::npos || q.name == "radius") locus.radius = true;
  }
  return locus;
}

// A square-scaled window around the origin, the tracks, the user's roots and the unit circle.
PlaneBox root_locus_box(const RootLocus& locus) {
  // Starting from 0 keeps the origin in view and the lists non-empty, which the dereferenced
  // minmax_element results rely on.
  std::vector<double> res{0.0};
  std::vector<double> ims{0.0};
  for (const std::vector<PlotPoint>& track : locus.tracks) {
    for (const PlotPoint& p : track) {
      res.push_back(p->x);
      ims.push_back(p->y);
    }
  }
  for (const NamedRoot& r : locus.user) {
    res.push_back(r.re);
    ims.push_back(r.im);
  }
  if (locus.radius) {
    res.insert(res.end(), {-1.0, 1.0});
    ims.insert(ims.end(), {-1.0, 1.0});
  }
  const auto [re_lo, re_hi] = std::minmax_element(res.begin(), res.end());
  const auto [im_lo, im_hi] = std::minmax_element(ims.begin(), ims.end());
  const double span = std::max({*re_hi - *re_lo, *im_hi - *im_lo, 1e-300});
  // 0.58 of the larger span on each side of the middle leaves a margin of 8% of it at both ends.
  // With the unit circle and a root at 3, the real parts span -1 to 3, so half_h is 0.58 * 4 =
  // 2.32.
  const double half_h = 0.58 * span;
  // Widening by the plot's aspect ratio gives both axes the same scale, so the unit circle can be
  // drawn with a single radius.
  const double half_w = half_h * kPlotWidth / kPlotHeight;
  const auto [x_lo, x_hi] = centred_range((*re_lo + *re_hi) / 2, half_w);
  const auto [y_lo, y_hi] = centred_range((*im_lo + *im_hi) / 2, half_h);
  // The y scale runs from bottom to top because SVG's y grows downwards; larger imaginary parts
  // thus appear higher.
  return PlaneBox{AxisScale{x_lo, x_hi, kPlotLeft, kPlotRight, false}, AxisScale{y_lo, y_hi, kPlotBottom, kPlotTop, false}};
}

// The user's roots as "name = a + bi", in order.
std::vector<std::string> given_root_texts(const RootLocus& locus) {
  std::vector<std::string> given;
  for (const NamedRoot& r : locus.user) given.push_back(r.name + " = " + complex_text(r.re, r.im));
  return given;
}

// The texts in given must come from the same locus, since given[k] labels user[k].
std::string draw_root_locus(const FigureContext& context, const RootLocus& locus, const PlaneBox& box,
                            const std::vector<std::string>& given) {
  const AxisScale& x = box.x;
  const AxisScale& y = box.y;
  std::string body;
  draw_axes(body, x, y, "Real part", "Imaginary part", context.answer_summary);
  body += kPlotClipOpen;
  if (locus.radius) {
    const double cx = axis_pixel(x, 0);
    empty_element(body, "circle", {{"class", "qvp-c4"}, {"stroke-dasharray", "5 4"}, {"cx", fixed1(cx)}, {"cy", fixed1(axis_pixel(y, 0))},
                                   {"r", fixed1(std::fabs(axis_pixel(x, 1) - cx))}});
  }
  for (std::size_t j = 0; j < locus.tracks.size(); ++j) {
    const std::string d = curve_path(locus.tracks[j], x, y);
    if (!d.empty()) empty_element(body, "path", {{"class", indexed_class("qvp-c", j % 4)}, {"d", d}});
  }
  // Closes the clip group before the markers, so a marker or its label near the edge is not cut
  // off.
  body += "</g>";
  for (std::size_t k = 0; k < locus.user.size(); ++k) {
    const double px = axis_pixel(x, locus.user[k].re);
    const double py = axis_pixel(y, locus.user[k].im);
    empty_element(body, "circle", {{"class", "qvp-m"}, {"cx", fixed1(px)}, {"cy", fixed1(py)}, {"r", "6"}});
    // Each further label moves 16 down relative to its own marker (8 above, then 8 below, then 24
    // below), which keeps the texts of nearly equal roots apart.
    text_element(body, "text", {{"class", "qvp-mt"}, {"x", fixed1(px + 9)}, {"y", fixed1(py - 8 + 16 * static_cast<double>(k))}}, given[k]);
  }
  return body;
}

std::string root_locus_description(const RootLocus& locus, const SweptInput* swept, const std::vector<std::string>& given) {
  std::string d = "Your inputs give " + join_texts(given, ", ") + ".";
  if (swept) {
    const auto [lo, hi] = sweep_range(*swept);
    d += " The lines trace each root as " + swept_input_name(*swept) + " runs from " + format_significant(lo, 4) + " to " +
         format_significant(hi, 4) + " (the other inputs as entered).";
  }
  if (locus.radius) d += " Dashed: the unit circle.";
  return d;
}

}  // namespace

std::optional<FigureDraft> figure_root_locus(FigureBudget& budget, const FigureContext& context, const SweptInput* swept) {
  const std::optional<RootLocus> locus = gather_root_locus(budget, context, swept);
  if (!locus) return std::nullopt;
  const std::vector<std::string> given = given_root_texts(*locus);
  FigureDraft draft;
  draft.title = swept ? "The roots in the complex plane as " + swept_input_name(*swept) + " varies" : "The roots in the complex plane";
  draft.body = draw_root_locus(context, *locus, root_locus_box(*locus), given);
  draft.description = root_locus_description(*locus, swept, given);
  return draft;
}

}  // namespace qv::figures

// Complex answers as points of the complex plane, with the tracks the roots follow as one input
// runs over its sweep range; the unit circle dashed when the answer speaks of a radius.
#include <algorithm>
#include <cmath>

#include "figures/figures.hpp"
#include "figures/svg_write.hpp"
#include "num/float_text.hpp"

namespace qv::figures {

namespace {

constexpr std::size_t kMaxRoots = 4;
constexpr std::uint64_t kMaxLocusSamples = 31;

struct NamedRoot {
  std::string name;
  double re = 0.0;
  double im = 0.0;
};

struct RootSample {
  double x = 0.0;
  std::vector<std::optional<std::pair<double, double>>> roots;
};

bool complex_valued(const AnswerQuantity& q) { return q.value.is_object() && q.value.find("re") && q.value.find("im"); }

std::optional<std::pair<double, double>> root_in(const std::vector<AnswerQuantity>& quantities, const std::string& name) {
  for (const AnswerQuantity& q : quantities) {
    if (q.name == name) return complex_part(q.value);
  }
  return std::nullopt;
}

std::pair<double, double> centred_range(double centre, double half) {
  double lo = centre - half;
  double hi = centre + half;
  if (lo >= hi || !std::isfinite(hi - lo)) {
    const double d = lo == 0 ? 1.0 : 0.1 * std::fabs(lo);
    lo -= d;
    hi += d;
  }
  return {lo, hi};
}

}  // namespace

std::uint64_t root_locus_samples(std::uint64_t available) {
  std::uint64_t n = std::max(std::min<std::uint64_t>(available, 9), available * 3 / 10);
  if (n < 3) n = 2;
  return std::min(n, kMaxLocusSamples);
}

std::optional<FigureDraft> figure_root_locus(FigureBudget& budget, const FigureContext& context, const SweptInput* swept) {
  std::vector<std::string> names;
  for (const AnswerQuantity& q : context.quantities) {
    if (names.size() < kMaxRoots && complex_valued(q)) names.push_back(q.name);
  }
  if (names.empty()) return std::nullopt;
  std::vector<NamedRoot> user;
  for (const std::string& name : names) {
    if (std::optional<std::pair<double, double>> c = root_in(context.quantities, name)) user.push_back(NamedRoot{name, c->first, c->second});
  }

  std::vector<std::vector<PlotPoint>> tracks(names.size());
  if (swept) {
    const std::vector<double> positions = sweep_positions(*swept, root_locus_samples(samples_available(budget)));
    std::vector<RootSample> samples;
    for (std::size_t index : coarse_to_fine_order(positions.size())) {
      if (!budget_allows_sample(budget) || wall_time_passed(budget)) break;
      std::optional<SolveResult> r = sample_with_budget(budget, sample_inputs(context.inputs, *swept, positions[index]));
      if (!r) continue;
      const std::vector<AnswerQuantity> quantities = answer_quantities(*budget.model, budget.key, *r);
      RootSample s{positions[index], {}};
      for (const std::string& name : names) s.roots.push_back(root_in(quantities, name));
      samples.push_back(std::move(s));
    }
    std::stable_sort(samples.begin(), samples.end(), [](const RootSample& a, const RootSample& b) { return a.x < b.x; });
    for (const RootSample& s : samples) {
      for (std::size_t j = 0; j < names.size(); ++j) {
        if (s.roots[j]) tracks[j].push_back(PlotXY{s.roots[j]->first, s.roots[j]->second});
      }
    }
  }
  bool radius = false;
  for (const AnswerQuantity& q : context.quantities) {
    if (q.description.find("radius") != std::string::npos || q.name == "radius") radius = true;
  }

  std::vector<double> res{0.0};
  std::vector<double> ims{0.0};
  for (const std::vector<PlotPoint>& track : tracks) {
    for (const PlotPoint& p : track) {
      res.push_back(p->x);
      ims.push_back(p->y);
    }
  }
  for (const NamedRoot& r : user) {
    res.push_back(r.re);
    ims.push_back(r.im);
  }
  if (radius) {
    res.insert(res.end(), {-1.0, 1.0});
    ims.insert(ims.end(), {-1.0, 1.0});
  }
  const auto [re_lo, re_hi] = std::minmax_element(res.begin(), res.end());
  const auto [im_lo, im_hi] = std::minmax_element(ims.begin(), ims.end());
  const double span = std::max({*re_hi - *re_lo, *im_hi - *im_lo, 1e-300});
  const double half_h = 0.58 * span;
  const double half_w = half_h * 408 / 234;
  const auto [x_lo, x_hi] = centred_range((*re_lo + *re_hi) / 2, half_w);
  const auto [y_lo, y_hi] = centred_range((*im_lo + *im_hi) / 2, half_h);
  const AxisScale x{x_lo, x_hi, 96, 504, false};
  const AxisScale y{y_lo, y_hi, 278, 44, false};

  std::string body;
  draw_axes(body, x, y, "Real part", "Imaginary part", context.answer_summary);
  body += "<clipPath id=\"CLIPID\"><rect x=\"96\" y=\"44\" width=\"408\" height=\"234\"/></clipPath><g clip-path=\"url(#CLIPID)\">";
  if (radius) {
    const double cx = axis_pixel(x, 0);
    empty_element(body, "circle", {{"class", "qvp-c4"}, {"stroke-dasharray", "5 4"}, {"cx", fixed1(cx)}, {"cy", fixed1(axis_pixel(y, 0))},
                                   {"r", fixed1(std::fabs(axis_pixel(x, 1) - cx))}});
  }
  for (std::size_t j = 0; j < tracks.size(); ++j) {
    const std::string d = curve_path(tracks[j], x, y);
    if (!d.empty()) empty_element(body, "path", {{"class", indexed_class("qvp-c", j % 4)}, {"d", d}});
  }
  body += "</g>";
  std::vector<std::string> given;
  for (std::size_t k = 0; k < user.size(); ++k) {
    const double px = axis_pixel(x, user[k].re);
    const double py = axis_pixel(y, user[k].im);
    const std::string text = user[k].name + " = " + complex_text(user[k].re, user[k].im);
    empty_element(body, "circle", {{"class", "qvp-m"}, {"cx", fixed1(px)}, {"cy", fixed1(py)}, {"r", "6"}});
    text_element(body, "text", {{"class", "qvp-mt"}, {"x", fixed1(px + 9)}, {"y", fixed1(py - 8 + 16 * static_cast<double>(k))}}, text);
    given.push_back(text);
  }

  FigureDraft draft;
  draft.title = swept ? "The roots in the complex plane as " + swept_input_name(*swept) + " varies" : "The roots in the complex plane";
  draft.body = std::move(body);
  std::string d = "Your inputs give " + join_texts(given, ", ") + ".";
  if (swept) {
    const auto [lo, hi] = sweep_range(*swept);
    d += " The lines trace each root as " + swept_input_name(*swept) + " runs from " + format_significant(lo, 4) + " to " +
         format_significant(hi, 4) + " (the other inputs as entered).";
  }
  if (radius) d += " Dashed: the unit circle.";
  draft.description = std::move(d);
  return draft;
}

}  // namespace qv::figures

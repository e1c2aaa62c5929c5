// The figures of one answer read as one: a category keeps its colour in every figure, two axes of
// one kind speak one unit (the user's), a y caption names its unit, and legends lie where nothing
// is drawn or on an opaque box (the desktop's figure text checks measure the texts themselves). The
// requests are the kind a teacher types, in everyday units; a fixed clock keeps the figure
// budget's wall from cutting them short.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "figures/figures.hpp"
#include "model/model.hpp"
#include "units/units.hpp"

namespace chem {
namespace {

struct Request {
  std::string key;
  std::vector<std::pair<std::string, std::string>> inputs;
};

const std::vector<Request>& requests() {
  static const std::vector<Request> list = {
      {"limiting_reagent",
       {{"equation", "H2 + O2 -> H2O"}, {"reactant_a", "H2"}, {"m_a", "0.004 kg"}, {"reactant_b", "O2"}, {"m_b", "0.016 kg"}, {"product", "H2O"}}},
      {"limiting_reagent",
       {{"equation", "N2 + H2 -> NH3"}, {"reactant_a", "N2"}, {"m_a", "28 g"}, {"reactant_b", "H2"}, {"m_b", "5 g"}, {"product", "NH3"}}},
      {"gibbs_free_energy", {{"dH", "-92200 J/mol"}, {"dS", "-198.7 J/(mol*K)"}, {"T", "298 K"}}},
      {"gibbs_free_energy", {{"dH", "-92.2 kJ/mol"}, {"dS", "-198.7 J/(mol*K)"}, {"T", "500 K"}}},
      {"zero_order_concentration", {{"A0", "0.5 mol/L"}, {"k", "0.002 mol/(L*s)"}, {"t", "100 s"}}},
      {"first_order_concentration", {{"A0", "0.8 mol/L"}, {"k", "0.015 1/s"}, {"t", "60 s"}}},
      {"titration_equivalence_volume", {{"c_t", "0.1 mol/L"}, {"V_a", "25 mL"}, {"c_a", "0.15 mol/L"}, {"ratio", "1"}}},
      {"dilution_volume", {{"c1", "12 mol/L"}, {"c2", "0.1 mol/L"}, {"V2", "500 mL"}}},
      {"ideal_gas_pressure", {{"n", "2 mol"}, {"V", "10 L"}, {"T", "300 K"}}},
      {"ideal_gas_volume", {{"n", "1 mol"}, {"P", "1 atm"}, {"T", "273.15 K"}}},
      {"molarity_from_mass", {{"formula", "NaCl"}, {"m", "5.85 g"}, {"V", "250 mL"}}},
      {"percent_yield", {{"equation", "CaCO3 -> CaO + CO2"}, {"reactant", "CaCO3"}, {"m", "100 g"}, {"product", "CaO"}, {"actual", "50 g"}}},
      {"ph_weak_acid", {{"Ka", "1.8e-05"}, {"c", "0.1 mol/L"}}},
      {"equilibrium_ice", {{"equation", "N2O4 \xE2\x87\x8C 2 NO2"}, {"initial", "0.1, 0"}, {"K", "0.0046"}}},
      {"delta_g_from_cell_potential", {{"n", "2"}, {"E", "1.1 V"}}},
      {"dalton_mixture", {{"moles", "2.0, 1.0, 0.5, 0.25"}, {"P_total", "354638 Pa"}}},
      {"dalton_mixture", {{"moles", "1, 3"}, {"P_total", "2 atm"}}},
      {"dalton_mixture", {{"moles", "0.2, 0.3, 0.5"}, {"P_total", "101.325 kPa"}}},
  };
  return list;
}

std::vector<qv::figures::Figure> figures_of(const Request& r) {
  qv::RequestInputs inputs;
  for (const auto& [name, text] : r.inputs) inputs.emplace_back(name, qv::json_to_input(qv::Json::string(text)));
  qv::figures::FigureHooks hooks;
  hooks.clock_ns = [] { return std::uint64_t{0}; };
  return qv::figures::build_answer_figures(chemistry_model(), r.key, inputs, std::nullopt, std::nullopt, std::nullopt,
                                           std::nullopt, hooks);
}

// ---------------------------------------------------------------------------------------------
// A small reader of the figure SVG: its elements with their attributes and text.

struct Element {
  std::string name;
  std::map<std::string, std::string> attrs;
  std::string text;
  double number(const std::string& a) const { return attrs.count(a) ? std::stod(attrs.at(a)) : 0.0; }
  std::string cls() const { return attrs.count("class") ? attrs.at("class") : ""; }
};

std::string unescaped(std::string s) {
  const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [from, to] : entities) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1)) s.replace(at, std::string(from).size(), to);
  }
  return s;
}

std::vector<Element> elements_of(const std::string& svg) {
  std::vector<Element> out;
  static const std::regex tag(R"re(<(rect|text|path|circle|line)((?:\s+[a-z-]+="[^"]*")*)\s*(/>|>([^<]*)</\1>))re");
  static const std::regex attr(R"re(([a-z-]+)="([^"]*)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator(); ++it) {
    Element e;
    e.name = (*it)[1];
    const std::string attrs = (*it)[2];
    for (auto a = std::sregex_iterator(attrs.begin(), attrs.end(), attr); a != std::sregex_iterator(); ++a) e.attrs[(*a)[1]] = (*a)[2];
    e.text = unescaped((*it)[4]);
    out.push_back(std::move(e));
  }
  return out;
}

// The colour of a style class: its number suffix ("qvp-b3" is 3, "qvp-s" is 1).
int colour_of(const std::string& cls) {
  if (cls.empty() || !std::isdigit(static_cast<unsigned char>(cls.back()))) return 1;
  return cls.back() - '0';
}

struct Box {
  double left, top, right, bottom;
};

// The text inside the last parentheses of a caption, without a power of ten or a base: the unit.
std::string caption_unit(const std::string& caption) {
  if (caption.empty() || caption.back() != ')') return {};
  const std::size_t open = caption.rfind(" (");
  if (open == std::string::npos) return {};
  std::string unit = caption.substr(open + 2, caption.size() - open - 3);
  if (const std::size_t comma = unit.find(", "); comma != std::string::npos) unit = unit.substr(0, comma);
  if (unit.rfind("\xC3\x97" "10", 0) == 0) {
    const std::size_t blank = unit.find(' ');
    unit = blank == std::string::npos ? "" : unit.substr(blank + 1);
  }
  return unit;
}

std::optional<qv::UnitValue> unit_value(const std::string& text) {
  if (text.empty()) return std::nullopt;
  qv::UnitParse p = qv::parse_unit(text);
  return p.value;
}

bool same_kind(const std::string& a, const std::string& b) {
  const auto ua = unit_value(a);
  const auto ub = unit_value(b);
  return ua && ub && ua->exponents == ub->exponents;
}

struct Reading {
  std::vector<Element> elements;
  std::string x_caption;
  std::string y_caption;
  std::string note;
  std::optional<Box> band_legend;
};

Reading read_figure(const qv::figures::Figure& f) {
  Reading r;
  r.elements = elements_of(f.svg);
  for (const Element& e : r.elements) {
    if (e.cls() == "qvp-l" && e.attrs.count("transform")) r.y_caption = e.text;
    if (e.cls() == "qvp-l" && !e.attrs.count("transform")) r.x_caption = e.text;
    if (e.cls() == "qvp-mt" && e.number("y") == 20) r.note = e.text;
    if (e.cls() == "qvp-lg") {
      r.band_legend = Box{e.number("x"), e.number("y"), e.number("x") + e.number("width"), e.number("y") + e.number("height")};
    }
  }
  return r;
}

// The name the marker gives the first plotted output, "A" of "A = 0.3 at A0 = 0.5", without an
// entry's "[1]"; empty when there is no marker.
std::string marked_name(const Reading& r) {
  std::string name;
  for (const Element& e : r.elements) {
    if (e.cls() == "qvp-mt" && e.number("y") != 20 && e.text.find(" = ") != std::string::npos) name = e.text.substr(0, e.text.find(" = "));
  }
  if (const std::size_t bracket = name.find('['); bracket != std::string::npos) name = name.substr(0, bracket);
  return name;
}

// The legend entries of a figure: a swatch rect with the text right after it.
std::vector<std::pair<std::string, int>> legend_entries(const Reading& r, const std::string& stem) {
  std::vector<std::pair<std::string, int>> out;
  for (std::size_t i = 0; i + 1 < r.elements.size(); ++i) {
    const Element& swatch = r.elements[i];
    const Element& label = r.elements[i + 1];
    if (swatch.name != "rect" || swatch.number("width") != 12 || label.cls() != "qvp-lt") continue;
    if (swatch.cls().rfind(stem, 0) != 0) continue;
    out.emplace_back(label.text, colour_of(swatch.cls()));
  }
  return out;
}

TEST(FiguresOfOneAnswer, OneColourPerCategory) {
  std::size_t answers_with_shared_categories = 0;
  for (const Request& request : requests()) {
    SCOPED_TRACE(request.key);
    // Series names ("series:") and categories, the texts of bands and of grid cells ("category:"),
    // are numbered apart.
    std::map<std::string, int> colour;
    bool shared = false;
    for (const auto& f : figures_of(request)) {
      const Reading r = read_figure(f);
      const bool grid = f.title.find(" over ") != std::string::npos;
      for (const std::string stem : {"qvp-b", "qvp-s"}) {
        for (const auto& [label, c] : legend_entries(r, stem)) {
          const std::string key = (stem == "qvp-s" || grid ? "category:" : "series:") + label;
          auto [at, fresh] = colour.emplace(key, c);
          if (!fresh) shared = true;
          EXPECT_EQ(at->second, c) << f.slug << " " << label;
        }
      }
    }
    if (shared) ++answers_with_shared_categories;
  }
  // The set holds answers whose categories recur from figure to figure.
  EXPECT_GE(answers_with_shared_categories, 3u);
}

TEST(FiguresOfOneAnswer, AxesOfOneKindSpeakOneUnit) {
  std::size_t converted = 0;
  for (const Request& request : requests()) {
    SCOPED_TRACE(request.key);
    for (const auto& f : figures_of(request)) {
      const Reading r = read_figure(f);
      const std::string xu = caption_unit(r.x_caption);
      const std::string yu = caption_unit(r.y_caption);
      if (same_kind(xu, yu)) {
        EXPECT_EQ(xu, yu) << f.slug << ": " << r.x_caption << " / " << r.y_caption;
        ++converted;
      }
      // The note writes the plotted quantity in the unit of its axis.
      const std::string plotted = marked_name(r);
      static const std::regex value(R"re(([A-Za-z_0-9]+) = \[?-?[0-9.]+(?:e[-+][0-9]+)?(?:, [^\]]*\])? ([^;]+))re");
      for (auto it = std::sregex_iterator(r.note.begin(), r.note.end(), value); it != std::sregex_iterator(); ++it) {
        const std::string unit = (*it)[2];
        if ((*it)[1] != plotted || unit.ends_with("...") || yu.empty()) continue;
        EXPECT_EQ(unit, yu) << f.slug << ": " << r.note;
      }
    }
  }
  EXPECT_GE(converted, 3u);
}

TEST(FiguresOfOneAnswer, EveryPlottedQuantityWithAUnitNamesItOnTheYAxis) {
  std::size_t checked = 0;
  for (const Request& request : requests()) {
    SCOPED_TRACE(request.key);
    qv::RequestInputs inputs;
    for (const auto& [name, text] : request.inputs) inputs.emplace_back(name, qv::json_to_input(qv::Json::string(text)));
    qv::SolveResult answer;
    qv::solve(answer, chemistry_model(), request.key, inputs, std::nullopt);
    ASSERT_EQ(answer.outcome, qv::Outcome::Solved);
    for (const auto& f : figures_of(request)) {
      if (!f.title.ends_with(" varies")) continue;
      const Reading r = read_figure(f);
      const std::string name = marked_name(r);
      for (const qv::OutputValue& v : answer.values) {
        if (v.name != name || v.unit.empty() || v.unit == "1") continue;
        ++checked;
        EXPECT_TRUE(same_kind(caption_unit(r.y_caption), v.unit)) << f.slug << ": " << r.y_caption << " for " << v.unit;
      }
    }
  }
  EXPECT_GE(checked, 8u);
}

// The texts themselves are measured with the fonts where the desktop draws them (its figure text
// checks); here the swatches: a band's stands on the legend's opaque box, any other above the plot
// and right of the y ticks' texts.
TEST(FiguresOfOneAnswer, LegendsCoverNothing) {
  std::size_t band_legends = 0;
  for (const Request& request : requests()) {
    SCOPED_TRACE(request.key);
    for (const auto& f : figures_of(request)) {
      SCOPED_TRACE(f.slug);
      const Reading r = read_figure(f);
      if (r.band_legend) ++band_legends;
      for (const Element& e : r.elements) {
        if (e.name != "rect" || e.number("width") != 12 || e.number("height") != 10) continue;
        const Box swatch{e.number("x"), e.number("y"), e.number("x") + 12, e.number("y") + 10};
        if (e.cls().rfind("qvp-s", 0) == 0) {
          ASSERT_TRUE(r.band_legend.has_value());
          EXPECT_TRUE(swatch.left >= r.band_legend->left && swatch.right <= r.band_legend->right &&
                      swatch.top >= r.band_legend->top && swatch.bottom <= r.band_legend->bottom);
        } else {
          EXPECT_LE(swatch.bottom, 44) << e.cls();
          EXPECT_GE(swatch.left, 96) << e.cls();
        }
      }
    }
  }
  EXPECT_GE(band_legends, 3u);
}

// Dalton's partial pressures: the y caption says what and in which unit, and the four-gas legend
// keeps clear of the top tick.
TEST(FiguresOfOneAnswer, DaltonSweepsNameTheirPressures) {
  std::size_t sweeps = 0;
  for (const Request& request : requests()) {
    if (request.key != "dalton_mixture") continue;
    for (const auto& f : figures_of(request)) {
      if (!f.title.ends_with(" varies")) continue;
      const Reading r = read_figure(f);
      if (r.y_caption.find("ressure") == std::string::npos) continue;
      ++sweeps;
      EXPECT_TRUE(same_kind(caption_unit(r.y_caption), "Pa")) << r.y_caption;
      EXPECT_EQ(r.y_caption.find("Value"), std::string::npos) << r.y_caption;
    }
  }
  EXPECT_GE(sweeps, 3u);
}

}  // namespace
}  // namespace chem

// Figures the chemistry capabilities get from the shapes of their answers and inputs, through the
// probe's figures op: named values from a record answer, the entries of a list answer, bars for
// each choice of a choice input, and the text answer of a capability shown over a grid of its
// inputs or as shading of its sweeps. Every document is well formed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json/json.hpp"
#include "probe_solve.hpp"
#include "well_formed.hpp"

namespace {

using chem_probe::probe_line;

struct Shown {
  std::string title;
  std::string caption;
};

std::vector<Shown> figures_of(const std::string& request) {
  const qv::JsonParse reply = qv::json_parse(probe_line(R"({"op":"figures","request":)" + request + "}"));
  std::vector<Shown> out;
  if (!reply.ok()) {
    ADD_FAILURE() << request;
    return out;
  }
  const qv::Json* list = reply.value->find("figures");
  if (!list || !list->is_array()) {
    ADD_FAILURE() << reply.value->dump();
    return out;
  }
  for (const qv::Json& f : list->as_array()) {
    const auto xml = qv::figures::testing::read_xml(f.find("svg")->as_string());
    EXPECT_TRUE(xml.well_formed) << f.find("title")->as_string() << ": " << xml.error;
    out.push_back(Shown{f.find("title")->as_string(), f.find("caption")->as_string()});
  }
  return out;
}

TEST(AnswerShapeFigures, CompositionAsNamedValues) {
  const std::vector<Shown> shown = figures_of(R"j({"key":"mass_percent","inputs":{"formula":"C6H12O6","element":"carbon"}})j");
  bool found = false;
  for (const Shown& s : shown) {
    if (s.title != "The computed mass percent of every element") continue;
    found = true;
    EXPECT_EQ(s.caption,
              "Mass percent of every element for your inputs: C 40, H 6.714, O 53.28. Your inputs: formula = C6H12O6, "
              "element = carbon.");
  }
  EXPECT_TRUE(found) << shown.size() << " figures";
}

const Shown* titled(const std::vector<Shown>& shown, std::string_view start) {
  for (const Shown& s : shown) {
    if (s.title.starts_with(start)) return &s;
  }
  return nullptr;
}

TEST(AnswerShapeFigures, CoefficientsAsAComputedList) {
  const std::vector<Shown> shown = figures_of(R"j({"key":"balance_equation","inputs":{"equation":"C3H8 + O2 -> CO2 + H2O"}})j");
  const Shown* list = titled(shown, "The computed coefficients");
  ASSERT_TRUE(list) << shown.size() << " figures";
  EXPECT_TRUE(list->caption.starts_with("Every entry of coefficients as computed for your inputs (4 entries: 1, 5, 3, 4)."))
      << list->caption;
  // The balanced equation is a text of as many letters as the equation: letter shifts, as for any
  // text answer of that shape.
  EXPECT_TRUE(titled(shown, "How far each letter of equation moves"));
}

TEST(AnswerShapeFigures, SolubilityForEachCommonIon) {
  const std::vector<Shown> shown = figures_of(
      R"j({"key":"common_ion_solubility","inputs":{"Ksp":3.9e-11,"x":1,"y":2,"c_common":"0.010 mol/L","common":"anion"}})j");
  const Shown* bars = titled(shown, "Molar solubility for each choice of ");
  ASSERT_TRUE(bars) << shown.size() << " figures";
  EXPECT_NE(bars->caption.find("(highlighted: your choice). cation: 0.03118; anion: 0.0003899."), std::string::npos)
      << bars->caption;
}

TEST(AnswerShapeFigures, SpontaneityOverTheInputs) {
  const std::vector<Shown> shown = figures_of(
      R"j({"key":"gibbs_free_energy","inputs":{"dH":"-92.2 kJ/mol","dS":"-198.7 J/(mol*K)","T":"298 K"}})j");
  bool found = false;
  for (const Shown& s : shown) {
    const bool grid = s.title.starts_with("Spontaneity over ") &&
                      s.caption.find("the ring marks your inputs, which give spontaneous.") != std::string::npos;
    const bool shaded = s.caption.find("Shaded by spontaneity: ") != std::string::npos;
    found = found || grid || shaded;
  }
  EXPECT_TRUE(found) << shown.size() << " figures";
}

}  // namespace

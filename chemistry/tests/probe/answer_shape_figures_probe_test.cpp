// Figures the chemistry capabilities get from the shapes of their answers, through the probe's
// figures op: named values from a record answer, and the text answer of a two-input capability
// shown over a grid of its inputs or as shading of its sweeps. Every document is well formed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "json/json.hpp"
#include "probe.hpp"
#include "well_formed.hpp"

namespace {

struct Shown {
  std::string title;
  std::string caption;
};

std::vector<Shown> figures_of(const std::string& request) {
  const qv::JsonParse reply = qv::json_parse(qv::probe::handle_line(R"({"op":"figures","request":)" + request + "}"));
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

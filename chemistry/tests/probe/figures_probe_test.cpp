// The figures of every worked example through the probe's figures op, with the request as the
// desktop builds it: each figure is a well-formed SVG document with the figure root and ids that
// match its slug, and a request never holds more than four. Which figures appear and how many
// samples they take depend on the machine's speed, so only what holds on any machine is checked.
#include <gtest/gtest.h>

#include <string>

#include "json/json.hpp"
#include "probe_solve.hpp"
#include "well_formed.hpp"
#include "worked_example_requests.hpp"

namespace {

using chem_probe::probe_line;
using qv::Json;

Json figures_reply(const Json& request) {
  const std::string line = R"({"op":"figures","request":)" + request.dump() + "}";
  qv::JsonParse reply = qv::json_parse(probe_line(line));
  EXPECT_TRUE(reply.ok()) << line;
  return reply.ok() ? *reply.value : Json();
}

std::string dashed(std::string key) {
  for (char& c : key) c = c == '_' ? '-' : c;
  return key;
}

void check_figures(const std::string& key, const Json& reply) {
  const Json* list = reply.find("figures");
  ASSERT_TRUE(list && list->is_array()) << key << ": " << reply.dump();
  EXPECT_LE(list->as_array().size(), 4u) << key;
  std::size_t n = 0;
  for (const Json& f : list->as_array()) {
    ++n;
    const std::string slug = dashed(key) + "-live-" + std::to_string(n);
    const std::string id = "qvr-" + dashed(key) + "-" + std::to_string(n);
    EXPECT_EQ(f.find("slug")->as_string(), slug);
    EXPECT_FALSE(f.find("title")->as_string().empty()) << slug;
    EXPECT_FALSE(f.find("caption")->as_string().empty()) << slug;
    const auto xml = qv::figures::testing::read_xml(f.find("svg")->as_string());
    ASSERT_TRUE(xml.well_formed) << slug << ": " << xml.error;
    EXPECT_EQ(xml.root, "svg");
    EXPECT_EQ(xml.root_attributes, qv::figures::testing::expected_root(id)) << slug;
    EXPECT_EQ(xml.id_of.at("title"), id + "-t");
    EXPECT_EQ(xml.id_of.at("desc"), id + "-d");
  }
}

TEST(FiguresProbe, EveryWorkedExample) {
  for (const auto& example : chem_probe::worked_example_requests()) {
    SCOPED_TRACE(example.key);
    check_figures(example.key, figures_reply(example.request));
  }
}

TEST(FiguresProbe, AfterASolveTheCachedAnswerIsUsed) {
  for (const auto& example : chem_probe::worked_example_requests()) {
    SCOPED_TRACE(example.key);
    probe_line(R"({"op":"solve","request":)" + example.request.dump() + "}");
    check_figures(example.key, figures_reply(example.request));
  }
}

TEST(FiguresProbe, WeakAcidGetsASweep) {
  const Json reply = figures_reply(chem_probe::example_request("solve('ph_weak_acid', Ka=1.8e-05, c='100 mol/m^3')").request);
  const Json* list = reply.find("figures");
  ASSERT_TRUE(list && !list->as_array().empty()) << reply.dump();
  const Json& first = list->as_array().front();
  EXPECT_EQ(first.find("slug")->as_string(), "ph-weak-acid-live-1");
  const std::string title = first.find("title")->as_string();
  EXPECT_TRUE(title.ends_with(" varies")) << title;
  EXPECT_NE(first.find("svg")->as_string().find("<path class=\"qvp-c\" d=\"M"), std::string::npos);
  EXPECT_NE(first.find("caption")->as_string().find(" Your inputs: Ka = 1.8e-05, c = 100 mol/m^3."), std::string::npos);
}

TEST(FiguresProbe, Refusals) {
  struct Case {
    const char* line;
    const char* reply;
  };
  const Case cases[] = {
      {R"({"op":"figures"})", R"({"error":{"kind":"Other","message":"\"request\" must be an object"}})"},
      {R"({"op":"figures","request":{"key":"ph_weak_acid","budget":-1}})",
       R"({"error":{"kind":"Other","message":"\"request.budget\" must be a whole number"}})"},
      {R"({"op":"figures","request":{"key":"ph_weak_acid","ms":"3"}})",
       R"({"error":{"kind":"Other","message":"\"request.ms\" must be a number"}})"},
      // No answer, no figures.
      {R"({"op":"figures","request":{"key":"no_such_capability","inputs":{}}})", R"({"figures":[]})"},
      {R"({"op":"figures","request":{"key":"ph_weak_acid","inputs":{"Ka":"x"}}})", R"({"figures":[]})"},
  };
  for (const Case& c : cases) EXPECT_EQ(probe_line(c.line), c.reply) << c.line;
  // A budget of one sample and a measured time still give complete documents.
  const Json reply = figures_reply(
      *qv::json_parse(R"({"key":"ph_weak_acid","inputs":{"Ka":"1.8e-05","c":"100 mol/m^3"},"target":null,"budget":0,"ms":0.5})").value);
  check_figures("ph_weak_acid", reply);
}

}  // namespace

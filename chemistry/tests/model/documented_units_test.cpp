// The documented questions of the chemistry pack state their values with units; the documented
// request beside each question must hold what those units give in SI. A value that matches a
// stated quantity only roughly (a pressure in mmHg documented as if it were torr) would be an
// answer to a slightly different question.
#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "embedded.hpp"
#include "json/json.hpp"
#include "pack/pack.hpp"
#include "units/units.hpp"

namespace chem {
namespace {

struct StatedQuantity {
  std::string text;  // "23.8 mmHg"
  double si;
};

// Every "number unit" of a question whose unit the unit reader knows and which has a scale or an
// offset, converted to SI.
std::vector<StatedQuantity> stated_quantities(const std::string& question) {
  static const std::regex kNumberUnit(R"((\d+(?:\.\d*)?(?:e[-+]?\d+)?) ([^\s,;?]+))");
  std::vector<StatedQuantity> found;
  for (auto it = std::sregex_iterator(question.begin(), question.end(), kNumberUnit); it != std::sregex_iterator();
       ++it) {
    std::string unit = (*it)[2].str();
    while (!unit.empty() && (unit.back() == '.' || unit.back() == ')')) unit.pop_back();
    qv::UnitParse parsed = qv::parse_unit(unit);
    if (!parsed.ok() || (parsed.value->scale == 1.0 && parsed.value->offset == 0.0)) continue;
    const double number = std::stod((*it)[1].str());
    found.push_back({(*it)[1].str() + " " + unit, number * parsed.value->scale + parsed.value->offset});
  }
  return found;
}

TEST(DocumentedQuestions, StatedUnitsGiveTheDocumentedValues) {
  std::optional<std::string_view> text = qv::data::embedded_document("chemistry-pack.json");
  ASSERT_TRUE(text);
  qv::JsonParse pack = qv::json_parse(*text);
  ASSERT_TRUE(pack.ok());
  std::size_t compared = 0;
  auto check = [&](const qv::Json& question, const qv::Json& inputs) {
    for (const StatedQuantity& stated : stated_quantities(question.as_string())) {
      for (const auto& [name, value] : inputs.as_object()) {
        if (!value.is_number()) continue;
        const double documented = *qv::read_decimal_float(value.number_text());
        const double gap = std::fabs(documented - stated.si) / std::fmax(std::fabs(documented), std::fabs(stated.si));
        // Agreement to 1e-9 is what the question reader asks of a stated value; within 1e-4 but
        // not 1e-9 means the same quantity converted with another unit.
        EXPECT_FALSE(gap > 1e-9 && gap < 1e-4)
            << question.as_string() << "\n  " << stated.text << " is " << stated.si << " in SI, documented " << name
            << " = " << documented;
        ++compared;
      }
    }
  };
  for (const qv::Json& form : pack.value->find("forms")->as_array()) {
    const qv::Json* inputs = form.find("inputs");
    if (!inputs || !inputs->is_object()) continue;
    check(*form.find("q"), *inputs);
    if (const qv::Json* checks = form.find("checks")) {
      for (const qv::Json& entry : checks->as_array()) check(*entry.find("q"), *entry.find("inputs"));
    }
  }
  EXPECT_GT(compared, 100u);
}

}  // namespace
}  // namespace chem

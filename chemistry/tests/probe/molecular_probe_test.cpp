// Molecular through the engine probe's solve op: the worked examples of the capabilities of
// procedures/molecular/, textbook problems worked by hand, and the refusals and debug lines the reply
// carries.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "json/json.hpp"
#include "probe_solve.hpp"
#include "probe_test_helpers.hpp"

namespace {
namespace energy_gases_kinetics_structure_probe {

// The worked example of every capability, each output as CPython computes the capability's steps.
TEST(EnergyGasesKineticsProbe, WorkedExamplesToTheLastDigitInMolecular) {
  const Exact examples[] = {
      {R"j({"key":"degree_of_unsaturation","inputs":{"formula":"C6H6"}})j", "dou", "4.0"},
  };
  for (const Exact& e : examples) {
    const qv::Json reply = probe_solve(e.request);
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << e.request << ": " << reply.dump();
    const qv::Json got = answer_output(reply, e.output);
    const qv::Json expected = *qv::json_parse(e.value).value;
    if (expected.is_number()) {
      ASSERT_TRUE(got.is_number()) << e.request << " " << e.output << " " << got.dump();
      EXPECT_EQ(*qv::read_decimal_float(got.number_text()), *qv::read_decimal_float(expected.number_text()))
          << e.request << " " << e.output;
    } else if (expected.is_array()) {
      ASSERT_TRUE(got.is_array()) << e.request << " " << e.output;
      ASSERT_EQ(got.as_array().size(), expected.as_array().size()) << e.request;
      for (std::size_t i = 0; i < got.as_array().size(); ++i) {
        EXPECT_EQ(*qv::read_decimal_float(got.as_array()[i].number_text()),
                  *qv::read_decimal_float(expected.as_array()[i].number_text()))
            << e.request << " " << e.output << "[" << i << "]";
      }
    } else {
      EXPECT_EQ(got.dump(), expected.dump()) << e.request;
    }
  }
}

TEST(EnergyGasesKineticsProbe, TextbookProblemsInMolecular) {
  const Textbook problems[] = {
      // Caffeine C8H10N4O2: (18 + 4 - 10)/2 = 6; glucose 1; thiophene 3.
      {R"j({"key":"degree_of_unsaturation","inputs":{"formula":"C8H10N4O2"}})j", "dou", 6.0, 0},
      {R"j({"key":"degree_of_unsaturation","inputs":{"formula":"C6H12O6"}})j", "dou", 1.0, 0},
      {R"j({"key":"degree_of_unsaturation","inputs":{"formula":"C4H4S"}})j", "dou", 3.0, 0},
  };
  for (const Textbook& p : problems) {
    const qv::Json reply = probe_solve(p.request);
    ASSERT_EQ(reply.find("outcome")->as_string(), "SOLVED") << p.request << ": " << reply.dump();
    const double value = answer_value(reply, p.output);
    ASSERT_FALSE(std::isnan(value)) << p.request << " " << p.output;
    EXPECT_NEAR(value, p.answer, std::abs(p.answer) * p.relative) << p.request << " " << p.output;
  }
}

}  // namespace energy_gases_kinetics_structure_probe
}  // namespace

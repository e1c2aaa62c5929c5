// The amount, molar-mass, concentration, colligative, gas and Nernst capabilities against CPython:
// amounts_solutions_gases_values.jsonl (written by gen_amounts_solutions_gases_values.py) holds
// answers computed operation by operation in CPython. Outputs and residuals must agree bit for bit
// (a text output character for character), rejections word for word.
#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "lib/chemistry.hpp"
#include "pack/pack.hpp"

namespace chem {
namespace {

// A float as CPython's repr wrote it ("nan" included).
double repr_value(const qv::Json& j) { return *qv::parse_float_text(j.as_string()); }

bool identical(double a, double b) {
  return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b);
}

TEST(AmountsSolutionsGasesValues, AgreeWithCPython) {
  std::ifstream file(std::string(QV_TEST_DATA_DIR) + "/amounts_solutions_gases_values.jsonl");
  ASSERT_TRUE(file) << "amounts_solutions_gases_values.jsonl";
  std::map<std::string, int> outcomes;
  std::string line;
  while (std::getline(file, line)) {
    qv::JsonParse parsed = qv::json_parse(line);
    ASSERT_TRUE(parsed.ok()) << line;
    const qv::Json& c = *parsed.value;
    SCOPED_TRACE(line);
    qv::TypedInputs inputs;
    for (const auto& [name, v] : c.find("inputs")->as_object()) {
      if (v.is_string()) {
        inputs.emplace(name, qv::InputText{v.as_string()});
      } else {
        inputs.emplace(name, qv::InputNumber{*qv::read_decimal_float(v.number_text())});
      }
    }
    qv::NativeOutcome out;
    dispatch_native_procedure(out, c.find("key")->as_string(), inputs);
    const std::string outcome = c.find("outcome")->as_string();
    ++outcomes[outcome];
    if (outcome == "rejected") {
      ASSERT_TRUE(std::holds_alternative<qv::NativeOutcome::Rejected>(out.result));
      EXPECT_EQ(std::get<qv::NativeOutcome::Rejected>(out.result).text, c.find("text")->as_string());
    } else if (outcome == "declined") {
      EXPECT_TRUE(std::holds_alternative<qv::NativeOutcome::Declined>(out.result));
    } else {
      ASSERT_TRUE(std::holds_alternative<qv::NativeOutcome::Solved>(out.result));
      const auto& solved = std::get<qv::NativeOutcome::Solved>(out.result);
      const auto& expected = c.find("outputs")->as_array();
      ASSERT_EQ(solved.outputs.size(), expected.size());
      for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& e = expected[i].as_array();
        EXPECT_EQ(solved.outputs[i].symbol, e[0].as_string());
        if (e[1].as_string() == "str") {
          EXPECT_EQ(solved.outputs[i].value.as_string(), e[2].as_string());
        } else {
          ASSERT_TRUE(solved.outputs[i].value.is_number()) << solved.outputs[i].symbol;
          EXPECT_TRUE(identical(*qv::read_decimal_float(solved.outputs[i].value.number_text()), repr_value(e[2])))
              << solved.outputs[i].symbol << " " << solved.outputs[i].value.dump();
        }
      }
      EXPECT_TRUE(identical(solved.residual, repr_value(*c.find("residual")))) << solved.residual;
    }
  }
  // The table covers answers, rejections and declined computations alike.
  EXPECT_GE(outcomes["solved"], 400);
  EXPECT_GE(outcomes["rejected"], 30);
  EXPECT_GE(outcomes["declined"], 2);
}

}  // namespace
}  // namespace chem

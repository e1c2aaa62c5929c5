// The capabilities against CPython: procedure_values.jsonl (written by gen_procedure_values.py)
// holds answers computed operation by operation in CPython; every output and residual must agree
// bit for bit, and every rejection word for word.
#include <cmath>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "lib/chemistry.hpp"
#include "pack/pack.hpp"

namespace chem {
namespace {

double number(const qv::Json& j) {
  // JSON has no number for NaN, so the data file writes such values as strings.
  if (j.is_string()) return *qv::parse_float_text(j.as_string());  // a repr text ("nan" included)
  return *qv::read_decimal_float(j.number_text());
}

// Plain == would reject two NaNs and accept 0.0 against -0.0; this treats any two NaNs as equal
// and tells the zeros apart by their sign.
bool same_double(double a, double b) { return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b)); }

// Calls the procedures directly with typed inputs, so the texts compared are the bare ones,
// without a title.
TEST(ProcedureValues, AgreeWithCPython) {
  std::ifstream file(std::string(QV_TEST_DATA_DIR) + "/procedure_values.jsonl");
  ASSERT_TRUE(file) << "procedure_values.jsonl";
  std::string line;
  std::size_t count = 0;
  while (std::getline(file, line)) {
    qv::JsonParse parsed = qv::json_parse(line);
    ASSERT_TRUE(parsed.ok()) << line;
    const qv::Json& c = *parsed.value;
    const std::string key = c.find("key")->as_string();
    qv::TypedInputs inputs;
    for (const auto& [name, v] : c.find("inputs")->as_object()) {
      // The JSON type selects the input type, except that n_oh must arrive as an integer although
      // JSON does not mark it as one.
      if (v.is_string()) {
        inputs.emplace(name, qv::InputText{v.as_string()});
      } else if (name == "n_oh") {
        inputs.emplace(name, qv::InputInteger{static_cast<std::int64_t>(number(v))});
      } else {
        inputs.emplace(name, qv::InputNumber{number(v)});
      }
    }
    qv::NativeOutcome out;
    dispatch_native_procedure(out, key, inputs);
    const std::string outcome = c.find("outcome")->as_string();
    // Prints the data line with any failure, which identifies the case.
    SCOPED_TRACE(line);
    ++count;
    if (outcome == "rejected") {
      ASSERT_TRUE(std::holds_alternative<qv::NativeOutcome::Rejected>(out.result));
      EXPECT_EQ(std::get<qv::NativeOutcome::Rejected>(out.result).text, c.find("text")->as_string());
      continue;
    }
    // Only the kind of outcome is compared here, not a text.
    if (outcome == "declined") {
      EXPECT_TRUE(std::holds_alternative<qv::NativeOutcome::Declined>(out.result));
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<qv::NativeOutcome::Solved>(out.result));
    const auto& solved = std::get<qv::NativeOutcome::Solved>(out.result);
    const auto& expected = c.find("outputs")->as_array();
    // Must hold before the loop indexes both lists by position; the order of outputs is therefore
    // checked too.
    ASSERT_EQ(solved.outputs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(solved.outputs[i].symbol, expected[i].as_array()[0].as_string());
      ASSERT_TRUE(solved.outputs[i].value.is_number());
      EXPECT_TRUE(same_double(number(solved.outputs[i].value), number(expected[i].as_array()[1])))
          << solved.outputs[i].symbol << " " << solved.outputs[i].value.dump();
    }
    EXPECT_TRUE(same_double(solved.residual, number(*c.find("residual")))) << solved.residual;
  }
  // Guards against a truncated or empty data file, which would otherwise pass without comparing
  // much.
  EXPECT_GE(count, 700u);
}

}  // namespace
}  // namespace chem

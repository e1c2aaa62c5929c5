// Every capability against CPython: each <name>_values.jsonl of the test data (written by its
// gen_<...>_values.py generator in the format procedure_reference.py describes) holds answers
// computed operation by operation in CPython. Through the dispatcher, every output and residual
// must agree bit for bit, every text output character for character, every rejection word for word,
// and every declined computation must decline. A new table joins by being written to the folder.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/model.hpp"
#include "pack/pack.hpp"

namespace chem {
namespace {

// A number as the tables write it: a JSON number, or the repr text of a non-finite float.
double table_number(const qv::Json& j) {
  if (j.is_string()) return *qv::parse_float_text(j.as_string());
  return *qv::read_decimal_float(j.number_text());
}

bool identical(double a, double b) {
  return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b);
}

// The Windows build's C runtime rounds some math functions (log10, exp, ...) differently from
// Debian's in the last bit now and then, so there an answer computed through them may differ in
// its last bits from the tables, which CPython wrote on Debian: numbers are met to 1e-12 relative,
// and residuals, rounding noise far below what the checks accept, to 1e-12 absolute.
#ifdef _WIN32
constexpr double kWindowsRelative = 1e-12;
#else
constexpr double kWindowsRelative = 0;
#endif

bool agrees(double got, double want) {
  return identical(got, want) || std::fabs(got - want) <= kWindowsRelative * std::fabs(want);
}

bool residual_agrees(double got, double want) {
  return agrees(got, want) || (std::fabs(got) <= kWindowsRelative && std::fabs(want) <= kWindowsRelative);
}

// JSON values equal, numbers compared as doubles bit for bit (to the Windows tolerance there).
bool same_json(const qv::Json& a, const qv::Json& b) {
  if (a.is_number() && b.is_number()) return agrees(table_number(a), table_number(b));
  if (a.is_array() && b.is_array()) {
    const auto& x = a.as_array();
    const auto& y = b.as_array();
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
      if (!same_json(x[i], y[i])) return false;
    }
    return true;
  }
  return a.dump() == b.dump();
}

// The table's inputs typed as the capability declares them.
qv::TypedInputs typed_inputs(const qv::Procedure& procedure, const qv::Json& given) {
  qv::TypedInputs inputs;
  for (const auto& [name, v] : given.as_object()) {
    const auto spec = std::find_if(procedure.inputs.begin(), procedure.inputs.end(),
                                   [&name = name](const qv::InputSpec& s) { return s.symbol == name; });
    EXPECT_NE(spec, procedure.inputs.end()) << "undeclared input " << name;
    const std::string type = spec == procedure.inputs.end() ? "number" : spec->type.word();
    if (type == "text" || type == "choice") {
      inputs.emplace(name, qv::InputText{v.as_string()});
    } else if (type == "integer") {
      inputs.emplace(name, qv::InputInteger{static_cast<std::int64_t>(table_number(v))});
    } else if (type == "boolean") {
      inputs.emplace(name, qv::InputBool{v.as_bool()});
    } else if (type == "vector") {
      qv::InputNumbers list;
      for (const qv::Json& x : v.as_array()) list.values.push_back(table_number(x));
      inputs.emplace(name, list);
    } else {
      inputs.emplace(name, qv::InputNumber{table_number(v)});
    }
  }
  return inputs;
}

void check_case(const qv::Json& c) {
  const std::string key = c.find("key")->as_string();
  const qv::Procedure* procedure = qv::find_procedure(chemistry_model().procedures, key);
  ASSERT_NE(procedure, nullptr) << key;
  qv::NativeOutcome out;
  dispatch_native_procedure(out, key, typed_inputs(*procedure, *c.find("inputs")));
  const std::string outcome = c.find("outcome")->as_string();
  if (outcome == "rejected") {
    ASSERT_TRUE(std::holds_alternative<qv::NativeOutcome::Rejected>(out.result));
    EXPECT_EQ(std::get<qv::NativeOutcome::Rejected>(out.result).text, c.find("text")->as_string());
    return;
  }
  if (outcome == "declined") {
    EXPECT_TRUE(std::holds_alternative<qv::NativeOutcome::Declined>(out.result));
    return;
  }
  ASSERT_EQ(outcome, "solved");
  ASSERT_TRUE(std::holds_alternative<qv::NativeOutcome::Solved>(out.result));
  const auto& solved = std::get<qv::NativeOutcome::Solved>(out.result);
  const auto& expected = c.find("outputs")->as_array();
  ASSERT_EQ(solved.outputs.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& e = expected[i].as_array();
    const qv::Json& got = solved.outputs[i].value;
    const std::string kind = e[1].as_string();
    EXPECT_EQ(solved.outputs[i].symbol, e[0].as_string());
    if (kind == "str") {
      ASSERT_TRUE(got.is_string()) << solved.outputs[i].symbol;
      EXPECT_EQ(got.as_string(), e[2].as_string());
    } else if (kind == "json") {
      EXPECT_TRUE(same_json(got, e[2])) << solved.outputs[i].symbol << " " << got.dump();
    } else {
      // An output beyond the float range is absent from the answer and from the row.
      EXPECT_TRUE(std::isfinite(table_number(e[2]))) << solved.outputs[i].symbol;
      ASSERT_TRUE(got.is_number()) << solved.outputs[i].symbol;
      EXPECT_TRUE(agrees(table_number(got), table_number(e[2]))) << solved.outputs[i].symbol << " " << got.dump();
    }
  }
  EXPECT_TRUE(residual_agrees(solved.residual, table_number(*c.find("residual")))) << solved.residual;
}

std::vector<std::string> value_tables() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(QV_TEST_DATA_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with("_values.jsonl")) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

class ProcedureValueTable : public testing::TestWithParam<std::string> {};

TEST_P(ProcedureValueTable, AgreesWithCPython) {
  std::ifstream file(std::string(QV_TEST_DATA_DIR) + "/" + GetParam());
  ASSERT_TRUE(file) << GetParam();
  std::map<std::string, int> outcomes;
  std::string line;
  while (std::getline(file, line)) {
    SCOPED_TRACE(line);
    qv::JsonParse parsed = qv::json_parse(line);
    ASSERT_TRUE(parsed.ok());
    ++outcomes[parsed.value->find("outcome")->as_string()];
    check_case(*parsed.value);
  }
  // Every table shows answers and the refusals around them.
  EXPECT_GE(outcomes["solved"], 10) << GetParam();
  EXPECT_GE(outcomes["rejected"], 1) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Tables, ProcedureValueTable, testing::ValuesIn(value_tables()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return info.param.substr(0, info.param.size() - std::string("_values.jsonl").size());
                         });

TEST(ProcedureValueTables, CoverEveryBuiltCapability) {
  std::map<std::string, int> per_key;
  for (const std::string& name : value_tables()) {
    std::ifstream file(std::string(QV_TEST_DATA_DIR) + "/" + name);
    std::string line;
    while (std::getline(file, line)) {
      qv::JsonParse parsed = qv::json_parse(line);
      if (parsed.ok()) ++per_key[parsed.value->find("key")->as_string()];
    }
  }
  for (std::string_view id : dispatch_ids()) {
    if (dispatch_has_steps(id)) {
      EXPECT_GE(per_key[std::string(id)], 5) << id << " has no answer table";
    }
  }
}

}  // namespace
}  // namespace chem

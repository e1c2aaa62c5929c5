// The readers, balancer, printer and validators against toolkit_text.jsonl, written by
// gen_toolkit_text.py from a plain Python rendering of the same functions run by CPython.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "json/json.hpp"
#include "toolkit/toolkit.hpp"

namespace chem {
namespace {

// A JSON argument as the script value the generator meant (see its encode()).
PyValue decode(const qv::Json& j) {
  if (j.is_null()) return PyValue::none();
  if (j.is_bool()) return PyValue::boolean(j.as_bool());
  if (j.is_string()) return qv::py_str_new(j.as_string());
  // Going through the number's text keeps integers of any size exact, where a detour through
  // double would round them. Floats do not come this way; they arrive as {"float": text}.
  if (j.is_number()) return qv::py_int(qv::py_str_new(j.number_text())).value();
  // Text can also carry nan and infinities, for which JSON has no number syntax.
  if (const qv::Json* f = j.find("float")) return qv::py_float(qv::py_str_new(f->as_string())).value();
  // The shape left is {"dict": [[key, value], ...]}. Pairs keep the entry order and allow keys
  // that are not strings, which a JSON object could not hold; both halves are decoded recursively.
  std::vector<qv::PyDictEntry> entries;
  for (const qv::Json& pair : j.find("dict")->as_array())
    entries.push_back({decode(pair.as_array()[0]), decode(pair.as_array()[1])});
  return qv::py_dict_new(std::move(entries));
}

using Fn = std::function<Py(const std::vector<PyValue>&)>;

const std::map<std::string, Fn>& functions() {
  // Built on the first call and shared by later lookups. The keys must match the "fn" texts of the
  // rows, and each entry takes its arguments by position.
  static const std::map<std::string, Fn> table = {
      {"parse_formula", [](const auto& a) { return parse_formula(a[0]); }},
      {"formula_mass", [](const auto& a) { return formula_mass(a[0]); }},
      {"parse_formula_lenient", [](const auto& a) { return parse_formula_lenient(a[0]); }},
      {"formula_mass_check", [](const auto& a) { return formula_mass_check(a[0]); }},
      {"parse_equation", [](const auto& a) { return parse_equation(a[0]); }},
      {"balanced_equation", [](const auto& a) { return balanced_equation(a[0]); }},
      {"printed_balance",
       [](const auto& a) -> Py {
         // Chains two toolkit functions: if balancing fails, PY_TRY returns that error as the
         // row's result and nothing is printed.
         auto [coefficients, species, n] = PY_TRY(unpack<3>(balanced_equation(a[0])));
         return call(format_equation, coefficients, species, n);
       }},
      {"require_balanced", [](const auto& a) { return require_balanced(a[0]); }},
      {"relative_residual", [](const auto& a) { return relative_residual(a[0], a[1]); }},
      {"require_positive_inputs", [](const auto& a) { return require_positive_inputs(a[0]); }},
      {"require_finite_inputs", [](const auto& a) { return require_finite_inputs(a[0]); }},
  };
  return table;
}

TEST(ToolkitTextTable, EveryRowMatchesCPython) {
  std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/toolkit_text.jsonl");
  ASSERT_TRUE(in.good());
  std::string line;
  std::map<std::string, int> rows_per_fn;
  while (std::getline(in, line)) {
    auto parsed = qv::json_parse(line);
    ASSERT_TRUE(parsed.ok()) << line;
    const qv::Json& row = *parsed.value;
    const std::string& fn = row.find("fn")->as_string();
    auto it = functions().find(fn);
    ASSERT_NE(it, functions().end()) << fn;
    std::vector<PyValue> args;
    for (const qv::Json& a : row.find("args")->as_array()) args.push_back(decode(a));
    Py result = it->second(args);
    // A row holds either "out", the repr of the value, or "error", the debug text of the failure.
    if (const qv::Json* out = row.find("out")) {
      ASSERT_TRUE(result.ok()) << line << "\n  got " << qv::pyerror_debug_text(result.error());
      EXPECT_EQ(qv::py_repr(result.value()), out->as_string()) << line;
    } else {
      ASSERT_FALSE(result.ok()) << line << "\n  got " << qv::py_repr(result.value());
      EXPECT_EQ(qv::pyerror_debug_text(result.error()), row.find("error")->as_string()) << line;
    }
    ++rows_per_fn[fn];
  }
  // Only names found in the table are counted, so equal sizes mean that each function had at least
  // one row. This check comes before the [] below, which would insert a missing name.
  EXPECT_EQ(rows_per_fn.size(), functions().size());
  EXPECT_GT(rows_per_fn["parse_formula"], 400);
}

}  // namespace
}  // namespace chem

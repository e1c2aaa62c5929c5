// The rewrites of calculator notation scan the text by hand; this compares them with the same
// rewrites computed by CPython's re module (Python's Unicode digits, white space and word
// boundaries) on chosen and on randomly drawn texts: tests/data/rewrite_scan.jsonl, written by
// tests/data/gen_rewrite_scan.py.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "json/json.hpp"
#include "symparse/symparse.hpp"

namespace qv::symparse {
namespace {

struct Rewritten {
  std::string set;
  std::string text;
  std::string rewritten;
};

struct ReferenceTable {
  std::vector<std::string> functions;
  double max_function_power_rewrites = 0;
  std::vector<Rewritten> rows;
};

const ReferenceTable& reference() {
  static const ReferenceTable table = [] {
    ReferenceTable t;
    std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/rewrite_scan.jsonl");
    std::string line;
    for (bool first = true; std::getline(in, line); first = false) {
      const JsonParse parsed = json_parse(line);
      if (!parsed.ok()) {
        ADD_FAILURE() << line;
        continue;
      }
      const Json& v = *parsed.value;
      if (first) {
        for (const Json& f : v.find("functions")->as_array()) t.functions.push_back(f.as_string());
        t.max_function_power_rewrites = *v.find("max_function_power_rewrites")->as_double();
        continue;
      }
      t.rows.push_back({v.find("set")->as_string(), v.find("text")->as_string(), v.find("rewritten")->as_string()});
    }
    return t;
  }();
  return table;
}

// The table was computed with the reader's function names and rewrite limit.
TEST(RewriteExpressionText, ReferenceTableIsForTheseFunctions) {
  std::vector<std::string> names;
  for (const auto& f : kSympifyFunctions) names.emplace_back(f.name);
  EXPECT_EQ(reference().functions, names);
  EXPECT_EQ(reference().max_function_power_rewrites, kMaxFunctionPowerRewrites);
}

void expect_set_agrees(const std::string& set, std::size_t at_least) {
  std::size_t n = 0;
  for (const Rewritten& r : reference().rows) {
    if (r.set != set) continue;
    ++n;
    ASSERT_EQ(rewrite_expression_text(r.text), r.rewritten) << r.text;
  }
  EXPECT_GE(n, at_least);
}

TEST(RewriteExpressionText, ScanningAgreesWithTheRegularExpressions) { expect_set_agrees("chosen", 50); }

TEST(RewriteExpressionText, ScanningAgreesOnRandomTexts) { expect_set_agrees("random", 20000); }

}  // namespace
}  // namespace qv::symparse

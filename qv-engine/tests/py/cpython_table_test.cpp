// Printing, truth, equality, ordering and arithmetic compared with CPython's results
// (tests/data/py_core_cases.jsonl, written by gen_py_core.py).
#include <gtest/gtest.h>

#include "py/compare_internal.hpp"
#include "py/py.hpp"
#include "table_value.hpp"

namespace qv {
namespace {

using test::table_lines;
using test::table_value;

// An operator name without its own branch falls through to equality, so a new operator in the
// table needs a line here or its rows would be checked against py_equal. Equality gives a plain
// bool, which is wrapped so that every branch yields a PyResult.
PyResult run_binop(const std::string& op, const PyValue& a, const PyValue& b) {
  if (op == "+") return py_add(a, b);
  if (op == "-") return py_sub(a, b);
  if (op == "*") return py_mul(a, b);
  if (op == "/") return py_truediv(a, b);
  if (op == "//") return py_floordiv(a, b);
  if (op == "<") return py_lt(a, b);
  if (op == "<=") return py_le(a, b);
  return PyValue::boolean(py_equal(a, b));
}

// Checks one result against {"repr":R[,"value":V]} or {"error":KIND}; a message for a mismatch.
std::string mismatch(const PyResult& r, const Json& expect) {
  if (const Json* kind = expect.find("error")) {
    if (r.ok()) return "expected error " + kind->as_string() + ", got " + py_repr(r.value());
    // Only the kind of error has to agree; the message text is not compared.
    if (test::error_kind_text(r.error()) != kind->as_string())
      return "expected error " + kind->as_string() + ", got " + pyerror_debug_text(r.error());
    return {};
  }
  if (!r.ok()) return "expected " + expect.find("repr")->as_string() + ", got " + pyerror_debug_text(r.error());
  // A row that carries a value accepts nothing but a set; results of other kinds are checked
  // through their repr.
  if (const Json* value = expect.find("value")) {
    // Sets: CPython's item order is its hash order, so compare as values.
    if (!r.value().is(PyKind::Set) || !py_equal(r.value(), table_value(*value)))
      return "expected the set " + expect.find("repr")->as_string() + ", got " + py_repr(r.value());
    return {};
  }
  // Comparing text is stricter than py_equal, which would let 1 pass for 1.0 or True.
  std::string got = py_repr(r.value());
  if (got != expect.find("repr")->as_string()) return "expected " + expect.find("repr")->as_string() + ", got " + got;
  return {};
}

class CPythonTable : public ::testing::Test {
 protected:
  static const std::vector<Json>& cases() {
    // Loaded on the first call and then shared by all tests of the fixture.
    static const std::vector<Json> lines = table_lines("py_core_cases.jsonl");
    return lines;
  }
  // Runs check on each row whose op matches; check returns an empty string for a pass and a
  // message otherwise.
  template <class F>
  void for_op(std::string_view op, F check) {
    int count = 0, failures = 0;
    for (const Json& c : cases()) {
      if (c.find("op")->as_string() != op) continue;
      ++count;
      std::string m = check(c);
      // The counter rises only for a non-empty message. With 45 mismatches, 40 are printed and the
      // total below still reports 45.
      if (!m.empty() && ++failures <= 40) ADD_FAILURE() << c.dump() << "\n  " << m;
    }
    // Without this, a misspelled op or an empty table would pass with nothing checked.
    EXPECT_GT(count, 0);
    EXPECT_EQ(failures, 0) << "of " << count;
  }
};

TEST_F(CPythonTable, ReprStrAndTruth) {
  for_op("repr", [](const Json& c) -> std::string {
    PyValue v = table_value(*c.find("value"));
    // Differences are collected, so one row can report repr, str and truth together.
    std::string m;
    if (py_repr(v) != c.find("repr")->as_string()) m += "repr " + py_repr(v) + "; ";
    if (py_str(v) != c.find("str")->as_string()) m += "str " + py_str(v) + "; ";
    if (py_truthy(v) != c.find("truthy")->as_bool()) m += "truth; ";
    return m;
  });
}

TEST_F(CPythonTable, BinaryOperators) {
  for_op("binop", [](const Json& c) {
    PyValue a = table_value(*c.find("left"));
    PyValue b = table_value(*c.find("right"));
    return mismatch(run_binop(c.find("operator")->as_string(), a, b), *c.find("expect"));
  });
}

TEST_F(CPythonTable, UnaryMinus) {
  for_op("unary", [](const Json& c) {
    return mismatch(py_neg(table_value(*c.find("operand"))), *c.find("expect"));
  });
}

TEST_F(CPythonTable, Sorting) {
  for_op("sorted", [](const Json& c) {
    PyValue list = table_value(*c.find("value"));
    std::vector<PyValue> items = list.seq().items;
    std::optional<PyError> error;
    // Sorts the copied items in place and reports failure through error, in which case the items
    // are dropped and the error becomes the result.
    py_list_sort(items, error);
    PyResult r = error ? PyResult(*error) : PyResult(py_list_new(std::move(items)));
    return mismatch(r, *c.find("expect"));
  });
}

}  // namespace
}  // namespace qv

/*
 * Checks that subscripting a match yields the text of the chosen group, and that unknown groups
 * and values that can't be subscripted give errors.
 */
#include <gtest/gtest.h>

#include "py/py.hpp"
#include "pyre/pyre.hpp"

namespace {

using namespace qv;

// m[g] reads a group of a match, by number or by name, as m.group(g) does.
TEST(MatchSubscript, ReadsGroupsByNumberAndName) {
  // The outermost parentheses delimit the raw string, so group 1 is el and group 2 the digits.
  PyValue pattern = re_compile(R"((?P<el>[A-Z][a-z]?)(\d*))").value();
  PyValue match = pattern_match(pattern, "match", py_str_new("Fe2O3"), 0).value();
  ASSERT_TRUE(match.is(PyKind::Match));
  struct Case {
    PyValue key;
    const char* text;
  };
  const Case cases[] = {{PyValue::integer(0), "'Fe2'"}, {PyValue::integer(1), "'Fe'"},
                        {PyValue::integer(2), "'2'"}, {py_str_new("el"), "'Fe'"}};
  for (const auto& c : cases) {
    PyResult r = py_getitem(match, c.key);
    ASSERT_TRUE(r.ok()) << py_repr(c.key);
    EXPECT_EQ(py_repr(r.value()), c.text);
  }
  // With two groups, 3 is the first number out of range.
  EXPECT_FALSE(py_getitem(match, PyValue::integer(3)).ok());
  EXPECT_FALSE(py_getitem(match, py_str_new("nope")).ok());
  PyResult other = py_getitem(PyValue::integer(5), PyValue::integer(0));
  ASSERT_FALSE(other.ok());
  EXPECT_EQ(other.error().message, "object is not subscriptable");
}

}  // namespace

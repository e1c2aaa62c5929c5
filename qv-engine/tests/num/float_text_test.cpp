/*
 * Checks that float_repr writes doubles as Python's repr does, first on hand-picked layouts and
 * then on a table of CPython results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <istream>
#include <string>

#include "cpython_table.hpp"
#include "num/float_text.hpp"

namespace {

TEST(FloatRepr, SpecialValuesAndLayouts) {
  struct Case {
    double x;
    const char* text;
  };
  // The layout switches at both ends: 1e15 is written out with ".0" but 1e16 gets an exponent, and
  // 0.0001 stays positional while 0.00001 becomes 1e-05.
  const Case cases[] = {
      {NAN, "nan"},       {INFINITY, "inf"},   {-INFINITY, "-inf"},     {0.0, "0.0"},
      {-0.0, "-0.0"},     {1e16, "1e+16"},     {1e15, "1000000000000000.0"}, {0.0001, "0.0001"},
      {0.00001, "1e-05"}, {123.45, "123.45"}, {100.0, "100.0"},        {-2.5e-10, "-2.5e-10"},
      {1.5e300, "1.5e+300"},
  };
  for (const auto& c : cases) EXPECT_EQ(qv::float_repr(c.x), c.text);
}

// Every line of the table: a double as C99 hex text and CPython's repr of it.
TEST(FloatRepr, AgreesWithCPython) {
  const int count = qv::test::for_each_table_line("float_repr.txt", [](const std::string& line, double x, std::istream& fields) {
    std::string expected;
    fields >> expected;
    EXPECT_EQ(qv::float_repr(x), expected) << line;
  });
  EXPECT_GT(count, 500);
}

}  // namespace

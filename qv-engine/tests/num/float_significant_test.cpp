#include <gtest/gtest.h>

#include <cmath>
#include <istream>
#include <string>

#include "cpython_table.hpp"
#include "num/float_text.hpp"

namespace {

TEST(FormatSignificant, LayoutsRoundingAndSpecialValues) {
  struct Case {
    double x;
    unsigned n;
    const char* text;
  };
  const Case cases[] = {
      {0.1, 4, "0.1"},          {123456.0, 4, "1.235e+05"}, {1234.0, 4, "1234"},
      {12345.0, 4, "1.234e+04"}, {0.0001, 4, "0.0001"},     {0.00001, 4, "1e-05"},
      {100.0, 6, "100"},        {1.5, 1, "2"},              {2.5, 1, "2"},
      {9.996, 3, "10"},         {123.0, 0, "1e+02"},        {-0.0, 4, "-0"},
      {0.0, 4, "0"},            {-1234.5, 4, "-1234"},      {1e100, 4, "1e+100"},
      {-NAN, 4, "nan"},         {NAN, 4, "nan"},            {INFINITY, 3, "inf"},
      {-INFINITY, 3, "-inf"},   {99999.5, 5, "1e+05"},      {0.5, 3, "0.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(qv::format_significant(c.x, c.n), c.text) << c.x << " " << c.n;
}

TEST(FormatSignificant, HugeCountsWriteTheExactBinaryValue) {
  // 5e-324 has 751 significant digits; beyond them only zeros follow and are dropped.
  const std::string text = qv::format_significant(5e-324, 65536);
  EXPECT_EQ(text.substr(0, 10), "4.94065645");
  EXPECT_EQ(text.substr(text.size() - 5), "e-324");
  EXPECT_EQ(qv::format_significant(0.5, 100000), "0.5");  // past the supported counts: clamped
}

// Every line of the table: a double as C99 hex text, a count, and CPython's format(x, '.{n}g').
TEST(FormatSignificant, AgreesWithCPython) {
  const int count = qv::test::for_each_table_line("format_significant.txt", [](const std::string& line, double x, std::istream& fields) {
    std::string expected;
    unsigned n = 0;
    fields >> n >> expected;
    EXPECT_EQ(qv::format_significant(x, n), expected) << line;
  });
  EXPECT_GT(count, 1000);
}

}  // namespace

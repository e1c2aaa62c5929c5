/*
 * Checks the conversions from GMP integers, ratios and rationals to double, against a table of
 * CPython quotients and against hand-picked values at rounding and range limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "num/bignum.hpp"

namespace {

// Each line: numerator, denominator and CPython's quotient as hex text (or OVERFLOW).
TEST(RatioToDouble, AgreesWithCPythonTrueDivision) {
  std::ifstream in(QV_TEST_DATA_DIR "/ratio_to_double.txt");
  ASSERT_TRUE(in.good());
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string a, b, expected;
    fields >> a >> b >> expected;
    auto got = qv::ratio_to_double(mpz_class(a), mpz_class(b));
    if (expected == "OVERFLOW") {
      EXPECT_FALSE(got.has_value()) << line.substr(0, 80);
    } else {
      ASSERT_TRUE(got.has_value()) << line.substr(0, 80);
      double want = std::strtod(expected.c_str(), nullptr);
      // Equality treats -0.0 and 0.0 as the same, so the sign needs its own check.
      EXPECT_EQ(std::signbit(*got), std::signbit(want)) << line.substr(0, 80);
      EXPECT_EQ(*got, want) << line.substr(0, 80);
    }
    ++count;
  }
  // Keeps a truncated table from passing with few or no cases compared.
  EXPECT_GT(count, 600);
}

TEST(BigintToDouble, RoundsHalfToEven) {
  // 2^53 + 1 lies halfway between 2^53 and 2^53 + 2 and goes down to the even significand; 2^53 +
  // 3 goes up to 2^53 + 4.
  EXPECT_EQ(qv::bigint_to_double(mpz_class("9007199254740993")), 9007199254740992.0);  // 2^53 + 1
  EXPECT_EQ(qv::bigint_to_double(mpz_class("9007199254740995")), 9007199254740996.0);  // 2^53 + 3
  EXPECT_EQ(qv::bigint_to_double(mpz_class(0)), 0.0);
  mpz_class huge;
  mpz_ui_pow_ui(huge.get_mpz_t(), 2, 1024);
  EXPECT_FALSE(qv::bigint_to_double(huge).has_value());
  EXPECT_EQ(qv::rational_to_double(mpq_class(1, 10)), 0.1);
  // The sign doesn't count: 8 is 1000 in binary, so four bits.
  EXPECT_EQ(qv::bit_length(mpz_class(-8)), 4u);
  EXPECT_EQ(qv::bit_length(mpz_class(0)), 0u);
}

}  // namespace

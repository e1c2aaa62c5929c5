/*
 * Pins down the exact text printed for expressions. One test reads inputs and expected strings
 * from a table, and another prints expressions made directly with the builders, so the text
 * depends on the form they leave. The rest cover numbers wider than a machine word and the order
 * in which the terms of a sum are printed, which follows degree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "sym/sym.hpp"
#include "test_reader.hpp"

namespace {

using namespace qv::sym;
using qv::sym::testing::read;
using qv::sym::testing::text;

// Each line: an expression in Python syntax, a tab, and its expected text (gen_sym_text.py).
TEST(ExprText, AgreesWithGeneratedTable) {
  std::ifstream in(QV_TEST_DATA_DIR "/sym_text.txt");
  ASSERT_TRUE(in.good());
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    auto tab = line.find('\t');
    // Fatal because npos + 1 wraps to 0, and the whole line would then be taken as the expected
    // text.
    ASSERT_NE(tab, std::string::npos) << line;
    std::string input = line.substr(0, tab);
    std::string expected = line.substr(tab + 1);
    EXPECT_EQ(text(input), expected) << input;
    ++count;
  }
  // Guards against a table that opens but holds few cases.
  EXPECT_GT(count, 200);
}

using qv::sym::testing::num;
using qv::sym::testing::sym;

// Products and powers as the builders leave them, including the direct products of leftover
// roots that exact powers make.
TEST(ExprText, ProductsAndPowersUnderAFractionBar) {
  struct Case {
    Expr e;
    const char* want;
  };
  Expr x = sym("x"), y = sym("y"), z = sym("z");
  // Negative powers go under the bar once there is something to divide: x**(-2) alone stays a
  // power, but 2*x**(-2) prints as 2/x**2. Equal values may print differently, because the printer
  // keeps the form it is given: 2 to the power -1/2 arrives as sqrt(2)/2, while 1/2 to the power
  // 1/2 arrives as 1/sqrt(2). The dereferenced rational_power calls need inputs that have an exact
  // result, since an empty optional has nothing to print.
  const Case cases[] = {
      {build_product({num(1, 2), x}), "x/2"},
      {build_product({num(-1, 2), x}), "-x/2"},
      {build_product({num(2, 3), x}), "2*x/3"},
      {build_product({num(-1), x}), "-x"},
      {build_product({num(3), x, y}), "3*x*y"},
      {build_power(x, num(-1)), "1/x"},
      {build_product({num(2), build_power(x, num(-1))}), "2/x"},
      {build_product({num(-1), build_power(x, num(-1))}), "-1/x"},
      {build_product({x, build_power(y, num(-1))}), "x/y"},
      {build_product({build_power(x, num(-1)), build_power(y, num(-1))}), "1/(x*y)"},
      {build_product({x, build_power(y, num(-1)), build_power(z, num(-1))}), "x/(y*z)"},
      {build_product({num(2), build_power(x, num(-2))}), "2/x**2"},
      {build_power(x, num(-2)), "x**(-2)"},
      {build_product({num(2), expr_sqrt(num(2))}), "2*sqrt(2)"},
      {build_product({num(1, 2), expr_sqrt(num(2))}), "sqrt(2)/2"},
      {*rational_power(BigRational(2), make_rational(-1, 2)), "sqrt(2)/2"},
      {*rational_power(make_rational(1, 2), make_rational(1, 2)), "1/sqrt(2)"},
      {*rational_power(make_rational(9, 8), make_rational(1, 2)), "3/(2*sqrt(2))"},
      {*rational_power(make_rational(2, 3), make_rational(1, 2)), "sqrt(2)/sqrt(3)"},
      {*rational_power(make_rational(3, 2), make_rational(1, 2)), "sqrt(3)/sqrt(2)"},
      {*rational_power(make_rational(4, 3), make_rational(1, 2)), "2/sqrt(3)"},
      {build_power(x, num(-1, 2)), "1/sqrt(x)"},
      {build_product({num(-1, 4), expr_pi()}), "-pi/4"},
      {build_product({x, build_sum({num(1), y})}), "x*(y + 1)"},
      {build_product({num(2), build_power(build_sum({x, num(1)}), num(-1))}), "2/(x + 1)"},
      {build_power(num(2), x), "2**x"},
      {build_power(num(-2), x), "(-2)**x"},
      {build_power(num(1, 2), x), "(1/2)**x"},
      {build_power(build_product({x, y}), z), "(x*y)**z"},
      {build_power(build_power(x, y), z), "(x**y)**z"},
      {apply_function(FunctionKind::Exp, expr_neg(x)), "exp(-x)"},
      {apply_function(FunctionKind::Abs, x), "Abs(x)"},
      {expr_zoo(), "zoo"},
      {expr_nan(), "nan"},
      {num(-3), "-3"},
      {build_power(x, build_product({num(2), y})), "x**(2*y)"},
      {build_power(x, build_power(y, num(2))), "x**(y**2)"},
      {build_power(x, expr_zoo()), "x**(zoo)"},
      {build_power(build_power(num(2), y), num(1, 2)), "sqrt(2**y)"},
      {build_power(num(2, 3), num(1, 3)), "2**(1/3)/3**(1/3)"},
  };
  for (const auto& c : cases) EXPECT_EQ(expr_to_text(c.e), c.want) << c.want;
}

TEST(ExprText, HugeNumbersPrintInFull) {
  mpz_class big;
  mpz_ui_pow_ui(big.get_mpz_t(), 10, 60);
  // The two-part constructor does not reduce the fraction, but 10**60 and 7 share no factor, so it
  // is already in lowest terms.
  EXPECT_EQ(expr_to_text(expr_number(BigRational(big, mpz_class(7)))), "1" + std::string(60, '0') + "/7");
  // The sign and the power of ten fold into one coefficient, printed ahead of x although the input
  // has x first.
  EXPECT_EQ(text("-x*10**40"), "-10000000000000000000000000000000000000000*x");
}

TEST(PrintOrder, DegreeThenNumbersLast) {
  // Exponents of the symbols add up, 2 + 1 = 3, and a numeric coefficient adds nothing.
  EXPECT_EQ(print_degree(read("x**2*y")), 3);
  EXPECT_EQ(print_degree(read("3*x")), 1);
  EXPECT_EQ(print_degree(read("sin(x)")), 0);
  // Degrees are rational, not integers, so sqrt(x) can rank between x and a constant.
  EXPECT_EQ(print_degree(read("x**Rational(1, 2)")), make_rational(1, 2));
  // A power of a sum counts as degree 0 even though it would expand to x**2 + 2*x + 1.
  EXPECT_EQ(print_degree(read("(x + 1)**2")), 0);
  // Both have degree 0, so the rule that numbers go last decides.
  EXPECT_TRUE(print_before(read("sin(x)"), read("5")));
  EXPECT_FALSE(print_before(read("5"), read("sin(x)")));
  // A false result does not mean the other term goes first: the sum printed below still has pi
  // ahead of sin(x).
  EXPECT_FALSE(print_before(read("pi"), read("sin(x)")));
  // Degrees 1, 1/2 and -1 print in descending order, whatever order the input used.
  EXPECT_EQ(text("x**Rational(1, 2) + x + 1/x"), "x + sqrt(x) + 1/x");
  EXPECT_EQ(text("pi + sin(x) + 2"), "pi + sin(x) + 2");
}

}  // namespace

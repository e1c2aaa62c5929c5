/*
 * Checks symbolic differentiation, expansion and integration. Inputs and most expected results go
 * through read() and are compared as structures, so a result must have the expected canonical form
 * and not merely an equal value. differentiate() returns an expression directly, while expansion
 * and integration return either an expression or a refusal, which the tests must tell apart before
 * taking the value out.
 */
#include <gtest/gtest.h>

#include "sym/calculus.hpp"
#include "test_reader.hpp"

namespace {

using namespace qv::sym;
using qv::sym::testing::read;

// The square brackets mark a refusal, so that its message cannot pass for the text of an
// expression.
std::string show(const CalculusResult& r) {
  if (auto* refusal = std::get_if<CalculusRefusal>(&r)) return "[" + std::string(calculus_refusal_text(*refusal)) + "]";
  return expr_to_text(std::get<Expr>(r));
}

TEST(Differentiate, Rules) {
  struct Case {
    const char* e;
    const char* v;
    const char* want;  // read through the canonical builders, so compared as structures
  };
  // Names other than the variable are constants, and case matters: X does not depend on x. Results
  // are not multiplied out, so the last row keeps (x + 1)**63. The derivative of tan(x) is
  // expected as tan(x)**2 + 1; the equal sec(x)**2 would fail, because the comparison is
  // structural.
  const Case cases[] = {
      {"x**3", "x", "3*x**2"},
      {"x", "x", "1"},
      {"y", "x", "0"},
      {"pi", "x", "0"},
      {"E", "x", "0"},
      {"7", "x", "0"},
      {"5*x", "x", "5"},
      {"x*y", "x", "y"},
      {"2**x", "x", "2**x*log(2)"},
      {"x**x", "x", "x**x*(log(x) + 1)"},
      {"sin(2*x)", "x", "2*cos(2*x)"},
      {"exp(x**2)", "x", "2*x*exp(x**2)"},
      {"log(x)", "x", "x**(-1)"},
      {"Abs(x)", "x", "x*Abs(x)**(-1)"},
      {"exp(3)", "x", "0"},
      {"X", "x", "0"},
      {"tan(x)", "x", "tan(x)**2 + 1"},
      {"sec(x)", "x", "sec(x)*tan(x)"},
      {"csc(x)", "x", "-cot(x)*csc(x)"},
      {"cot(x)", "x", "-cot(x)**2 - 1"},
      {"asin(x)", "x", "(1 - x**2)**Rational(-1, 2)"},
      {"acos(x)", "x", "-(1 - x**2)**Rational(-1, 2)"},
      {"atan(x)", "x", "(x**2 + 1)**(-1)"},
      {"sinh(x)", "x", "cosh(x)"},
      {"cosh(x)", "x", "sinh(x)"},
      {"tanh(x)", "x", "1 - tanh(x)**2"},
      {"cos(x*y)", "y", "-x*sin(x*y)"},
      {"x**2*sin(x)", "x", "x**2*cos(x) + 2*x*sin(x)"},
      {"sqrt(x)", "x", "1/(2*sqrt(x))"},
      {"cos(0*x)", "x", "0"},
      {"(x + 1)**64", "x", "64*(x + 1)**63"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(expr_equal(differentiate(read(c.e), c.v), read(c.want)))
        << c.e << " by " << c.v << " gave " << expr_to_text(differentiate(read(c.e), c.v));
  }
  // Neither input contains x, yet the result is NaN and not 0: infinity and NaN do not count as
  // constants here.
  EXPECT_TRUE(differentiate(expr_zoo(), "x").is(ExprKind::NaN));
  EXPECT_TRUE(differentiate(expr_nan(), "x").is(ExprKind::NaN));
}

TEST(Expand, MultipliesOut) {
  struct Case {
    const char* e;
    const char* want;
  };
  // An exponent of 65 is past the limit for multiplying out and returns the power unchanged, not a
  // refusal. Negative and fractional powers of sums stay too, while the argument of a function is
  // expanded in place.
  const Case cases[] = {
      {"(x + 1)**2", "x**2 + 2*x + 1"},
      {"(x + 1)*(x - 1)", "x**2 - 1"},
      {"2*(x + y)", "2*x + 2*y"},
      {"exp(x)*(x + 1)", "x*exp(x) + exp(x)"},
      {"sin((x + 1)**2)", "sin(x**2 + 2*x + 1)"},
      {"(x + 1)**65", "(x + 1)**65"},
      {"(x + 1)**(-2)", "(x + 1)**(-2)"},
      {"sqrt(x + 1)", "sqrt(x + 1)"},
      {"3", "3"},
      {"x", "x"},
      {"(x + y)**3", "x**3 + 3*x**2*y + 3*x*y**2 + y**3"},
      {"(x - x)**2", "0"},
  };
  for (const auto& c : cases) {
    CalculusResult r = expr_expand(read(c.e));
    ASSERT_TRUE(std::holds_alternative<Expr>(r)) << c.e;
    EXPECT_TRUE(expr_equal(std::get<Expr>(r), read(c.want))) << c.e << " gave " << show(r);
  }
  // (x + 1)**64 multiplied out has 65 terms with the binomial coefficients.
  CalculusResult big = expr_expand(read("(x + 1)**64"));
  ASSERT_TRUE(std::holds_alternative<Expr>(big));
  EXPECT_EQ(std::get<Expr>(big).args().size(), 65u);
}

// A power of a long sum would multiply out to hundreds of thousands of terms: refused.
TEST(Expand, RefusesWhatCannotFinishPromptly) {
  // The exponent 64 is itself allowed; the five-term base is what makes this too large, with C(68,
  // 4) = 814385 terms. The refusal must also come through integration and out of a function
  // argument.
  EXPECT_EQ(show(expr_expand(read("(x + y + z + t + 1)**64"))), "[expansion too large to compute]");
  EXPECT_EQ(show(integrate_expr(read("(x + y + z + t + 1)**64"), "x")), "[expansion too large to compute]");
  EXPECT_EQ(show(expr_expand(read("sin((x + y + z + t + 1)**64)"))), "[expansion too large to compute]");
}

// (x + y + z + 1)**k multiplies 4*C(k + 3, 4) pairs of terms in all: 143840 for k = 29, within the
// budget, and 163680 for k = 30, past it. The refusal must fall exactly between the two, whether
// it is decided up front or on reaching the budget.
TEST(Expand, RefusalFallsExactlyAtTheBudget) {
  CalculusResult within = expr_expand(read("(x + y + z + 1)**29"));
  ASSERT_TRUE(std::holds_alternative<Expr>(within));
  EXPECT_EQ(std::get<Expr>(within).args().size(), 4960u);  // C(32, 3) monomials
  EXPECT_EQ(show(expr_expand(read("(x + y + z + 1)**30"))), "[expansion too large to compute]");
  // Other coefficients and degrees do not matter: the four terms still combine into as many
  // distinct monomials, so the count of pairs is the same as above.
  EXPECT_EQ(show(expr_expand(read("(2*x**3 - y + z/3 + 1)**30"))), "[expansion too large to compute]");
}

TEST(Integrate, Antiderivatives) {
  struct Case {
    const char* e;
    const char* v;
    const char* want;
  };
  // Polynomials are multiplied out first and no constant is added, so (x + 1)**2 gives x**3/3 +
  // x**2 + x and not (x + 1)**3/3, which differs by 1/3. For exp, sin and cos of a linear argument
  // the result is divided by the slope, 3 in sin(3*x + 1), and the slope may be a symbol, as in
  // exp(x*y)/y.
  const Case cases[] = {
      {"x**2", "x", "x**3/3"},
      {"3", "x", "3*x"},
      {"0", "x", "0"},
      {"x*y", "x", "x**2*y/2"},
      {"exp(y)", "x", "x*exp(y)"},
      {"(x + 1)**2", "x", "x**3/3 + x**2 + x"},
      {"exp(2*x)", "x", "exp(2*x)/2"},
      {"sin(3*x + 1)", "x", "-cos(3*x + 1)/3"},
      {"cos(x)", "x", "sin(x)"},
      {"5*exp(x)", "x", "5*exp(x)"},
      {"exp(x*y)", "x", "exp(x*y)/y"},
      {"x**2 + exp(x)", "x", "x**3/3 + exp(x)"},
      {"E**(2*x)", "x", "exp(2*x)/2"},
      {"y*sin(x) + x", "x", "-y*cos(x) + x**2/2"},
      {"exp((x + 1)*2)", "x", "exp(2*x + 2)/2"},
  };
  for (const auto& c : cases) {
    CalculusResult r = integrate_expr(read(c.e), c.v);
    // This has to stop the test on a refusal, since std::get would throw on the next line.
    ASSERT_TRUE(std::holds_alternative<Expr>(r)) << c.e << " gave " << show(r);
    EXPECT_TRUE(expr_equal(std::get<Expr>(r), read(c.want))) << c.e << " gave " << show(r);
  }
  // Pins the printed order as well: the symbol y sorts before the power x**2.
  EXPECT_EQ(show(integrate_expr(read("x*y"), "x")), "y*x**2/2");
}

TEST(Integrate, Refusals) {
  // Some of these, such as log(x) and sqrt(x), have elementary antiderivatives, but they lie
  // outside the accepted forms: polynomials, and exp, sin or cos of a linear argument times
  // factors free of x. They all get the same message.
  for (const char* e : {"1/x", "x*exp(x)", "exp(x**2)", "sin(x)**2", "tan(x)", "log(x)", "sqrt(x)",
                        "exp(x)*sin(x)"}) {
    EXPECT_EQ(show(integrate_expr(read(e), "x")), "[integrate of a non-polynomial]") << e;
  }
}

}  // namespace

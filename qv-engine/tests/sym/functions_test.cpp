/*
 * Checks how elementary functions are simplified when applied: exact values at special arguments,
 * sign symmetries, and the cases that must stay as unevaluated function nodes. The helpers behind
 * these rules, the sine of a rational multiple of pi and the test for a leading minus sign, are
 * checked directly, and apply_function() is then checked as a whole.
 */
#include <gtest/gtest.h>

#include "sym/sym.hpp"
#include "test_reader.hpp"

namespace {

using namespace qv::sym;
using qv::sym::testing::read;

// The exact values and symmetries as expressions are covered by the generated text table; these
// check the helpers and the rules that text alone cannot tell apart.
TEST(Functions, NamesTableIsIndexedByKind) {
  // The samples are spread over the names, so a kind added or moved without its name is likely to
  // show as a shifted entry.
  EXPECT_EQ(function_name(FunctionKind::Sin), "sin");
  EXPECT_EQ(function_name(FunctionKind::Cot), "cot");
  EXPECT_EQ(function_name(FunctionKind::Atan), "atan");
  EXPECT_EQ(function_name(FunctionKind::Tanh), "tanh");
  EXPECT_EQ(function_name(FunctionKind::Log), "log");
  EXPECT_EQ(function_name(FunctionKind::Abs), "Abs");
}

TEST(Functions, SinOfPiMultiple) {
  struct Case {
    BigRational c;
    const char* want;
  };
  // The argument is the factor of pi. Whole turns of 2 drop out: 13/6 becomes 1/6 and gives 1/2,
  // and -7/4 becomes 1/4 and gives sqrt(2)/2. In the second half of the turn the sign flips, so
  // 7/6 gives -1/2. Factors such as 1/12 and 2/5 yield no value, shown as none.
  const Case cases[] = {
      {make_rational(0, 1), "0"},      {make_rational(1, 6), "1/2"},    {make_rational(1, 4), "sqrt(2)/2"},
      {make_rational(1, 3), "sqrt(3)/2"}, {make_rational(1, 2), "1"},  {make_rational(2, 3), "sqrt(3)/2"},
      {make_rational(5, 6), "1/2"},    {make_rational(1, 1), "0"},      {make_rational(7, 6), "-1/2"},
      {make_rational(3, 2), "-1"},     {make_rational(-1, 6), "-1/2"},  {make_rational(-3, 2), "1"},
      {make_rational(13, 6), "1/2"},   {make_rational(-7, 4), "sqrt(2)/2"}, {make_rational(1001, 1), "0"},
      {make_rational(1, 12), "none"},  {make_rational(2, 5), "none"},
  };
  for (const auto& c : cases) {
    auto v = sin_of_pi_multiple(c.c);
    EXPECT_EQ(v ? expr_to_text(*v) : "none", c.want) << c.c;
  }
  // Small multiples are worked out in machine words, huge ones in big rationals: shifting by 2**71,
  // a multiple of 2, changes the path but never the sine.
  const BigRational shift(mpz_class(1) << 71);
  // The range covers both signs, several full turns for small denominators, and many denominators
  // that have no exact value.
  for (long a = -40; a <= 40; ++a) {
    for (unsigned long b = 1; b <= 24; ++b) {
      BigRational c = make_rational(a, b);
      auto word = sin_of_pi_multiple(c);
      auto big = sin_of_pi_multiple(c + shift);
      // Both paths must also agree on having no value; stopping here keeps the dereference of big
      // below valid.
      ASSERT_EQ(word.has_value(), big.has_value()) << c;
      if (word) {
        EXPECT_TRUE(expr_equal(*word, *big)) << c;
      }
    }
  }
}

TEST(Functions, LooksNegativeAndPositiveForm) {
  EXPECT_TRUE(looks_negative(read("-x")));
  EXPECT_TRUE(looks_negative(read("-3")));
  // A sum is judged by its first term that is not a number: -x in 1 - x, but x in x - 1. As
  // symbols sort before products, x - y and y - x both start with a plain symbol, so neither of
  // them counts as negative.
  EXPECT_TRUE(looks_negative(read("1 - x")));
  EXPECT_FALSE(looks_negative(read("x - 1")));
  EXPECT_FALSE(looks_negative(read("x")));
  EXPECT_FALSE(looks_negative(read("x - y")));
  EXPECT_FALSE(looks_negative(read("y - x")));  // y, then -x: the first non-number term is y
  EXPECT_TRUE(looks_negative(read("-x - y")));
  // No value means that the argument is not negative in this sense; otherwise the result is the
  // negated expression.
  EXPECT_FALSE(positive_form(read("x")).has_value());
  EXPECT_EQ(*positive_form(read("-2*x")), read("2*x"));
  EXPECT_EQ(*positive_form(read("1 - x")), read("x - 1"));
}

TEST(Functions, ExactValuesAreNumbersNotFunctions) {
  EXPECT_TRUE(apply_function(FunctionKind::Sin, expr_pi()).is_number(0));
  EXPECT_TRUE(apply_function(FunctionKind::Cos, expr_pi()).is_number(-1));
  // The cosecant is one over the sine, and sin(pi) is exactly 0, so this is a pole and gives
  // complex infinity.
  EXPECT_TRUE(apply_function(FunctionKind::Csc, expr_pi()).is(ExprKind::ComplexInfinity));
  EXPECT_TRUE(apply_function(FunctionKind::Cot, read("pi/2")).is_number(0));
  EXPECT_TRUE(apply_function(FunctionKind::Tan, read("pi/2")).is(ExprKind::ComplexInfinity));
  EXPECT_EQ(apply_function(FunctionKind::Atan, expr_int(1)), read("pi/4"));
  EXPECT_TRUE(apply_function(FunctionKind::Exp, expr_int(1)).is(ExprKind::E));
  EXPECT_TRUE(apply_function(FunctionKind::Log, expr_e()).is_number(1));
  EXPECT_TRUE(apply_function(FunctionKind::Log, expr_zoo()).is(ExprKind::ComplexInfinity));
  EXPECT_TRUE(apply_function(FunctionKind::Sin, expr_nan()).is(ExprKind::NaN));
  EXPECT_TRUE(apply_function(FunctionKind::Abs, expr_nan()).is(ExprKind::NaN));
  // The logarithm of -1 is not real, and it is kept as a function node instead of becoming NaN or
  // a complex value.
  Expr kept = apply_function(FunctionKind::Log, expr_int(-1));
  ASSERT_TRUE(kept.is(ExprKind::Function));
  EXPECT_EQ(expr_to_text(kept), "log(-1)");
  EXPECT_EQ(expr_to_text(apply_function(FunctionKind::Abs, expr_pi())), "Abs(pi)");
  // Only an odd function may pull the minus sign out: asin(-1/2) becomes -asin(1/2), while
  // acos(-x) has to stay as it is.
  EXPECT_EQ(expr_to_text(apply_function(FunctionKind::Acos, read("-x"))), "acos(-x)");
  EXPECT_EQ(expr_to_text(apply_function(FunctionKind::Asin, read("-1/2"))), "-asin(1/2)");
  // The value 1/sqrt(3) is expected with the root in the numerator, as sqrt(3)/3.
  EXPECT_EQ(expr_to_text(apply_function(FunctionKind::Tan, read("pi/6"))), "sqrt(3)/3");
  EXPECT_EQ(expr_to_text(apply_function(FunctionKind::Sec, read("pi/4"))), "sqrt(2)");
}

}  // namespace

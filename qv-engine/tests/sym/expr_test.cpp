/*
 * Checks the canonical form that the expression builders keep and the order it rests on.
 * expr_cmp() gives the order, the sum and product builders use it to arrange arguments after
 * merging like terms and bases, and expr_equal() then only has to compare structures. Tests of
 * single rules come first, and the last one checks the resulting invariants on mixed input.
 */
#include <gtest/gtest.h>

#include "sym/sym.hpp"
#include "test_reader.hpp"

namespace {

using namespace qv::sym;
using qv::sym::testing::read;

using qv::sym::testing::num;
using qv::sym::testing::sym;

TEST(ExprOrder, KindsThenValues) {
  struct Case {
    Expr a, b;
    int want;  // sign of expr_cmp(a, b)
  };
  // Kind decides before value, so 1000 sorts before pi. The rows give numbers, pi, E, symbols, and
  // place products after sums and functions after powers. Within a kind, powers compare the base
  // before the exponent, so x**3 precedes y**2, and functions compare which function it is before
  // the argument, so sin(y) precedes cos(x). A shorter argument list that matches the start of a
  // longer one comes first.
  const Case cases[] = {
      {num(1, 2), num(1, 3), 1},
      {num(1000), expr_pi(), -1},
      {expr_pi(), expr_e(), -1},
      {expr_e(), sym("a"), -1},
      {sym("x"), sym("xy"), -1},
      {sym("B"), sym("a"), -1},
      {sym("x"), sym("x"), 0},
      {read("sin(x)"), read("x**2"), 1},
      {expr_zoo(), expr_nan(), -1},
      {expr_nan(), expr_nan(), 0},
      {read("x + y"), read("x + y + z"), -1},
      {read("x*y"), read("x + y"), 1},
      {read("x**2"), read("x**3"), -1},
      {read("x**3"), read("y**2"), -1},
      {read("sin(y)"), read("cos(x)"), -1},
      {read("sin(x)"), read("sin(y)"), -1},
      {num(-5), num(-4), -1},
      {sym("\xc3\xa9"), sym("z"), 1},  // bytes compare unsigned
  };
  for (const auto& c : cases) {
    auto got = expr_cmp(c.a, c.b);
    int sign = got < 0 ? -1 : (got > 0 ? 1 : 0);
    EXPECT_EQ(sign, c.want) << expr_to_text(c.a) << " vs " << expr_to_text(c.b);
    // Equality must hold exactly when the order gives 0, and swapping the operands must flip the
    // sign; sorting and merging depend on both.
    EXPECT_EQ(expr_equal(c.a, c.b), c.want == 0) << expr_to_text(c.a) << " vs " << expr_to_text(c.b);
    auto back = expr_cmp(c.b, c.a);
    EXPECT_EQ(back < 0 ? -1 : (back > 0 ? 1 : 0), -c.want);
  }
}

// Numbers order by value whatever their size: small ones take a shorter way than GMP's compare,
// so every pair from around the word boundaries must agree with it.
TEST(ExprOrder, NumbersByValueAcrossWordSizes) {
  const char* texts[] = {"0", "1", "-1", "1/2", "-1/3", "7/3", "-7/3",
                         "9223372036854775807", "-9223372036854775807", "9223372036854775808",
                         "-9223372036854775808", "18446744073709551615", "18446744073709551616",
                         "1/9223372036854775807", "1/9223372036854775808", "9223372036854775807/9223372036854775806",
                         "-9223372036854775806/9223372036854775807", "340282366920938463463374607431768211457/3"};
  std::vector<BigRational> values;
  for (const char* t : texts) {
    BigRational v(t);
    // GMP does not reduce a rational read from text, and its comparison expects lowest terms.
    v.canonicalize();
    values.push_back(v);
  }
  for (const auto& a : values) {
    // Running over all ordered pairs also compares each number with itself and checks both
    // directions.
    for (const auto& b : values) {
      auto got = expr_cmp(expr_number(a), expr_number(b));
      int sign = got < 0 ? -1 : (got > 0 ? 1 : 0);
      int want = cmp(a, b);
      EXPECT_EQ(sign, want < 0 ? -1 : (want > 0 ? 1 : 0)) << a << " vs " << b;
    }
  }
}

TEST(ExprEquality, CanonicalFormMakesEqualValuesEqual) {
  EXPECT_TRUE(expr_equal(expr_nan(), expr_nan()));
  EXPECT_TRUE(expr_equal(num(2), expr_div(num(4), num(2))));
  // The fraction 4/-6 arrives unreduced and with a negative denominator; expr_number() brings it
  // to -2/3.
  EXPECT_TRUE(expr_equal(expr_number(BigRational(mpz_class(4), mpz_class(-6))), num(-2, 3)));
  EXPECT_TRUE(expr_equal(read("x*y + 1"), read("1 + y*x")));
  EXPECT_TRUE(expr_equal(read("(x + 1)*(y + 2)"), read("(2 + y)*(1 + x)")));
  EXPECT_TRUE(expr_equal(read("sin(x)**2"), read("sin(x)*sin(x)")));
  EXPECT_FALSE(expr_equal(read("x + 1"), read("x + 2")));
  EXPECT_FALSE(expr_equal(read("sin(x)"), read("cos(x)")));
  Expr e = read("x**2 + y");
  // Cloning shares the node and does not copy the tree, hence the check for identity and not just
  // equality.
  Expr c = expr_clone(e);
  EXPECT_TRUE(c.same_node(e));
}

TEST(SplitCoefficient, CoefficientAndTermPart) {
  struct Case {
    const char* e;
    BigRational c;
    const char* term;
  };
  // A plain number is all coefficient and leaves the term 1. A sum counts as one term with
  // coefficient 1; nothing is factored out of it. In -2*x/3 the numeric parts combine to -2/3.
  const Case cases[] = {
      {"3*x*y", BigRational(3), "x*y"}, {"x*y", BigRational(1), "x*y"}, {"-x", BigRational(-1), "x"},
      {"5", BigRational(5), "1"},       {"x + 1", BigRational(1), "x + 1"},
      {"-2*x/3", make_rational(-2, 3), "x"},
  };
  for (const auto& c : cases) {
    auto [k, t] = split_coefficient(read(c.e));
    EXPECT_EQ(k, c.c) << c.e;
    EXPECT_EQ(expr_to_text(t), c.term) << c.e;
  }
}

// Structural checks of the builders' canonical forms.
TEST(BuildSum, CollectsLikeTermsInCanonicalOrder) {
  Expr x = sym("x"), y = sym("y");
  // An empty sum is 0, and a single argument comes back as the very same node, with no Add around
  // it.
  EXPECT_TRUE(build_sum({}).is_number(0));
  EXPECT_TRUE(build_sum({x}).same_node(x));
  EXPECT_EQ(build_sum({x, x}), read("2*x"));
  EXPECT_TRUE(build_sum({x, expr_neg(x)}).is_number(0));
  // The numbers 1 and 2 fold into 3, which takes the first place ahead of the symbol.
  Expr s = build_sum({num(1), x, num(2)});
  ASSERT_TRUE(s.is(ExprKind::Add));
  ASSERT_EQ(s.args().size(), 2u);
  EXPECT_TRUE(s.args()[0].is_number(3));
  EXPECT_EQ(s.args()[1], x);
  // The inner sums are flattened before collecting, so 1 and -1 cancel and x + x becomes 2*x.
  EXPECT_EQ(build_sum({read("x + 1"), read("x - 1")}), read("2*x"));
  EXPECT_EQ(build_sum({read("2*x"), read("3*x")}), read("5*x"));
  EXPECT_TRUE(build_sum({x, expr_neg(x), num(3)}).is_number(3));
  // Infinity swallows finite terms, but two complex infinities have no defined sum, and NaN wins
  // over everything else here.
  EXPECT_TRUE(build_sum({x, expr_zoo()}).is(ExprKind::ComplexInfinity));
  EXPECT_TRUE(build_sum({expr_zoo(), expr_zoo()}).is(ExprKind::NaN));
  EXPECT_TRUE(build_sum({expr_nan(), expr_zoo()}).is(ExprKind::NaN));
  // y - x keeps the symbol y before the product -x.
  Expr d = expr_neg(read("x - y"));
  ASSERT_TRUE(d.is(ExprKind::Add));
  EXPECT_EQ(d.args()[0], y);
  EXPECT_EQ(d.args()[1], read("-x"));
}

TEST(BuildProduct, CollectsLikeBases) {
  Expr x = sym("x"), y = sym("y");
  EXPECT_TRUE(build_product({}).is_number(1));
  EXPECT_EQ(build_product({x, x}), build_power(x, num(2)));
  // Exponents of equal bases add up, 1 + (-1) = 0, and a power of 0 leaves the number 1.
  EXPECT_TRUE(build_product({x, build_power(x, num(-1))}).is_number(1));
  EXPECT_TRUE(build_product({num(2), num(1, 2)}).is_number(1));
  Expr p = build_product({y, num(2), x});
  ASSERT_TRUE(p.is(ExprKind::Mul));
  ASSERT_EQ(p.args().size(), 3u);
  EXPECT_TRUE(p.args()[0].is_number(2));
  EXPECT_EQ(p.args()[1], x);
  EXPECT_EQ(p.args()[2], y);
  // A number is distributed over a sum when the two are the only factors. With the further factor
  // y below, the product keeps all three factors as they are.
  EXPECT_EQ(build_product({num(2), read("x + 1")}), read("2*x + 2"));
  EXPECT_EQ(build_product({num(-1), read("x + 1")}), build_sum({num(-1), expr_neg(x)}));
  Expr kept = build_product({num(2), read("x + 1"), y});
  ASSERT_TRUE(kept.is(ExprKind::Mul));
  EXPECT_EQ(kept.args().size(), 3u);
  EXPECT_TRUE(build_product({num(0), x}).is_number(0));
  EXPECT_TRUE(build_product({x, expr_zoo()}).is(ExprKind::ComplexInfinity));
  // Zero normally absorbs the product, but zero times infinity is undetermined and must give NaN.
  EXPECT_TRUE(build_product({num(0), expr_zoo()}).is(ExprKind::NaN));
  // E counts as exp(1), so it merges with exp(x) by adding the exponents.
  EXPECT_EQ(build_product({expr_e(), read("exp(x)")}), apply_function(FunctionKind::Exp, read("x + 1")));
  EXPECT_TRUE(build_product({read("exp(x)"), read("exp(-x)")}).is_number(1));
  EXPECT_TRUE(build_product({expr_sqrt(num(2)), expr_sqrt(num(2))}).is_number(2));
  // Roots of different numbers must give one form whichever order they arrive in.
  EXPECT_EQ(build_product({expr_sqrt(num(2)), expr_sqrt(num(3))}), build_product({expr_sqrt(num(3)), expr_sqrt(num(2))}));
}

TEST(BuildPower, RulesInOrder) {
  Expr x = sym("x");
  EXPECT_TRUE(build_power(x, num(0)).is_number(1));
  // The rules for exponent 0 and base 1 come before those for infinity, so both cases give 1. NaN
  // comes before all of them: NaN to the power 0 stays NaN.
  EXPECT_TRUE(build_power(expr_zoo(), num(0)).is_number(1));
  EXPECT_TRUE(build_power(num(1), x).is_number(1));
  EXPECT_TRUE(build_power(num(1), expr_zoo()).is_number(1));
  EXPECT_TRUE(build_power(expr_nan(), num(0)).is(ExprKind::NaN));
  EXPECT_TRUE(build_power(x, expr_nan()).is(ExprKind::NaN));
  // A power of E is stored as an exp function node, so that E**x and exp(x) are the same
  // structure.
  Expr ex = build_power(expr_e(), x);
  ASSERT_TRUE(ex.is(ExprKind::Function));
  EXPECT_EQ(ex.function(), FunctionKind::Exp);
  EXPECT_TRUE(build_power(expr_zoo(), num(2)).is(ExprKind::ComplexInfinity));
  EXPECT_TRUE(build_power(expr_zoo(), num(-1)).is_number(0));
  // Without a known exponent, infinity could go to 0, 1 or infinity, so the result is NaN.
  EXPECT_TRUE(build_power(expr_zoo(), x).is(ExprKind::NaN));
  // An even exponent makes Abs redundant; an odd one such as 3 must keep it.
  EXPECT_EQ(build_power(read("Abs(x)"), num(2)), read("x**2"));
  EXPECT_TRUE(build_power(read("Abs(x)"), num(3)).is(ExprKind::Pow));
  // A whole exponent is distributed over a product and multiplied into an inner power: 1/2 times 2
  // is 1, which returns plain x two checks below. A power of a sum stays closed, as expansion is a
  // separate operation.
  EXPECT_EQ(build_power(read("2*x"), num(2)), read("4*x**2"));
  EXPECT_EQ(build_power(read("exp(x)"), num(2)), read("exp(2*x)"));
  EXPECT_EQ(build_power(read("x**y"), num(2)), read("x**(2*y)"));
  EXPECT_EQ(build_power(read("x**Rational(1, 2)"), num(2)), x);
  EXPECT_TRUE(build_power(read("x + 1"), num(2)).is(ExprKind::Pow));
  // A nonzero numerator over zero gives complex infinity, and so does a symbol; only 0/0 is NaN.
  EXPECT_TRUE(expr_div(num(1), num(0)).is(ExprKind::ComplexInfinity));
  EXPECT_TRUE(expr_div(num(0), num(0)).is(ExprKind::NaN));
  EXPECT_TRUE(expr_div(x, num(0)).is(ExprKind::ComplexInfinity));
}

TEST(Builders, InvariantsHoldOnMixedInput) {
  // Every argument list of a sum or product stays sorted and collected.
  const char* inputs[] = {"(x + y + 1)*(x - y)*3/z", "x*y*z*x*y*2*sin(x)*sin(x)/pi",
                          "exp(x)*E**2*exp(-x)*x**E", "(a + b)**2*(a + b)**-3*c", "2**x*2**y*3**x"};
  for (const char* in : inputs) {
    Expr e = read(in);
    // An input may simplify to another kind of node, which has no sorted argument list to check.
    if (!(e.is(ExprKind::Add) || e.is(ExprKind::Mul))) continue;
    const auto& v = e.args();
    for (std::size_t i = 1; i < v.size(); ++i) {
      // A leading number has its fixed place in front, so the pairwise check starts behind it.
      if (i == 1 && v[0].is_number()) continue;
      // Strictly less, not less or equal: two equal neighbours would mean that like terms were not
      // merged.
      EXPECT_TRUE(expr_cmp(v[i - 1], v[i]) < 0) << in;
    }
    // A sum directly inside a sum, or a product inside a product, should have been flattened.
    for (const Expr& a : v) EXPECT_FALSE(a.is(e.kind())) << in;
  }
}

}  // namespace

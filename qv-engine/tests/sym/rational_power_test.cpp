#include <gtest/gtest.h>

#include <limits>

#include "sym/sym.hpp"
#include "test_reader.hpp"

namespace {

using namespace qv::sym;

using qv::sym::testing::Q;

std::string power_text(const BigRational& a, const BigRational& e) {
  auto v = rational_power(a, e);
  return v ? expr_to_text(*v) : "none";
}

TEST(RationalPower, ExactValuesAndLeftoverRoots) {
  struct Case {
    BigRational a, e;
    const char* want;
  };
  const Case cases[] = {
      {Q(4), Q(1, 2), "2"},
      {Q(8), Q(1, 3), "2"},
      {Q(16), Q(3, 4), "8"},
      {Q(4), Q(-1, 2), "1/2"},
      {Q(1, 4), Q(1, 2), "1/2"},
      {Q(8), Q(1, 2), "2*sqrt(2)"},
      {Q(12), Q(1, 2), "2*sqrt(3)"},
      {Q(2), Q(3, 2), "2*sqrt(2)"},
      {Q(2), Q(-1, 2), "sqrt(2)/2"},
      {Q(1, 2), Q(1, 2), "1/sqrt(2)"},
      {Q(2, 3), Q(1, 2), "sqrt(2)/sqrt(3)"},
      {Q(3, 2), Q(1, 2), "sqrt(3)/sqrt(2)"},
      {Q(9, 8), Q(1, 2), "3/(2*sqrt(2))"},
      {Q(-8), Q(1, 3), "none"},
      {Q(-1), Q(1, 2), "none"},
      {Q(0), Q(1, 2), "0"},
      {Q(0), Q(-1, 2), "zoo"},
      {Q(0), Q(-3), "zoo"},
      {Q(0), Q(3), "0"},
      {Q(2), Q(10), "1024"},
      {Q(-2), Q(3), "-8"},
      {Q(2, 3), Q(-2), "9/4"},
      {Q(-1), Q(-7), "-1"},
      {Q(2), Q(7, 3), "4*2**(1/3)"},
      {Q(2), Q(-7, 3), "2**(2/3)/8"},
      {Q(1, 8), Q(-2, 3), "4"},
      {Q(5), Q(1, 7), "5**(1/7)"},
      {Q(1000000), Q(1, 3), "100"},
      {Q(72), Q(1, 3), "2*9**(1/3)"},
      // Roots found by trial division, by the root test past it, and of the largest words.
      {Q(9998200081), Q(1, 2), "99991"},
      {Q(10000600009), Q(1, 2), "100003"},
      {Q(1, 10000600009), Q(3, 2), "1/1000090002700027"},
      {Q(4611686018427387904), Q(1, 2), "2147483648"},
      {Q(4611686018427387904), Q(5, 3), "5070602400912917605986812821504*4**(2/3)"},
      {Q(9, 4611686018427387904), Q(-1, 2), "2147483648/3"},
      {Q(6, 35), Q(5, 2), "36*sqrt(6)/(1225*sqrt(35))"},
  };
  for (const auto& c : cases) EXPECT_EQ(power_text(c.a, c.e), c.want) << c.a << " ** " << c.e;
}

TEST(RationalPower, LeftoverPowersKeepNumeratorFirst) {
  auto v = rational_power(Q(2, 3), Q(1, 2));
  ASSERT_TRUE(v && v->is(ExprKind::Mul));
  ASSERT_EQ(v->args().size(), 2u);
  EXPECT_EQ(v->args()[0].base(), expr_int(2));
  EXPECT_EQ(v->args()[1].base(), expr_int(3));
  EXPECT_EQ(v->args()[1].exponent(), expr_number(Q(-1, 2)));
  // The same holds when the numerator is the larger number.
  auto w = rational_power(Q(3, 2), Q(1, 2));
  ASSERT_TRUE(w && w->is(ExprKind::Mul));
  EXPECT_EQ(w->args()[0].base(), expr_int(3));
  // Through the builder, the product of the two roots is a number again.
  EXPECT_TRUE(build_product({*v, *w}).is_number(1));
}

TEST(RationalPower, BeyondExactRangeStaysAPower) {
  mpz_class huge("100000000000000000000");
  EXPECT_FALSE(rational_power(Q(2), BigRational(huge)).has_value());
  Expr p = build_power(expr_int(2), expr_number(BigRational(huge)));
  ASSERT_TRUE(p.is(ExprKind::Pow));
  EXPECT_EQ(expr_to_text(p), "2**100000000000000000000");
  // Exponents at the edges of the machine-word range.
  BigRational lowest(mpz_class(std::numeric_limits<long>::min()), mpz_class(3));
  EXPECT_FALSE(rational_power(Q(2), lowest).has_value());
  EXPECT_EQ(power_text(Q(1), lowest), "1");
  BigRational beyond(mpz_class("-9223372036854775809"), mpz_class(2));
  EXPECT_FALSE(rational_power(Q(3), beyond).has_value());
  EXPECT_EQ(power_text(Q(4), BigRational(mpz_class("-9223372036854775809"), mpz_class(4294967295UL))), "none");
  mpz_class q32("4294967296");
  EXPECT_FALSE(rational_power(Q(2), BigRational(mpz_class(1), q32)).has_value());
  EXPECT_TRUE(rational_power(Q(2), BigRational(mpz_class(1), q32 - 1)).has_value());
}

// An exponent that fits in 64 bits can still ask for an astronomically large number: such a
// power is refused before any arithmetic and stays unevaluated.
TEST(RationalPower, AstronomicallyLargeResultsAreRefusedUpFront) {
  BigRational big_exponent(mpz_class("4000000000000000000"));
  EXPECT_TRUE(exact_power_too_large(Q(3), big_exponent.get_num()));
  EXPECT_FALSE(rational_power(Q(3), big_exponent).has_value());
  EXPECT_FALSE(rational_power(Q(1, 3), -big_exponent).has_value());
  EXPECT_FALSE(rational_power(Q(3), big_exponent + Q(1, 2)).has_value());
  EXPECT_EQ(expr_to_text(build_power(expr_int(10), expr_number(big_exponent))), "10**4000000000000000000");
  // +-1 and 0 to any such power are still exact.
  EXPECT_EQ(power_text(Q(-1), big_exponent), "1");
  EXPECT_EQ(power_text(Q(0), big_exponent), "0");
  // At the limit and just below it.
  EXPECT_FALSE(exact_power_too_large(Q(2), mpz_class(static_cast<unsigned long>(kMaxExactPowerBits))));
  EXPECT_TRUE(exact_power_too_large(Q(2), mpz_class(static_cast<unsigned long>(kMaxExactPowerBits + 1))));
  EXPECT_TRUE(exact_power_too_large(Q(1, 2), mpz_class(-static_cast<long>(kMaxExactPowerBits + 1))));
  EXPECT_FALSE(exact_power_too_large(Q(4), mpz_class(static_cast<unsigned long>(kMaxExactPowerBits / 2))));
  EXPECT_TRUE(exact_power_too_large(Q(4), mpz_class(static_cast<unsigned long>(kMaxExactPowerBits / 2 + 1))));
  EXPECT_TRUE(rational_power(Q(2), Q(100000)).has_value());
  EXPECT_EQ(kExactPowerTooLarge, "exact power too large to compute");
}

TEST(ExtractPerfectPower, PullsOutQthPowers) {
  struct Case {
    long x;
    unsigned long q;
    long k, m;
  };
  const Case cases[] = {
      {8, 2, 2, 2},     {12, 2, 2, 3},  {72, 3, 2, 9}, {1, 2, 1, 1},       {7, 2, 1, 7},
      {64, 6, 2, 1},    {48, 2, 4, 3},  {1024, 5, 4, 1}, {2 * 3 * 5 * 7, 2, 1, 210},
  };
  for (const auto& c : cases) {
    auto [k, m] = extract_perfect_power(mpz_class(c.x), c.q);
    EXPECT_EQ(k, c.k) << c.x << " root " << c.q;
    EXPECT_EQ(m, c.m) << c.x << " root " << c.q;
  }
  // A large prime squared: past the trial search, a remainder that is a perfect square comes out
  // whole; one that is not stays under the root, however large its square factor.
  mpz_class p("1000000007");
  auto [k, m] = extract_perfect_power(p * p * 4, 2);
  EXPECT_EQ(k, 2 * p);
  EXPECT_EQ(m, 1);
  auto [k1, m1] = extract_perfect_power(p * p * 5, 2);
  EXPECT_EQ(k1, 1);
  EXPECT_EQ(m1, p * p * 5);
  // Word-sized numbers against plain trial division by every d: k**q * m == x, and m keeps no
  // q-th power (the search is complete below 10**10).
  for (unsigned long q = 2; q <= 5; ++q) {
    for (unsigned long x = 1; x <= 20000; ++x) {
      unsigned long kr = 1, mr = x;
      for (unsigned long d = 2;; ++d) {
        unsigned long dq = 1;
        for (unsigned long i = 0; i < q && dq <= mr; ++i) dq *= d;
        if (dq > mr) break;
        while (mr % dq == 0) {
          mr /= dq;
          kr *= d;
        }
      }
      auto [kx, mx] = extract_perfect_power(mpz_class(x), q);
      ASSERT_EQ(kx, kr) << x << " root " << q;
      ASSERT_EQ(mx, mr) << x << " root " << q;
    }
  }
  // A huge root index leaves the number alone at once.
  auto [k2, m2] = extract_perfect_power(mpz_class(12), 4000000000UL);
  EXPECT_EQ(k2, 1);
  EXPECT_EQ(m2, 12);
}

}  // namespace

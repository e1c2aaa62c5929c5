/*
 * Exercises polynomial arithmetic, square-free factoring, evaluation and conversion to and from
 * expressions. Polynomials hold ascending coefficients, and the tests compare those vectors
 * directly, so a result must match in length as well as value: zero is the empty vector. A table
 * read from disk supplies bulk cases for division, gcd and factoring, while the other tests work
 * small examples by hand. The last test covers polynomials whose coefficients are expressions held
 * beside an empty rational vector.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "panic/panic.hpp"
#include "sym/sym.hpp"
#include "test_reader.hpp"

namespace {

using namespace qv::sym;
using qv::sym::testing::read;

// Index i holds the coefficient of x**i: P({-1, 0, 1}) is x**2 - 1.
Poly P(std::vector<BigRational> c) { return make_poly(std::move(c), "x"); }
using qv::sym::testing::Q;

// Ascending coefficients as exact rationals separated by spaces, "-" for zero.
Poly parse_poly(const std::string& text) {
  std::istringstream in(text);
  std::vector<BigRational> c;
  std::string tok;
  while (in >> tok) {
    // This check must come before the conversion, because GMP cannot parse a lone minus sign.
    // Stopping here leaves the vector empty.
    if (tok == "-") break;
    BigRational v(tok);
    // GMP does not reduce a fraction read from text, and its equality expects lowest terms:
    // without this, 2/4 would not equal 1/2.
    v.canonicalize();
    c.push_back(v);
  }
  return P(std::move(c));
}

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  // Skips the four-character tag, "div " or "sqf ". A line must have at least four characters, or
  // substr throws.
  std::size_t start = 4;
  for (;;) {
    auto bar = line.find('|', start);
    // The last field runs to the end of the line, and two adjacent bars give an empty field rather
    // than none.
    out.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

TEST(PolyTables, DivisionGcdAndSquareFreeAgreeWithGeneratedTable) {
  std::ifstream in(QV_TEST_DATA_DIR "/poly_tables.txt");
  ASSERT_TRUE(in.good());
  std::string line;
  int div = 0, sqf = 0;
  while (std::getline(in, line)) {
    auto f = fields(line);
    // Fields are dividend, divisor, quotient, remainder and gcd.
    if (line.rfind("div ", 0) == 0) {
      ASSERT_EQ(f.size(), 5u);
      Poly a = parse_poly(f[0]), b = parse_poly(f[1]);
      auto [q, r] = poly_divmod(a, b);
      EXPECT_EQ(q.coefficients, parse_poly(f[2]).coefficients) << line;
      EXPECT_EQ(r.coefficients, parse_poly(f[3]).coefficients) << line;
      EXPECT_EQ(poly_gcd(a, b).coefficients, parse_poly(f[4]).coefficients) << line;
      // f = q*g + r, the remainder of lower degree
      EXPECT_EQ(poly_add(poly_mul(q, b), r).coefficients, a.coefficients) << line;
      ++div;
    } else if (line.rfind("sqf ", 0) == 0) {
      // Fields are the polynomial, its constant, then one field for each factor, so a constant
      // polynomial has just two.
      ASSERT_GE(f.size(), 2u);
      Poly p = parse_poly(f[0]);
      auto [c, factors] = poly_sqf_list(p);
      BigRational want_c(f[1]);
      want_c.canonicalize();
      EXPECT_EQ(c, want_c) << line;
      // Fatal on mismatch, because the loop below indexes f by the number of factors returned.
      ASSERT_EQ(factors.size(), f.size() - 2) << line;
      for (std::size_t i = 0; i < factors.size(); ++i) {
        // A field "1 1^2" stands for (x + 1)**2: coefficients before the caret, multiplicity after
        // it.
        auto caret = f[i + 2].find('^');
        EXPECT_EQ(factors[i].factor.coefficients, parse_poly(f[i + 2].substr(0, caret)).coefficients) << line;
        EXPECT_EQ(factors[i].multiplicity, std::stoi(f[i + 2].substr(caret + 1))) << line;
      }
      ++sqf;
    }
  }
  // Without these floors, a table with few or no recognised lines would pass unnoticed.
  EXPECT_GE(div, 80);
  EXPECT_GE(sqf, 60);
}

TEST(PolyArithmetic, EdgeCases) {
  Poly x = P({0, 1});
  // Cancelled leading terms must be trimmed: the sum is {}, not {0, 0}.
  EXPECT_TRUE(poly_add(x, poly_neg(x)).coefficients.empty());
  // The operands have different generators, t and x; the zero product keeps the left one.
  Poly z = poly_mul(make_poly({1, 1}, "t"), P({}));
  EXPECT_TRUE(z.coefficients.empty());
  EXPECT_EQ(z.generator_name(), "t");
  EXPECT_EQ(poly_pow(P({1, 1}), 0).coefficients, std::vector<BigRational>{1});
  EXPECT_EQ(poly_pow(P({1, 1}), 3).coefficients, (std::vector<BigRational>{1, 3, 3, 1}));
  auto [q1, r1] = poly_divmod(P({-1, 0, 1}), P({-1, 1}));
  EXPECT_EQ(q1.coefficients, (std::vector<BigRational>{1, 1}));
  EXPECT_TRUE(r1.coefficients.empty());
  // A divisor of higher degree gives quotient zero and hands back the dividend as remainder.
  auto [q2, r2] = poly_divmod(x, P({0, 0, 1}));
  EXPECT_TRUE(q2.coefficients.empty());
  EXPECT_EQ(r2.coefficients, x.coefficients);
  EXPECT_THROW(poly_divmod(x, P({})), qv::Panic);
  // A gcd is monic: x**2 - 1 and 2*x - 2 give x - 1, not 2*x - 2. Likewise a nonzero constant and
  // x give 1, and zero with 4*x + 2 gives x + 1/2.
  EXPECT_EQ(poly_gcd(P({-1, 0, 1}), P({-2, 2})).coefficients, (std::vector<BigRational>{-1, 1}));
  EXPECT_TRUE(poly_gcd(P({}), P({})).coefficients.empty());
  EXPECT_EQ(poly_gcd(P({3}), x).coefficients, std::vector<BigRational>{1});
  EXPECT_EQ(poly_gcd(P({}), P({2, 4})).coefficients, (std::vector<BigRational>{Q(1, 2), 1}));
  EXPECT_EQ(poly_monic(P({4, 2})).coefficients, (std::vector<BigRational>{2, 1}));
  EXPECT_TRUE(poly_monic(P({})).coefficients.empty());
  EXPECT_TRUE(poly_diff(P({5})).coefficients.empty());
  EXPECT_EQ(poly_diff(P({1, 2, 3})).coefficients, (std::vector<BigRational>{2, 6}));
  // The constant of integration is zero: 3*x**2 becomes x**3.
  EXPECT_EQ(poly_integrate(P({0, 0, 3})).coefficients, (std::vector<BigRational>{0, 0, 0, 1}));
  EXPECT_TRUE(poly_integrate(P({})).coefficients.empty());
  EXPECT_EQ(poly_sqf_part(P({7})).coefficients, std::vector<BigRational>{1});
  // x**3 - x**2 is x**2*(x - 1); dropping the repeat leaves x*(x - 1) = x**2 - x.
  EXPECT_EQ(poly_sqf_part(P({0, 0, -1, 1})).coefficients, (std::vector<BigRational>{0, -1, 1}));
}

TEST(PolyArithmetic, PowersWithHugeCoefficientsAreRefusedUpFront) {
  mpz_class big;
  mpz_ui_pow_ui(big.get_mpz_t(), 2, 100000);
  // The constant term 2**100000 takes 100001 bits, so raised to 41 it needs about 4.1 million bits
  // and to 42 about 4.2 million. Refusal must begin between the two.
  Poly p = P({BigRational(big), 1});
  EXPECT_FALSE(poly_pow_too_large(p, 41));
  EXPECT_TRUE(poly_pow_too_large(p, 42));
  EXPECT_FALSE(poly_pow_too_large(P({1, 1}), 512));
  EXPECT_FALSE(poly_pow_too_large(P({}), 512));
}

TEST(PolySquareFree, SmallCases) {
  // Zero has constant 0 and no factors, and a nonzero constant is returned whole as the constant.
  auto [c0, f0] = poly_sqf_list(P({}));
  EXPECT_EQ(c0, 0);
  EXPECT_TRUE(f0.empty());
  auto [c5, f5] = poly_sqf_list(P({5}));
  EXPECT_EQ(c5, 5);
  EXPECT_TRUE(f5.empty());
  // 2*x**2 + 4*x + 2 = 2*(x + 1)**2: the leading coefficient moves into the constant and the
  // factor is monic.
  auto [c2, f2] = poly_sqf_list(P({2, 4, 2}));
  EXPECT_EQ(c2, 2);
  ASSERT_EQ(f2.size(), 1u);
  EXPECT_EQ(f2[0].factor.coefficients, (std::vector<BigRational>{1, 1}));
  EXPECT_EQ(f2[0].multiplicity, 2);
  // x**3 + 4*x**2 + 5*x + 2 = (x + 2)*(x + 1)**2, with factors listed by rising multiplicity.
  auto [c3, f3] = poly_sqf_list(P({2, 5, 4, 1}));
  EXPECT_EQ(c3, 1);
  ASSERT_EQ(f3.size(), 2u);
  EXPECT_EQ(f3[0].factor.coefficients, (std::vector<BigRational>{2, 1}));
  EXPECT_EQ(f3[0].multiplicity, 1);
  EXPECT_EQ(f3[1].factor.coefficients, (std::vector<BigRational>{1, 1}));
  EXPECT_EQ(f3[1].multiplicity, 2);
  auto [cx, fx] = poly_sqf_list(P({0, 0, 0, 1}));
  ASSERT_EQ(fx.size(), 1u);
  EXPECT_EQ(fx[0].factor.coefficients, (std::vector<BigRational>{0, 1}));
  EXPECT_EQ(fx[0].multiplicity, 3);
  // (x + 1) * (x - 1)**3: multiplicities 1 and 3 only
  Poly p = poly_mul(P({1, 1}), poly_pow(P({-1, 1}), 3));
  auto [cp, fp] = poly_sqf_list(p);
  // Multiplicity 2 has no factor and gets no placeholder entry.
  ASSERT_EQ(fp.size(), 2u);
  EXPECT_EQ(fp[0].multiplicity, 1);
  EXPECT_EQ(fp[1].multiplicity, 3);
}

TEST(PolyEvaluation, ExactAndFloat) {
  EXPECT_EQ(poly_eval_horner(P({1, 0, 1}), Q(1, 2)), Q(5, 4));
  EXPECT_EQ(poly_eval_horner(P({}), Q(3)), 0);
  EXPECT_EQ(poly_eval_f64(P({}), 7.5), 0.0);
  // The expected value repeats the rounding, 1/3 to double first and then multiply and add, so
  // exact comparison is possible.
  EXPECT_EQ(poly_eval_f64(P({1, Q(1, 3)}), 3.0), 3.0 * (1.0 / 3.0) + 1.0);
  mpz_class huge;
  mpz_ui_pow_ui(huge.get_mpz_t(), 2, 2000);
  // 2**2000 is beyond the range of a double; the result is NaN, not infinity.
  EXPECT_TRUE(std::isnan(poly_eval_f64(P({BigRational(huge)}), 1.0)));
}

TEST(PolyExpr, ToAndFromExpressions) {
  EXPECT_TRUE(poly_to_expr(P({})).is_number(0));
  EXPECT_EQ(poly_to_expr(P({-1, 0, 3})), build_sum({expr_int(-1), read("3*x**2")}));
  EXPECT_EQ(poly_to_text(P({1, 2, 1})), "Poly(x**2 + 2*x + 1, x, domain='QQ')");
  EXPECT_EQ(poly_to_text(make_poly({}, "t")), "Poly(0, t, domain='QQ')");
  EXPECT_EQ(poly_to_text(P({Q(1, 2), -1})), "Poly(-x + 1/2, x, domain='QQ')");

  auto ok = [](const char* e) { return std::holds_alternative<Poly>(expr_to_poly(read(e), "x")); };
  // std::get throws if the conversion succeeded, so an unexpected success fails the test too.
  auto refusal = [](const char* e) { return std::get<PolyRefusal>(expr_to_poly(read(e), "x")); };
  EXPECT_TRUE(ok("x**512"));
  // Degree 512 is the highest accepted here, giving 513 coefficients with the constant; 513 is
  // refused.
  EXPECT_EQ(std::get<Poly>(expr_to_poly(read("x**512"), "x")).coefficients.size(), 513u);
  EXPECT_EQ(refusal("x**513"), PolyRefusal::NotPolynomial);
  EXPECT_EQ(refusal("sin(x)"), PolyRefusal::NotPolynomial);
  EXPECT_EQ(refusal("1/x"), PolyRefusal::NotPolynomial);
  EXPECT_EQ(refusal("x**Rational(1, 2)"), PolyRefusal::NotPolynomial);
  // NotRational means the shape in x is fine but a coefficient is not a rational number, as with
  // y, pi or sqrt(2).
  EXPECT_EQ(refusal("y*x + 1"), PolyRefusal::NotRational);
  EXPECT_EQ(refusal("pi*x"), PolyRefusal::NotRational);
  EXPECT_EQ(refusal("sqrt(2)*x"), PolyRefusal::NotRational);
  EXPECT_EQ(std::get<Poly>(expr_to_poly(read("5"), "x")).coefficients, std::vector<BigRational>{5});
  // Products are expanded before collecting: x**2 - 1 - x**2 leaves only -1.
  EXPECT_EQ(std::get<Poly>(expr_to_poly(read("(x + 1)*(x - 1) - x**2"), "x")).coefficients,
            std::vector<BigRational>{-1});
  EXPECT_EQ(std::get<Poly>(expr_to_poly(read("(x + 1)**3/2"), "x")).coefficients,
            (std::vector<BigRational>{Q(1, 2), Q(3, 2), Q(3, 2), Q(1, 2)}));

  // Unlike expr_to_poly, this accepts coefficients such as y and sin(y). The missing x**1 term is
  // filled with zero, so index still equals degree.
  auto c = expr_coeffs(read("y*x**2 + sin(y)"), "x");
  ASSERT_TRUE(c.has_value());
  ASSERT_EQ(c->size(), 3u);
  EXPECT_EQ((*c)[0], read("sin(y)"));
  EXPECT_TRUE((*c)[1].is_number(0));
  EXPECT_EQ((*c)[2], read("y"));
  EXPECT_FALSE(expr_coeffs(read("exp(x)"), "x").has_value());
}

TEST(PolySymbolic, PrintsAndTestsFromItsCoefficients) {
  auto c = expr_coeffs(read("y*x + 1"), "x");
  ASSERT_TRUE(c.has_value());
  // The rational vector is deliberately empty; the coefficients 1 and y sit in the symbolic
  // member.
  Poly p{{}, expr_symbol("x"), *c};
  EXPECT_EQ(poly_to_text(p), "Poly(x*y + 1, x, domain='QQ')");
  // The zero test must consult the symbolic coefficients, as the empty rational vector alone would
  // say zero.
  EXPECT_FALSE(poly_is_zero(p));
  EXPECT_EQ(poly_as_expr(p), read("x*y + 1"));
  EXPECT_TRUE(poly_is_zero(P({})));
  EXPECT_FALSE(poly_is_zero(P({0, 1})));
  // Operations that compute coefficients read the rational vector only.
  EXPECT_TRUE(poly_add(p, P({})).coefficients.empty());
  EXPECT_FALSE(poly_add(p, P({})).symbolic.has_value());
  auto [q, r] = poly_divmod(p, P({0, 1}));
  EXPECT_TRUE(r.symbolic.has_value());  // a dividend of lower degree comes back as it was
}

}  // namespace

// Fraction arithmetic, Fraction(n, d) and exact comparisons checked against GMP's own rational
// arithmetic over terms at the edges of the 32- and 64-bit ranges, where the runtime's integer
// shortcuts hand over to GMP.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "num/bignum.hpp"
#include "py/compare_internal.hpp"
#include "py/py.hpp"

namespace qv {
namespace {

// The two-argument constructor keeps the terms as given, while GMP's arithmetic and equality
// expect reduced terms with a positive denominator. For example, 2/2 has to become 1/1 here. d
// must not be zero.
mpq_class canonical(const mpz_class& n, const mpz_class& d) {
  mpq_class q(n, d);
  q.canonicalize();
  return q;
}

PyValue fraction_of(const mpq_class& q) { return py_fraction_new(q); }

// Numerators and denominators around the limits: 0, 1, small primes, 2^31 - 1, 2^31, 2^32 and the
// 64-bit ends.
std::vector<mpz_class> edge_terms() {
  std::vector<mpz_class> out;
  // Given as text because the last two terms do not fit a signed 64-bit integer; the last, 2^64 +
  // 13, does not fit an unsigned one either.
  for (const char* t : {"1", "2", "7", "2147483647", "2147483648", "4294967296", "9223372036854775807",
                        "9223372036854775808", "18446744073709551629"}) {
    out.emplace_back(t);
  }
  return out;
}

// Nine terms over nine terms with both signs, plus zero, make 163 values. Equal ones such as 1/1
// and 2/2 are kept, and the pairwise test below walks 163 * 163 = 26569 pairs.
std::vector<mpq_class> edge_fractions() {
  std::vector<mpq_class> out;
  std::vector<mpz_class> terms = edge_terms();
  for (const mpz_class& n : terms) {
    for (const mpz_class& d : terms) {
      out.push_back(canonical(n, d));
      out.push_back(canonical(-n, d));
    }
  }
  // Zero is added here and not among the terms, since each term also serves as a denominator.
  out.push_back(mpq_class(0));
  return out;
}

TEST(PyFractionArith, AgreesWithGmpAtTheRangeEdges) {
  std::vector<mpq_class> values = edge_fractions();
  for (const mpq_class& x : values) {
    for (const mpq_class& y : values) {
      PyValue a = fraction_of(x), b = fraction_of(y);
      SCOPED_TRACE(x.get_str() + " and " + y.get_str());
      ASSERT_TRUE(py_add(a, b).ok());
      // GMP's operators return unevaluated expressions, so the mpq_class wrapper computes a
      // concrete value to compare and print.
      EXPECT_EQ(py_add(a, b).value().fraction(), mpq_class(x + y));
      EXPECT_EQ(py_sub(a, b).value().fraction(), mpq_class(x - y));
      EXPECT_EQ(py_mul(a, b).value().fraction(), mpq_class(x * y));
      // Zero is in the list, so division by it is reached with every x, including 0/0, and must
      // give an error instead of a value.
      if (sgn(y) == 0) {
        ASSERT_FALSE(py_truediv(a, b).ok());
        EXPECT_EQ(py_truediv(a, b).error().kind, PyErrorKind::ZeroDivision);
      } else {
        EXPECT_EQ(py_truediv(a, b).value().fraction(), mpq_class(x / y));
      }
      auto c = exact_compare(a, b);
      ASSERT_TRUE(c.ok());
      // GMP promises only the sign of cmp, so it is brought to -1, 0 or 1. The cast relies on
      // PyCompare using these same numbers for less, equal and greater.
      EXPECT_EQ(static_cast<int>(c.value()), cmp(x, y) < 0 ? -1 : cmp(x, y) > 0 ? 1 : 0);
    }
  }
}

TEST(PyFractionArith, FloatOfAFractionIsCorrectlyRounded) {
  // Terms on both sides of 2^53, where the quotient of two exact doubles stops being enough.
  std::vector<mpz_class> terms;
  // 9007199254740993 is 2^53 + 1, the first positive integer that no double holds; the last term
  // is just above 2^128.
  for (const char* t : {"1", "3", "10", "4503599627370497", "9007199254740991", "9007199254740992",
                        "9007199254740993", "18014398509481987", "340282366920938463463374607431768211507"}) {
    terms.emplace_back(t);
  }
  for (const mpz_class& n : terms) {
    for (const mpz_class& d : terms) {
      // Negating an mpz_class gives an expression type, and the braced list needs a single element
      // type, hence the explicit conversions.
      for (const mpz_class& signed_n : {mpz_class(n), mpz_class(-n)}) {
        mpq_class q = canonical(signed_n, d);
        auto x = py_to_float(fraction_of(q));
        ASSERT_TRUE(x.ok());
        std::optional<double> expected = rational_to_double(q);
        ASSERT_TRUE(expected.has_value());
        // Compared without tolerance: a result one double away from that of rational_to_double
        // fails.
        EXPECT_EQ(x.value(), *expected) << q.get_str();
      }
    }
  }
}

TEST(PyFractionArith, IntOperandsAndKinds) {
  PyValue half = fraction_of(mpq_class(1, 2));
  // A whole result stays a Fraction; an int operand counts as n/1 on either side.
  PyResult sum = py_add(half, half);
  ASSERT_TRUE(sum.ok());
  EXPECT_TRUE(sum.value().is(PyKind::Fraction));
  EXPECT_EQ(py_repr(sum.value()), "Fraction(1, 1)");
  EXPECT_EQ(py_repr(py_sub(PyValue::integer(3), half).value()), "Fraction(5, 2)");
  EXPECT_EQ(py_repr(py_truediv(PyValue::boolean(true), half).value()), "Fraction(2, 1)");
  // -2^63 / 2 is -2^62, a whole number that still prints over 1.
  EXPECT_EQ(py_repr(py_mul(half, PyValue::integer(INT64_MIN)).value()), "Fraction(-4611686018427387904, 1)");
  // (1/2) / -2^31 is 1 / -2^32, and the sign has to end up in the numerator.
  EXPECT_EQ(py_repr(py_truediv(half, PyValue::integer(-2147483648)).value()), "Fraction(-1, 4294967296)");
  EXPECT_EQ(py_truediv(half, PyValue::integer(0)).error().kind, PyErrorKind::ZeroDivision);
  // -7/2 divided by 1/2 is -7, and floor division gives it as an int, not as a Fraction over 1.
  EXPECT_EQ(py_repr(py_floordiv(fraction_of(mpq_class(-7, 2)), half).value()), "-7");
}

TEST(PyFractionArith, ConstructorFromTwoIntsReducesAndMovesTheSign) {
  struct Case {
    std::int64_t n, d;
    const char* repr;
  };
  // The INT64_MIN rows need a term outside the signed 64-bit range: INT64_MIN / -1 is 2^63, one
  // more than INT64_MAX, and 5 / INT64_MIN needs 2^63 as its denominator. INT64_MAX over INT64_MAX
  // - 1 has no common factor, so both terms must come through unchanged.
  const Case cases[] = {
      {6, 4, "Fraction(3, 2)"},
      {-6, 4, "Fraction(-3, 2)"},
      {6, -4, "Fraction(-3, 2)"},
      {-6, -4, "Fraction(3, 2)"},
      {0, -5, "Fraction(0, 1)"},
      {INT64_MAX, -1, "Fraction(-9223372036854775807, 1)"},
      {INT64_MIN, -1, "Fraction(9223372036854775808, 1)"},
      {INT64_MIN, 2, "Fraction(-4611686018427387904, 1)"},
      {5, INT64_MIN, "Fraction(-5, 9223372036854775808)"},
      {INT64_MIN, INT64_MIN, "Fraction(1, 1)"},
      {INT64_MAX, INT64_MAX - 1, "Fraction(9223372036854775807, 9223372036854775806)"},
  };
  for (const Case& c : cases) {
    const PyValue args[] = {PyValue::integer(c.n), PyValue::integer(c.d)};
    PyResult r = fraction_new(args, 2);
    ASSERT_TRUE(r.ok()) << c.n << "/" << c.d;
    EXPECT_EQ(py_repr(r.value()), c.repr) << c.n << "/" << c.d;
  }
  const PyValue zero_den[] = {PyValue::integer(1), PyValue::integer(0)};
  EXPECT_EQ(fraction_new(zero_den, 2).error().kind, PyErrorKind::ZeroDivision);
  // Bools are accepted as the ints 1 and 1.
  const PyValue bools[] = {PyValue::boolean(true), PyValue::boolean(true)};
  EXPECT_EQ(py_repr(fraction_new(bools, 2).value()), "Fraction(1, 1)");
}

TEST(PyFractionArith, ExactComparisonWithOtherNumbers) {
  PyValue third = fraction_of(mpq_class(1, 3));
  struct Case {
    PyValue other;
    int order;  // of 1/3 against the other value
  };
  // 0.33333333333333337 reads as the next double above the one nearest to 1/3, so these rows
  // bracket the fraction as tightly as doubles can. Rounding 1/3 to a double first would make the
  // first row equal instead of greater. 5e-324 is the smallest positive double.
  const Case cases[] = {
      {PyValue::floating(1.0 / 3.0), 1},  // the double is just below 1/3
      {PyValue::floating(0.3333333333333333), 1},
      {PyValue::floating(0.33333333333333337), -1},
      {PyValue::integer(0), 1},
      {PyValue::boolean(true), -1},
      {py_int_from_bigint(mpz_class("-100000000000000000000000")), 1},
      {PyValue::floating(-HUGE_VAL), 1},
      {PyValue::floating(HUGE_VAL), -1},
      {PyValue::floating(5e-324), 1},
  };
  for (const Case& c : cases) {
    auto r = exact_compare(third, c.other);
    ASSERT_TRUE(r.ok()) << py_repr(c.other);
    EXPECT_EQ(static_cast<int>(r.value()), c.order) << py_repr(c.other);
    // Swapping the operands must flip the sign, which also exercises the Fraction on the
    // right-hand side.
    auto back = exact_compare(c.other, third);
    EXPECT_EQ(static_cast<int>(back.value()), -c.order) << py_repr(c.other);
  }
  // A NaN gives a successful result that says the values have no order, whereas a string operand
  // gives an error on either side.
  EXPECT_EQ(exact_compare(third, PyValue::floating(NAN)).value(), PyCompare::Incomparable);
  EXPECT_FALSE(exact_compare(third, py_str_new("a")).ok());
  EXPECT_FALSE(exact_compare(py_str_new("a"), third).ok());
  // The scratch values of one comparison do not leak into the next.
  EXPECT_EQ(exact_compare(PyValue::integer(2), PyValue::floating(2.0)).value(), PyCompare::Equal);
  EXPECT_EQ(exact_compare(PyValue::floating(2.5), PyValue::integer(2)).value(), PyCompare::Greater);
}

}  // namespace
}  // namespace qv

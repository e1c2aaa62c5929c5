/*
 * Checks qv::math_call, which takes a function name and one argument, for its values, the kind of
 * its results and its errors, and checks sin_pi on its own. Most cases go through call, whose text
 * starts with the type name, so an int 3 and a float 3.0 do not pass for each other. Logarithms
 * and gamma values that are not exact are compared within a tolerance. The last test replays a
 * generated CPython table, with its own rule for how close each function must come.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "../py/table_value.hpp"
#include "pymath/pymath.hpp"

namespace {

using qv::PyKind;
using qv::PyResult;
using qv::PyValue;

PyValue f(double x) { return PyValue::floating(x); }
PyValue i(std::int64_t n) { return PyValue::integer(n); }
// The digits may carry a minus sign but no leading zero, which GMP would read as octal.
PyValue big(const std::string& digits) { return qv::py_int_from_bigint(mpz_class(digits)); }
// The same reduction to lowest terms matters for negative values: the sign must sit in the
// numerator, as in -7/2.
PyValue frac(long num, long den) {
  mpq_class q(num, den);
  q.canonicalize();
  return qv::py_fraction_new(q);
}
// With n = 400 the value is beyond every finite double, which is what the tests of huge integers
// need. The explicit mpz_class around -p is required because GMP's negation yields an expression
// type, and both arms of the conditional need a common type.
PyValue power_of_ten(unsigned long n, bool negative = false) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, n);
  return qv::py_int_from_bigint(negative ? mpz_class(-p) : p);
}

std::string shown(const PyResult& r) {
  if (!r.ok()) return qv::pyerror_debug_text(r.error());
  return std::string(qv::py_type_name(r.value().kind())) + " " + qv::py_repr(r.value());
}

std::string call(std::string_view name, const PyValue& x) { return shown(qv::math_call(name, x)); }

const std::string kDomain = "Value(\"math domain error\")";

// The argument is converted before the name is looked up: hypot with a str is a type error, while
// hypot with an int is unsupported. NaN passes through most functions but is a domain error for
// asin and acos. An infinite argument is a domain error for sin and cos, while exp accepts it; a
// finite argument whose result is too large, such as exp(1000), is an overflow.
TEST(MathCall, DomainAndOverflowRules) {
  struct Case {
    std::string name;
    PyValue arg;
    std::string expected;
  };
  const Case cases[] = {
      {"sqrt", f(-0.0), "float -0.0"},
      {"sqrt", f(NAN), "float nan"},
      {"sqrt", i(-1), kDomain},
      {"sqrt", f(4.0), "float 2.0"},
      {"asin", f(NAN), kDomain},
      {"acos", f(NAN), kDomain},
      {"asin", f(1.5), kDomain},
      {"sin", f(NAN), "float nan"},
      {"atanh", f(NAN), "float nan"},
      {"acosh", f(NAN), "float nan"},
      {"atanh", f(1.0), kDomain},
      {"acosh", f(0.5), kDomain},
      {"sin", f(HUGE_VAL), kDomain},
      {"cos", f(-HUGE_VAL), kDomain},
      {"exp", f(HUGE_VAL), "float inf"},
      {"exp", f(-HUGE_VAL), "float 0.0"},
      {"exp", f(1000.0), "Overflow"},
      {"expm1", f(1000.0), "Overflow"},
      {"sinh", f(-1000.0), "Overflow"},
      {"cosh", f(NAN), "float nan"},
      {"log", i(0), kDomain},
      {"log", f(-1.0), kDomain},
      {"log", f(0.0), kDomain},  // tested before the library, which would give -inf
      {"log2", f(-0.0), kDomain},
      {"log", f(HUGE_VAL), "float inf"},
      {"log1p", f(-1.0), kDomain},
      {"log2", i(8), "float 3.0"},
      {"atan", f(HUGE_VAL), "float 1.5707963267948966"},
      {"fabs", i(-3), "float 3.0"},
      {"radians", i(180), "float 3.141592653589793"},
      {"degrees", f(3.141592653589793), "float 180.0"},
      {"isnan", f(NAN), "bool True"},
      {"isinf", f(-HUGE_VAL), "bool True"},
      {"isfinite", i(3), "bool True"},
      {"isfinite", f(NAN), "bool False"},
      {"hypot", i(3), "Unsupported(\"math.hypot\")"},
      {"Sqrt", i(3), "Unsupported(\"math.Sqrt\")"},
      {"sqrt", qv::py_str_new("4"), "Type(\"a number is required\")"},
      {"hypot", qv::py_str_new("4"), "Type(\"a number is required\")"},  // the conversion fails first
      {"sqrt", PyValue::complex(1, 1), "Type(\"a number is required\")"},
  };
  for (const Case& c : cases) EXPECT_EQ(call(c.name, c.arg), c.expected) << c.name << "(" << qv::py_repr(c.arg) << ")";
}

// The three roundings differ on negative values: for -7/2 floor gives -4 while ceil and trunc give
// -3. A float gives the exact integer it stores, so floor(1e300) is not a one followed by zeros.
// The result is an int, so ceil(-0.5) is plain 0 without a sign. Integers do not pass through a
// double, which keeps all digits of a huge one.
TEST(MathCall, IntegerResults) {
  struct Case {
    std::string name;
    PyValue arg;
    std::string expected;
  };
  // Kept in a variable because the identity check after the loop needs the very same object.
  PyValue huge = big("123456789012345678901234567890");
  const Case cases[] = {
      {"floor", i(7), "int 7"},
      {"floor", frac(-7, 2), "int -4"},
      {"ceil", frac(-7, 2), "int -3"},
      {"trunc", frac(-7, 2), "int -3"},
      {"ceil", frac(7, 2), "int 4"},
      {"floor", PyValue::boolean(true), "int 1"},
      {"floor", f(1e300), "int 1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443832883878176942523235360430575644792184786706982848387200926575803737830233794788090059368953234970799945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160"},
      {"floor", f(-2.5), "int -3"},
      {"ceil", f(-0.5), "int 0"},
      {"trunc", f(9.3e18), "int 9300000000000000000"},
      {"floor", f(NAN), "Value(\"cannot convert float NaN to integer\")"},
      {"ceil", f(HUGE_VAL), "Overflow"},
      {"trunc", f(-HUGE_VAL), "Overflow"},
      {"floor", huge, "int 123456789012345678901234567890"},
      {"ceil", power_of_ten(400), "int 1" + std::string(400, '0')},
  };
  for (const Case& c : cases) EXPECT_EQ(call(c.name, c.arg), c.expected) << c.name << "(" << qv::py_repr(c.arg) << ")";
  // Integers come back as the same value, not a copy.
  PyResult same = qv::math_call("floor", huge);
  ASSERT_TRUE(same.ok());
  // Equal block pointers show that both values share one storage; comparing the numbers would not
  // tell a copy apart.
  EXPECT_EQ(same.value().block(), huge.block());
  EXPECT_TRUE(qv::math_call("trunc", frac(-1, 3)).value().is(PyKind::Int));
}

TEST(MathCall, LogarithmsOfHugeIntegers) {
  // An error or a result of another kind becomes NaN, and EXPECT_NEAR fails on NaN, so no separate
  // check of the result is needed.
  auto value_of = [](const PyResult& r) { return r.ok() && r.value().is(PyKind::Float) ? r.value().as_float() : NAN; };
  // The expected value is 400 times ln 10, that is 400 * 2.302585 = 921.034. The argument itself
  // has no double, so it cannot simply be converted first.
  EXPECT_NEAR(value_of(qv::math_call("log", power_of_ten(400))), 921.0340371976183, 1e-12);
  EXPECT_NEAR(value_of(qv::math_call("log10", power_of_ten(400))), 400.0, 1e-12);
  EXPECT_NEAR(value_of(qv::math_call("log2", power_of_ten(400))), 1328.7712379549448, 1e-11);
  EXPECT_EQ(call("log", power_of_ten(400, true)), kDomain);
  // The root, 10**200, would fit a double, but the argument does not, and sqrt needs it as a
  // double.
  EXPECT_EQ(call("sqrt", power_of_ten(400)), "Overflow");
  // A power of two whose leading bits round up to 1.0: t = 0.5 with one more bit.
  mpz_class almost;
  mpz_ui_pow_ui(almost.get_mpz_t(), 2, 2000);
  // 2**2000 - 1 is a row of 2000 one bits. Its logarithm is so close to 2000 that the nearest
  // double is 2000.0 exactly.
  almost -= 1;
  EXPECT_EQ(call("log2", qv::py_int_from_bigint(almost)), "float 2000.0");
  // 2**70 has a double: computed from it.
  mpz_class p70;
  mpz_ui_pow_ui(p70.get_mpz_t(), 2, 70);
  EXPECT_EQ(call("log2", qv::py_int_from_bigint(p70)), "float 70.0");
}

TEST(MathGamma, FactorialsSpecialsAndReflection) {
  // Holds (n - 1)! while n is checked, since gamma(n) equals (n - 1)!. The last value compared is
  // 22!, the largest factorial a double stores exactly, so equality can be demanded without a
  // tolerance.
  double factorial = 1.0;
  for (int n = 1; n <= 23; ++n) {
    PyResult r = qv::math_call("gamma", i(n));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().as_float(), factorial) << n;
    factorial *= n;
  }
  // Zero of either sign and the negative integers are poles of gamma, reported as domain errors.
  EXPECT_EQ(call("gamma", f(0.0)), kDomain);
  EXPECT_EQ(call("gamma", f(-0.0)), kDomain);
  EXPECT_EQ(call("gamma", f(-3.0)), kDomain);
  EXPECT_EQ(call("gamma", f(-HUGE_VAL)), kDomain);
  EXPECT_EQ(call("gamma", f(HUGE_VAL)), "float inf");
  EXPECT_EQ(call("gamma", f(NAN)), "float nan");
  EXPECT_EQ(call("gamma", f(171.7)), "Overflow");
  EXPECT_EQ(call("gamma", f(1e-30)), "float 9.999999999999999e+29");  // 1 / x
  // For a tiny x gamma is about 1 / x, and the reciprocal of the smallest subnormal is larger than
  // any double.
  EXPECT_EQ(call("gamma", f(5e-324)), "Overflow");
  PyResult tiny = qv::math_call("gamma", f(-250.5));
  ASSERT_TRUE(tiny.ok());
  EXPECT_EQ(tiny.value().as_float(), 0.0);
  // Gamma changes sign from one gap between negative integers to the next. Both results are too
  // small for a double and become zero, so the sign bit is the only trace of that rule.
  EXPECT_TRUE(std::signbit(qv::math_call("gamma", f(-251.5)).value().as_float()) !=
              std::signbit(tiny.value().as_float()));
  // gamma(0.5) is the square root of pi and gamma(-0.5) is -2 times that. The tolerances are below
  // two units in the last place.
  EXPECT_NEAR(qv::math_call("gamma", f(0.5)).value().as_float(), 1.7724538509055159, 4e-16);
  EXPECT_NEAR(qv::math_call("gamma", f(-0.5)).value().as_float(), -3.5449077018110318, 8e-16);

  // At 1 and 2 gamma is 1, so the logarithm must be exactly zero, not merely close to it.
  EXPECT_EQ(call("lgamma", i(1)), "float 0.0");
  EXPECT_EQ(call("lgamma", i(2)), "float 0.0");
  EXPECT_EQ(call("lgamma", i(0)), kDomain);
  EXPECT_EQ(call("lgamma", i(-2)), kDomain);
  EXPECT_EQ(call("lgamma", f(HUGE_VAL)), "float inf");
  EXPECT_EQ(call("lgamma", f(-HUGE_VAL)), "float inf");
  EXPECT_EQ(call("lgamma", f(1.7e308)), "Overflow");
  EXPECT_NEAR(qv::math_call("lgamma", f(0.5)).value().as_float(), 0.5723649429247004, 2e-16);

  // sin(pi * x) has to be an exact zero at whole numbers. Multiplying by the double nearest pi and
  // calling sin would leave about 1.2e-16 at x = 1.
  EXPECT_EQ(qv::sin_pi(1.0), 0.0);
  EXPECT_EQ(qv::sin_pi(-2.0), -0.0);
  // -0.0 == 0.0 holds, so the comparison above cannot see the sign; this line does.
  EXPECT_TRUE(std::signbit(qv::sin_pi(-2.0)));
  EXPECT_EQ(qv::sin_pi(0.5), 1.0);
  EXPECT_EQ(qv::sin_pi(-1.5), 1.0);
}

// Distance in units of the last place between two doubles of the same sign.
std::int64_t ulps_apart(double a, double b) {
  // Finite doubles of one sign are ordered like their bit patterns read as integers, so the
  // difference of the patterns counts the steps between them. The bytes are copied with memcpy
  // because reading a double through an integer pointer is undefined behaviour.
  std::int64_t ia = 0, ib = 0;
  std::memcpy(&ia, &a, sizeof a);
  std::memcpy(&ib, &b, sizeof b);
  // Patterns of opposite sign cannot be subtracted meaningfully. The two zeros count as equal, and
  // everything else is as far apart as possible.
  if ((ia < 0) != (ib < 0)) return a == b ? 0 : INT64_MAX;
  return ia > ib ? ia - ib : ib - ia;
}

// math.NAME(x) agrees with CPython 3.11 on the generated table (gen_math_calls.py): exactly where
// the result is determined exactly, within a few units in the last place where the C library's
// rounding may differ between platforms.
TEST(MathTable, AgreesWithCPython) {
  // Functions held to the exact bits; the others may be up to four units in the last place away.
  const std::set<std::string> exact = {"sqrt", "fabs", "floor", "ceil", "trunc", "isnan", "isinf", "isfinite",
                                       "radians", "degrees"};
  auto lines = qv::test::table_lines("math_calls.jsonl");
  ASSERT_GT(lines.size(), 1000u);
  int failures = 0;
  for (const qv::Json& line : lines) {
    const std::string& name = line.find("fn")->as_string();
    PyValue arg = qv::test::table_value(*line.find("arg"));
    PyResult r = qv::math_call(name, arg);
    std::string where = "math." + name + "(" + qv::py_repr(arg).substr(0, 60) + ")";
    bool ok = true;
    std::string expected;
    if (const qv::Json* out = line.find("out")) {
      PyValue want = qv::test::table_value(*out);
      expected = shown(want);
      // The kind is part of the contract: an int where CPython gives a float fails even if the
      // numbers are equal.
      if (!r.ok() || r.value().kind() != want.kind()) {
        ok = false;
      } else if (want.is(PyKind::Float)) {
        double got = r.value().as_float(), w = want.as_float();
        // NaN does not equal itself, so it needs a test of its own before the comparisons.
        if (std::isnan(w)) {
          ok = std::isnan(got);
        } else if (exact.count(name) || !std::isfinite(w) || w == 0.0) {
          ok = got == w && std::signbit(got) == std::signbit(w);
        } else {
          ok = ulps_apart(got, w) <= 4;
        }
      } else {
        ok = qv::py_equal(r.value(), want);
      }
    } else {
      const std::string& kind = line.find("error")->as_string();
      qv::PyError e{kind == "Value" ? qv::PyErrorKind::Value : qv::PyErrorKind::Overflow, {}};
      if (const qv::Json* m = line.find("message")) e.message = m->as_string();
      expected = qv::pyerror_debug_text(e);
      // Kind and message must both match; a success where CPython raises is a failure too.
      ok = !r.ok() && r.error() == e;
    }
    if (!ok && ++failures <= 20) ADD_FAILURE() << where << ": got " << shown(r).substr(0, 120) << ", CPython " << expected.substr(0, 120);
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace

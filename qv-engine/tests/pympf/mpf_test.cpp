/*
 * Checks mpf values: arithmetic and powers, comparison, rounding, conversion to double, reading
 * decimal text, and the per-thread working precision. That precision decides what an operator
 * returns, a plain float at 53 bits and an mpf above it, so tests set it through the AtPrecision
 * guard, which puts the old value back. Operands are built by mpf at a raised precision and then
 * used at whatever precision the test has set. The last test compares results bit for bit with a
 * generated reference table by way of man_exp.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>

#include "../py/table_value.hpp"
#include "pympf/pympf.hpp"

namespace {

using qv::MpfFloat;
using qv::PyKind;
using qv::PyResult;
using qv::PyValue;

// Runs the body at a working precision and puts the previous one back afterwards.
class AtPrecision {
 public:
  // The old precision is read in the initializer, before the body overwrites it; the other way
  // round the destructor would restore the new value.
  explicit AtPrecision(mpfr_prec_t bits) : previous_(qv::mpf_precision()) { qv::set_mpf_precision(bits); }
  // Runs on every way out of the scope, including the early return of a failed ASSERT, so a
  // failing test does not leak its precision into the next one.
  ~AtPrecision() { qv::set_mpf_precision(previous_); }
  // A copy would restore the precision a second time, at the end of its own lifetime.
  AtPrecision(const AtPrecision&) = delete;
  AtPrecision& operator=(const AtPrecision&) = delete;

 private:
  mpfr_prec_t previous_;
};

// An mpf value made as scripts' values are: a decimal text at a raised precision.
PyValue mpf(const std::string& text, mpfr_prec_t bits = 80) {
  // The guard must stay alive until the result has been built, since the value is made at the
  // raised precision. The default of 80 bits lies above the 53 at which results turn into floats.
  AtPrecision at(bits);
  // The text must be readable, because the optional is dereferenced without a check.
  return qv::mpf_result(*qv::parse_mpf(text, bits));
}

std::string shown(const PyResult& r) {
  if (!r.ok()) return qv::pyerror_debug_text(r.error());
  return std::string(qv::py_type_name(r.value().kind())) + " " + qv::py_repr(r.value());
}

// Odd mantissa and binary exponent of a regular number; "0" for zero.
std::string man_exp(mpfr_srcptr x) {
  // NaN, infinities and zero go first because they have no odd mantissa to extract.
  if (mpfr_nan_p(x)) return "nan";
  if (mpfr_inf_p(x)) return mpfr_sgn(x) > 0 ? "inf" : "-inf";
  if (mpfr_zero_p(x)) return "0";
  mpz_class m;
  // Gives x = m * 2^e with m filling the whole precision, so m usually ends in zero bits. Shifting
  // those out makes the text independent of the precision: 1.5 at 80 bits is 3 * 2^78 * 2^-79 and
  // comes out as "3 -1". The shift drops only zeros and is therefore exact for negative m too.
  mpfr_exp_t e = mpfr_get_z_2exp(m.get_mpz_t(), x);
  mp_bitcnt_t zeros = mpz_scan1(m.get_mpz_t(), 0);
  mpz_fdiv_q_2exp(m.get_mpz_t(), m.get_mpz_t(), zeros);
  return m.get_str() + " " + std::to_string(e + static_cast<mpfr_exp_t>(zeros));
}

// The operands are mpf values, but the operators run at the default 53 bits and so return floats.
// The repr of a value read at 200 bits shows sixteen digits here, and int() truncates toward zero,
// -7.9 to -7.
TEST(Mpf, AtDoublePrecisionResultsAreFloats) {
  PyValue x = mpf("1.5");
  ASSERT_TRUE(x.is(PyKind::Mpf));
  EXPECT_EQ(shown(qv::py_add(x, PyValue::integer(1))), "float 2.5");
  EXPECT_EQ(shown(qv::py_neg(x)), "float -1.5");
  EXPECT_EQ(shown(qv::py_abs(mpf("-2"))), "float 2.0");
  EXPECT_EQ(qv::py_repr(mpf("0.333333333333333333333333333", 200)), "mpf('0.3333333333333333')");
  EXPECT_EQ(shown(qv::py_int(mpf("-7.9"))), "int -7");
  EXPECT_TRUE(qv::py_truthy(x));
  EXPECT_FALSE(qv::py_truthy(mpf("0")));
  EXPECT_EQ(qv::py_to_float(x).value(), 1.5);
  EXPECT_EQ(qv::py_to_json(mpf("0.25")).dump(), "0.25");
}

TEST(Mpf, OperatorHookRulesAndErrors) {
  PyValue x = mpf("3");
  EXPECT_EQ(shown(qv::py_add(x, qv::py_str_new("a"))), "Type(\"unsupported operand type(s) for +\")");
  EXPECT_EQ(shown(qv::py_mul(qv::py_str_new("a"), x)), "Type(\"unsupported operand type(s) for *\")");
  EXPECT_EQ(shown(qv::py_mul(x, PyValue::complex(1, 2))), "complex (3+6j)");  // not the hook's pair
  // Any zero divisor raises, including a float -0.0, while an infinite or NaN divisor gives an
  // ordinary float result.
  EXPECT_EQ(shown(qv::py_truediv(x, PyValue::integer(0))), "ZeroDivision");
  EXPECT_EQ(shown(qv::py_truediv(x, PyValue::floating(-0.0))), "ZeroDivision");
  EXPECT_EQ(shown(qv::py_truediv(x, PyValue::floating(HUGE_VAL))), "float 0.0");
  EXPECT_EQ(shown(qv::py_truediv(x, PyValue::floating(NAN))), "float nan");

  // Powers of zero: every negative exponent raises, minus infinity included. Exponent 0 gives 1,
  // and the positive, infinite and NaN exponents tried here give 0.
  PyValue zero = mpf("0");
  EXPECT_EQ(shown(qv::py_pow(zero, PyValue::integer(-2))), "ZeroDivision");
  EXPECT_EQ(shown(qv::py_pow(zero, PyValue::floating(-0.5))), "ZeroDivision");
  EXPECT_EQ(shown(qv::py_pow(zero, PyValue::floating(-HUGE_VAL))), "ZeroDivision");
  EXPECT_EQ(shown(qv::py_pow(zero, PyValue::floating(0.5))), "float 0.0");
  EXPECT_EQ(shown(qv::py_pow(zero, PyValue::floating(NAN))), "float 0.0");
  EXPECT_EQ(shown(qv::py_pow(zero, PyValue::floating(HUGE_VAL))), "float 0.0");
  EXPECT_EQ(shown(qv::py_pow(zero, PyValue::integer(0))), "float 1.0");

  // A negative base works with a whole exponent, (-8)**3 = -512. A fractional exponent would need
  // a complex result, which is reported as unsupported.
  PyValue minus_eight = mpf("-8");
  EXPECT_EQ(shown(qv::py_pow(minus_eight, PyValue::integer(3))), "float -512.0");
  EXPECT_EQ(shown(qv::py_pow(minus_eight, PyValue::floating(1.0 / 3.0))),
            "Unsupported(\"a complex power (mpc) of a negative mpf\")");
  EXPECT_EQ(shown(qv::py_pow(minus_eight, PyValue::floating(2e9))),
            "Unsupported(\"a complex power (mpc) of a negative mpf\")");  // too large to repeat
  EXPECT_EQ(shown(qv::py_pow(mpf("2"), PyValue::floating(0.5))), "float 1.4142135623730951");
  EXPECT_EQ(shown(qv::py_pow(PyValue::integer(2), mpf("10"))), "float 1024.0");
  EXPECT_EQ(shown(qv::py_pow(mpf("2"), PyValue::integer(-2))), "float 0.25");
  // The exact result is 10**400000. Unlike the integer conversions, this does not raise but ends
  // as an infinite float.
  EXPECT_EQ(shown(qv::py_pow(mpf("1e-200"), PyValue::integer(-2000))), "float inf");
}

TEST(Mpf, ComparisonsAreExact) {
  AtPrecision at(100);
  mpq_class third(1, 3);
  // The working precision is 100 for the whole test, so this keeps 100 bits of 1/3. The double
  // nearest 1/3 lies slightly below it, which is why the comparison further down says Greater.
  PyValue mpf_third = qv::mpf_result(*qv::value_to_mpf(qv::py_fraction_new(third), 100));
  ASSERT_TRUE(mpf_third.is(PyKind::Mpf));
  EXPECT_FALSE(qv::py_equal(mpf_third, PyValue::floating(1.0 / 3.0)));  // more bits than the double
  EXPECT_EQ(qv::mpf_compare(mpf_third, PyValue::floating(1.0 / 3.0)), qv::PyCompare::Greater);
  EXPECT_EQ(qv::mpf_compare(mpf_third, PyValue::floating(NAN)), qv::PyCompare::Incomparable);
  EXPECT_EQ(qv::mpf_compare(mpf_third, qv::py_str_new("x")), qv::PyCompare::Incomparable);
  EXPECT_TRUE(qv::py_equal(mpf("2", 100), PyValue::integer(2)));
  // Ordering against a str gives False and no type error, in line with the Incomparable above.
  EXPECT_EQ(shown(qv::py_lt(mpf_third, qv::py_str_new("x"))), "bool False");
  // Above 53 bits unary minus and abs() keep the kind and every bit.
  PyResult negated = qv::py_neg(mpf_third);
  ASSERT_TRUE(negated.ok());
  EXPECT_TRUE(negated.value().is(PyKind::Mpf));
  // Negating and then taking abs() must return to the starting value; mpfr_cmp looks at all bits,
  // so a detour through a double would show.
  EXPECT_EQ(mpfr_cmp(qv::py_mpf(qv::py_abs(negated.value()).value()).get(), qv::py_mpf(mpf_third).get()), 0);
  EXPECT_EQ(mpfr_get_prec(qv::py_mpf(mpf_third).get()), 100);
}

TEST(Mpf, RoundingAndConversionToDouble) {
  // 1 + 2^-3 + 2^-4 (binary 1.0011) at 4 bits: halfway between 1.001 and 1.010, to the even 1.010.
  MpfFloat halfway(10);
  mpfr_set_d(halfway.get(), 1.1875, MPFR_RNDN);
  EXPECT_EQ(mpfr_get_d(qv::mpf_round(halfway, 4).get(), MPFR_RNDN), 1.25);
  // 1.0001 binary (1.0625) at 4 bits: halfway between 1.000 and 1.001, to the even 1.000.
  mpfr_set_d(halfway.get(), 1.0625, MPFR_RNDN);
  EXPECT_EQ(mpfr_get_d(qv::mpf_round(halfway, 4).get(), MPFR_RNDN), 1.0);
  mpfr_set_d(halfway.get(), 1.1875, MPFR_RNDN);
  // Zero bits means no rounding: the result keeps its ten bits.
  EXPECT_EQ(mpfr_get_prec(qv::mpf_round(halfway, 0).get()), 10);
  EXPECT_EQ(mpfr_get_d(qv::mpf_round(halfway, 5).get(), MPFR_RNDN), 1.1875);  // already short enough
  // A carry out of the top: 1.1111 at 4 bits is 10.00.
  mpfr_set_d(halfway.get(), 1.9375, MPFR_RNDN);
  EXPECT_EQ(mpfr_get_d(qv::mpf_round(halfway, 4).get(), MPFR_RNDN), 2.0);

  MpfFloat z(64);
  // An mpf zero converts to a positive 0.0 even when MPFR holds a negative one. The sign bit is
  // checked separately because 0.0 == -0.0.
  mpfr_set_zero(z.get(), -1);
  double d = qv::mpf_to_f64(z);
  EXPECT_EQ(d, 0.0);
  EXPECT_FALSE(std::signbit(d));
  MpfFloat big(64);
  mpfr_set_ui_2exp(big.get(), 1, 5000, MPFR_RNDN);
  EXPECT_EQ(qv::mpf_to_f64(big), HUGE_VAL);
  // The value lies halfway between one and two smallest subnormals, and two is the even choice.
  mpfr_set_si_2exp(big.get(), -3, -1075, MPFR_RNDN);  // -1.5 times the smallest subnormal: ties to even
  EXPECT_EQ(qv::mpf_to_f64(big), -2 * 4.9406564584124654e-324);
  // A quarter of the smallest subnormal, below the halfway point, so it rounds to zero.
  mpfr_set_ui_2exp(big.get(), 1, -1076, MPFR_RNDN);
  EXPECT_EQ(qv::mpf_to_f64(big), 0.0);
}

TEST(Mpf, ReadingDecimalText) {
  // The whole text must be a decimal number: digits are required in the mantissa and after an e,
  // and spaces are refused. MPFR's own reader would accept inf and nan, but parse_mpf does not.
  for (std::string_view bad : {"", "-", ".", "1e", "1e+", "0x10", "inf", "nan", "1.2.3", " 1", "1 ", "+-1", "e5"}) {
    EXPECT_FALSE(qv::parse_mpf(bad, 64)) << bad;
  }
  auto tenth = qv::parse_mpf("0.1", 53);
  ASSERT_TRUE(tenth);
  EXPECT_EQ(mpfr_get_d(tenth->get(), MPFR_RNDN), 0.1);
  EXPECT_EQ(mpfr_get_d(qv::parse_mpf("-.5e1", 64)->get(), MPFR_RNDN), -5.0);
  EXPECT_EQ(mpfr_get_d(qv::parse_mpf("7.", 64)->get(), MPFR_RNDN), 7.0);
  // Exponents out of range are not errors: a huge one gives infinity and a very negative one zero.
  EXPECT_EQ(mpfr_get_d(qv::parse_mpf("1e999999999999", 64)->get(), MPFR_RNDN), HUGE_VAL);
  EXPECT_EQ(mpfr_get_d(qv::parse_mpf("1e-999999999999", 64)->get(), MPFR_RNDN), 0.0);
}

TEST(Mpf, WorkingPrecisionIsPerThread) {
  AtPrecision at(200);
  mpfr_prec_t seen = 0;
  // join() comes before seen is read, so there is no race. The new thread starts at 53 bits, not
  // at its creator's 200.
  std::thread([&] { seen = qv::mpf_precision(); }).join();
  EXPECT_EQ(seen, 53);
  EXPECT_EQ(qv::mpf_precision(), 200);
}

// The operators at raised precisions agree with mpmath's low-level arithmetic (gen_mpf_ops.py).
TEST(MpfTable, AgreesWithReference) {
  auto lines = qv::test::table_lines("mpf_ops.jsonl");
  ASSERT_GT(lines.size(), 500u);
  int failures = 0;
  for (const qv::Json& line : lines) {
    auto prec = static_cast<mpfr_prec_t>(*line.find("prec")->as_int64());
    // Declared before the operands and inside the loop, so operands, operation and comparison
    // share the row's precision, and it is restored before the next row.
    AtPrecision at(prec);
    auto operand = [&](const qv::Json& j) {
      if (const qv::Json* text = j.find("mpf")) return qv::mpf_result(*qv::parse_mpf(text->as_string(), prec));
      return qv::test::table_value(j);
    };
    PyValue a = operand(*line.find("a"));
    PyValue b = operand(*line.find("b"));
    const std::string& op = line.find("op")->as_string();
    // Any operator text other than the four tested is treated as a power.
    PyResult r = op == "+" ? qv::py_add(a, b) : op == "-" ? qv::py_sub(a, b) : op == "*" ? qv::py_mul(a, b)
               : op == "/" ? qv::py_truediv(a, b) : qv::py_pow(a, b);
    std::string expected;
    if (const qv::Json* special = line.find("special")) {
      expected = special->as_string();
    } else {
      const std::string& man = line.find("man")->as_string();
      // Zero has no exponent part, matching what man_exp returns for it.
      expected = man == "0" ? "0" : man + " " + std::to_string(*line.find("exp")->as_int64());
    }
    // A result that is not an mpf is shown with its type name, so a float cannot match an expected
    // mantissa and exponent.
    std::string got = !r.ok() ? shown(r) : r.value().is(PyKind::Mpf) ? man_exp(qv::py_mpf(r.value()).get()) : shown(r);
    if (got != expected && ++failures <= 20) {
      ADD_FAILURE() << "precision " << prec << ": " << line.find("a")->dump() << " " << op << " "
                    << line.find("b")->dump() << " gave " << got << ", expected " << expected;
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace

/*
 * Checks powers, rounding, text conversion, item access, sums, sorting and identity by running
 * runtime operations on small literal values and comparing texts. Short helpers build the values,
 * CASE wraps an expression in a function, run_cases calls those functions in order, and outcome
 * turns each result into the repr of its value or the debug text of its error, so success and
 * failure are checked the same way. Tests that follow one value through several steps, such as
 * assignment or in-place addition, call the operations directly. The work counter runs on from one
 * operation to the next, so tests that read it compare against a count taken just before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "method_test_values.hpp"
#include "py/py.hpp"

namespace {

using namespace qv;

using qv::method_test::I;
PyValue B(bool b) { return PyValue::boolean(b); }
PyValue F(double x) { return PyValue::floating(x); }
PyValue C(double re, double im) { return PyValue::complex(re, im); }
PyValue S(std::string_view s) { return py_str_new(s); }
// Takes the digits as text because most of the values needed lie past 64 bits, where a C++ integer
// literal cannot reach.
PyValue Big(const char* digits) { return py_int_from_bigint(mpz_class(digits)); }
// The two-argument mpq_class constructor does not reduce, and GMP arithmetic expects reduced
// operands, so canonicalize must run first: Fr(6, 4) becomes 3/2. The denominator must not be
// zero.
PyValue Fr(long n, long d) {
  mpq_class q(n, d);
  q.canonicalize();
  return py_fraction_new(q);
}
// Taking the vector by value lets a test write the items as a braced list, as in L({I(1),
// S("a")}).
PyValue L(std::vector<PyValue> items) { return py_list_new(std::move(items)); }
PyValue T(std::vector<PyValue> items) { return py_tuple_new(std::move(items)); }
PyValue D(std::vector<PyDictEntry> entries) { return py_dict_new(std::move(entries)); }
// Builds 2^n exactly. The result has n + 1 bits, which is the number to hold against the size
// limit on exact powers.
PyValue Pow2(unsigned long n) {
  mpz_class v;
  mpz_ui_pow_ui(v.get_mpz_t(), 2, n);
  return py_int_from_bigint(v);
}

// What an operation gave, as a test compares it: the repr of the value, or the diagnostic form of
// the error (Value("..."), ZeroDivision, ...).
std::string outcome(const PyResult& r) { return r.ok() ? py_repr(r.value()) : pyerror_debug_text(r.error()); }
// Overload for operations that answer yes or no, such as py_contains. It spells the answer as
// Python does, so CASE can take either result type without knowing which it has.
std::string outcome(const PyResultOf<bool>& r) {
  return r.ok() ? (r.value() ? "True" : "False") : pyerror_debug_text(r.error());
}

// One row of a table. The expression is stored as a function rather than a result, so it is
// evaluated only when run_cases reaches it.
struct Case {
  std::string what;
  std::function<std::string()> run;
  std::string expected;
};

// EXPECT_EQ rather than ASSERT_EQ lets the remaining rows run after a mismatch, and the source
// text of the expression names the row that failed.
void run_cases(const std::vector<Case>& cases) {
  for (const auto& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

// The lambda captures nothing, so expr may use functions and constants of namespace scope but no
// local variable of the test. The preprocessor splits arguments at commas outside parentheses and
// does not respect braces, so a braced list must stand inside a call, as in minmax({I(1), I(2)},
// true).
#define CASE(expr, expected) Case{#expr, [] { return outcome(expr); }, expected}

const char* kBeyond64 = "Unsupported(\"an integer beyond 64 bits\")";


// Passes the vector as a pointer and a count. The count matters: a single argument is treated as
// an iterable to search, while two or more are compared with each other, which is why
// minmax({I(5)}, true) is a Type error.
PyResult minmax(std::vector<PyValue> args, bool max) { return py_min_max(args.data(), args.size(), max); }
// py_sum takes the start value by pointer, with null standing for a start of 0. The by-value
// parameter gives the start an address that lasts for the call.
PyResult sum_from(const PyValue& items, PyValue start) { return py_sum(items, &start); }
PyResult frac(std::vector<PyValue> args) { return fraction_new(args.data(), args.size()); }

// A later item replaces the current best only if it compares strictly better, so ties keep the
// first: the largest of 1 and 1.0 is 1. Comparisons with NaN are false, so a leading NaN stays the
// answer, while in min(1, nan, 0) it is passed over and 0 wins. Text is walked by character, not
// byte, so 'é' comes out whole.
TEST(Builtins, MinMaxInFractionEnumerate) {
  // A Fraction made from the float 0.1 is its exact binary ratio, with denominator 2^55, while one
  // made from the text "0.1" is 1/10. A Fraction may be divided by an int, so 1/2 and 3 give 1/6,
  // but a float or text in a pair is a Type error.
  run_cases({
      CASE(minmax({I(3), I(7), I(5)}, true), "7"),
      CASE(minmax({L({I(4), I(2), F(2.0)})}, false), "2"),
      CASE(minmax({I(1), F(1.0)}, true), "1"),
      CASE(minmax({L({})}, true), "Value(\"min() arg is an empty sequence\")"),
      CASE(minmax({L({})}, false), "Value(\"min() arg is an empty sequence\")"),
      CASE(minmax({I(5)}, true), "Type(\"object is not iterable\")"),
      CASE(minmax({S("b"), S("a")}, false), "'a'"),
      CASE(minmax({I(1), S("a")}, false), "Type(\"'<' not supported\")"),
      CASE(minmax({F(NAN), I(1), I(3)}, true), "nan"),
      CASE(minmax({I(1), F(NAN), I(0)}, false), "0"),
      CASE(minmax({S("hé")}, true), "'é'"),
      CASE(py_contains(S("hello"), S("lo")), "True"),
      CASE(py_contains(S("abc"), S("")), "True"),
      CASE(py_contains(S("abc"), I(1)), "Type(\"a str is required\")"),
      CASE(py_contains(D({{S("a"), I(1)}}), S("a")), "True"),
      CASE(py_contains(D({{S("a"), I(1)}}), I(1)), "False"),
      CASE(py_contains(I(5), I(1)), "Type(\"object is not iterable\")"),
      CASE(py_contains(L({F(1.0)}), I(1)), "True"),
      CASE(py_contains(L({Fr(1, 2)}), F(0.5)), "True"),
      CASE(frac({I(6), I(4)}), "Fraction(3, 2)"),
      CASE(frac({I(2), I(-4)}), "Fraction(-1, 2)"),
      CASE(frac({Fr(1, 2), I(3)}), "Fraction(1, 6)"),
      CASE(frac({I(1), I(0)}), "ZeroDivision"),
      CASE(frac({F(1.5), I(2)}), "Type(\"unsupported operand for Fraction\")"),
      CASE(frac({S("1"), I(2)}), "Type(\"unsupported operand for Fraction\")"),
      CASE(frac({F(0.1)}), "Fraction(3602879701896397, 36028797018963968)"),
      CASE(frac({S("0.1")}), "Fraction(1, 10)"),
      CASE(frac({S(" -3/6 ")}), "Fraction(-1, 2)"),
      CASE(frac({S("x y")}), "Value(\"Invalid literal for Fraction: 'x y'\")"),
      CASE(frac({S("5/0")}), "ZeroDivision"),
      CASE(frac({S("1e100001")}), "Unsupported(\"a decimal exponent beyond 100000\")"),
      CASE(frac({PyValue()}), "Type(\"argument should be a string or a Rational instance\")"),
      CASE(frac({F(INFINITY)}), "Overflow"),
      CASE(frac({F(NAN)}), "Value(\"cannot convert NaN to integer ratio\")"),
      CASE(frac({I(3)}), "Fraction(3, 1)"),
      CASE(frac({B(true), I(7), I(9)}), "Fraction(1, 1)"),
      CASE(py_enumerate(L({S("a"), S("b")})), "[(0, 'a'), (1, 'b')]"),
      CASE(py_enumerate(S("ab")), "[(0, 'a'), (1, 'b')]"),
      CASE(py_enumerate(D({})), "[]"),
      CASE(py_enumerate(I(1)), "Type(\"object is not iterable\")"),
  });
}

// The count depends on the number of items: the first is taken as the best without a comparison,
// so n items cost n - 1 steps.
TEST(Builtins, MinMaxCountOneWorkStepPerComparison) {
  const std::uint64_t before = work_count();
  ASSERT_TRUE(minmax({I(1), I(2), I(3), I(4)}, true).ok());
  // Four values, three comparisons.
  EXPECT_EQ(work_count() - before, 3u);
  // Three values need two comparisons, one more than the allowance, so the call ends in the work
  // limit error instead of returning a partial minimum.
  set_work_allowance(1);
  EXPECT_EQ(outcome(minmax({I(1), I(2), I(3)}, false)), "Unsupported(\"work limit\")");
  // The limit must be lifted here, or operations run later under it would be refused too. The
  // record that it was exceeded outlasts the clearing and is read by the next line.
  clear_work_limit();
  EXPECT_TRUE(take_work_exceeded());
}

// Exact results are bounded by size: 2^4194305 is refused, while (2^100)^41943 = 2^4194300 is
// given, and printed by its bit count because it has too many digits. Bases 0, 1 and -1 never
// grow, so they accept an exponent of any size; for -1 only its parity counts.
TEST(Builtins, IntegerAndFractionPowers) {
  // A negative int exponent on an int gives a float, so 2 ** -1 is 0.5, but the whole Fraction -2
  // keeps the result exact, 1/4. With a Fraction base, a negative power swaps the two parts: (2/3)
  // ** -2 is 9/4. A Fraction exponent that is not whole falls back to floats, so 4 ** (1/2) is
  // 2.0.
  run_cases({
      CASE(py_pow(I(2), I(10)), "1024"),
      CASE(py_pow(I(2), I(63)), "9223372036854775808"),
      CASE(py_pow(I(-2), I(63)), "-9223372036854775808"),
      CASE(py_pow(I(-2), I(3)), "-8"),
      CASE(py_pow(I(0), I(0)), "1"),
      CASE(py_pow(I(-1), Big("100000000000000000000")), "1"),
      CASE(py_pow(I(-1), Big("100000000000000000001")), "-1"),
      CASE(py_pow(I(1), Big("100000000000000000000")), "1"),
      CASE(py_pow(I(0), Big("100000000000000000000")), "0"),
      CASE(py_pow(I(2), Big("100000000000000000000")), kBeyond64),
      CASE(py_pow(I(2), Big("100000000000000000000000000")), kBeyond64),
      CASE(py_pow(I(2), I(-1)), "0.5"),
      CASE(py_pow(I(0), I(-1)), "ZeroDivision"),
      CASE(py_pow(B(true), B(false)), "1"),
      CASE(py_pow(I(3), I(40)), "12157665459056928801"),
      CASE(py_pow(I(2), I(4194305)), kBeyond64),
      CASE(py_pow(I(3), I(4194305)), kBeyond64),
      CASE(py_pow(I(2), I(std::int64_t(1) << 32)), kBeyond64),
      CASE(py_pow(Pow2(100), I(2)), "1606938044258990275541962092341162602522202993782792835301376"),
      CASE(py_pow(Pow2(100), I(-1)), "7.888609052210118e-31"),
      CASE(py_pow(Pow2(100), I(41943)), "<int of 4194301 bits>"),
      CASE(py_pow(Pow2(100), I(41945)), kBeyond64),
      CASE(py_pow(Big("-18446744073709551616"), I(3)), "-6277101735386680763835789423207666416102355444464034512896"),
      CASE(py_pow(Fr(2, 3), I(2)), "Fraction(4, 9)"),
      CASE(py_pow(Fr(2, 3), I(-2)), "Fraction(9, 4)"),
      CASE(py_pow(Fr(-2, 3), I(-3)), "Fraction(-27, 8)"),
      CASE(py_pow(Fr(4, 1), I(1)), "Fraction(4, 1)"),
      CASE(py_pow(Fr(0, 1), I(-1)), "ZeroDivision"),
      CASE(py_pow(Fr(2, 3), I(100001)), "Unsupported(\"an exact power beyond 100000\")"),
      CASE(py_pow(Fr(2, 3), Fr(100001, 1)), "Unsupported(\"an exact power beyond 100000\")"),
      CASE(py_pow(Fr(2, 3), frac({Pow2(70)}).value()), kBeyond64),
      CASE(py_pow(I(2), Fr(-2, 1)), "Fraction(1, 4)"),
      CASE(py_pow(I(2), Fr(3, 1)), "8"),
      CASE(py_pow(Fr(1, 4), F(0.5)), "0.5"),
      CASE(py_pow(I(4), Fr(1, 2)), "2.0"),
      CASE(py_pow(Fr(1, 2), Pow2(70)), "0.0"),
      CASE(py_pow(S("a"), Fr(1, 1)), "Type(\"unsupported operand for **\")"),
      CASE(py_pow(Fr(1, 1), S("a")), "Type(\"a number is required\")"),
      CASE(py_pow(S("a"), I(2)), "Type(\"unsupported operand for **\")"),
      CASE(py_pow(L({}), I(2)), "Type(\"unsupported operand for **\")"),
  });
}

TEST(Builtins, ExactPowersOfHugeRationalsAreRefusedBeforeComputing) {
  // 2^100000 / 3 to the power 100 would be ten million bits.
  auto huge = py_pow(I(2), I(100000));
  // The power has 100001 bits, well inside the limit. The check must stop the test on failure
  // because value() is read next.
  ASSERT_TRUE(huge.ok());
  PyValue args[] = {huge.value(), I(3)};
  // 2^100000 and 3 share no factor, so nothing cancels and the numerator keeps its full width.
  PyValue q = fraction_new(args, 2).value();
  EXPECT_EQ(outcome(py_pow(q, I(100))), kBeyond64);
  // A negative power moves the huge part into the denominator, so the size check has to cover both
  // parts.
  EXPECT_EQ(outcome(py_pow(q, I(-100))), kBeyond64);
  // 41 times 100000 is about 4.1 million bits, just under the 4194304 allowed; an exponent of 42
  // would pass it.
  EXPECT_TRUE(py_pow(q, I(41)).ok());
}

// Zero to a negative finite power is a ZeroDivision, but to minus infinity it is inf. A power of 0
// gives 1.0 even for NaN, and so does base 1.0 with a NaN exponent. Infinity is an error only when
// finite operands produce it: 10.0 ** 400 is Overflow, inf ** 2 is inf.
TEST(Builtins, FloatAndComplexPowers) {
  // A negative real base with a fractional exponent moves to complex numbers, so -8 ** (1/3) is
  // the root near 1+1.73j and not -2. 2^1024 to the power 0.5 would fit a double, yet it overflows
  // because the base is converted to a double first.
  run_cases({
      CASE(py_pow(F(0.0), F(-1.0)), "ZeroDivision"),
      CASE(py_pow(F(-0.0), I(-3)), "ZeroDivision"),
      CASE(py_pow(F(0.0), F(-INFINITY)), "inf"),
      CASE(py_pow(F(-8.0), F(1.0 / 3)), "(1.0000000000000002+1.7320508075688772j)"),
      CASE(py_pow(I(-8), F(1.0 / 3)), "(1.0000000000000002+1.7320508075688772j)"),
      CASE(py_pow(F(-8.0), F(2.0)), "64.0"),
      CASE(py_pow(F(NAN), I(0)), "1.0"),
      CASE(py_pow(F(1.0), F(NAN)), "1.0"),
      CASE(py_pow(F(2.0), F(NAN)), "nan"),
      CASE(py_pow(F(10.0), I(400)), "Overflow"),
      CASE(py_pow(F(INFINITY), I(2)), "inf"),
      CASE(py_pow(Pow2(1024), F(0.5)), "Overflow"),
      CASE(py_pow(C(0, 1), I(2)), "(-1+0j)"),
      CASE(py_pow(C(0, 0), I(-1)), "ZeroDivision"),
      CASE(py_pow(C(0, 0), C(0, 1)), "ZeroDivision"),
      CASE(py_pow(C(0, 0), I(0)), "(1+0j)"),
      CASE(py_pow(C(0, 0), F(0.5)), "0j"),
      CASE(py_pow(C(1e308, 1e308), I(2)), "Overflow"),
      CASE(py_pow(C(1, 1), I(-2)), "-0.5j"),
      CASE(py_pow(C(1, 1), F(0.5)), "(1.0986841134678098+0.45508986056222733j)"),
      CASE(py_pow(I(2), C(0, 1)), "(0.7692389013639721+0.6389612763136348j)"),
      CASE(py_pow(C(2, 0), Fr(1, 2)), "(1.4142135623730951+0j)"),
      CASE(py_pow(C(1, 0), Pow2(1100)), "Type(\"unsupported operand for **\")"),
  });
}

TEST(Builtins, AbsRoundIntGcd) {
  // The size of a complex number must be found without overflowing or vanishing on the way: parts
  // of 1e308 give 1.41e308 although their squares exceed a double. An infinite part wins over NaN.
  // Number texts may have Unicode spaces around them and single underscores between digits; the
  // error quotes the text as it was given, spaces included.
  run_cases({
      CASE(py_abs(I(INT64_MIN)), "9223372036854775808"),
      CASE(py_abs(Big("-9223372036854775808")), "9223372036854775808"),
      CASE(py_abs(Big("-9223372036854775809")), "9223372036854775809"),
      CASE(py_abs(F(-0.0)), "0.0"),
      CASE(py_abs(B(true)), "1"),
      CASE(py_abs(C(3, 4)), "5.0"),
      CASE(py_abs(C(INFINITY, NAN)), "inf"),
      CASE(py_abs(C(NAN, 1)), "nan"),
      CASE(py_abs(C(1e308, 1e308)), "1.4142135623730951e+308"),
      CASE(py_abs(C(1.7e308, 1.7e308)), "Overflow"),
      CASE(py_abs(C(5e-324, 5e-324)), "5e-324"),
      CASE(py_abs(C(1e-310, 3e-310)), "3.1622776601684e-310"),
      CASE(py_abs(Fr(-1, 3)), "Fraction(1, 3)"),
      CASE(py_abs(S("a")), "Type(\"unsupported operand for abs\")"),
      CASE(py_round(F(2.5)), "2"),
      CASE(py_round(F(3.5)), "4"),
      CASE(py_round(F(-0.5)), "0"),
      CASE(py_round(F(1e19)), "10000000000000000000"),
      CASE(py_round(Fr(5, 2)), "2"),
      CASE(py_round(Fr(7, 2)), "4"),
      CASE(py_round(Fr(-5, 2)), "-2"),
      CASE(py_round(Fr(-7, 3)), "-2"),
      CASE(py_round(F(NAN)), "Value(\"cannot convert float NaN to integer\")"),
      CASE(py_round(F(INFINITY)), "Overflow"),
      CASE(py_round(B(true)), "1"),
      CASE(py_round(Pow2(80)), "1208925819614629174706176"),
      CASE(py_round(C(1, 0)), "Type(\"a number is required\")"),
      CASE(py_int(F(-3.9)), "-3"),
      CASE(py_int(F(1e19)), "10000000000000000000"),
      CASE(py_int(F(-9.2e18)), "-9200000000000000000"),
      CASE(py_int(Fr(-7, 2)), "-3"),
      CASE(py_int(S(" 42 ")), "42"),
      CASE(py_int(S("-1_000")), "-1000"),
      CASE(py_int(S("\xe3\x80\x80+7\xc2\x85")), "7"),
      CASE(py_int(S("99999999999999999999")), "99999999999999999999"),
      CASE(py_int(S("1__0")), "Value(\"invalid literal for int() with base 10: '1__0'\")"),
      CASE(py_int(S("_1")), "Value(\"invalid literal for int() with base 10: '_1'\")"),
      CASE(py_int(S("1_")), "Value(\"invalid literal for int() with base 10: '1_'\")"),
      CASE(py_int(S("+")), "Value(\"invalid literal for int() with base 10: '+'\")"),
      CASE(py_int(S("")), "Value(\"invalid literal for int() with base 10: ''\")"),
      CASE(py_int(S("4.5")), "Value(\"invalid literal for int() with base 10: '4.5'\")"),
      CASE(py_int(S(" x")), "Value(\"invalid literal for int() with base 10: ' x'\")"),
      CASE(py_int(S("-+1")), "Value(\"invalid literal for int() with base 10: '-+1'\")"),
      CASE(py_int(F(NAN)), "Value(\"cannot convert float NaN to integer\")"),
      CASE(py_int(F(-INFINITY)), "Overflow"),
      CASE(py_int(PyValue()), "Type(\"unsupported operand for int\")"),
      CASE(py_int(C(1, 0)), "Type(\"unsupported operand for int\")"),
      CASE(py_gcd(I(12), I(-18)), "6"),
      CASE(py_gcd(I(0), I(0)), "0"),
      CASE(py_gcd(B(true), I(4)), "1"),
      CASE(py_gcd(I(INT64_MIN), I(0)), "9223372036854775808"),
      CASE(py_gcd(Pow2(80), I(-1024)), "1024"),
      CASE(py_gcd(F(2.0), I(4)), "Type(\"an integer is required\")"),
  });
  // Reading a text that is too long reports how many digits it has.
  const std::string limit =
      "Value(\"Exceeds the limit (4300 digits) for integer string conversion: value has 4301 digits; use "
      "sys.set_int_max_str_digits() to increase the limit\")";
  EXPECT_EQ(outcome(py_int(S(std::string(4301, '7')))), limit);
  // The longest text accepted can also be printed in full again, so the limits for reading and
  // printing meet at 4300 digits.
  EXPECT_EQ(outcome(py_int(S(std::string(4300, '7')))).size(), 4300u);
}

// These four operations leave the counter alone even though + and * on ints add to it, so a caller
// cannot rely on the work limit to stop a loop made of them.
TEST(Builtins, PowersAbsRoundAndIntCountNoWork) {
  const std::uint64_t before = work_count();
  (void)py_pow(I(2), I(10));
  (void)py_abs(I(-2));
  (void)py_round(F(2.5));
  (void)py_int(S("3"));
  EXPECT_EQ(work_count(), before);
}

// Positions in text count characters, so index 1 of "héllo" is the two-byte 'é'. Negative
// positions count from the end, and one past either end is an Index error, while slice bounds are
// clamped: even INT64_MIN to INT64_MAX just gives the whole list. Bools serve as positions; floats
// do not.
TEST(Builtins, ItemsSlicesAndAssignment) {
  // Dict keys are found by equality, so True finds the entry stored under 1. Slicing a dict works
  // on its keys and gives a list. Sets keep the first of equal items in order of first appearance:
  // 3, 1, 3, 2 becomes {3, 1, 2}, and 1, 1.0, True becomes {1}.
  run_cases({
      CASE(py_getitem(L({I(10), I(20), I(30)}), I(-1)), "30"),
      CASE(py_getitem(L({I(10), I(20), I(30)}), I(3)), "Index"),
      CASE(py_getitem(L({I(10)}), I(-2)), "Index"),
      CASE(py_getitem(L({I(1), I(2)}), B(true)), "2"),
      CASE(py_getitem(L({I(1)}), F(1.0)), "Type(\"an integer is required\")"),
      CASE(py_getitem(L({I(1)}), Pow2(70)), kBeyond64),
      CASE(py_getitem(S("h\xc3\xa9llo"), I(1)), "'\xc3\xa9'"),
      CASE(py_getitem(S("abc"), I(-1)), "'c'"),
      CASE(py_getitem(S(""), I(0)), "Index"),
      CASE(py_getitem(D({{S("a"), I(1)}}), S("b")), "Key(\"'b'\")"),
      CASE(py_getitem(D({{I(1), S("x")}}), B(true)), "'x'"),
      CASE(py_getitem(D({{S("a"), I(1)}, {S("a"), I(2)}}), S("a")), "1"),
      CASE(py_getitem(T({I(1), I(2)}), S("a")), "Type(\"an integer is required\")"),
      CASE(py_getitem(I(5), I(0)), "Type(\"object is not subscriptable\")"),
      CASE(py_slice(S("hello"), 1, 3), "'el'"),
      CASE(py_slice(S("h\xc3\xa9llo"), -4, std::nullopt), "'\xc3\xa9llo'"),
      CASE(py_slice(L({I(1), I(2), I(3)}), -2, std::nullopt), "[2, 3]"),
      CASE(py_slice(T({I(1), I(2), I(3)}), 5, std::nullopt), "()"),
      CASE(py_slice(L({I(1), I(2)}), 2, 1), "[]"),
      CASE(py_slice(D({{S("a"), I(1)}, {S("b"), I(2)}}), 1, 9), "['b']"),
      CASE(py_slice(L({I(1), I(2)}), INT64_MIN, INT64_MAX), "[1, 2]"),
      CASE(py_slice(I(5), 0, 1), "Type(\"object is not iterable\")"),
      CASE(py_len(S("h\xc3\xa9llo")), "5"),
      CASE(py_len(D({})), "0"),
      CASE(py_len(I(5)), "Type(\"object has no len()\")"),
      CASE(py_set_new(L({I(3), I(1), I(3), I(2)})), "{3, 1, 2}"),
      CASE(py_set_new(L({I(1), F(1.0), B(true)})), "{1}"),
      CASE(py_set_new(I(1)), "Type(\"object is not iterable\")"),
      CASE(py_denominator(Fr(6, 4)), "2"),
      CASE(py_denominator(I(5)), "1"),
      CASE(py_denominator(F(2.5)), "Type(\"object has no attribute 'denominator'\")"),
      CASE(py_call(I(1), nullptr, 0), "Type(\"object is not callable\")"),
  });

  PyValue d = D({{S("a"), I(1)}});
  // The status holds an error or nothing, so false means the assignment succeeded.
  EXPECT_FALSE(py_setitem(d, S("k"), I(2)));
  // Assigning to a present key changes its value in place: 'a' stays ahead of the newer 'k' in the
  // repr below.
  EXPECT_FALSE(py_setitem(d, S("a"), I(3)));
  EXPECT_EQ(py_repr(d), "{'a': 3, 'k': 2}");
  PyValue list = L({I(1), I(2)});
  EXPECT_FALSE(py_setitem(list, I(-1), I(9)));
  // A position past the end is refused and does not extend the list; the repr on the next line
  // shows only the earlier change.
  EXPECT_EQ(py_setitem(list, I(5), I(9))->kind, PyErrorKind::Index);
  EXPECT_EQ(py_repr(list), "[1, 9]");
  EXPECT_EQ(pyerror_debug_text(*py_setitem(T({I(1)}), I(0), I(1))),
            "Type(\"object does not support item assignment\")");
  // Dict keys that are dicts themselves are compared while the outer dict is only read.
  PyValue outer = D({});
  EXPECT_FALSE(py_setitem(outer, D({{I(1), I(2)}}), I(1)));
  // {1.0: 2} equals the key {1: 2}, so this replaces the value and adds no entry. The key first
  // stored is kept, which is why the repr shows 1 and not 1.0.
  EXPECT_FALSE(py_setitem(outer, D({{F(1.0), I(2)}}), I(3)));
  EXPECT_EQ(py_repr(outer), "{{1: 2}: 3}");
}

TEST(Builtins, InPlaceAddSharesTheList) {
  PyValue a = L({I(1)});
  // A second handle to the same list, so a change made through a must show in b.
  PyValue b = a;
  PyValue r = py_iadd(a, L({I(2)})).value();
  EXPECT_EQ(py_repr(b), "[1, 2]");
  EXPECT_TRUE(py_is(r, a));
  // The right side is the list being extended. Its items at the start are added once; reading it
  // live while appending would never reach the end.
  EXPECT_EQ(py_repr(py_iadd(a, a).value()), "[1, 2, 1, 2]");
  EXPECT_EQ(py_repr(py_iadd(a, T({I(3)})).value()), "[1, 2, 1, 2, 3]");
  PyValue t = T({I(1)});
  // A tuple cannot change, so += builds a new one and t keeps its single item.
  PyValue t2 = py_iadd(t, T({I(2)})).value();
  EXPECT_EQ(py_repr(t), "(1,)");
  EXPECT_EQ(py_repr(t2), "(1, 2)");
  const std::uint64_t before = work_count();
  (void)py_iadd(a, L({}));
  // Extending a list takes no step, unlike the += on two ints below, which costs the same one step
  // as a plain addition.
  EXPECT_EQ(work_count(), before);
  (void)py_iadd(I(1), I(2));
  EXPECT_EQ(work_count(), before + 1);
}

// Item assignment and += must not put a container inside itself: printing, comparing and release
// would then walk forever (or overflow the stack) and the blocks would never be freed.
TEST(Builtins, ItemAssignmentAndInPlaceAddNeverMakeACycle) {
  const std::string refused = "Unsupported(\"a container cannot hold itself\")";
  PyValue a = L({I(1)});
  PyValue d = D({{S("k"), I(1)}});
  // Turns the status of an assignment into text, with "ok" for no error, so it can be compared
  // like the other outcomes.
  auto status = [](const PyStatus& s) { return s ? pyerror_debug_text(*s) : std::string("ok"); };
  EXPECT_EQ(status(py_setitem(a, I(0), a)), refused);
  // The container is two levels down, so looking only at the direct items of the new value would
  // miss it.
  EXPECT_EQ(status(py_setitem(a, I(0), T({L({a})}))), refused);
  EXPECT_EQ(status(py_setitem(a, I(0), D({{S("x"), a}}))), refused);
  EXPECT_EQ(status(py_setitem(d, S("k"), d)), refused);
  // A refused new key must not be left behind in the dict; the repr checked further on has only
  // 'k'.
  EXPECT_EQ(status(py_setitem(d, S("new"), L({d}))), refused);
  EXPECT_EQ(status(py_setitem(d, T({d}), I(1))), refused);  // as a new key
  EXPECT_EQ(outcome(py_iadd(a, L({a}))), refused);
  EXPECT_EQ(outcome(py_iadd(a, T({I(2), T({a})}))), refused);
  // Nothing changed, and the same values go in when they do not hold the container.
  EXPECT_EQ(py_repr(a), "[1]");
  EXPECT_EQ(py_repr(d), "{'k': 1}");
  PyValue other = L({I(2)});
  // Holding one list twice is sharing, not a cycle, and must stay allowed.
  EXPECT_EQ(status(py_setitem(a, I(0), L({other, other}))), "ok");
  EXPECT_EQ(status(py_setitem(d, S("k"), a)), "ok");
  // Adding a list to itself copies its items, not the list, so no cycle arises: two items become
  // four.
  EXPECT_EQ(outcome(py_iadd(a, a)), "[[[2], [2]], [[2], [2]]]");
  // d holds the same list as a, so the extension made through a shows here as well.
  EXPECT_EQ(py_repr(d), "{'k': [[[2], [2]], [[2], [2]]]}");
}

TEST(Builtins, SortedSumZipFsumFloat) {
  // fsum rounds once at the end, so the 1.0 between 1e100 and -1e100 survives, and two items of
  // 1e-16, each too small to move 1.0 alone, together raise it to the next double. On finite
  // overflow the two sums differ: py_sum gives inf, py_fsum gives nan. py_zip stops at its shorter
  // input.
  run_cases({
      CASE(py_sorted(L({I(3), I(1), I(2)}), false), "[1, 2, 3]"),
      CASE(py_sorted(L({I(1), S("a")}), false), "Type(\"'<' not supported\")"),
      CASE(py_sorted(L({I(1), F(1.0)}), true), "[1.0, 1]"),
      CASE(py_sorted(S("bca"), false), "['a', 'b', 'c']"),
      CASE(py_sorted(I(3), false), "Type(\"object is not iterable\")"),
      CASE(py_sum(L({}), nullptr), "0"),
      CASE(py_sum(L({I(1), I(2), I(3)}), nullptr), "6"),
      CASE(py_sum(L({I(INT64_MAX), I(1)}), nullptr), "9223372036854775808"),
      CASE(py_sum(L({F(0.1), F(0.1), F(0.1), F(0.1), F(0.1), F(0.1), F(0.1), F(0.1), F(0.1), F(0.1)}), nullptr), "1.0"),
      CASE(py_sum(L({I(1), F(2.5)}), nullptr), "3.5"),
      CASE(sum_from(L({F(-0.0)}), F(-0.0)), "-0.0"),
      CASE(py_sum(L({F(1e308), F(1e308)}), nullptr), "inf"),
      CASE(py_sum(L({F(INFINITY), F(-INFINITY)}), nullptr), "nan"),
      CASE(py_sum(L({Fr(1, 3), Fr(1, 3), Fr(1, 3)}), nullptr), "Fraction(1, 1)"),
      CASE(py_sum(L({I(1), Fr(1, 2), F(0.5)}), nullptr), "2.0"),
      CASE(sum_from(L({S("a"), S("b")}), S("")), "'ab'"),
      CASE(py_sum(L({S("a")}), nullptr), "Type(\"unsupported operand for +\")"),
      CASE(sum_from(L({I(1), I(2)}), B(true)), "4.0"),
      CASE(py_sum(L({Pow2(1100), F(1.0)}), nullptr), "Overflow"),
      CASE(py_zip(L({I(1), I(2), I(3)}), S("ab")), "[(1, 'a'), (2, 'b')]"),
      CASE(py_zip(L({I(1)}), I(5)), "Type(\"object is not iterable\")"),
      CASE(py_fsum(L({F(0.1), F(0.1), F(0.1), F(0.1), F(0.1), F(0.1), F(0.1), F(0.1), F(0.1), F(0.1)})), "1.0"),
      CASE(py_fsum(L({F(1e100), F(1.0), F(-1e100)})), "1.0"),
      CASE(py_fsum(L({})), "0.0"),
      CASE(py_fsum(L({F(INFINITY)})), "inf"),
      // Infinities are summed apart from the finite items: only inf + -inf, a NaN item or a sum of
      // finite items that overflows gives NaN.
      CASE(py_fsum(L({F(INFINITY), F(1.0)})), "inf"),
      CASE(py_fsum(L({F(1.0), F(-INFINITY), F(1e308)})), "-inf"),
      CASE(py_fsum(L({F(INFINITY), F(INFINITY), F(0.5)})), "inf"),
      CASE(py_fsum(L({F(INFINITY), F(-INFINITY)})), "nan"),
      CASE(py_fsum(L({F(NAN), F(1.0)})), "nan"),
      CASE(py_fsum(L({F(1e308), F(1e308)})), "nan"),
      CASE(py_fsum(L({F(INFINITY), F(1e308), F(1e308)})), "nan"),
      CASE(py_fsum(L({F(1e308), F(1e308), F(-1e308), F(INFINITY)})), "nan"),
      CASE(py_fsum(L({F(1.0), F(1e-16), F(1e-16)})), "1.0000000000000002"),
      CASE(py_fsum(L({S("a")})), "Type(\"a number is required\")"),
      CASE(py_float(S(" 1.5 ")), "1.5"),
      CASE(py_float(S("1_000.5")), "1000.5"),
      CASE(py_float(S("-inf")), "-inf"),
      CASE(py_float(S("nan")), "nan"),
      CASE(py_float(S("1__0")), "Value(\"could not convert string to float: '1__0'\")"),
      CASE(py_float(S("abc")), "Value(\"could not convert string to float: 'abc'\")"),
      CASE(py_float(Fr(1, 4)), "0.25"),
      CASE(py_float(PyValue()), "Type(\"a number is required\")"),
  });
}

// Identity is narrower than equality. Ints from -5 to 256 made separately count as one object, as
// do None and equal bools, while 257, floats, texts and Fractions made twice are distinct. Copying
// a handle keeps identity, so a list is itself but not another empty list.
TEST(Builtins, Identity) {
  const PyValue list = L({});
  const PyValue text = S("a");
  // Hides the table row type of the same name; this one keeps finished values, since py_is is
  // called in the loop below.
  struct Case {
    PyValue a, b;
    bool is;
  };
  const Case cases[] = {
      {I(256), I(256), true},   {I(257), I(257), false}, {I(-5), I(-5), true},     {I(-6), I(-6), false},
      {F(1.0), F(1.0), false},  {list, list, true},      {list, L({}), false},     {B(true), I(1), false},
      {PyValue(), PyValue(), true}, {B(false), B(false), true}, {text, text, true}, {S("a"), S("a"), false},
      {Fr(1, 2), Fr(1, 2), false},
  };
  for (const auto& c : cases) EXPECT_EQ(py_is(c.a, c.b), c.is) << py_repr(c.a) << " is " << py_repr(c.b);
}

}  // namespace

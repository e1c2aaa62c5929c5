// Rules of the runtime that CPython does not decide: size limits, work counts, conversions, the
// JSON boundary, number texts and the plug-in point of the kinds other modules make.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <thread>

#include "py/compare_internal.hpp"
#include "py/numbers_internal.hpp"
#include "method_test_values.hpp"
#include "py/py.hpp"
#include "py/values_internal.hpp"

namespace qv {
namespace {

using method_test::Big;
using method_test::F;
using method_test::I;
using method_test::L;
using method_test::S;
// 2^bits has bits + 1 binary digits, so Pow2(4194303) is exactly 4194304 bits wide, the largest a
// product may be.
PyValue Pow2(unsigned long bits) {
  mpz_class n;
  mpz_ui_pow_ui(n.get_mpz_t(), 2, bits);
  return py_int_from_bigint(n);
}
// Reduces before handing the value over, as the mpq_class constructor leaves 6/4 as it is and GMP
// expects lowest terms.
PyValue Fr(long n, long d) {
  mpq_class q(n, d);
  q.canonicalize();
  return py_fraction_new(q);
}

// Gives values and errors one text form, so a table can hold either as its expected entry.
std::string outcome(const PyResult& r) { return r.ok() ? py_repr(r.value()) : pyerror_debug_text(r.error()); }

// An integer has one representation per value: Int when it fits 64 bits, BigInt otherwise. Results
// of arithmetic must be brought back to this form, not only values read in.
TEST(PyInts, NormalisationAndLimits) {
  EXPECT_TRUE(py_int_from_bigint(mpz_class("9223372036854775807")).is(PyKind::Int));
  EXPECT_TRUE(py_int_from_bigint(mpz_class("-9223372036854775808")).is(PyKind::Int));
  EXPECT_TRUE(py_int_from_bigint(mpz_class("9223372036854775808")).is(PyKind::BigInt));
  // -2^63 is INT64_MIN, which fits, so the negated BigInt has to shrink to Int.
  EXPECT_TRUE(py_neg(Big("9223372036854775808")).value().is(PyKind::Int));
  const std::string limit = "Unsupported(\"an integer beyond 64 bits\")";
  // The product would be 2^4194304, one bit over the limit.
  EXPECT_EQ(outcome(py_mul(Pow2(4194303), I(2))), limit);
  // One power lower, the product is 2^4194303 and fills the 4194304 bits exactly.
  PyResult at_limit = py_mul(Pow2(4194302), I(2));
  ASSERT_TRUE(at_limit.ok());
  EXPECT_TRUE(at_limit.value().is(PyKind::BigInt));
  EXPECT_TRUE(py_add(Pow2(4194303), Pow2(4194303)).ok());  // sums are not limited
  // Refused before multiplying: far beyond the limit.
  EXPECT_EQ(outcome(py_mul(Pow2(4000000), Pow2(4000000))), limit);
}

TEST(PyArith, RepetitionIsBoundedBeforeAllocating) {
  const std::string refused = "Unsupported(\"repetition result too large\")";
  // Twice INT64_MAX overflows a signed 64-bit size, so the bound has to be tested without trusting
  // a plain multiplication.
  EXPECT_EQ(outcome(py_mul(S("ab"), I(INT64_MAX))), refused);
  EXPECT_EQ(outcome(py_mul(I(std::int64_t(1) << 40), L({I(1)}))), refused);
  // A str and a list share one bound: 8,388,608 bytes or items.
  EXPECT_EQ(outcome(py_mul(S("ab"), I(4194305))), refused);
  // Two items times 4194305 is 8388610, two above the bound.
  EXPECT_EQ(outcome(py_mul(L({I(1), I(2)}), I(4194305))), refused);
  // The bound itself is allowed: 2 times 4194304 is 8388608 bytes.
  EXPECT_EQ(py_mul(S("ab"), I(4194304)).value().str().size(), 8388608u);
  // A negative count acts as zero.
  EXPECT_EQ(outcome(py_mul(S("ab"), I(-5))), "''");
  // An empty operand stays empty whatever the count, so the count alone must not cause a refusal.
  EXPECT_EQ(outcome(py_mul(S(""), I(INT64_MAX))), "''");
  EXPECT_EQ(outcome(py_mul(L({}), I(INT64_MAX))), "[]");
  EXPECT_EQ(outcome(py_mul(I(3), S("ab"))), "'ababab'");
  // A bool is not accepted as a count here, although it serves as an integer for indexing.
  EXPECT_EQ(outcome(py_mul(S("ab"), PyValue::boolean(true))), "Type(\"unsupported operand for *\")");
  EXPECT_EQ(outcome(py_mul(py_tuple_new({I(1)}), I(2))), "Type(\"unsupported operand for *\")");
}

// A concatenation at most doubles a text, but a loop doubles it at every step: it is bounded as a
// repetition is, 8,388,608 bytes, and an operand already longer may only be kept whole.
TEST(PyArith, ConcatenationIsBoundedAsRepetition) {
  constexpr std::size_t kBound = 8388608;
  const std::string refused = "Unsupported(\"concatenation result too large\")";
  // Two halves meet the bound exactly, and one more byte passes it. The longer text starts above
  // the bound to show that adding an empty text to it, on either side, still works.
  const std::string half(kBound / 2, 'a');
  const std::string longer(kBound + 10, 'b');
  struct Case {
    PyValue a, b;
    std::string expected;  // the error, or the length of the result
  };
  const Case cases[] = {
      {S(half), S(half), std::to_string(kBound)},
      {S(half), S(half + "a"), refused},
      {S(longer), S(""), std::to_string(longer.size())},
      {S(""), S(longer), std::to_string(longer.size())},
      {S(longer), S("x"), refused},
      {S("x"), S(longer), refused},
  };
  for (const Case& c : cases) {
    PyResult r = py_add(c.a, c.b);
    // Success is compared by length only, so a mismatch does not print megabytes of text; an error
    // is compared by its message.
    EXPECT_EQ(r.ok() ? std::to_string(r.value().str().size()) : outcome(r), c.expected)
        << c.a.str().size() << " + " << c.b.str().size();
  }
  // s = s + s from "ab" reaches the bound in 22 steps and is refused at the next.
  PyValue s = S("ab");
  int steps = 0;
  // The loop ends at the first refusal, so it relies on the bound to stop: without it s would
  // double until memory ran out.
  for (PyResult next = py_add(s, s); next.ok(); next = py_add(s, s)) {
    s = next.value();
    ++steps;
  }
  // 2 bytes doubled 22 times is 2^23 = 8388608.
  EXPECT_EQ(steps, 22);
  EXPECT_EQ(s.str().size(), kBound);
  EXPECT_EQ(outcome(py_add(s, s)), refused);
}

// Subtracting from a list gives a set: repeats collapse and the order of first appearance stays,
// so 3, 1, 3, 2 without 2 is {3, 1}. Either side may be a list, but two dicts are refused.
TEST(PyArith, ListsSubtractAsSets) {
  PyResult r = py_sub(L({I(3), I(1), I(3), I(2)}), L({I(2)}));
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(py_repr(r.value()), "{3, 1}");
  EXPECT_EQ(outcome(py_sub(py_set_from_distinct({I(1), I(2)}), L({I(2)}))), "{1}");
  EXPECT_EQ(outcome(py_sub(py_dict_new({}), py_dict_new({}))), "Type(\"unsupported operand for -\")");
}

// INT64_MIN // -1 is 2^63, which a native 64-bit division cannot represent, so it must widen. A
// zero divisor is refused even as -0.0 or under a complex number. A Fraction result stays a
// Fraction when whole, so 1/2 * 2 is Fraction(1, 1), and flooring keeps the sign of -0.0.
TEST(PyArith, DivisionEdgeCases) {
  struct Case {
    // Holds the finished result, so all the operations have run by the time the loop compares
    // them.
    PyResult r;
    std::string_view text;
  } cases[] = {
      {py_truediv(Big("100000000000000000000"), I(10000000000)), "10000000000.0"},
      {py_truediv(I(7), I(2)), "3.5"},
      {py_truediv(I(1), F(-0.0)), "ZeroDivision"},
      {py_truediv(PyValue::complex(1, 1), I(0)), "ZeroDivision"},
      {py_floordiv(I(INT64_MIN), I(-1)), "9223372036854775808"},
      {py_floordiv(Fr(7, 2), I(1)), "3"},
      {py_floordiv(F(-0.0), F(1.0)), "-0.0"},
      {py_floordiv(PyValue::complex(1, 1), I(1)), "Type(\"unsupported operand for //\")"},
      {py_mul(PyValue::complex(1, 2), Pow2(1400)), "Type(\"unsupported operand for *\")"},
      {py_mul(Fr(1, 2), I(2)), "Fraction(1, 1)"},
      {py_add(Pow2(1400), F(1.0)), "Overflow"},
      {py_neg(S("a")), "Type(\"unsupported operand for unary -\")"},
      {py_neg(PyValue()), "Type(\"unsupported operand for unary -\")"},
  };
  for (const auto& c : cases) EXPECT_EQ(outcome(c.r), c.text);
}

TEST(PyWorkBudget, CountsPerOperator) {
  // The limit is set and cleared inside a thread made for this test and joined at its end, before
  // the test returns.
  std::thread([] {
    struct Case {
      const char* what;
      std::function<void()> run;
      // Steps the operation must add. Failing operations are charged like successful ones: 1 / 0
      // and "a" - 2 each cost 1. A Fraction plus a float costs 2, while //, unary minus, equality
      // and sorting cost nothing.
      std::uint64_t steps;
    } cases[] = {
        {"+", [] { (void)py_add(I(1), I(2)); }, 1},
        {"- failing", [] { (void)py_sub(S("a"), I(2)); }, 1},
        {"*", [] { (void)py_mul(I(1), I(2)); }, 1},
        {"/", [] { (void)py_truediv(I(1), I(0)); }, 1},
        {"Fraction + float", [] { (void)py_add(Fr(1, 2), F(0.5)); }, 2},
        {"<", [] { (void)py_lt(S("a"), I(1)); }, 1},
        {"<=", [] { (void)py_le(I(1), I(2)); }, 1},
        {"//", [] { (void)py_floordiv(I(7), I(2)); }, 0},
        {"unary -", [] { (void)py_neg(I(7)); }, 0},
        {"==", [] { (void)py_equal(I(7), I(7)); }, 0},
        {"sort", [] {
           // Three items out of order force real comparisons, which shows that sorting does not
           // charge for them as the < operator does.
           std::vector<PyValue> v{I(3), I(1), I(2)};
           std::optional<PyError> e;
           py_list_sort(v, e);
         }, 0},
    };
    for (const auto& c : cases) {
      // Read anew for each row, because the counter keeps what earlier rows added.
      std::uint64_t before = work_count();
      c.run();
      EXPECT_EQ(work_count() - before, c.steps) << c.what;
    }
    // The limit comes before everything else, also before a Type error.
    set_work_allowance(0);
    // Text plus int would be a Type error, but with no steps left the operation is refused before
    // its operands are looked at.
    EXPECT_EQ(outcome(py_add(S("a"), I(1))), "Unsupported(\"work limit\")");
    EXPECT_EQ(outcome(py_lt(I(1), I(2))), "Unsupported(\"work limit\")");
    // Lifting the limit does not erase the record that it was exceeded, which the next line takes.
    clear_work_limit();
    EXPECT_TRUE(take_work_exceeded());
  }).join();
}

TEST(PyPrinting, NumberTexts) {
  // The magnitude of INT64_MIN has no positive 64-bit form, so it cannot simply be negated and
  // printed.
  EXPECT_EQ(int_to_decimal(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(int_to_decimal(0), "0");
  mpz_class n;
  // 10^4300 has 4301 digits, the smallest number refused; n - 1 is 4300 nines, the largest
  // accepted.
  mpz_ui_pow_ui(n.get_mpz_t(), 10, 4300);
  auto refused = bigint_to_decimal(n);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().kind, PyErrorKind::Value);
  EXPECT_EQ(refused.error().message,
            "Exceeds the limit (4300 digits) for integer string conversion; use sys.set_int_max_str_digits() to "
            "increase the limit");
  EXPECT_EQ(bigint_to_decimal(n - 1).value().size(), 4300u);
  EXPECT_EQ(bigint_to_decimal(1 - n).value().size(), 4301u);  // the sign is not counted
  // Printing must not fail, so where the decimal text is refused repr and str give the size in
  // bits instead. The sign is not shown, so n and -n print alike.
  EXPECT_EQ(py_repr(py_int_from_bigint(n)), "<int of 14285 bits>");
  EXPECT_EQ(py_str(py_int_from_bigint(-n)), "<int of 14285 bits>");
  struct Case {
    double x;
    // Parts of a complex number drop the ".0" that a float on its own would show, but keep the
    // sign of -0.0.
    std::string_view text;
  } parts[] = {{1.0, "1"}, {-0.0, "-0"}, {1e16, "1e+16"}, {2.5, "2.5"}, {NAN, "nan"}, {-INFINITY, "-inf"}};
  for (const auto& c : parts) EXPECT_EQ(complex_part_repr(c.x), c.text);
  EXPECT_EQ(py_repr(PyValue::complex(1e15, 2)), "(1000000000000000+2j)");
  EXPECT_EQ(py_str(Fr(-1, 3)), "-1/3");
  EXPECT_EQ(py_str(Fr(3, 1)), "3");
  EXPECT_EQ(py_repr(py_function_new([](const PyValue*, std::size_t) -> PyResult { return PyValue(); })),
            "<function>");
}

// Texts of every short length, compared in words of several widths: a difference in any one byte,
// first, middle or last, makes them unequal, and a copy in other storage is equal.
TEST(PyEquality, TextsDifferingInOneByte) {
  // Lengths 1 to 24 cover texts shorter than, equal to and longer than 8 and 16 bytes, including
  // those that leave a remainder.
  for (std::size_t n = 1; n <= 24; ++n) {
    const std::string text = std::string("abcdefghijklmnopqrstuvwxyz").substr(0, n);
    // Each call of S makes its own value, so the two can be found equal only by their content.
    EXPECT_TRUE(py_equal(S(text), S(text))) << text;
    EXPECT_TRUE(same_text(text, std::string(text))) << text;
    // For a length of 1 all three positions are 0; from 3 on they are distinct.
    for (std::size_t at : {std::size_t(0), n / 2, n - 1}) {
      std::string other = text;
      // The sample has only lowercase letters, so 'Z' differs from the byte it replaces at any
      // position.
      other[at] = 'Z';
      EXPECT_FALSE(py_equal(S(text), S(other))) << text << " " << at;
      EXPECT_FALSE(same_text(other, text)) << text << " " << at;
    }
    // The shorter text is a prefix of the longer one, so only the lengths tell them apart.
    EXPECT_FALSE(same_text(text, text + "a")) << text;
  }
  EXPECT_TRUE(same_text("", ""));
}

TEST(PyEquality, RulesThatDifferFromExactComparison) {
  // 2^53 + 1 has no double of its own and rounds to 2^53, so a 64-bit int equals a float it is not
  // exactly equal to.
  EXPECT_TRUE(py_equal(Big("9007199254740993"), F(9007199254740992.0)));  // int and float as doubles
  EXPECT_TRUE(py_equal(Pow2(64), F(18446744073709551616.0)));
  EXPECT_FALSE(py_equal(py_add(Pow2(64), I(1)).value(), F(18446744073709551616.0)));  // big int exact
  EXPECT_TRUE(py_equal(Fr(1, 3), PyValue::complex(1.0 / 3.0, 0)));
  // A Fraction is held against the exact value of the float, and 0.1 is not exactly 1/10. Against
  // a complex number, as in the line above, 1/3 is rounded to a double first.
  EXPECT_FALSE(py_equal(Fr(1, 10), F(0.1)));
  PyValue nan_list = L({F(NAN)});
  // The same list on both sides is unequal to itself, so items are compared without taking
  // identity as proof of equality. CPython would answer True here.
  EXPECT_FALSE(py_equal(nan_list, nan_list));
  PyValue f = py_function_new([](const PyValue*, std::size_t) -> PyResult { return PyValue(); });
  EXPECT_FALSE(py_equal(f, f));
  PyValue d = py_dict_new({{S("a"), I(1)}, {S("b"), I(2)}});
  // Order of insertion does not matter for dicts; only the key and value pairs do.
  EXPECT_TRUE(py_equal(d, py_dict_new({{S("b"), I(2)}, {S("a"), I(1)}})));
}

TEST(PyOrdering, OperatorsAndSort) {
  // Mixed int and float order also goes through doubles: 2^53 + 1 rounds to 2^53, so <= holds. Two
  // ints, as in the next line, are ordered exactly.
  EXPECT_EQ(outcome(py_le(Big("9007199254740993"), F(9007199254740992.0))), "True");
  EXPECT_EQ(outcome(py_lt(Big("9007199254740993"), Big("9007199254740994"))), "True");
  // A NaN makes an ordering fail with an error rather than answer False as Python does.
  EXPECT_EQ(outcome(py_lt(Pow2(1400), F(NAN))), "Unsupported(\"nan\")");
  EXPECT_EQ(outcome(py_lt(F(1.5), Fr(3, 2))), "False");
  EXPECT_EQ(outcome(py_le(F(1.5), Fr(3, 2))), "True");
  EXPECT_EQ(outcome(py_lt(py_set_from_distinct({I(1)}), L({I(1)}))), "Type(\"unsupported operand for <\")");
  EXPECT_EQ(outcome(py_le(L({I(1)}), py_set_from_distinct({I(1)}))), "Type(\"unsupported operand for <=\")");
  std::vector<PyValue> items{Fr(1, 2), S("a")};
  std::optional<PyError> error;
  // Sorting works in place and reports failure through the second argument, so callers have to
  // look at it before using the order.
  py_list_sort(items, error);
  ASSERT_TRUE(error);
  EXPECT_EQ(pyerror_debug_text(*error), "Type(\"unsupported operand for <\")");
  // A failed sort may leave the items in another order but must not lose one.
  EXPECT_EQ(items.size(), 2u);
  std::vector<PyValue> nans{F(1.0), F(NAN)};
  error.reset();
  py_list_sort(nans, error);
  EXPECT_EQ(pyerror_debug_text(*error), "Unsupported(\"nan\")");
  // A long list with failing comparisons keeps every item.
  std::vector<PyValue> mixed;
  // Multiples of 3 below 100, zero included, give 34 texts among the ints. Comparing the two kinds
  // fails, and the count below shows that no text was lost or doubled while items were being
  // moved.
  for (int i = 0; i < 100; ++i) mixed.push_back(i % 3 == 0 ? S("x") : I(100 - i));
  error.reset();
  py_list_sort(mixed, error);
  EXPECT_TRUE(error);
  int strs = 0;
  for (const PyValue& v : mixed) strs += v.is(PyKind::Str);
  EXPECT_EQ(strs, 34);
  // Stability over merges.
  std::vector<PyValue> stable;
  for (int i = 0; i < 200; ++i) stable.push_back(py_tuple_new({I(i % 5), I(i)}));
  std::vector<PyValue> keys;
  // Ints and floats alternate, so the order is built from mixed comparisons with many equal keys.
  for (int i = 0; i < 200; ++i) keys.push_back(i % 2 ? F(double(i % 7)) : I(i % 7));
  error.reset();
  py_list_sort(keys, error);
  EXPECT_FALSE(error);
  // Asks that no item is less than the one before it, which allows the equal neighbours that
  // repeated keys produce.
  for (std::size_t i = 1; i < keys.size(); ++i) EXPECT_FALSE(py_lt(keys[i], keys[i - 1]).value().as_bool());
}

TEST(PyConversions, FloatIndexAndRatio) {
  // 1.5 times 2^1023 is still below the largest double, so the conversion must be exact and not
  // overflow.
  EXPECT_EQ(py_to_float(py_mul(Pow2(1023), F(1.5)).value()).value(), std::ldexp(1.5, 1023));
  EXPECT_EQ(py_to_float(Pow2(1024)).error().kind, PyErrorKind::Overflow);
  // 2^1024 - 1 is below 2^1024 but would round up to it, so the check has to consider the rounded
  // value.
  EXPECT_EQ(py_to_float(py_sub(Pow2(1024), I(1)).value()).error().kind, PyErrorKind::Overflow);
  EXPECT_EQ(py_to_float(py_add(Pow2(64), I(1)).value()).value(), 18446744073709551616.0);
  // 10^400 is far beyond a double. As a Fraction it becomes an infinity of the right sign, while
  // an int of that kind is an Overflow error.
  mpq_class huge(mpz_class("1" + std::string(400, '0')));
  EXPECT_EQ(py_to_float(py_fraction_new(huge)).value(), HUGE_VAL);
  EXPECT_EQ(py_to_float(py_fraction_new(-huge)).value(), -HUGE_VAL);
  EXPECT_EQ(pyerror_debug_text(py_to_float(S("abc")).error()), "Type(\"a number is required\")");
  EXPECT_EQ(pyerror_debug_text(py_to_float(PyValue::complex(1, 0)).error()), "Type(\"a number is required\")");

  EXPECT_EQ(float_as_ratio(0.5).value(), mpq_class(1, 2));
  // The denominator is 2^55: the ratio is the exact value stored for 0.1, not the decimal that was
  // written.
  EXPECT_EQ(float_as_ratio(0.1).value().get_str(), "3602879701896397/36028797018963968");
  // A ratio has no signed zero, so the sign is dropped.
  EXPECT_EQ(float_as_ratio(-0.0).value(), mpq_class(0));
  EXPECT_EQ(float_as_ratio(1e300).value().get_den(), 1);
  mpz_class two1074;
  mpz_ui_pow_ui(two1074.get_mpz_t(), 2, 1074);
  // The smallest positive double is 2^-1074, so the denominator needs far more than 64 bits.
  EXPECT_EQ(float_as_ratio(5e-324).value(), mpq_class(mpz_class(1), two1074));
  EXPECT_EQ(float_as_ratio(-3.0).value(), mpq_class(-3));
  EXPECT_EQ(pyerror_debug_text(float_as_ratio(NAN).error()), "Value(\"cannot convert NaN to integer ratio\")");
  EXPECT_EQ(float_as_ratio(-INFINITY).error().kind, PyErrorKind::Overflow);

  EXPECT_EQ(py_to_index(PyValue::boolean(true)).value(), 1);
  EXPECT_EQ(pyerror_debug_text(py_to_index(F(3.0)).error()), "Type(\"an integer is required\")");
  // 2^63 is the first value past the signed 64-bit range.
  EXPECT_EQ(pyerror_debug_text(py_to_index(Pow2(63)).error()), "Unsupported(\"an integer beyond 64 bits\")");
}

TEST(PyIteration, SnapshotsAndLiveLists) {
  auto chars = py_iterate(S("h\xc3\xa9")).value();
  // The text has three bytes but two characters, and iteration goes by character.
  ASSERT_EQ(chars.size(), 2u);
  EXPECT_EQ(chars[1].str(), "\xc3\xa9");
  auto keys = py_iterate(py_dict_new({{S("a"), I(1)}, {S("b"), I(2)}})).value();
  EXPECT_EQ(py_repr(py_list_new(keys)), "['a', 'b']");
  EXPECT_EQ(pyerror_debug_text(py_iterate(I(5)).error()), "Type(\"object is not iterable\")");

  // A loop over a list that appends 4 when it sees 3 visits 4 too.
  PyValue list = L({I(1), I(2), I(3)});
  // The iterator follows the list itself by position and not a copy, which is why changes made
  // during the loop are seen.
  PyIter it = py_iter(list).value();
  std::vector<std::int64_t> seen;
  while (auto v = py_iter_next(it)) {
    seen.push_back(v->as_int());
    if (v->as_int() == 3) {
      // Marks the list as being written while its items change. The guard ends with this block,
      // before the iterator reads the list again.
      PyWriteBorrow w(list);
      list.seq().items.push_back(I(4));
    }
  }
  EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2, 3, 4}));
  // Removing the first item at index 0 skips the item that was second.
  PyValue list2 = L({I(1), I(2), I(3)});
  PyIter it2 = py_iter(list2).value();
  seen.clear();
  while (auto v = py_iter_next(it2)) {
    seen.push_back(v->as_int());
    if (v->as_int() == 1) {
      PyWriteBorrow w(list2);
      // 2 moves into position 0, which has been visited, so the next read at position 1 finds 3.
      list2.seq().items.erase(list2.seq().items.begin());
    }
  }
  EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 3}));
  // A dict loop walks a snapshot.
  PyValue d = py_dict_new({{S("a"), I(1)}});
  PyIter it3 = py_iter(d).value();
  {
    // The extra braces release the guard before the loop below starts.
    PyWriteBorrow w(d);
    d.dict().table.append(S("b"), I(2));
  }
  int count = 0;
  while (py_iter_next(it3)) ++count;
  // Only 'a' is visited: the keys were taken when the iterator was made, before 'b' was added.
  EXPECT_EQ(count, 1);
}

// Plain inputs map to single values and number lists to lists of floats, so the rows 1, 2 and 3
// print as 1.0, 2.0 and 3.0. An edge without a weight becomes a pair and one with a weight a
// triple; no placeholder fills the gap.
TEST(PyBoundary, InputsBecomeValues) {
  EXPECT_EQ(py_repr(input_to_py(InputInteger{7})), "7");
  EXPECT_EQ(py_repr(input_to_py(InputNumber{2.5})), "2.5");
  EXPECT_EQ(py_repr(input_to_py(InputText{"it's"})), "\"it's\"");
  EXPECT_EQ(py_repr(input_to_py(InputBool{true})), "True");
  EXPECT_EQ(py_repr(input_to_py(InputNumbers{{1.0, 2.5}})), "[1.0, 2.5]");
  EXPECT_EQ(py_repr(input_to_py(InputRows{{{1, 2}, {3}}})), "[[1.0, 2.0], [3.0]]");
  EXPECT_EQ(py_repr(input_to_py(InputEdges{{{"A", "B", std::nullopt}, {"A", "B", 2.0}}})),
            "[('A', 'B'), ('A', 'B', 2.0)]");
}

// JSON has no NaN, infinity or functions, so they become null, as do ints of more than 4300
// digits. Negative zero loses its sign. Object keys must be texts, so 1 and "1" collide and the
// later entry wins; a tuple key is written as its repr. Tuples and sets become arrays.
TEST(PyBoundary, ValuesBecomeJson) {
  mpz_class n;
  mpz_ui_pow_ui(n.get_mpz_t(), 10, 4300);
  struct Case {
    PyValue v;
    // An empty text marks the one row whose expected value, 4300 nines, is built in the loop.
    std::string_view json;
  } cases[] = {
      {Pow2(100), "1267650600228229401496703205376"},
      {py_int_from_bigint(n), "null"},
      {py_int_from_bigint(n - 1), std::string_view()},
      {F(INFINITY), "null"},
      {F(NAN), "null"},
      {F(-0.0), "0.0"},
      {F(1.5), "1.5"},
      {F(1e16), "1e+16"},
      {PyValue::complex(NAN, 1), "{\"re\":null,\"im\":1.0}"},
      {PyValue::complex(-0.0, -0.0), "{\"re\":0.0,\"im\":0.0}"},
      {Fr(1, 3), "0.3333333333333333"},
      {PyValue::boolean(true), "true"},
      {PyValue(), "null"},
      {I(-12), "-12"},
      {py_function_new([](const PyValue*, std::size_t) -> PyResult { return PyValue(); }), "null"},
      {py_dict_new({{I(1), S("a")}, {S("1"), S("b")}}), "{\"1\":\"b\"}"},
      {py_dict_new({{py_tuple_new({I(1), I(2)}), I(0)}}), "{\"(1, 2)\":0}"},
      {L({S("x"), py_tuple_new({}), py_set_from_distinct({I(1)})}), "[\"x\",[],[1]]"},
  };
  for (const auto& c : cases) {
    std::string got = py_to_json(c.v).dump();
    if (c.json.empty()) {
      EXPECT_EQ(got, std::string(4300, '9'));
    } else {
      EXPECT_EQ(got, c.json) << py_repr(c.v);
    }
  }
}

// Out-of-range numbers are not errors: 1e400 reads as infinity and 1e-400 as zero. A text slightly
// above half the smallest double rounds up to 5e-324. Underscores must stand between two digits,
// so 1_0e1_0 is 10e10 = 1e11 while 1_.5 is refused, and hexadecimal is not read.
TEST(PyFloatText, ReadsWhatFloatReads) {
  struct Case {
    std::string_view text;
    // Empty when the text must be refused.
    std::optional<double> value;
  } cases[] = {
      {" +1_000.5 ", 1000.5},     {"1__0", std::nullopt},  {"_1", std::nullopt},     {"1_", std::nullopt},
      {"1_.5", std::nullopt},     {"-Infinity", -HUGE_VAL}, {".5", 0.5},             {"5.", 5.0},
      {".", std::nullopt},        {"e5", std::nullopt},    {"1e", std::nullopt},     {"1e400", HUGE_VAL},
      {"-1e400", -HUGE_VAL},      {"1e-400", 0.0},         {"0x10", std::nullopt},   {"1.2.3", std::nullopt},
      {"1-2", std::nullopt},      {"", std::nullopt},      {"  ", std::nullopt},     {"+", std::nullopt},
      {"iNf", HUGE_VAL},          {"\u00a01.5\u2003", 1.5}, {"1e+5", 1e5},           {"1E-5", 1e-5},
      {"1_0e1_0", 1e11},          {"0.1", 0.1},            {"--1", std::nullopt},    {"1 2", std::nullopt},
      {"5e-324", 5e-324},         {"2.4703282292062328e-324", 5e-324},               {"1e-5_0", 1e-50},
      {"1.7976931348623159e308", HUGE_VAL},              {"\xff", std::nullopt},   {"+-1", std::nullopt},
  };
  for (const auto& c : cases) {
    auto got = parse_float_text(c.text);
    // Ends the test on a mismatch, so the dereferences below never meet an empty value.
    ASSERT_EQ(got.has_value(), c.value.has_value()) << c.text;
    if (got) {
      EXPECT_EQ(*got, *c.value) << c.text;
    }
  }
  auto nan = parse_float_text("-NaN");
  ASSERT_TRUE(nan);
  // NaN is unequal to itself, so it cannot be a row of the table.
  EXPECT_TRUE(std::isnan(*nan));
  auto negative_zero = parse_float_text("-0.0");
  // -0.0 == 0.0 holds, so only the sign bit shows that the minus was kept.
  EXPECT_TRUE(std::signbit(*negative_zero));
}

// A kind made by another module: it takes + with ints, prints itself and has a float value.
class ToyKind : public PyKindBlock {
 public:
  explicit ToyKind(int* released) : released_(released) {}
  // Counts releases in an int of the test, which shows whether the last handle freed the block,
  // and freed it once.
  ~ToyKind() override { ++*released_; }
  std::string repr(const PyValue&) const override { return "toy"; }
  PyResultOf<double> to_float(const PyValue&) const override { return 0.25; }
  // An empty answer means this kind declines the operator, and the runtime then reports its usual
  // Type error. Both operands are examined because the block may stand on either side.
  std::optional<PyResult> binary_op(const PyValue& a, const PyValue& b, std::string_view op) const override {
    if (op == "+" && (a.is(PyKind::Int) || b.is(PyKind::Int))) return PyResult(py_str_new("toy+int"));
    return std::nullopt;
  }
  // Equal to any float and to nothing else, an answer the runtime could not reach by itself, so a
  // match proves that this method was asked.
  bool equal(const PyValue& a, const PyValue& b) const override {
    return a.is(PyKind::Float) || b.is(PyKind::Float);
  }

 private:
  // Not owned: the counter must outlive the last handle to the block.
  int* released_;
};

TEST(PyModuleKinds, ReachedThroughTheirBlock) {
  // Declared before the handles, so it still exists when the last of them, mpf at the end of the
  // test, is destroyed.
  int released = 0;
  {
    // The handle takes over the new block, so nothing here deletes it.
    PyValue toy = PyValue::adopt_kind_block(PyKind::Expr, new ToyKind(&released));
    PyValue copy = toy;
    EXPECT_EQ(py_repr(toy), "toy");
    EXPECT_EQ(py_str(L({toy})), "[toy]");
    // The int comes first, so the kind must be asked even when it is the right operand.
    EXPECT_EQ(outcome(py_add(I(1), toy)), "'toy+int'");
    EXPECT_EQ(outcome(py_mul(I(1), toy)), "Type(\"unsupported operand for *\")");  // declined
    EXPECT_EQ(outcome(py_neg(toy)), "Type(\"unsupported operand for unary -\")");
    EXPECT_TRUE(py_equal(F(3.0), toy));
    EXPECT_FALSE(py_equal(I(3), toy));
    EXPECT_TRUE(py_truthy(toy));
    EXPECT_EQ(py_to_json(toy).dump(), "null");
    // Uses the kind's float value: 0.25 < 0.5.
    EXPECT_EQ(outcome(py_lt(toy, F(0.5))), "True");
  }
  // Two handles and a list shared the block, and it was freed once, after the last of them was
  // gone.
  EXPECT_EQ(released, 1);
  // An mpf that its module does not serve yet: comparisons answer as for a value without a number.
  PyValue mpf = PyValue::adopt_kind_block(PyKind::Mpf, new ToyKind(&released));
  // The 0.25 from to_float is not used for this kind, or the answer would be True.
  EXPECT_EQ(outcome(py_lt(mpf, I(1))), "False");
  EXPECT_EQ(outcome(py_le(S("a"), mpf)), "Unsupported(\"nan or not a number\")");
}

}  // namespace
}  // namespace qv

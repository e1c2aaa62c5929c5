/*
 * Drives solve_charge_balance and bisect_root through call(), whose result is a Py holding either
 * a value or an error. Some tests replay recorded rows and compare float bits and counted work;
 * the rest pin one behaviour each with small functions made by def<1>. Together they fix the order
 * inside bisect_root: the callability check, f(lo), the iteration count, then the midpoints. Call
 * counters captured by the test functions show how far a search got before it returned.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "numeric_table.hpp"
#include "toolkit/equilibrium.hpp"

namespace chem {
namespace {

using test::arg;
using test::expect_row_call;
using test::steps;

TEST(SolveChargeBalance, AcetateAcidAtTenthMolar) {
  Py h;
  EXPECT_EQ(steps([&] { h = call(solve_charge_balance, 1.8e-5, 0.1); }), 552u);
  ASSERT_TRUE(h.is(qv::PyKind::Float));
  EXPECT_EQ(qv::float_repr(h.value().as_float()), "0.0013326709768550068");
}

TEST(SolveChargeBalance, MatchesCPythonBitForBitWithTheSameWork) {
  auto rows = test::numeric_rows("solve_charge_balance");
  // numeric_rows gives an empty vector when the file cannot be opened and skips lines that do not
  // parse, so without this floor the loop could pass having compared nothing.
  ASSERT_GE(rows.size(), 80u);
  for (const auto& row : rows) expect_row_call(row, [&] { return call(solve_charge_balance, arg(row, 0), arg(row, 1)); });
}

TEST(SolveChargeBalance, PureWaterAndBadConcentration) {
  Py water = call(solve_charge_balance, 1.8e-5, 0.0);
  ASSERT_TRUE(water.ok());
  // The tolerance is 1e-12 relative to the expected 1e-7.
  EXPECT_NEAR(water.value().as_float(), 1e-7, 1e-19);
  Py bad = call(solve_charge_balance, 1.8e-5, -1);
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(bad.error(), PyError::value("math domain error"));
  // A concentration that is not a number fails in the first addition.
  Py text = call(solve_charge_balance, 1.8e-5, "0.1");
  ASSERT_FALSE(text.ok());
  EXPECT_EQ(text.error().kind, qv::PyErrorKind::Type);
}

// x * x - 2 as a function value, counting its calls.
Py square_minus_two(int* calls = nullptr) {
  // The pointer is captured by value, so the counter must outlive every call of the returned
  // function; a null pointer turns counting off.
  return def<1>([calls](Py x) -> Py {
    if (calls) ++*calls;
    return x * x - 2;
  });
}

TEST(BisectRoot, SquareRootOfTwoMatchesCPythonWithTheSameWork) {
  for (const auto& row : test::numeric_rows("bisect_square_minus_two")) {
    // The count is stored as a JSON integer, not as hex float text, and bisect_root refuses a
    // float count, so it is read with int_arg.
    std::int64_t n = test::int_arg(row, 2);
    expect_row_call(row, [&] { return call(bisect_root, square_minus_two(), arg(row, 0), arg(row, 1), n); });
  }
}

TEST(BisectRoot, NotCallableFailsFirstEvenAtARoot) {
  for (Py f : {Py(3), Py("f"), Py()}) {
    Py r = call(bisect_root, f, 0.0, 1.0, 400);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error(), PyError::type("object is not callable"));
  }
}

TEST(BisectRoot, RootAtLoIsReturnedUnchangedAndTheCountIsNotRead) {
  Py f = def<1>([](Py x) -> Py { return x - 2; });
  // f(2) is 0, so lo comes back as the int it was passed as. The count 400.0 would be a type error
  // if it were read.
  Py r = call(bisect_root, f, 2, 5.0, 400.0);
  ASSERT_TRUE(r.is(qv::PyKind::Int));
  EXPECT_EQ(r.value().as_int(), 2);
  // -0.0 == 0 as well.
  Py g = def<1>([](Py) -> Py { return -0.0; });
  Py s = call(bisect_root, g, 7, 9, 400);
  ASSERT_TRUE(s.is(qv::PyKind::Int));
  EXPECT_EQ(s.value().as_int(), 7);
}

TEST(BisectRoot, IterationCounts) {
  struct Case {
    Py n;
    int calls;  // f(lo) included
    double result;
  };
  // The result is the midpoint of the last interval. With no iterations that is (0 + 2) / 2 = 1.0
  // after f(lo) alone; one iteration also calls f(1.0) = -1, moves lo to 1 and gives (1 + 2) / 2 =
  // 1.5. Bools count as 0 and 1, and a negative count runs no iteration.
  const Case cases[] = {
      {Py(0), 1, 1.0},
      {Py(false), 1, 1.0},
      {Py(true), 2, 1.5},  // f(1) < 0 and f(1.0) < 0: lo moves to the midpoint
      {Py(-5), 1, 1.0},
  };
  for (const auto& c : cases) {
    int calls = 0;
    Py r = call(bisect_root, square_minus_two(&calls), 0.0, 2.0, c.n);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(calls, c.calls) << qv::py_repr(c.n.value());
    EXPECT_EQ(r.value().as_float(), c.result) << qv::py_repr(c.n.value());
  }
}

TEST(BisectRoot, BadCountsAreRefusedAfterTheFirstCall) {
  int calls = 0;
  Py r = call(bisect_root, square_minus_two(&calls), 0.0, 2.0, 400.0);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), PyError::type("an integer is required"));
  EXPECT_EQ(calls, 1);
  Py big = qv::py_int_from_bigint(mpz_class(1) << 70);
  Py s = call(bisect_root, square_minus_two(), 0.0, 2.0, big);
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.error(), PyError::unsupported("an integer beyond 64 bits"));
}

TEST(BisectRoot, ExactZeroAtAMidpointIsReturnedAtOnce) {
  int calls = 0;
  Py f = def<1>([&calls](Py x) -> Py {
    ++calls;
    return x;
  });
  // f(-1.0) is -1, the first midpoint is 0.0 and f gives 0 there, so the search ends after two
  // calls however large the count is.
  Py r = call(bisect_root, f, -1.0, 1.0, 400);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value().as_float(), 0.0);
  EXPECT_EQ(calls, 2);
}

TEST(BisectRoot, WithoutASignChangeTheResultLiesNextToHi) {
  Py f = def<1>([](Py) -> Py { return 1.0; });
  Py r = call(bisect_root, f, 0.0, 1.0, 400);
  ASSERT_TRUE(r.ok());
  // Each midpoint has the sign of f(lo), so lo keeps moving towards hi until the two are equal or
  // neighbouring doubles; nextafter gives the largest double below 1.0.
  EXPECT_GE(r.value().as_float(), std::nextafter(1.0, 0.0));
  EXPECT_LE(r.value().as_float(), 1.0);
  // A NaN counts as not negative: with f(lo) positive it moves lo as well.
  Py nan = def<1>([](Py x) -> Py { return PY_TRUE(x == 0.0) ? Py(1.0) : Py(std::nan("")); });
  Py s = call(bisect_root, nan, 0.0, 1.0, 400);
  EXPECT_GE(s.value().as_float(), std::nextafter(1.0, 0.0));
}

TEST(BisectRoot, ErrorsOfTheFunctionAndTheOperatorsPassThrough) {
  int calls = 0;
  Py f = def<1>([&calls](Py x) -> Py {
    if (++calls == 3) return value_error("no value here");
    return x - 0.3;
  });
  // The calls are f(0.0) = -0.3, f(0.5) = 0.2, which moves hi, and then f(0.25), which fails.
  Py r = call(bisect_root, f, 0.0, 1.0, 400);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), PyError::value("no value here"));
  EXPECT_EQ(calls, 3);

  // f(0.0) is -2, so the search goes on to use hi, and the arithmetic with a str fails.
  Py s = call(bisect_root, square_minus_two(), 0.0, "2", 400);
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.error().kind, qv::PyErrorKind::Type);
  // A function giving something that does not compare with 0.
  Py t = call(bisect_root, def<1>([](Py) -> Py { return "x"; }), 0.0, 1.0, 400);
  ASSERT_FALSE(t.ok());
  EXPECT_EQ(t.error().kind, qv::PyErrorKind::Type);
}

TEST(BisectRoot, AWorkLimitEndsTheSearch) {
  qv::set_work_allowance(50);
  Py r = call(bisect_root, square_minus_two(), 0.0, 2.0, 400);
  // The flag is read and the limit cleared before the first ASSERT, because a failing ASSERT
  // returns at once and would skip the clearing.
  bool exceeded = qv::take_work_exceeded();
  qv::clear_work_limit();
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), PyError::unsupported("work limit"));
  EXPECT_TRUE(exceeded);
}

}  // namespace
}  // namespace chem

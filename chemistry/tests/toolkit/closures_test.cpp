/*
 * Tests the function values that the toolkit's make_ factories return: a factory captures its
 * inputs, and the resulting Py is then called like a Python closure. The log-shifted term feeds
 * the common-ion residual, whose root bisect_root finds, while the check closures turn a reported
 * and a recomputed value into a residual in which 0.0 means agreement. Numeric table rows drive
 * the comparisons with CPython, and handwritten cases cover the edges. Failures travel as errors
 * inside the Py, so the tests read ok() and error() and expect no exception.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "numeric_table.hpp"
#include "toolkit/closures.hpp"
#include "toolkit/equilibrium.hpp"

namespace chem {
namespace {

using test::arg;
using test::expect_row_call;
using test::int_arg;
using test::steps;

// The closure takes p, q and u in that order and gives ln(p * exp(u) + q). p is read with int_arg
// so that it reaches the closure as an integer.
TEST(LogShiftedTerm, MatchesCPython) {
  Py F = make_log_shifted_term();
  for (const auto& row : test::numeric_rows("log_shifted_term")) {
    expect_row_call(row, [&] { return F(int_arg(row, 0), arg(row, 1), arg(row, 2)); });
  }
}

TEST(LogShiftedTerm, ZeroShiftStaysFiniteWhereExpUnderflows) {
  Py F = make_log_shifted_term();
  // Both an int and a float zero take the ln(p) + u form.
  for (Py q : {Py(0), Py(0.0), Py(-0.0), Py(false)}) {
    // exp(-800) is below the smallest double, so 3 * exp(-800) would be 0.0 and have no logarithm.
    // The zero-shift form gives ln(3) - 800, about -798.9.
    Py r = F(3, q, -800.0);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().as_float(), std::log(3.0) + -800.0);
  }
  // With a shift the underflowed exponential leaves ln(q).
  Py r = F(3, 0.5, -800.0);
  EXPECT_EQ(r.value().as_float(), std::log(0.5));
  // ln of a non-positive value is a domain error.
  for (Py p : {Py(0), Py(-1.0)}) {
    Py bad = F(p, 0, 1.0);
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error(), PyError::value("math domain error"));
  }
  // Here p is positive but the sum is not: 1 * exp(0) - 2 = -1.
  Py neg = F(1, -2.0, 0.0);
  EXPECT_EQ(neg.error(), PyError::value("math domain error"));
  // Missing arguments are None; surplus ones are ignored.
  EXPECT_EQ(F(1.0, 0, 2.0, "surplus").value().as_float(), 2.0);
  EXPECT_FALSE(F(1.0).ok());
}

TEST(CommonIonResidual, SearchMatchesCPython) {
  // The search the common-ion procedure runs, from the solubility without a common ion.
  Py F = make_log_shifted_term();
  for (const auto& row : test::numeric_rows("common_ion_search")) {
    Py x = int_arg(row, 0), y = int_arg(row, 1);
    Py ca = arg(row, 2), cb = arg(row, 3), Ksp = arg(row, 4);
    double s0 = arg(row, 5);
    expect_row_call(row, [&] {
      // The residual is a function of u = ln(s), and the factory takes y after ca, which is not
      // the order of the row.
      Py residual = call(make_common_ion_log_residual, x, F, ca, y, cb, Ksp);
      Py ls0 = math("log", s0);
      // The bracket ends at ln(s0) because a common ion can only lower the solubility. It starts
      // 600 lower, a factor of about 1e-260, and working in logarithms keeps that range within
      // reach of a double.
      Py u = call(bisect_root, residual, ls0 - 600, ls0, 400);
      return math("exp", u);
    });
  }
}

TEST(CommonIonResidual, ACapturedValueThatIsNotAFunctionFailsTheCall) {
  // The number 2.5 stands where the search passes F. The mistake comes back as a Type error in the
  // result of the call.
  Py residual = call(make_common_ion_log_residual, 1, 2.5, 0.1, 1, 0.0, 1e-10);
  Py r = residual(-3.0);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), PyError::type("object is not callable"));
}

// Builds the inputs dict the check reads by key; x and y are integers, as in the table rows.
Py check_dict(std::int64_t x, std::int64_t y, double Ksp) { return dict_of({{"x", x}, {"y", y}, {"Ksp", Ksp}}); }

TEST(CommonIonCheck, MatchesCPython) {
  for (const auto& row : test::numeric_rows("common_ion_check")) {
    Py check = call(make_common_ion_check, check_dict(int_arg(row, 0), int_arg(row, 1), arg(row, 2)));
    expect_row_call(row, [&] { return check(arg(row, 3), arg(row, 4), arg(row, 5)); });
  }
}

TEST(CommonIonCheck, NonPositiveSolubilityFailsTheCheckAndErrorsPassThrough) {
  Py check = call(make_common_ion_check, check_dict(1, 1, 1.8e-10));
  for (Py s : {Py(0), Py(0.0), Py(-1e-9)}) {
    // A solubility that is not positive yields the fixed residual 1.0, a failed check, where
    // taking its logarithm would yield an error.
    Py r = check(s, 0.1, 0.0);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().as_float(), 1.0);
  }
  // A NaN solubility is not positive either.
  EXPECT_EQ(check(std::nan(""), 0.1, 0.0).value().as_float(), 1.0);
  // The solubility is positive this time, so the logarithm of Ksp = 0.0 is reached and its error
  // is passed on, not turned into 1.0.
  Py bad_ksp = call(make_common_ion_check, check_dict(1, 1, 0.0))(1e-5, 0.0, 0.0);
  EXPECT_EQ(bad_ksp.error(), PyError::value("math domain error"));
  Py missing = call(make_common_ion_check, dict_of({{"x", 1}}))(1e-5, 0.0, 0.0);
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error(), PyError::key("'y'"));
}

TEST(ConsecutiveCheck, ReportedAgainstRecomputedB) {
  // The captured dict holds the reported B = 0.25 and the call supplies the recomputed one. The
  // difference is divided by the larger magnitude: against 0.5 it is 0.25 / 0.5 = 0.5, and against
  // 0 it is 0.25 / 0.25 = 1.0.
  Py check = call(make_consecutive_check, dict_of({{"A", 0.1}, {"B", 0.25}}));
  EXPECT_EQ(check(dict_of({{"B", 0.25}})).value().as_float(), 0.0);
  EXPECT_EQ(check(dict_of({{"A", 1.0}, {"B", 0.5}})).value().as_float(), 0.5);
  EXPECT_EQ(check(dict_of({{"B", 0}})).value().as_float(), 1.0);
  // A recomputed NaN fails the check instead of passing it.
  EXPECT_TRUE(std::isnan(check(dict_of({{"B", std::nan("")}})).value().as_float()));
  EXPECT_EQ(check(dict_of({{"A", 0.25}})).error(), PyError::key("'B'"));
  EXPECT_EQ(call(make_consecutive_check, dict_of({}))(dict_of({{"B", 1.0}})).error(), PyError::key("'B'"));
}

Py counts_of(std::initializer_list<std::pair<Py, Py>> entries) { return dict_of(entries); }

TEST(UnsaturationCheck, DegreesOfUnsaturation) {
  struct Case {
    Py dou;
    Py counts;
    double residual;
  };
  // The expected degree is (2 * (C + Si) + 2 + N + P + B - H - halogens) / 2, with absent elements
  // counted as zero. For C2H5N that is (4 + 2 + 1 - 5) / 2 = 1, and for empty counts 2 / 2 = 1,
  // which is 1.0 away from the reported 2.
  const Case cases[] = {
      {4, counts_of({{"C", 6}, {"H", 6}}), 0.0},                                  // benzene
      {4.0, counts_of({{"C", 6}, {"H", 6}}), 0.0},
      {0, counts_of({{"C", 1}, {"H", 4}}), 0.0},                                  // methane
      {1, counts_of({{"Si", 2}, {"H", 4}}), 0.0},                                 // silicon counts like carbon
      {0, counts_of({{"C", 1}, {"H", 4}, {"N", 1}}), 0.5},                        // N adds one half
      {1, counts_of({{"C", 2}, {"H", 5}, {"N", 1}}), 0.0},
      {0, counts_of({{"C", 1}, {"H", 2}, {"B", 1}}), 1.5},
      {0.5, counts_of({{"C", 1}, {"H", 3}, {"P", 1}, {"Cl", 1}}), 0.0},
      {0, counts_of({{"C", 2}, {"F", 3}, {"Br", 1}, {"I", 1}, {"H", 1}}), 0.0},
      {2, counts_of({}), 1.0},
      {-1, counts_of({{"C", 1}, {"H", 4}}), 1.0},                                 // absolute difference
  };
  for (const auto& c : cases) {
    Py r = call(make_unsaturation_check, dict_of({{"dou", c.dou}}))(c.counts);
    ASSERT_TRUE(r.ok()) << qv::py_repr(c.counts.value());
    // The residual must be a Float even when the reported degree and all the counts are integers.
    ASSERT_TRUE(r.is(qv::PyKind::Float)) << qv::py_repr(c.counts.value());
    EXPECT_EQ(r.value().as_float(), c.residual) << qv::py_repr(c.counts.value());
  }
}

TEST(UnsaturationCheck, WorkStepsAndErrors) {
  Py check = call(make_unsaturation_check, dict_of({{"dou", 4}}));
  Py benzene = counts_of({{"C", 6}, {"H", 6}});
  // + * + + + + - (seven) , sum's four additions, - / - (three).
  std::uint64_t used = steps([&] { (void)check(benzene); });
  // The total is exact, so adding, dropping or merging an arithmetic step in the closure changes
  // it even if the residual stays the same.
  EXPECT_EQ(used, 14u);
  EXPECT_EQ(call(make_unsaturation_check, dict_of({}))(benzene).error(), PyError::key("'dou'"));
  EXPECT_FALSE(check(5).ok());
}

TEST(OrganicElements, TheTwelveSymbolsInOrder) {
  Py set = get_organic_elements();
  ASSERT_TRUE(set.is(qv::PyKind::Set));
  // Comparing the repr fixes the stored order as well as the membership.
  EXPECT_EQ(qv::py_repr(set.value()), "{'C', 'H', 'N', 'O', 'S', 'P', 'F', 'Cl', 'Br', 'I', 'Si', 'B'}");
  EXPECT_TRUE(qv::py_truthy(in("Si", set).value()));
  EXPECT_FALSE(qv::py_truthy(in("Na", set).value()));
  EXPECT_FALSE(qv::py_truthy(in("Se", set).value()));
  // Every read shares the thread's one set.
  EXPECT_TRUE(qv::py_is(set.value(), get_organic_elements().value()));
}

}  // namespace
}  // namespace chem

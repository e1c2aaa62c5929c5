#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numeric_table.hpp"
#include "toolkit/equilibrium.hpp"

namespace chem {
namespace {

using test::arg;
using test::expect_row_call;

Py row_list(const test::NumericRow& row, std::size_t i) {
  std::vector<PyValue> items;
  for (const auto& x : row.args.as_array()[i].as_array()) items.push_back(PyValue::floating(*x.as_double()));
  return list_from(std::move(items));
}

TEST(EquilibriumExpression, SignedCoefficientsAndSpecies) {
  struct Case {
    const char* equation;
    const char* expected;  // repr of (nus, species)
  };
  const Case cases[] = {
      {"N2 + 3H2 -> 2NH3", "([-1.0, -3.0, 2.0], ['N2', 'H2', 'NH3'])"},
      {"SO2 + 1/2O2 -> SO3", "([-1.0, -0.5, 1.0], ['SO2', 'O2', 'SO3'])"},
      {"N2(g) + 3H2(g) -> 2NH3(g)", "([-1.0, -3.0, 2.0], ['N2', 'H2', 'NH3'])"},
      {"2NO2(g) <=> N2O4(g)", "([-2.0, 1.0], ['NO2', 'N2O4'])"},
  };
  for (const auto& c : cases) {
    Py r = call(parse_equilibrium_expression, c.equation);
    ASSERT_TRUE(r.ok()) << c.equation << " " << qv::pyerror_debug_text(r.error());
    EXPECT_EQ(qv::py_repr(r.value()), c.expected) << c.equation;
  }
}

TEST(EquilibriumExpression, SolidsAndLiquidsAreRefusedBeforeReading) {
  const PyError refusal = PyError::value("pure solids and liquids do not enter K: write the equation without them");
  for (const char* equation : {"CaCO3(s) -> CaO(s) + CO2(g)", "2H2 + O2 -> 2H2O(l)", "(s)", "not an equation (l)"}) {
    Py r = call(parse_equilibrium_expression, equation);
    ASSERT_FALSE(r.ok()) << equation;
    EXPECT_EQ(r.error(), refusal) << equation;
  }
  // Upper-case states are not solids or liquids to the test; the reader then decides.
  EXPECT_NE(call(parse_equilibrium_expression, "A(S) -> B").error(), refusal);
  Py number = call(parse_equilibrium_expression, 5);
  ASSERT_FALSE(number.ok());
  EXPECT_EQ(number.error(), PyError::type("a str is required"));
}

Py bounds(Py nus, Py c0s) { return call(ice_extent_bounds, nus, c0s); }

TEST(IceExtentBounds, BoundsAndEmptyInterval) {
  Py nus = list_of({-1.0, -3.0, 2.0});
  Py a = bounds(nus, list_of({1.0, 3.0, 0.0}));
  ASSERT_TRUE(a.ok());
  EXPECT_EQ(qv::py_repr(a.value()), "(-0.0, 1.0)");
  Py b = bounds(nus, list_of({0.0, 0.0, 2.0}));
  ASSERT_TRUE(b.ok());
  EXPECT_EQ(qv::py_repr(b.value()), "(-1.0, 0.0)");
  Py none = bounds(nus, list_of({0.0, 0.0, 0.0}));
  EXPECT_EQ(none.error(), PyError::value("no reaction can take place from these initial concentrations"));
  // zip stops at the shorter list: a side cut off has no species, and min() of nothing fails.
  Py cut = bounds(nus, list_of({1.0, 3.0}));
  EXPECT_EQ(cut.error(), PyError::value("min() arg is an empty sequence"));
}

TEST(IceResidual, UsedUpSpeciesGiveInfinitiesAndMatchesCPython) {
  Py nus = list_of({-1.0, -3.0, 2.0});
  const double inf = std::numeric_limits<double>::infinity();
  // At hi the first reactant is used up.
  EXPECT_EQ(call(ice_residual, nus, list_of({1.0, 3.0, 0.0}), 1.0).value().as_float(), inf);
  // At lo the product reaches exactly zero.
  EXPECT_EQ(call(ice_residual, nus, list_of({1.0, 3.0, 0.0}), -0.0).value().as_float(), -inf);
  // At x = 0 with every concentration positive: ln Q0.
  Py q0 = call(ice_residual, nus, list_of({1.0, 3.0, 0.5}), 0.0);
  EXPECT_EQ(q0.value().as_float(), 0.0 + -1.0 * std::log(1.0) + -3.0 * std::log(3.0) + 2.0 * std::log(0.5));
  for (const auto& row : test::numeric_rows("ice_residual"))
    expect_row_call(row, [&] { return call(ice_residual, row_list(row, 0), row_list(row, 1), arg(row, 2)); });
  // A concentration that is not a number fails in the arithmetic.
  EXPECT_EQ(call(ice_residual, nus, list_of({"1", 3.0, 0.5}), 0.0).error().kind, qv::PyErrorKind::Type);
}

TEST(IceSearch, ExtentOfReactionMatchesCPythonWithTheSameWork) {
  // What the ICE procedure runs: bounds, then the bisection of the log residual from lo.
  for (const auto& row : test::numeric_rows("ice_search")) {
    Py nus = row_list(row, 0), c0s = row_list(row, 1);
    double K = arg(row, 2);
    expect_row_call(row, [&]() -> Py {
      auto [lo, hi] = PY_TRY(unpack<2>(call(ice_extent_bounds, nus, c0s)));
      Py f = call(make_ice_log_residual, nus, c0s, math("log", K));
      return call(bisect_root, f, lo, hi, 400);
    });
  }
}

}  // namespace
}  // namespace chem

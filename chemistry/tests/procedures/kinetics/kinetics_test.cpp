// Kinetics: the capabilities of procedures/kinetics/ through `solve` as the user fills their forms
// (stated values, relations between answers, rejection texts in the order the inputs are tested,
// answers declined or withheld) and their compute and finish steps called directly.

#include <cmath>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ask_chemistry.hpp"
#include "engine/engine.hpp"
#include "model/model.hpp"
#include "procedures/finish_frame.hpp"
#include "procedures/kinetics/kinetics.hpp"
#include "solve_test_helpers.hpp"

namespace chem {
namespace {

TEST(KineticsProcedures, RejectionTexts) {
  const chem_ask::Rejection cases[] = {
      {"consecutive_first_order", numbers({{"A0", 1000.0}, {"k1", 0.1}, {"k2", 0.05}, {"t", 0.0}}),
       "t must be a positive number"},
      {"consecutive_first_order", numbers({{"A0", 0.0}, {"k1", 0.1}, {"k2", 0.05}, {"t", -1.0}}),
       "A0 must be a positive number"},
      {"arrhenius_rate_constant", numbers({{"A", 0.0}, {"Ea", 1e5}, {"T", 298.15}}), "A must be a positive number"},
      {"arrhenius_k2", numbers({{"k1", 1.0}, {"T1", 300.0}, {"T2", 350.0}, {"Ea", 0.0}}),
       "Ea must be a positive number"},
      {"activation_energy", numbers({{"k1", 1e-3}, {"T1", 300.0}, {"k2", 5e-3}, {"T2", 300.0}}),
       "the two temperatures must differ"},
      {"activation_energy", numbers({{"k1", 1e-3}, {"T1", 0.0}, {"k2", 5e-3}, {"T2", 0.0}}),
       "T1 must be a positive number"},
      {"activation_energy", numbers({{"k1", 1e300}, {"T1", 300.0}, {"k2", 1e-300}, {"T2", 320.0}}),
       kRangeOutsideDomain.data()},
      {"zero_order_concentration", numbers({{"A0", 500.0}, {"k", 2.0}, {"t", 1000.0}}),
       "the reactant is used up before this time (A0 - k t < 0)"},
      {"zero_order_concentration", numbers({{"A0", 0.0}, {"k", 0.0}, {"t", 1.0}}), "A0 must be a positive number"},
      {"second_order_concentration", numbers({{"A0", 1.0}, {"k", -1.0}, {"t", 1.0}}), "k must be a positive number"},
      {"reaction_order_from_rates", numbers({{"c1", 100.0}, {"r1", 2.0}, {"c2", 100.0}, {"r2", 2.0}}),
       "the two concentrations must differ"},
  };
  chem_ask::expect_rejections(cases);
}

// Results beyond the float range (an overflow of exp, a zero divisor, a result below the smallest
// normal float) are refused with a sentence that says so.
TEST(KineticsProcedures, DeclinedAndWithheldAnswers) {
  const chem_ask::Refusal cases[] = {
      {"arrhenius_k2", numbers({{"k1", 1.0}, {"T1", 300.0}, {"T2", 3000.0}, {"Ea", 2e6}}),
       "Arrhenius equation: rate constant at another temperature: the result k2 lies beyond the range of numbers "
       "that can be computed."},
      {"arrhenius_rate_constant", numbers({{"A", 1e13}, {"Ea", 2e6}, {"T", 300.0}}),
       "Arrhenius equation: rate constant: " + below_range_text("k") + "."},
      {"arrhenius_k2", numbers({{"k1", 1.0}, {"T1", 3000.0}, {"T2", 300.0}, {"Ea", 2e6}}),
       "Arrhenius equation: rate constant at another temperature: " + below_range_text("k2") + "."},
      // 0.8 mol/L after a day at k = 0.015 1/s (k t = 1296), and I-131 (k = 0.0864 per day) after
      // 30 years of 365 days.
      {"first_order_concentration", numbers({{"A0", 800.0}, {"k", 0.015}, {"t", 86400.0}}),
       "First-order integrated rate law: " + below_range_text("A") + "."},
      {"first_order_concentration", numbers({{"A0", 1000.0}, {"k", 0.0864 / 86400.0}, {"t", 30 * 365 * 86400.0}}),
       "First-order integrated rate law: " + below_range_text("A") + "."},
  };
  chem_ask::expect_refusals(cases);
  // A k2 in range keeps its place when only the ratio k2 / k1 leaves the range: the ratio is absent.
  SolveResult kept = solve_chemistry("arrhenius_k2", numbers({{"k1", 1e-200}, {"T1", 250.0}, {"T2", 1e6}, {"Ea", 2e6}}));
  ASSERT_EQ(kept.outcome, qv::Outcome::Solved) << kept.message;
  const double ln_k2 = std::log(1e-200) + 2e6 / 8.31446261815324 * (1.0 / 250.0 - 1.0 / 1e6);
  EXPECT_NEAR(number_of(kept, "k2"), std::exp(ln_k2), std::exp(ln_k2) * 1e-12);
  EXPECT_EQ(chem_ask::output_names(kept), std::vector<std::string>{"k2"});
}

// A first step much faster than the second once made e^((k1 - k2) t) overflow; the intermediate is
// now computed with the slower decay factored out, whatever (k1 - k2) t is.
TEST(KineticsProcedures, FastFirstStepDoesNotOverflow) {
  SolveResult r =
      solve_chemistry("consecutive_first_order", numbers({{"A0", 1000.0}, {"k1", 1.0}, {"k2", 0.001}, {"t", 720.0}}));
  ASSERT_EQ(r.outcome, qv::Outcome::Solved) << r.message;
  // A0 k1 / (k1 - k2) (e^(-k2 t) - e^(-k1 t)): about 49 % of A0 is still the intermediate.
  EXPECT_NEAR(number_of(r, "B"), 1000.0 / 0.999 * std::exp(-0.72), 1e-9);
  // A, about 2e-310, lies below the smallest normal float and is absent.
  EXPECT_EQ(chem_ask::output_names(r), (std::vector<std::string>{"B", "C"}));
  EXPECT_NEAR(number_of(r, "B") + number_of(r, "C"), 1000.0, 1e-9);
  SolveResult steep =
      solve_chemistry("consecutive_first_order", numbers({{"A0", 1000.0}, {"k1", 100.0}, {"k2", 1.0}, {"t", 10.0}}));
  ASSERT_EQ(steep.outcome, qv::Outcome::Solved) << steep.message;
  EXPECT_NEAR(number_of(steep, "B"), 1000.0 * 100.0 / 99.0 * std::exp(-10.0), 1e-15);
  // Equal constants take their own branch; one unit in the last place apart agrees with it.
  SolveResult equal =
      solve_chemistry("consecutive_first_order", numbers({{"A0", 1000.0}, {"k1", 0.1}, {"k2", 0.1}, {"t", 10.0}}));
  SolveResult below = solve_chemistry("consecutive_first_order",
                                      numbers({{"A0", 1000.0}, {"k1", 0.1}, {"k2", 0.09999999999999999}, {"t", 10.0}}));
  SolveResult above = solve_chemistry("consecutive_first_order",
                                      numbers({{"A0", 1000.0}, {"k1", 0.1}, {"k2", 0.10000000000000002}, {"t", 10.0}}));
  EXPECT_EQ(number_of(equal, "B"), number_of(equal, "A"));
  EXPECT_NEAR(number_of(below, "B"), number_of(equal, "B"), 1e-12);
  EXPECT_NEAR(number_of(above, "B"), number_of(equal, "B"), 1e-12);
}

// k [A]0 t far above 1 (a diffusion-limited rate): 1/[A] - 1/[A]0 against k t relative to 1/[A]
// keeps its digits, so the answer is shown up to k [A]0 t of 1e12 and beyond; [A] against the
// closed form in long double.
TEST(KineticsProcedures, SecondOrderShownWhereKA0tIsLarge) {
  struct Case {
    double A0, k, t;
  };
  const Case cases[] = {
      {1.0, 1.0, 1e8}, {200.0, 1e5, 30.0}, {200.0, 0.0005, 1e9}, {1.0, 1e6, 1e6}, {0.5, 1e9, 2e3}, {1e-3, 1e10, 1e5},
  };
  for (const Case& c : cases) {
    SolveResult r = solve_chemistry("second_order_concentration", numbers({{"A0", c.A0}, {"k", c.k}, {"t", c.t}}));
    ASSERT_EQ(r.outcome, qv::Outcome::Solved) << c.A0 << " " << c.k << " " << c.t << ": " << r.message;
    const long double expected = 1.0L / (1.0L / c.A0 + static_cast<long double>(c.k) * c.t);
    EXPECT_NEAR(number_of(r, "A") / static_cast<double>(expected), 1.0, 1e-12) << c.A0 << " " << c.k << " " << c.t;
  }
  // The textbook's k = 1.0e8 L/(mol s), [A]0 = 0.20 M, t = 30 s, as typed.
  SolveResult typed_in = ask("second_order_concentration", {{"A0", "0.20 mol/L"}, {"k", "1.0e8 L/(mol*s)"}, {"t", "30 s"}});
  ASSERT_EQ(typed_in.outcome, qv::Outcome::Solved) << typed_in.message;
  EXPECT_NEAR(number_of(typed_in, "A_molL"), 1.0 / (5.0 + 3e9), 1e-21);
}

TEST(KineticsProcedures, GasLawKineticsElectrolysisDilutionResiduals) {
  const ScaledCase cases[] = {
      {"first_order_time", check_first_order_time, {{"A0", number(500.0)}, {"A", number(100.0)}, {"k", number(0.03)}},
       [](double f) { return dict_of({{"t", Py(std::log(5.0) / 0.03 * f)}}); }},
      {"first_order_half_life", check_first_order_half_life, {{"k", number(0.025)}},
       [](double f) { return dict_of({{"t_half", Py(std::log(2.0) / 0.025 * f)}}); }},
  };
  expect_scaling_seen(cases);
}

// ln(A/A0) = -k t on the logarithmic scale; a concentration of 0.0 cannot be checked there.
TEST(KineticsProcedures, FirstOrderConcentrationOnTheLogScale) {
  const TypedInputs inputs{{"A0", number(800.0)}, {"k", number(0.015)}, {"t", number(60.0)}};
  auto residual = [&](double A) {
    return residual_of(check_first_order_concentration,
                       dict_of({{"A", Py(A)}, {"A_molL", Py(0.0)}, {"fraction_left", Py(0.0)}}), inputs);
  };
  EXPECT_LT(residual(800.0 * std::exp(-0.9)), 1e-15);
  EXPECT_NEAR(residual(800.0 * std::exp(-0.9) * std::exp(1e-6)), 1e-6, 1e-12);
  EXPECT_EQ(residual(0.0), 1.0);
  EXPECT_EQ(residual(-1.0), 1.0);
}

// The product C is checked through the balance A + B + C = A0, not only the intermediate B.
TEST(KineticsProcedures, ConsecutiveFirstOrderProduct) {
  const TypedInputs inputs{{"A0", number(1000.0)}, {"k1", number(0.1)}, {"k2", number(0.05)}, {"t", number(10.0)}};
  Py right = compute_consecutive_first_order(Py(1000.0), Py(0.1), Py(0.05), Py(10.0));
  ASSERT_TRUE(right.ok());
  const double B = right["B"].value().as_float(), A = right["A"].value().as_float();
  const double C = right["C"].value().as_float();
  auto residual = [&](double c) {
    return residual_of(check_consecutive_first_order, dict_of({{"B", Py(B)}, {"A", Py(A)}, {"C", Py(c)}}), inputs);
  };
  EXPECT_LT(residual(C), 1e-15);
  EXPECT_GT(residual(C * 1.0001), 1e-5);
  EXPECT_GT(residual(0.0), 1e-2);
}

// Little has reacted: C = A0 - A - B would cancel to noise or below zero; C stays positive and
// near A0 k1 k2 t^2 / 2.
TEST(KineticsProcedures, ConsecutiveFirstOrderProductWhenLittleHasReacted) {
  struct Case {
    double k1, k2, t, expected;
  };
  const Case cases[] = {
      {1e-12, 1e-12, 1.0, 1000.0 * 1e-24 / 2.0},
      {1e-9, 3e-9, 10.0, 1000.0 * 3e-18 * 100.0 / 2.0},
      {3e-9, 1e-9, 10.0, 1000.0 * 3e-18 * 100.0 / 2.0},
  };
  for (const Case& c : cases) {
    Py r = compute_consecutive_first_order(Py(1000.0), Py(c.k1), Py(c.k2), Py(c.t));
    ASSERT_TRUE(r.ok());
    const double C = r["C"].value().as_float();
    EXPECT_NEAR(C, c.expected, c.expected * 1e-6) << c.k1 << " " << c.k2;
  }
}

}  // namespace
}  // namespace chem

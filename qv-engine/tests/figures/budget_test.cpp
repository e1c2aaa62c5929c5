// The per-call figure budget: sample cap, step total and per-run share, the time wall read through
// the injected clock, and the runtime's work limit put back after every budgeted solve.
#include <gtest/gtest.h>

#include "figures/budget_internal.hpp"
#include "fake_model.hpp"

namespace qv::figures {
namespace {

using testing::FakeSolver;
using testing::fake_model;
using testing::number_output;
using testing::solved;

struct BudgetFixture : ::testing::Test {
  Model model = fake_model({});
  std::uint64_t clock = 1'000'000'000;
  FakeSolver solver{[](const RequestInputs&) { return solved({number_output("y", 1)}); }};

  FigureBudget budget(std::optional<std::uint64_t> planned, std::optional<double> ms, std::optional<std::uint64_t> cost) {
    FigureBudget b = make_figure_budget(model, "cap", std::nullopt, planned, ms, solver.hooks(&clock));
    if (cost) set_budget_cost(b, *cost);
    return b;
  }
};

TEST_F(BudgetFixture, PlannedSamplesCapAndStepTotal) {
  struct Case {
    std::optional<std::uint64_t> planned;
    std::optional<double> ms;
    std::optional<std::uint64_t> cost;
    std::uint64_t expected_planned;
    std::uint64_t cap;
    std::optional<std::uint64_t> total;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, 400, 400, std::nullopt},
      {0, std::nullopt, std::nullopt, 1, 1, std::nullopt},
      {1000, std::nullopt, std::nullopt, 400, 400, std::nullopt},
      {400, 1.5, 3000, 400, 400, 900'000},
      {400, 0.5, 3000, 400, 400, 1'200'000},    // 450 / 0.5 = 900, held at 400 runs
      {10, 1.5, 20000, 10, 400, 6'000'000},     // a costly solve with a known time: 400 samples
      {10, 1.5, 19999, 10, 10, 5'999'700},
      {10, std::nullopt, 20000, 10, 10, 300'000},
      {400, std::nullopt, 2000, 400, 400, 1'200'000},
      {400, std::nullopt, 1500, 400, 400, 1'200'000},  // the cost is never below 2000
      {400, std::nullopt, std::uint64_t(1) << 62, 400, 400, (std::uint64_t(1) << 63) - 1},
      {400, 1e-300, std::uint64_t(1) << 62, 400, 400, ~std::uint64_t(0)},  // 400 x 2^62 passes 2^64
      {400, -1.0, 2000, 400, 400, 1'200'000},  // a time not above 0 is not known
      {400, NAN, 2000, 400, 400, 1'200'000},
  };
  for (const Case& c : cases) {
    FigureBudget b = budget(c.planned, c.ms, c.cost);
    EXPECT_EQ(b.planned, c.expected_planned);
    EXPECT_EQ(sample_cap(b), c.cap);
    EXPECT_EQ(step_total(b), c.total) << (c.ms ? *c.ms : -1);
  }
}

TEST_F(BudgetFixture, ShareOfOneRun) {
  struct Case {
    std::optional<double> ms;
    std::uint64_t cost;
    std::uint64_t share;
  };
  const Case cases[] = {
      {1.5, 3000, 112'500},          // max(900,000 / 8, 4,500)
      {std::nullopt, 2000, 150'000},  // max(1,200,000 / 8, 3000)
      {450.0, 100'000, 100'000},      // T is one run: max(12,500, 150,000) held to the 100,000 left
  };
  for (const Case& c : cases) {
    FigureBudget b = budget(400, c.ms, c.cost);
    solver.allowances.clear();
    ASSERT_TRUE(sample_with_budget(b, {}).has_value());
    EXPECT_EQ(solver.allowances.front(), c.share);
    EXPECT_EQ(work_budget_slot.limit, ~std::uint64_t(0));
  }
}

TEST_F(BudgetFixture, FirstSolveMeasuresTheCost) {
  solver.steps = [](const RequestInputs&) { return 150; };
  FigureBudget b = budget(400, std::nullopt, std::nullopt);
  ASSERT_TRUE(sample_with_budget(b, {}).has_value());
  EXPECT_EQ(solver.allowances.front(), ~std::uint64_t(0));  // measured without a limit
  EXPECT_TRUE(b.cost_known);
  EXPECT_EQ(b.cost, 2000u);
  EXPECT_EQ(b.steps_charged, 2000u);
  EXPECT_EQ(b.runs, 0u);
  EXPECT_EQ(b.samples_taken, 1u);

  solver.steps = [](const RequestInputs&) { return 5000; };
  FigureBudget costly = budget(400, std::nullopt, std::nullopt);
  ASSERT_TRUE(sample_with_budget(costly, {}).has_value());
  EXPECT_EQ(costly.cost, 5000u);
}

TEST_F(BudgetFixture, StepTotalExhausted) {
  solver.steps = [](const RequestInputs&) { return 3000; };
  FigureBudget b = budget(2, std::nullopt, 2000);  // T = 6000
  EXPECT_EQ(samples_available(b), 2u);
  ASSERT_TRUE(sample_with_budget(b, {}).has_value());
  EXPECT_EQ(b.steps_charged, 3000u);
  EXPECT_EQ(samples_available(b), 1u);  // (6000 - 3000) / mean 3000
  ASSERT_TRUE(sample_with_budget(b, {}).has_value());
  EXPECT_EQ(samples_available(b), 0u);
  EXPECT_FALSE(sample_with_budget(b, {}).has_value());
  EXPECT_EQ(solver.calls.size(), 2u);
}

TEST_F(BudgetFixture, TimeWall) {
  FigureBudget b = budget(400, std::nullopt, 2000);
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(sample_with_budget(b, {}).has_value());
  clock += 50'000'000;  // 10 samples in 50,000 µs: 5,000 µs each
  EXPECT_EQ(samples_available(b), 40u);
  clock += 199'999'999;
  EXPECT_EQ(samples_available(b), 0u);  // (250,000 - 249,999) / 24,999
  EXPECT_TRUE(sample_with_budget(b, {}).has_value());
  clock += 1;
  EXPECT_EQ(elapsed_micros(b), 250'000u);
  EXPECT_EQ(samples_available(b), 0u);
  EXPECT_FALSE(sample_with_budget(b, {}).has_value());
  EXPECT_EQ(b.samples_taken, 11u);  // a refusal counts no sample

  // A clock that reads earlier than the start counts as no time passed.
  FigureBudget early = budget(400, std::nullopt, 2000);
  clock -= 1'000'000'000;
  EXPECT_EQ(elapsed_micros(early), 0u);
}

TEST_F(BudgetFixture, RunsStoppedOrFailed) {
  // A run past its share: nothing, limit hit, steps still charged, even though it says SOLVED.
  solver.steps = [](const RequestInputs&) { return 1'000'000; };
  FigureBudget b = budget(400, std::nullopt, 2000);
  EXPECT_FALSE(sample_with_budget(b, {}).has_value());
  EXPECT_TRUE(b.limit_hit);
  EXPECT_EQ(b.steps_charged, 150'001u);  // the share and the refused step
  EXPECT_EQ(b.runs, 1u);
  EXPECT_EQ(work_budget_slot.limit, ~std::uint64_t(0));
  EXPECT_FALSE(work_budget_slot.exceeded);

  // A run that is not SOLVED: nothing, no limit hit, charged.
  solver.steps = [](const RequestInputs&) { return 10; };
  solver.answer = [](const RequestInputs&) { return solve_failure(Outcome::InvalidInput, "no"); };
  EXPECT_FALSE(sample_with_budget(b, {}).has_value());
  EXPECT_FALSE(b.limit_hit);
  EXPECT_EQ(b.steps_charged, 150'011u);
  EXPECT_EQ(b.samples_taken, 2u);

  // The next sample clears the flag.
  solver.answer = [](const RequestInputs&) { return solved({}); };
  EXPECT_TRUE(sample_with_budget(b, {}).has_value());
}

TEST_F(BudgetFixture, LimitRestoredWhenTheSolvePanics) {
  FigureBudget b = budget(400, std::nullopt, 2000);
  solver.answer = [](const RequestInputs&) -> SolveResult { throw std::runtime_error("broken"); };
  EXPECT_THROW(sample_with_budget(b, {}), std::runtime_error);
  EXPECT_EQ(work_budget_slot.limit, ~std::uint64_t(0));
}

}  // namespace
}  // namespace qv::figures

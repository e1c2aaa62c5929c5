// The per-call figure budget: samples, work steps and a wall of 250,000 µs, so that drawing the
// figures of one answer stays near a quarter of a second whatever the capability costs.
#include <chrono>
#include <cmath>
#include <limits>

#include "figures/budget_internal.hpp"
#include "figures/figures.hpp"
#include "py/py.hpp"

namespace qv::figures {

namespace {

constexpr std::uint64_t kUnlimited = std::numeric_limits<std::uint64_t>::max();

// Compares against the space left before adding, so the sum stops at the maximum instead of
// wrapping round to a small number.
std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) { return b > kUnlimited - a ? kUnlimited : a + b; }

// Puts the runtime's limit back to unlimited however the solve ends.
struct UnlimitOnExit {
  ~UnlimitOnExit() { clear_work_limit(); }
};

// A solver hook, if set, takes the place of solve with the same arguments. The target is passed as
// a view into the budget's own string.
void run_solver(FigureBudget& budget, SolveResult& result, const RequestInputs& inputs) {
  std::optional<std::string_view> target;
  if (budget.target) target = *budget.target;
  if (budget.hooks.solver) {
    budget.hooks.solver(result, *budget.model, budget.key, inputs, target);
  } else {
    solve(result, *budget.model, budget.key, inputs, target);
  }
}

}  // namespace

// Only the address of the model is stored, so the model must outlive the budget; the key and the
// target are kept in the budget itself.
FigureBudget make_figure_budget(const Model& model, std::string_view key, std::optional<std::string> target,
                                std::optional<std::uint64_t> requested_samples, std::optional<double> time_ms,
                                FigureHooks hooks) {
  FigureBudget b;
  b.hooks = std::move(hooks);
  // A time that is missing, not finite or not positive counts as unknown, so step_total never
  // divides by zero.
  if (time_ms && std::isfinite(*time_ms) && *time_ms > 0) {
    b.time_known = true;
    b.t = *time_ms;
  }
  // The hooks must be in place before this call, because the clock itself may be one of them.
  b.start = figure_clock_now(b);
  b.model = &model;
  b.key = std::string(key);
  b.target = std::move(target);
  std::uint64_t planned = requested_samples.value_or(kMaxPlannedSamples);
  // The planned count is kept from 1 to kMaxPlannedSamples, so a request for 0 still allows one
  // sample.
  if (planned == 0) planned = 1;
  if (planned > kMaxPlannedSamples) planned = kMaxPlannedSamples;
  b.planned = planned;
  return b;
}

void set_budget_cost(FigureBudget& budget, std::uint64_t steps) {
  budget.cost_known = true;
  budget.cost = std::max(steps, kMinSolveCost);
}

std::uint64_t figure_clock_now(const FigureBudget& budget) {
  if (budget.hooks.clock_ns) return budget.hooks.clock_ns();
  auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

std::uint64_t elapsed_micros(const FigureBudget& budget) {
  const std::uint64_t now = figure_clock_now(budget);
  // A clock that reads earlier than the start counts as no time passed; the unsigned difference
  // would otherwise be huge.
  return now < budget.start ? 0 : (now - budget.start) / 1000;
}

std::uint64_t sample_cap(const FigureBudget& budget) {
  // For a costly solve with a known time, the step total does the limiting, so the planned count
  // is set aside.
  if (budget.time_known && budget.cost_known && budget.cost >= 20000) return kMaxPlannedSamples;
  return budget.planned;
}

// The work steps all samples together may use, or nullopt until the cost of one solve is known.
std::optional<std::uint64_t> step_total(const FigureBudget& budget) {
  if (!budget.cost_known) return std::nullopt;
  if (budget.time_known) {
    // Allows the number of solves that fit in 450 ms, but at most 400. A solve of 9 ms and 30000
    // steps gives 50 * 30000 = 1500000 steps.
    const double product = std::min(450.0 / budget.t, 400.0) * static_cast<double>(budget.cost);
    if (!(product >= 0.0)) return 0;
    // Converting a double of 2^64 or more to 64 bits is undefined, so such totals become the
    // maximum.
    if (product >= 18446744073709551616.0) return kUnlimited;
    return static_cast<std::uint64_t>(product);
  }
  // Without a time, the total is one and a half times cost * planned: 1000 steps and 10 samples
  // give 15000. If the product overflows, this large bound is used instead.
  constexpr std::uint64_t kOverflow = (std::uint64_t(1) << 63) - 1;
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  if (__builtin_mul_overflow(budget.cost, budget.planned, &a) || __builtin_mul_overflow(a, std::uint64_t(3), &b)) {
    return kOverflow;
  }
  return b / 2;
}

bool budget_allows_sample(const FigureBudget& budget) {
  if (budget.samples_taken >= sample_cap(budget)) return false;
  if (auto total = step_total(budget); total && budget.steps_charged >= *total) return false;
  return true;
}

bool wall_time_passed(const FigureBudget& budget) { return elapsed_micros(budget) >= kFigureWallMicros; }

// Returns nullopt when the budget refuses the sample, when the run exceeds its allowance or when
// the outcome is not Solved. limit_hit is true only in the second case.
std::optional<SolveResult> sample_with_budget(FigureBudget& budget, const RequestInputs& inputs) {
  budget.limit_hit = false;
  if (!budget_allows_sample(budget) || wall_time_passed(budget)) return std::nullopt;
  // Counted before the run, so a solve that fails still uses up one sample.
  budget.samples_taken += 1;
  const std::uint64_t c0 = work_count();
  SolveResult result;
  // The first run has no known cost to derive an allowance from, so it runs without one and its
  // own steps set the cost.
  if (!budget.cost_known) {
    run_solver(budget, result, inputs);
    set_budget_cost(budget, work_count() - c0);
    budget.steps_charged = budget.cost;
  } else {
    const std::uint64_t total = *step_total(budget);
    const std::uint64_t remaining = budget.steps_charged >= total ? 0 : total - budget.steps_charged;
    // One run may take an eighth of the total or one and a half times the usual cost, whichever is
    // more, but never more than what remains. A total of 15000 and a cost of 1000 give 1875.
    std::uint64_t share = std::max(total / 8, saturating_add(budget.cost, budget.cost / 2));
    share = std::min(share, remaining);
    if (share == 0) share = 1;
    {
      UnlimitOnExit unlimit;
      set_work_allowance(share);
      run_solver(budget, result, inputs);
    }
    budget.limit_hit = take_work_exceeded();
    const std::uint64_t steps = work_count() - c0;
    // Steps are charged even when the run was cut off, because the work was done.
    budget.steps_charged = saturating_add(budget.steps_charged, steps);
    budget.steps_used = saturating_add(budget.steps_used, steps);
    budget.runs += 1;
    if (budget.limit_hit) return std::nullopt;
  }
  if (result.outcome != Outcome::Solved) return std::nullopt;
  return result;
}

// Estimates how many more samples fit, as the smallest of what the sample cap, the steps left and
// the wall time left allow.
std::uint64_t samples_available(const FigureBudget& budget) {
  const std::uint64_t cap = sample_cap(budget);
  std::uint64_t n = budget.samples_taken >= cap ? 0 : cap - budget.samples_taken;
  if (auto total = step_total(budget)) {
    // Uses the mean of the runs made under an allowance, or the known cost before there is one.
    // The lower bound of 1 keeps the division below valid.
    const std::uint64_t mean = budget.runs > 0 ? std::max<std::uint64_t>(budget.steps_used / budget.runs, 1) : budget.cost;
    const std::uint64_t left = budget.steps_charged >= *total ? 0 : *total - budget.steps_charged;
    n = std::min(n, left / mean);
  }
  const std::uint64_t e = elapsed_micros(budget);
  if (e >= kFigureWallMicros) return 0;
  if (budget.samples_taken == 0) return n;
  // All time since the start is spread over the samples taken, including time spent between them.
  // After 5 samples in 50000 µs each counts 10000, so the remaining 200000 µs allow 20 more.
  const std::uint64_t per = std::max<std::uint64_t>(e / budget.samples_taken, 1);
  return std::min(n, (kFigureWallMicros - e) / per);
}

}  // namespace qv::figures

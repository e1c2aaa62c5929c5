// Private to the figure maker: the budget. Every solver run of one figures call goes through one
// `FigureBudget`: at most the planned samples, a step total from the cost of one solve, and the
// 250,000 µs wall read through the hooks' clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "figures/figures.hpp"
#include "pack/pack.hpp"

namespace qv::figures {

inline constexpr std::uint64_t kFigureWallMicros = 250000;
inline constexpr std::uint64_t kMaxPlannedSamples = 400;
inline constexpr std::uint64_t kMinSolveCost = 2000;

struct FigureBudget {
  bool time_known = false;
  double t = 0.0;  // measured ms of the answer's own run, read only when known
  bool cost_known = false;
  std::uint64_t cost = 0;   // work steps of one solve; never below 2000 once known
  std::uint64_t start = 0;  // clock reading (ns) at the start of the call
  const Model* model = nullptr;
  std::string key;
  std::optional<std::string> target;
  std::uint64_t samples_taken = 0;
  std::uint64_t planned = kMaxPlannedSamples;  // 1..400
  std::uint64_t steps_used = 0;
  std::uint64_t runs = 0;
  std::uint64_t steps_charged = 0;
  bool limit_hit = false;
  FigureHooks hooks;
};

// A fresh budget: planned = requested (400 when absent; 0 counts as 1, above 400 as 400); the time
// only when finite and above 0; start = now.
FigureBudget make_figure_budget(const Model& model, std::string_view key, std::optional<std::string> target,
                                std::optional<std::uint64_t> requested_samples, std::optional<double> time_ms,
                                FigureHooks hooks = {});
// Sets the cost from an answer's step count: max(steps, 2000).
void set_budget_cost(FigureBudget& budget, std::uint64_t steps);

std::uint64_t figure_clock_now(const FigureBudget& budget);
std::uint64_t elapsed_micros(const FigureBudget& budget);
std::uint64_t sample_cap(const FigureBudget& budget);
// The step total; nothing while the cost is unknown.
std::optional<std::uint64_t> step_total(const FigureBudget& budget);
// The cap and step total still allow one more sample (the time wall is not tested).
bool budget_allows_sample(const FigureBudget& budget);
bool wall_time_passed(const FigureBudget& budget);

// One solve under the budget; the result only for a counted, unhindered, SOLVED run. The runtime's
// work limit is raised for exactly this solve and is unlimited again when this returns.
std::optional<SolveResult> sample_with_budget(FigureBudget& budget, const RequestInputs& inputs);
// How many more samples a builder may plan; changes nothing.
std::uint64_t samples_available(const FigureBudget& budget);

}  // namespace qv::figures

// The timed loop of the worked-example benchmarks: every request solved once per iteration, and
// counted as an item, so the time per solve is the loop time over the count.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "lib/chemistry.hpp"

namespace chem_bench {

using Requests = std::vector<std::pair<std::string, qv::RequestInputs>>;

// Aborts on an answer that is not SOLVED: a benchmark of refusals would measure the wrong road.
inline void solve_requests(benchmark::State& state, const Requests& requests) {
  for (auto _ : state) {
    for (const auto& [key, inputs] : requests) {
      qv::SolveResult result;
      qv::solve(result, chem::chemistry_model(), key, inputs, std::nullopt);
      if (result.outcome != qv::kSolved) std::abort();
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(requests.size()));
}

}  // namespace chem_bench

// The timed loop of the worked-example benchmarks: every request solved once per iteration, and
// counted as an item, so the time per solve is the loop time over the count.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "model/model.hpp"

namespace chem_bench {

using Requests = std::vector<std::pair<std::string, qv::RequestInputs>>;

// A capability's worked example, every value as text the way a user types it.
struct TextExample {
  const char* key;
  std::vector<std::pair<const char*, const char*>> values;
};

inline qv::RequestInputs text_inputs(const TextExample& example) {
  qv::RequestInputs inputs;
  for (const auto& [name, text] : example.values) inputs.emplace_back(name, qv::RawInput::text(text));
  return inputs;
}

inline Requests text_requests(std::span<const TextExample> examples) {
  Requests requests;
  for (const TextExample& e : examples) requests.emplace_back(e.key, text_inputs(e));
  return requests;
}

// Aborts on an answer that is not SOLVED: a benchmark of refusals would measure the wrong road.
inline void solve_requests(benchmark::State& state, const Requests& requests) {
  for (auto _ : state) {
    for (const auto& [key, inputs] : requests) {
      qv::SolveResult result;
      qv::solve(result, chem::chemistry_model(), key, inputs, std::nullopt);
      if (result.outcome != qv::Outcome::Solved) std::abort();
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(requests.size()));
}

}  // namespace chem_bench

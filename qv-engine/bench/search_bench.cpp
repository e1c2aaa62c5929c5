// Keyword search as the search panel calls it: once per keystroke of a 20-character query against
// the cached index of the chemistry model, and the first call, which builds the index.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "embedded.hpp"
#include "pack/pack.hpp"

namespace {

// The chemistry pack's capabilities, as the search index reads them (no procedure is run).
const qv::Model& chemistry_pack() {
  static const qv::Model model = [] {
    qv::PackLoad load = qv::load_pack(qv::data::embedded_document("chemistry-pack.json").value_or(""));
    return load.ok() ? std::move(*load.model) : qv::Model{};
  }();
  return model;
}

constexpr std::string_view kQuery = "titration equivalenc";  // 20 characters, typed one at a time
static_assert(kQuery.size() == 20);

// Each prefix of the query alone, index cached.
void BM_SearchKeystroke(benchmark::State& state) {
  const qv::Model& model = chemistry_pack();
  const std::string_view typed = kQuery.substr(0, static_cast<std::size_t>(state.range(0)));
  benchmark::DoNotOptimize(qv::ask::search_capabilities(model, typed, 60));
  for (auto _ : state) benchmark::DoNotOptimize(qv::ask::search_capabilities(model, typed, 60));
}
BENCHMARK(BM_SearchKeystroke)->DenseRange(1, 20)->Unit(benchmark::kMicrosecond);

// The whole query typed: one call per keystroke; the median, 99th percentile and worst call of all
// runs (the worst includes the machine's own pauses).
void BM_SearchTyping(benchmark::State& state) {
  const qv::Model& model = chemistry_pack();
  benchmark::DoNotOptimize(qv::ask::search_capabilities(model, "warm", 1));
  std::vector<double> calls;
  for (auto _ : state) {
    for (std::size_t n = 1; n <= kQuery.size(); ++n) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(qv::ask::search_capabilities(model, kQuery.substr(0, n), 60));
      calls.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::sort(calls.begin(), calls.end());
  state.counters["median_us"] = calls[calls.size() / 2];
  state.counters["p99_us"] = calls[calls.size() * 99 / 100];
  state.counters["worst_us"] = calls.back();
}
BENCHMARK(BM_SearchTyping)->Unit(benchmark::kMillisecond);

// The first call of a process: the index is built, then searched (the warm-up thread's "energy").
void BM_SearchFirstCall(benchmark::State& state) {
  const qv::Model& model = chemistry_pack();
  for (auto _ : state) {
    const auto index = qv::ask::build_search_index(model);
    benchmark::DoNotOptimize(qv::ask::search_capabilities(*index, "energy", 1));
  }
}
BENCHMARK(BM_SearchFirstCall)->Unit(benchmark::kMillisecond);

}  // namespace

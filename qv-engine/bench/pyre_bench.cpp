// The re module on the work the chemistry toolkit gives it: module calls that find a compiled
// pattern in the thread's cache, then read a formula, rewrite an equation and split a list.
// pyre_bench.py runs the same calls in CPython, for the ratio.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "pyre/pyre.hpp"

namespace {

using qv::PyValue;

// One module call re.<fn>(pattern, *args), repeated.
void bench_re_call(benchmark::State& state, const char* fn, const char* pattern, std::vector<const char*> texts) {
  PyValue p = qv::py_str_new(pattern);
  std::vector<PyValue> args;
  for (const char* text : texts) args.push_back(qv::py_str_new(text));
  for (auto _ : state) benchmark::DoNotOptimize(qv::re_call(fn, p, args));
}

void BM_ReFindallFormula(benchmark::State& state) {
  bench_re_call(state, "findall", "([A-Z][a-z]?)(\\d*)", {"K4Fe(CN)6Ca3(PO4)2CuSO4H2O"});
}
BENCHMARK(BM_ReFindallFormula);

void BM_ReSubTemplate(benchmark::State& state) {
  bench_re_call(state, "sub", "(\\d+)\\s*([A-Z][a-z]?)", {"\\2_\\1", "2 H2 + 1 O2 -> 2 H2O; 3 Fe + 4 O -> Fe3O4"});
}
BENCHMARK(BM_ReSubTemplate);

void BM_ReSplitList(benchmark::State& state) {
  bench_re_call(state, "split", "\\s*[,;]\\s*", {"NaCl, KCl ;MgCl2,CaCl2 ; AlCl3, FeCl3,  CuCl2;ZnCl2"});
}
BENCHMARK(BM_ReSplitList);

void BM_ReMatchGroups(benchmark::State& state) {
  PyValue pattern = qv::py_str_new("(?P<num>[\\d.]+)(?:[eE](?P<exp>[-+]?\\d+))?\\s*(?P<unit>\\w+)");
  std::vector<PyValue> args{qv::py_str_new("6.022e23 mol")};
  for (auto _ : state) {
    PyValue m = qv::re_call("match", pattern, args).value();
    benchmark::DoNotOptimize(qv::match_method(m, "groupdict", {}));
  }
}
BENCHMARK(BM_ReMatchGroups);

// A search over a long text that tries every position: each keeps a small share of the steps.
void BM_ReSearchLongText(benchmark::State& state) {
  bench_re_call(state, "search", "\\s*[,;]\\s*", {(std::string(20000, 'x') + " ; ").c_str()});
}
BENCHMARK(BM_ReSearchLongText);

// A search whose one matching position needs more than its share, so that it is run again with
// every step counted.
void BM_ReSearchCountedSteps(benchmark::State& state) {
  std::string runs;
  for (int i = 0; i < 300; ++i) runs += "ab";
  bench_re_call(state, "search", "(?:a|b)*c", {(std::string(3000, 'x') + runs + "c").c_str()});
}
BENCHMARK(BM_ReSearchCountedSteps);

// How long a search takes to spend its 1,000,000 steps over the start positions of a long text
// (CPython, which has no limit, takes minutes here: no counterpart in pyre_bench.py).
void BM_ReSearchSpendsItsSteps(benchmark::State& state) {
  bench_re_call(state, "search", "(?:a|a){18}\\d", {std::string(1000, 'a').c_str()});
}
BENCHMARK(BM_ReSearchSpendsItsSteps)->Unit(benchmark::kMillisecond);

// findall over a text with one more match than a list result may hold: the matches are counted
// without building any item, and the call is refused (CPython builds the list: no counterpart in
// pyre_bench.py).
void BM_ReFindallRefusedPastTheListBound(benchmark::State& state) {
  PyValue pattern = qv::py_str_new("");
  std::vector<PyValue> args{qv::py_str_new(std::string(qv::kMaxTextListItems, 'a'))};
  for (auto _ : state) benchmark::DoNotOptimize(qv::re_call("findall", pattern, args));
}
BENCHMARK(BM_ReFindallRefusedPastTheListBound)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Times parsing and dumping one generated JSON document of 200 objects with nested arrays,
 * exponents and an escaped non-ASCII letter; the dump side parses its document once, before the
 * timed loop.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "json/json.hpp"

namespace {

std::string sample_document() {
  std::string s = "{\"procedures\":[";
  for (int i = 0; i < 200; ++i) {
    // JSON allows no comma before the first element, so i = 0 skips it.
    if (i) s += ',';
    s += "{\"key\":\"cap_" + std::to_string(i) +
         "\",\"inputs\":[{\"symbol\":\"c\",\"unit\":\"mol/L\",\"example\":0.10}],\"value\":1.5e-07,\"text\":\"caf\\u00e9\"}";
  }
  return s + "]}";
}

void BM_JsonParse(benchmark::State& state) {
  std::string doc = sample_document();
  for (auto _ : state) {
    auto r = qv::json_parse(doc);
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_JsonParse);

void BM_JsonDump(benchmark::State& state) {
  qv::Json v = *qv::json_parse(sample_document()).value;
  for (auto _ : state) {
    auto s = v.dump();
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_JsonDump);

}  // namespace

// Typical form inputs read and converted: a value with its unit to SI, and list, matrix, edge and
// choice fields typed by coerce_input. Items per second is form inputs per second.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "coerce/coerce.hpp"
#include "units/units.hpp"

namespace {

struct FormQuantity {
  const char* value;
  const char* unit;
};

// Values as users type them into form fields, each with a unit of the table.
constexpr FormQuantity kQuantities[] = {
    {"25", "degC"},    {"1.5", "atm"},      {"0.10", "mol/L"}, {"101.325", "kPa"}, {"2.5e-3", "mol"},
    {"760", "mmHg"},   {"8.314", "J/(mol*K)"}, {"1,000", "g"},  {"\xE2\x88\x92" "40", "\xC2\xB0" "C"},
    {"9.81", "m/s**2"}, {"250", "mL"},      {"4.184", "kJ/kg/K"},
};

double to_si(const FormQuantity& q) {
  auto number = qv::read_number(qv::RawInput::text(q.value), "x");
  qv::UnitParse unit = qv::parse_unit(q.unit);
  if (!number.ok() || !unit.ok()) return -1.0;
  return number.value() * unit.value->scale + unit.value->offset;
}

void BM_FormQuantityToSI(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& q : kQuantities) benchmark::DoNotOptimize(to_si(q));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * std::size(kQuantities)));
}
BENCHMARK(BM_FormQuantityToSI);

void BM_ReadNumberText(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& q : kQuantities) benchmark::DoNotOptimize(qv::read_number(qv::RawInput::text(q.value), "x"));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * std::size(kQuantities)));
}
BENCHMARK(BM_ReadNumberText);

// Typed fields: each pair is an input spec and what the user typed.
std::vector<std::pair<qv::InputSpec, std::string>> typed_fields() {
  return {
      {{.symbol = "x", .type = "vector"}, "0.10, 0"},
      {{.symbol = "moles", .type = "vector", .min_length = 2, .max_length = 20}, "2.0, 1.0, 0.5"},
      {{.symbol = "n", .type = "integer", .min = qv::InputLimit{1.0, "1"}}, "3"},
      {{.symbol = "M", .type = "matrix"}, "[[1, 2], [3, 4]]"},
      {{.symbol = "g", .type = "edges"}, "A-B 4, B-C 2"},
      {{.symbol = "mode", .type = "choice", .choices = {"Low", "High"}}, "high"},
      {{.symbol = "flag", .type = "boolean"}, "yes"},
  };
}

void BM_CoerceTypedFields(benchmark::State& state) {
  const auto fields = typed_fields();
  for (auto _ : state) {
    for (const auto& [spec, text] : fields) benchmark::DoNotOptimize(qv::coerce_input(spec, qv::RawInput::text(text)));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * fields.size()));
}
BENCHMARK(BM_CoerceTypedFields);

void BM_CoerceVectorField(benchmark::State& state) {
  const qv::InputSpec spec{.symbol = "x", .type = "vector"};
  for (auto _ : state) benchmark::DoNotOptimize(qv::coerce_input(spec, qv::RawInput::text("0.10, 0")));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_CoerceVectorField);

}  // namespace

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

qv::InputSpec spec_named(std::string symbol, std::string type) {
  qv::InputSpec spec;
  spec.symbol = std::move(symbol);
  spec.type = std::move(type);
  return spec;
}

// Typed fields: each pair is an input spec and what the user typed.
std::vector<std::pair<qv::InputSpec, std::string>> typed_fields() {
  std::vector<std::pair<qv::InputSpec, std::string>> fields;
  fields.emplace_back(spec_named("x", "vector"), "0.10, 0");
  fields.emplace_back(spec_named("moles", "vector"), "2.0, 1.0, 0.5");
  fields.back().first.min_length = 2;
  fields.back().first.max_length = 20;
  fields.emplace_back(spec_named("n", "integer"), "3");
  fields.back().first.min = qv::InputLimit{1.0, "1"};
  fields.emplace_back(spec_named("M", "matrix"), "[[1, 2], [3, 4]]");
  fields.emplace_back(spec_named("g", "edges"), "A-B 4, B-C 2");
  fields.emplace_back(spec_named("mode", "choice"), "high");
  fields.back().first.choices = {"Low", "High"};
  fields.emplace_back(spec_named("flag", "boolean"), "yes");
  return fields;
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
  const qv::InputSpec spec = spec_named("x", "vector");
  for (auto _ : state) benchmark::DoNotOptimize(qv::coerce_input(spec, qv::RawInput::text("0.10, 0")));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_CoerceVectorField);

}  // namespace

#include <benchmark/benchmark.h>

#include <string_view>

#include "units/units.hpp"

namespace {

// Units as users type them into forms and questions.
constexpr std::string_view kTypicalUnits[] = {
    "degC", "\u00b0C", "K",        "atm",       "kPa",      "mmHg",   "bar",      "mol/L",
    "g/mol", "mL",    "L",         "kJ/mol",    "J/(mol*K)", "J/mol/K", "m/s**2",  "cm^3",
    "g/cm\u00b3", "nm", "\u00b5mol", "mol/(L*s)", "1/s",     "kJ",     "kcal/mol", "h",
};

void BM_ParseTypicalUnits(benchmark::State& state) {
  for (auto _ : state) {
    for (std::string_view text : kTypicalUnits) {
      auto unit = qv::parse_unit(text);
      benchmark::DoNotOptimize(unit);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * std::size(kTypicalUnits)));
}
BENCHMARK(BM_ParseTypicalUnits);

// Reading a unit and converting a value given in it to SI, as the form path does per input.
void BM_ReadAndConvertToSi(benchmark::State& state) {
  double value = 25.0;
  for (auto _ : state) {
    double total = 0;
    for (std::string_view text : kTypicalUnits) {
      auto unit = qv::parse_unit(text);
      if (unit.ok()) total += value * unit.value->scale + unit.value->offset;
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * std::size(kTypicalUnits)));
}
BENCHMARK(BM_ReadAndConvertToSi);

// The longest accepted text: the reader's worst case is linear in its 60 characters.
void BM_ParseLongestUnit(benchmark::State& state) {
  constexpr std::string_view kLong = "kg*m^2/(s^3*A)*mol^(1/2)/cd*rad^-1.5*J/(mol*K)*Pa/mmHg*hp";
  for (auto _ : state) {
    auto unit = qv::parse_unit(kLong);
    benchmark::DoNotOptimize(unit);
  }
}
BENCHMARK(BM_ParseLongestUnit);

}  // namespace

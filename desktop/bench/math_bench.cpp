// Typesetting speed: a formula is laid out afresh every frame it is shown, so the layout of an
// equation and its conditions with the embedded faces is what a frame pays.
#include <benchmark/benchmark.h>

#include <vector>

#include "fonts/fonts.hpp"
#include "math/math.hpp"

namespace {

using namespace desk::math;

struct Formula {
  const char* equation;
  std::vector<const char*> conditions;
};

const Formula kFormulas[] = {
    {R"j(["g",[["r","pH"],["o","="],["r","p"],["_",["i","K"],["g",[["i","a"]]]],["o","+"],["_",["r","log"],["g",[["n","10"]]]],["f",["g",[["r","["],["r","A^-"],["r","]"]]],["g",[["r","["],["r","HA"],["r","]"]]]]]])j",
     {R"j(["g",[["r","["],["r","HA"],["r","]"],["o","≫"],["_",["i","K"],["r","a"]]]])j"}},
    {R"j(["g",[["i","k"],["o","="],["i","A"],["s",0.17],["^",["i","e"],["g",[["o","−"],["f",["_",["i","E"],["r","a"]],["g",[["i","R"],["i","T"]]]]]]]]])j",
     {R"j(["g",[["i","T"],["o",">"],["n","0"],["t"," (T in kelvin)"]]])j", R"j(["g",[["_",["i","E"],["r","a"]],["o","≥"],["n","0"]]])j"}},
    {R"j(["g",[["i","E"],["o","="],["^",["i","E"],["r","∘"]],["o","−"],["f",["g",[["i","R"],["i","T"]]],["g",[["i","n"],["i","F"]]]],["s",0.17],["r","ln"],["i","Q"]]])j",
     {}},
    {R"j(["g",[["_",["i","v"],["r","rms"]],["o","="],["q",["f",["g",[["n","3"],["i","R"],["i","T"]]],["i","M"]]]]])j",
     {R"j(["g",[["i","M"],["o",">"],["n","0"]]])j"}},
    {R"j(["g",[["_",["r","Δ"],["i","H"]],["o","="],["L","∑",["i","p"],null],["i","n"],["_",["r","Δ"],["i","H"]],["o","−"],["L","∑",["i","r"],null],["i","m"],["_",["r","Δ"],["i","H"]]]])j",
     {}},
    {R"j(["g",[["i","A"],["o","="],["m",[[["n","1"],["n","2"]],[["n","3"],["f",["n","1"],["n","2"]]]],"(",")"],["s",1.0],["d","[","]",["f",["i","a"],["i","b"]]]]])j",
     {}},
};

std::vector<std::pair<Json, std::vector<Json>>> parsed() {
  std::vector<std::pair<Json, std::vector<Json>>> out;
  for (const auto& f : kFormulas) {
    std::vector<Json> conditions;
    for (const char* c : f.conditions) conditions.push_back(*qv::json_parse(c).value);
    out.emplace_back(*qv::json_parse(f.equation).value, std::move(conditions));
  }
  return out;
}

// Every equation at 21 and every condition at 15.5, validated and measured (the self-test's check).
void BM_MeasureFormulasAndConditions(benchmark::State& state) {
  auto formulas = parsed();
  const TextMetrics& fonts = desk::fonts::embedded_text_metrics();
  for (auto _ : state) {
    for (const auto& [equation, conditions] : formulas) {
      benchmark::DoNotOptimize(measure_math(fonts, equation, kEquationSize));
      for (const auto& c : conditions) benchmark::DoNotOptimize(measure_math(fonts, c, kConditionSize));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(formulas.size()));
}
BENCHMARK(BM_MeasureFormulasAndConditions);

// What the capability page does per frame in a narrow window: the equation broken into lines and
// the conditions shrunk to fit.
void BM_FormulaLinesNarrowView(benchmark::State& state) {
  auto formulas = parsed();
  const TextMetrics& fonts = desk::fonts::embedded_text_metrics();
  Color ink{0, 0, 0, 255};
  for (auto _ : state) {
    for (const auto& [equation, conditions] : formulas) {
      benchmark::DoNotOptimize(formula_lines(fonts, ink, equation, 120));
      for (const auto& c : conditions) benchmark::DoNotOptimize(condition_box(fonts, ink, c, 60));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(formulas.size()));
}
BENCHMARK(BM_FormulaLinesNarrowView);

// Building the FreeType faces once per thread.
void BM_LoadFaces(benchmark::State& state) {
  for (auto _ : state) {
    desk::fonts::FaceMetrics metrics(desk::fonts::app_font_definitions());
    benchmark::DoNotOptimize(metrics.measure("x", kMathItalic, 21));
  }
}
BENCHMARK(BM_LoadFaces);

}  // namespace

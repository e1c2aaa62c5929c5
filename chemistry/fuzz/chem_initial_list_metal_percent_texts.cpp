// Any text as the gas formula of the density, the equation and initial concentrations of the ICE
// table, the element of the electrolysis capabilities and the composition of the empirical
// formula, solved with the chemistry model: every request gets an outcome, and a SOLVED answer
// holds what it promises: finite positive numbers, equilibrium concentrations above zero, and an
// empirical formula in lowest terms whose subscripts stay within 1 to 150 and spell its counts.
//
// Layout: that of text_request.hpp.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text_request.hpp"

namespace {

const TextCapability kListMetalPercentCapabilities[] = {
    {"gas_density", {"formula"}, {{"P", "1 atm"}, {"T", "300 K"}}},
    {"equilibrium_ice", {"equation", "initial"}, {{"K", "0.5"}}},
    {"electrolysis_time", {"metal"}, {{"m", "1 g"}, {"I", "2 A"}, {"n", "2"}}},
    {"electrolysis_mass", {"metal"}, {{"I", "2 A"}, {"t", "600 s"}, {"n", "2"}}},
    {"empirical_formula", {"composition"}, {}},
};

double number(const qv::Json& v) { return v.is_number() ? *qv::read_decimal_float(v.number_text()) : std::nan(""); }

const qv::Json& output(const qv::SolveResult& r, std::string_view name) {
  for (const qv::OutputValue& v : r.values) {
    if (v.name == name) return v.value;
  }
  std::abort();
}

// The subscripts a formula text spells, in order ("Fe2O3" gives 2, 3; a bare symbol 1).
std::vector<double> subscripts(const std::string& formula) {
  std::vector<double> counts;
  for (std::size_t i = 0; i < formula.size();) {
    if (formula[i] < 'A' || formula[i] > 'Z') std::abort();
    ++i;
    if (i < formula.size() && formula[i] >= 'a' && formula[i] <= 'z') ++i;
    std::size_t end = i;
    while (end < formula.size() && formula[end] >= '0' && formula[end] <= '9') ++end;
    counts.push_back(end == i ? 1.0 : std::stod(formula.substr(i, end - i)));
    i = end;
  }
  return counts;
}

void check_solved(std::string_view key, const qv::SolveResult& r) {
  if (key == "empirical_formula") {
    const qv::Json& formula = output(r, "formula");
    if (!formula.is_string()) std::abort();
    std::vector<double> counts;
    for (const qv::Json& c : output(r, "counts").as_array()) counts.push_back(number(c));
    if (counts.size() < 2 || subscripts(formula.as_string()) != counts) std::abort();
    const double low = *std::min_element(counts.begin(), counts.end());
    const double high = *std::max_element(counts.begin(), counts.end());
    if (!(low >= 1.0) || high > 150.0) std::abort();
    long long g = 0;
    for (double c : counts) g = std::gcd(g, static_cast<long long>(c));
    if (g != 1) std::abort();
    return;
  }
  if (key == "equilibrium_ice") {
    if (!std::isfinite(number(output(r, "x")))) std::abort();
    for (const qv::Json& c : output(r, "equilibrium").as_array()) {
      if (!(number(c) > 0) || !std::isfinite(number(c))) std::abort();
    }
    return;
  }
  for (const qv::OutputValue& v : r.values) {
    const double x = number(v.value);
    if (!std::isfinite(x) || !(x > 0)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<TextRequest> request = solve_text_request(kListMetalPercentCapabilities, data, size);
  if (request && request->result.outcome == qv::Outcome::Solved) check_solved(request->capability->key, request->result);
  return 0;
}

// Any text as the formulas, element names, equations and species of the mass-percent,
// element-mass and limiting-reagent capabilities, solved with the chemistry model: every request
// gets an outcome, and a SOLVED answer is sound: percentages in (0, 100] that add up to 100, a mass
// fraction in (0, 1], a positive product mass, an excess left that is never negative, and the
// limiting reagent named as one of the two reactants was typed.
//
// Layout: byte 0 picks the capability; the rest is split at '\n' into its text inputs in order.
// The masses are fixed, valid amounts. The texts must be valid UTF-8, as every reader of requests
// (JSON, the desktop's fields) makes them.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "model/model.hpp"
#include "text_request.hpp"

namespace {

const TextCapability kElementReactantCapabilities[] = {
    {"mass_percent", {"formula", "element"}, {}},
    {"mass_of_element", {"formula", "element"}, {{"m", "25 g"}}},
    {"limiting_reagent", {"equation", "reactant_a", "reactant_b", "product"}, {{"m_a", "4 g"}, {"m_b", "16 g"}}},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<TextRequest> request = solve_text_request(kElementReactantCapabilities, data, size);
  if (!request || request->result.outcome != qv::Outcome::Solved) return 0;
  const TextCapability& c = *request->capability;
  const qv::SolveResult& r = request->result;
  const std::map<std::string, const qv::Json*> values = values_by_name(r);
  const std::string_view key = c.key;
  if (key == "mass_percent") {
    const double percent = answer_number(*values.at("percent"));
    if (!(percent > 0 && percent <= 100.0 * (1 + 1e-12))) std::abort();
    double total = 0.0;
    for (const auto& [symbol, share] : values.at("composition")->as_object()) total += answer_number(share);
    if (!(std::fabs(total - 100.0) <= 1e-9)) std::abort();
  } else if (key == "mass_of_element") {
    const double fraction = answer_number(*values.at("fraction"));
    if (!(fraction > 0 && fraction <= 1.0 + 1e-12)) std::abort();
    if (!(answer_number(*values.at("m_element")) > 0)) std::abort();
  } else {
    if (!(answer_number(*values.at("product_mass")) > 0)) std::abort();
    if (!(answer_number(*values.at("excess_left")) >= 0)) std::abort();
    const std::string& limiting = values.at("limiting")->as_string();
    if (limiting != request->texts.at("reactant_a") && limiting != request->texts.at("reactant_b")) std::abort();
  }
  return 0;
}

// Any text as the equation of the balancing capability, the formula and element of the atom count,
// the formula of the degree of unsaturation and the amounts of a gas mixture, solved with the
// chemistry model: every request gets an outcome, and a SOLVED answer holds what the capability
// promises (positive whole coefficients and a text that uses them, a whole non-negative degree of
// unsaturation, a positive atom count, mole fractions that sum to one).
//
// Layout: that of text_request.hpp; the numeric inputs are fixed, valid amounts.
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

const TextCapability kStructureCapabilities[] = {
    {"balance_equation", {"equation"}, {}},
    {"atoms_of_element", {"formula", "element"}, {{"m", "10 g"}}},
    {"degree_of_unsaturation", {"formula"}, {}},
    {"dalton_mixture", {"moles"}, {{"P_total", "1 atm"}}},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<TextRequest> request = solve_text_request(kStructureCapabilities, data, size);
  if (!request || request->result.outcome != qv::Outcome::Solved) return 0;
  const TextCapability& c = *request->capability;
  const qv::SolveResult& r = request->result;
  const std::map<std::string, const qv::Json*> values = values_by_name(r);
  const std::string_view key = c.key;
  if (key == "balance_equation") {
    const std::string& text = values.at("balanced")->as_string();
    if (text.find(" -> ") == std::string::npos) std::abort();
    for (const qv::Json& x : values.at("coefficients")->as_array()) {
      const double k = answer_number(x);
      if (!(k >= 1) || k != std::floor(k)) std::abort();
    }
  } else if (key == "atoms_of_element") {
    if (!(answer_number(*values.at("N_atoms")) > 0) || !(answer_number(*values.at("n_element")) > 0)) std::abort();
  } else if (key == "degree_of_unsaturation") {
    const double dou = answer_number(*values.at("dou"));
    if (!(dou >= 0) || dou != std::floor(dou)) std::abort();
  } else {
    double total = 0;
    for (const qv::Json& x : values.at("mole_fractions")->as_array()) total += answer_number(x);
    for (const qv::Json& x : values.at("partial_pressures")->as_array()) answer_number(x);
    if (std::fabs(total - 1.0) > 1e-9) std::abort();
  }
  return 0;
}

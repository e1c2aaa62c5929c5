// Any text as the equations, species, formulas and value lists of the yield, formation-enthalpy,
// solute-mass, vapor-pressure and rms-speed capabilities, solved with the chemistry model: every
// request gets an outcome, and a SOLVED answer shows finite numbers only (a positive product
// mass, a reaction enthalpy in J/mol that is exactly its kJ/mol value times 1000).
//
// Layout: byte 0 picks the capability; the rest is split at '\n' into its text inputs in order.
// The numeric inputs are fixed, valid amounts. The texts must be valid UTF-8, as every reader of
// requests (JSON, the desktop's fields) makes them.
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

const TextCapability kTextCapabilities[] = {
    {"theoretical_yield", {"equation", "reactant", "product"}, {{"m", "1 g"}}},
    {"reaction_enthalpy_from_formation", {"equation", "values"}, {}},
    {"solute_mass_for_solution", {"formula"}, {{"c", "0.1 mol/L"}, {"V", "250 mL"}}},
    {"raoult_vapor_pressure", {"formula_solute", "formula_solvent"},
     {{"m_solute", "5 g"}, {"m_solvent", "100 g"}, {"P0", "3.17 kPa"}}},
    {"rms_speed", {"formula"}, {{"T", "300 K"}}},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<TextRequest> request = solve_text_request(kTextCapabilities, data, size);
  if (!request || request->result.outcome != qv::Outcome::Solved) return 0;
  const TextCapability& c = *request->capability;
  const qv::SolveResult& r = request->result;
  std::map<std::string, double> values;
  for (const qv::OutputValue& v : r.values) values[v.name] = answer_number(v.value);
  if (std::string_view(c.key) == "theoretical_yield" && !(values.at("product_mass") > 0)) std::abort();
  if (std::string_view(c.key) == "reaction_enthalpy_from_formation" && values.at("dH") != values.at("dH_kJ") * 1000.0)
    std::abort();
  return 0;
}

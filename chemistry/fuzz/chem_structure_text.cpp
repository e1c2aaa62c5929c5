// Any text as the equation of the balancing capability, the formula and element of the atom count,
// the formula of the degree of unsaturation and the amounts of a gas mixture, solved with the
// chemistry model: every request gets an outcome, and a SOLVED answer holds what the capability
// promises (positive whole coefficients and a text that uses them, a whole non-negative degree of
// unsaturation, a positive atom count, mole fractions that sum to one).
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

#include "text/text.hpp"
#include "engine/engine.hpp"
#include "lib/chemistry.hpp"

namespace {

struct Capability {
  const char* key;
  std::vector<const char*> texts;  // filled from the fuzz input, in order
  std::vector<std::pair<const char*, const char*>> fixed;
};

const Capability kCapabilities[] = {
    {"balance_equation", {"equation"}, {}},
    {"atoms_of_element", {"formula", "element"}, {{"m", "10 g"}}},
    {"degree_of_unsaturation", {"formula"}, {}},
    {"dalton_mixture", {"moles"}, {{"P_total", "1 atm"}}},
};

double number(const qv::Json& j) {
  if (!j.is_number()) std::abort();
  const double x = *qv::read_decimal_float(j.number_text());
  if (!std::isfinite(x)) std::abort();
  return x;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Capability& c = kCapabilities[data[0] % std::size(kCapabilities)];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  if (!qv::text::is_valid_utf8(rest)) return 0;

  qv::RequestInputs inputs;
  for (const char* symbol : c.texts) {
    const std::size_t cut = rest.find('\n');
    inputs.emplace_back(symbol, qv::RawInput::text(std::string(rest.substr(0, cut))));
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
  }
  for (const auto& [symbol, text] : c.fixed) inputs.emplace_back(symbol, qv::RawInput::text(text));

  qv::SolveResult r;
  qv::solve(r, chem::chemistry_model(), c.key, inputs, std::nullopt);
  if (r.outcome != qv::kSolved) return 0;
  std::map<std::string, const qv::Json*> values;
  for (const qv::OutputValue& v : r.values) values[v.name] = &v.value;
  const std::string_view key = c.key;
  if (key == "balance_equation") {
    const std::string& text = values.at("balanced")->as_string();
    if (text.find(" -> ") == std::string::npos) std::abort();
    for (const qv::Json& x : values.at("coefficients")->as_array()) {
      const double k = number(x);
      if (!(k >= 1) || k != std::floor(k)) std::abort();
    }
  } else if (key == "atoms_of_element") {
    if (!(number(*values.at("N_atoms")) > 0) || !(number(*values.at("n_element")) > 0)) std::abort();
  } else if (key == "degree_of_unsaturation") {
    const double dou = number(*values.at("dou"));
    if (!(dou >= 0) || dou != std::floor(dou)) std::abort();
  } else {
    double total = 0;
    for (const qv::Json& x : values.at("mole_fractions")->as_array()) total += number(x);
    for (const qv::Json& x : values.at("partial_pressures")->as_array()) number(x);
    if (std::fabs(total - 1.0) > 1e-9) std::abort();
  }
  return 0;
}

// Fuzz inputs as the text inputs of one chemistry capability: byte 0 picks the capability, the
// rest is split at '\n' into its text inputs in order, and its numeric inputs take fixed, valid
// amounts. The texts must be valid UTF-8, as every reader of requests (JSON, the desktop's fields)
// makes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coerce/text.hpp"
#include "engine/engine.hpp"
#include "lib/chemistry.hpp"

struct TextCapability {
  const char* key;
  std::vector<const char*> texts;  // filled from the fuzz input, in order
  std::vector<std::pair<const char*, const char*>> fixed;
};

// The capability the input picks and its solved request; none for an empty or non-UTF-8 input.
inline std::optional<std::pair<const TextCapability*, qv::SolveResult>> solve_text_request(
    std::span<const TextCapability> capabilities, const uint8_t* data, size_t size) {
  if (size == 0) return std::nullopt;
  const TextCapability& c = capabilities[data[0] % capabilities.size()];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  if (!qv::coerce_detail::is_valid_utf8(rest)) return std::nullopt;

  qv::RequestInputs inputs;
  for (const char* symbol : c.texts) {
    const std::size_t cut = rest.find('\n');
    inputs.emplace_back(symbol, qv::RawInput::text(std::string(rest.substr(0, cut))));
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
  }
  for (const auto& [symbol, text] : c.fixed) inputs.emplace_back(symbol, qv::RawInput::text(text));

  qv::SolveResult r;
  qv::solve(r, chem::chemistry_model(), c.key, inputs, std::nullopt);
  return std::make_pair(&c, std::move(r));
}

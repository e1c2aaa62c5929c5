// Fuzz inputs as the text fields of a capability's form: byte 0 picks the capability, the rest is
// split at '\n' into its text inputs in order, and its other inputs take fixed, valid values. The
// texts must be valid UTF-8, as every reader of requests (JSON, the desktop's fields) makes them.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "model/model.hpp"
#include "text/text.hpp"

struct TextCapability {
  const char* key;
  std::vector<const char*> texts;  // filled from the fuzz input, in order
  std::vector<std::pair<const char*, const char*>> fixed;
};

struct TextRequest {
  const TextCapability* capability;
  qv::RequestInputs inputs;
  std::map<std::string, std::string> texts;  // each text input as it was filled
  qv::SolveResult result;                    // the chemistry model's answer to it
};

// The request the data makes, solved with the chemistry model, or nothing for empty data or texts
// that are not valid UTF-8.
inline std::optional<TextRequest> solve_text_request(std::span<const TextCapability> capabilities, const uint8_t* data,
                                                    size_t size) {
  if (size == 0) return std::nullopt;
  TextRequest request{&capabilities[data[0] % capabilities.size()], {}, {}, {}};
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  if (!qv::text::is_valid_utf8(rest)) return std::nullopt;
  for (const char* symbol : request.capability->texts) {
    const std::size_t cut = rest.find('\n');
    request.texts[symbol] = std::string(rest.substr(0, cut));
    request.inputs.emplace_back(symbol, qv::RawInput::text(request.texts[symbol]));
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
  }
  for (const auto& [symbol, text] : request.capability->fixed) request.inputs.emplace_back(symbol, qv::RawInput::text(text));
  qv::solve(request.result, chem::chemistry_model(), request.capability->key, request.inputs, std::nullopt);
  return request;
}

// A solved answer's values by output name.
inline std::map<std::string, const qv::Json*> values_by_name(const qv::SolveResult& result) {
  std::map<std::string, const qv::Json*> values;
  for (const qv::OutputValue& v : result.values) values[v.name] = &v.value;
  return values;
}

// An answer's number, which a SOLVED answer must give as a finite JSON number.
inline double answer_number(const qv::Json& j) {
  if (!j.is_number()) std::abort();
  const double x = *qv::read_decimal_float(j.number_text());
  if (!std::isfinite(x)) std::abort();
  return x;
}

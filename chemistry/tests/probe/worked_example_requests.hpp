// The worked examples of the chemistry model as the desktop's requests: every input one text
// holding its value and unit.
#pragma once

#include <string>
#include <vector>

#include "json/json.hpp"
#include "model/model.hpp"

namespace chem_probe {

// Turns each procedure's structured example, a call written as text, into the JSON request for the
// same calculation. The list builder walks the model's procedures in order and hands each example
// to the parser, which reads the key, then the name=value pairs from left to right.
struct ExampleRequest {
  std::string key;
  qv::Json request;  // {"key":K,"inputs":{NAME:TEXT,...},"target":null}
};

// solve('id', a=1.5, b='2 m^3') -> {"key":"id","inputs":{"a":"1.5","b":"2 m^3"},"target":null}
inline ExampleRequest example_request(const std::string& text) {
  const std::size_t open = text.find("('") + 2;
  const std::size_t close = text.find('\'', open);
  ExampleRequest out{text.substr(open, close - open), qv::Json::object()};
  qv::Json inputs = qv::Json::object();
  std::size_t at = close + 1;
  // Here `at` sits just past the key or the last value, so a closing parenthesis ends the loop,
  // and a call without inputs gives an empty object.
  while (text.compare(at, 2, ", ") == 0) {
    at += 2;
    const std::size_t eq = text.find('=', at);
    const std::string name = text.substr(at, eq - at);
    at = eq + 1;
    std::size_t end;
    std::string value;
    if (text[at] == '\'') {
      // Searching for the closing quote keeps commas inside a value, as in '-46.1, 0'.
      end = text.find('\'', at + 1);
      value = text.substr(at + 1, end - at - 1);
      ++end;
    } else {
      // A bare number ends at a comma or parenthesis and stays text, so its digits are never
      // rounded.
      end = at;
      while (end < text.size() && text[end] != ',' && text[end] != ')') ++end;
      value = text.substr(at, end - at);
    }
    inputs.set(name, qv::Json::string(value));
    at = end;
  }
  out.request.set("key", qv::Json::string(out.key));
  out.request.set("inputs", std::move(inputs));
  out.request.set("target", qv::Json());
  return out;
}

inline std::vector<ExampleRequest> worked_example_requests() {
  std::vector<ExampleRequest> out;
  for (const qv::Procedure& p : chem::chemistry_model().procedures) out.push_back(example_request(p.structured_example));
  return out;
}

}  // namespace chem_probe

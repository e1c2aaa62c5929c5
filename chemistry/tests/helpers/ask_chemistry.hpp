// Solving a chemistry capability the way a user fills its form (every value as typed text) or with
// ready inputs, reading an output of the answer by name, and the checks the topic tests of
// tests/procedures run over their tables of cases.
#pragma once

#include <cmath>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "model/model.hpp"

namespace chem_ask {

// Every value as the user types it: a number with or without its unit, a formula or an equation.
using Request = std::vector<std::pair<std::string, std::string>>;

inline qv::SolveResult solve_chemistry(std::string_view key, const qv::RequestInputs& inputs) {
  qv::SolveResult r;
  qv::solve(r, chem::chemistry_model(), key, inputs, std::nullopt);
  return r;
}

inline qv::SolveResult ask(std::string_view key, const Request& request) {
  qv::RequestInputs inputs;
  for (const auto& [name, text] : request) inputs.emplace_back(name, qv::RawInput::text(text));
  return solve_chemistry(key, inputs);
}

// A documented request: the inputs of a pack form as the form writes them.
inline qv::SolveResult solve_json(std::string_view key, const qv::Json& given) {
  qv::RequestInputs inputs;
  for (const auto& [name, value] : given.as_object()) inputs.emplace_back(name, qv::json_to_input(value));
  return solve_chemistry(key, inputs);
}

// Numbers in SI units, as floats.
inline qv::RequestInputs numbers(std::initializer_list<std::pair<const char*, double>> values) {
  qv::RequestInputs inputs;
  for (const auto& [name, v] : values) inputs.emplace_back(name, qv::RawInput::floating(v));
  return inputs;
}

inline const qv::OutputValue* find_output(const qv::SolveResult& r, std::string_view name) {
  for (const qv::OutputValue& v : r.values) {
    if (v.name.compare(name) == 0) return &v;
  }
  return nullptr;
}

// An output's number, NaN when the answer has no number by that name.
inline double read_output(const qv::SolveResult& r, std::string_view name) {
  const qv::OutputValue* v = find_output(r, name);
  return v && v->value.is_number() ? *qv::read_decimal_float(v->value.number_text()) : std::nan("");
}

// An output of a capability's answer and the value it must have.
struct Expected {
  const char* key;
  Request request;
  const char* output;
  double value;
  double tolerance;  // relative; 0 for the exact double
};

inline void expect_values(const std::vector<Expected>& cases) {
  for (const Expected& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.output);
    qv::SolveResult r = ask(c.key, c.request);
    ASSERT_EQ(r.outcome, qv::Outcome::Solved) << r.message;
    const double got = read_output(r, c.output);
    if (c.tolerance == 0) {
      EXPECT_EQ(got, c.value);
    } else {
      EXPECT_NEAR(got, c.value, std::abs(c.value) * c.tolerance);
    }
  }
}

// Every input as the text a user types ("298 K", "CH4", "-74.8, 0").
inline qv::RequestInputs typed(std::initializer_list<std::pair<const char*, const char*>> texts) {
  qv::RequestInputs inputs;
  for (const auto& [name, text] : texts) inputs.emplace_back(name, qv::RawInput::text(text));
  return inputs;
}

// Every numeric output by name (NaN for one that is not a number).
inline std::map<std::string, double> values_of(const qv::SolveResult& r) {
  std::map<std::string, double> values;
  for (const qv::OutputValue& v : r.values) {
    values[v.name] = v.value.is_number() ? *qv::read_decimal_float(v.value.number_text()) : std::nan("");
  }
  return values;
}

// The names of the answer's outputs, in order.
inline std::vector<std::string> output_names(const qv::SolveResult& r) {
  std::vector<std::string> names;
  for (const qv::OutputValue& v : r.values) names.push_back(v.name);
  return names;
}

// The outputs a capability states for its inputs, to three significant digits.
struct StatedValues {
  const char* key;
  qv::RequestInputs inputs;
  std::map<std::string, double> expected;
};

inline void expect_stated_values(std::span<const StatedValues> cases) {
  for (const StatedValues& c : cases) {
    qv::SolveResult r = solve_chemistry(c.key, c.inputs);
    ASSERT_EQ(r.outcome, qv::Outcome::Solved) << c.key << ": " << r.message;
    const auto values = values_of(r);
    for (const auto& [name, value] : c.expected) {
      ASSERT_TRUE(values.contains(name)) << c.key << " " << name;
      EXPECT_NEAR(values.at(name), value, std::abs(value) * 5e-3) << c.key << " " << name;
    }
  }
}

// A request filled in as typed text (the key, the values) and the output names of its answer, in
// order.
using OutputNames = std::pair<std::pair<const char*, Request>, std::vector<std::string>>;

inline void expect_output_names(std::span<const OutputNames> cases) {
  for (const auto& [request, names] : cases) {
    qv::SolveResult r = ask(request.first, request.second);
    ASSERT_EQ(r.outcome, qv::Outcome::Solved) << request.first << ": " << r.message;
    EXPECT_EQ(output_names(r), names) << request.first;
  }
}

// The answer is refused as INVALID_INPUT with a message that ends ": <text>.".
inline void expect_rejected(const qv::SolveResult& r, const char* key, const char* text) {
  EXPECT_EQ(r.outcome, qv::Outcome::InvalidInput) << key << " " << text << ": " << r.message;
  EXPECT_TRUE(r.message.ends_with(std::string(": ") + text + ".")) << key << ": " << r.message;
}

// A bad request and the text of its refusal: inputs ready, or every value typed.
struct Rejection {
  const char* key;
  qv::RequestInputs inputs;
  const char* text;
};

struct TypedRejection {
  const char* key;
  Request request;
  const char* text;
};

inline void expect_rejections(std::span<const Rejection> cases) {
  for (const Rejection& c : cases) expect_rejected(solve_chemistry(c.key, c.inputs), c.key, c.text);
}

inline void expect_rejections(std::span<const TypedRejection> cases) {
  for (const TypedRejection& c : cases) expect_rejected(ask(c.key, c.request), c.key, c.text);
}

// Inputs whose answer leaves the range of floats: refused with the output's name (none given: with
// the range's text alone), never shown as a SOLVED null.
struct Overflow {
  const char* key;
  qv::RequestInputs inputs;
  const char* output = nullptr;
};

inline void expect_overflows(std::span<const Overflow> cases) {
  for (const Overflow& c : cases) {
    qv::SolveResult r = solve_chemistry(c.key, c.inputs);
    EXPECT_EQ(r.outcome, qv::Outcome::InvalidInput) << c.key << ": " << r.message;
    const std::string range = "lies beyond the range of numbers that can be computed.";
    if (c.output) {
      EXPECT_TRUE(r.message.ends_with(std::string(": the result ") + c.output + " " + range))
          << c.key << ": " << r.message;
    } else {
      EXPECT_NE(r.message.find(range), std::string::npos) << c.key << ": " << r.message;
    }
  }
}

// The whole message of a refused or withheld answer: withheld answers are INTERNAL_ERROR, the rest
// INVALID_INPUT.
inline const char* const kWithheld = "I computed a value but it did not pass the checks, so I am not showing it.";

struct Refusal {
  const char* key;
  qv::RequestInputs inputs;
  std::string message;
};

inline void expect_refusals(std::span<const Refusal> cases) {
  for (const Refusal& c : cases) {
    qv::SolveResult r = solve_chemistry(c.key, c.inputs);
    EXPECT_EQ(r.outcome, c.message == kWithheld ? qv::Outcome::InternalError : qv::Outcome::InvalidInput) << c.key;
    EXPECT_EQ(r.message, c.message) << c.key;
  }
}

}  // namespace chem_ask

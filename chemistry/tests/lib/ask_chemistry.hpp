// Solving a chemistry capability the way a user fills its form (every value as typed text) or with
// ready inputs, then reading an output of the answer by name.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "lib/chemistry.hpp"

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

}  // namespace chem_ask

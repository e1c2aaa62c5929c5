// What the topic tests of tests/procedures and the model-wide tests of tests/model share besides the
// checks of ask_chemistry.hpp: the readers of answers and steps, the inputs of a few capabilities,
// a capability's compute and finish steps run without the solver, and the self-check residuals.
#pragma once

#include <cmath>
#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "ask_chemistry.hpp"
#include "engine/engine.hpp"
#include "json/json.hpp"
#include "model/model.hpp"
#include "procedures/finish_frame.hpp"

namespace chem {
namespace {

using chem_ask::ask;
using chem_ask::expect_values;
using chem_ask::find_output;
using chem_ask::numbers;
using chem_ask::output_names;
using chem_ask::read_output;
using chem_ask::Request;
using chem_ask::solve_chemistry;
using chem_ask::solve_json;
using chem_ask::typed;
using chem_ask::values_of;
using qv::RawInput;
using qv::RequestInputs;
using qv::SolveResult;
using qv::TypedInputs;

// A number of the answer's JSON (NaN for anything else), and an output's number by name.
inline double read_number(const qv::Json& j) {
  return j.is_number() ? *qv::read_decimal_float(j.number_text()) : std::nan("");
}

inline double number_of(const SolveResult& r, std::string_view name) {
  const qv::OutputValue* v = find_output(r, name);
  return v && v->value.is_number() ? *qv::read_decimal_float(v->value.number_text()) : std::nan("");
}

// A value of a steps' outputs dict.
inline double number_at(const Py& dict, const char* key) { return qv::py_to_float(dict[key].value()).value(); }

inline Request limiting(const char* equation, const char* a, const char* m_a, const char* b, const char* m_b,
                        const char* product) {
  return {{"equation", equation}, {"reactant_a", a}, {"m_a", m_a},
          {"reactant_b", b},        {"m_b", m_b},        {"product", product}};
}

// The self-checks: the residual that the finish step with a capability's self-check gives the
// outputs dict for these inputs.
inline double residual_of(CheckStep check, Py outputs, const TypedInputs& inputs) {
  NativeOutcome out;
  finish_frame(out, std::move(outputs), inputs, check);
  if (!std::holds_alternative<NativeOutcome::Solved>(out.result)) {
    ADD_FAILURE() << "not solved";
    return std::nan("");
  }
  return std::get<NativeOutcome::Solved>(out.result).residual;
}

inline qv::InputValue number(double v) { return qv::InputNumber{v}; }
inline qv::InputValue text(std::string v) { return qv::InputText{std::move(v)}; }

// A capability's right answer, scaled by the factor given, and the self-check of its finish step.
struct ScaledCase {
  const char* name;
  CheckStep check;
  TypedInputs inputs;
  std::function<Py(double)> outputs;
};

// The check passes the right answer and sees one part in ten thousand off: that fails the 1e-9
// gate by far.
inline void expect_scaling_seen(std::span<const ScaledCase> cases) {
  for (const ScaledCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_LT(residual_of(c.check, c.outputs(1.0), c.inputs), 1e-9);
    EXPECT_GT(residual_of(c.check, c.outputs(1.0001), c.inputs), 1e-5);
  }
}

// A capability's compute step on its inputs in passing order, then its finish step, as the
// dispatcher runs them, without the solver around them.
inline NativeOutcome run(const std::string& key, const TypedInputs& inputs) {
  NativeOutcome out;
  dispatch_native_procedure(out, key, inputs);
  return out;
}

inline double json_number(const qv::Json& j) {
  if (j.is_string()) return *qv::parse_float_text(j.as_string());  // a repr text ("nan" included)
  return *qv::read_decimal_float(j.number_text());
}

const NativeOutcome::Solved& solved_of(const NativeOutcome& out) {
  static const NativeOutcome::Solved none{};
  const auto* s = std::get_if<NativeOutcome::Solved>(&out.result);
  EXPECT_TRUE(s) << "not solved";
  return s ? *s : none;
}

inline double output_of(const NativeOutcome& out, std::string_view symbol) {
  for (const auto& e : solved_of(out).outputs) {
    if (e.symbol.compare(symbol) == 0 && e.value.is_number()) return json_number(e.value);
  }
  return std::nan("");
}

inline TypedInputs typed_numbers(std::initializer_list<std::pair<const char*, double>> values) {
  TypedInputs inputs;
  for (const auto& [name, v] : values) inputs.emplace(name, qv::InputNumber{v});
  return inputs;
}

}  // namespace
}  // namespace chem

// The solver entry, the Answer writer and the mapping of procedure answers to results.
#include <cmath>
#include <string>
#include <utility>

#include "engine/engine_internal.hpp"
#include "panic/panic.hpp"

namespace qv {

namespace {

// Routes a capability key to the procedure or relation that carries it and gives every result the
// same SolveResult shape, which answer_json turns into the Answer's JSON. Refusals are built on
// solve_failure, so they start from a bare outcome and message, and callers add what else they
// know. For procedures, output_values pairs raw outputs with the units of their kinds, and
// finish_outcome takes such a list and lets the values through only when the residual passes its
// limit. Nothing is remembered between calls; units come from the model's kind table each time.
constexpr std::string_view kDefectMessage =
    "Internal error: this is a defect in the engine, not a property of your question. Please report it "
    "with the question.";
constexpr std::string_view kGateMessage = "I computed a value but it did not pass the checks, so I am not showing it.";

// The pointer refers into `procedure` and is null when no output has the symbol. Callers treat
// null as "no unit", not as an error.
const OutputSpec* find_output(const Procedure& procedure, std::string_view symbol) {
  for (const OutputSpec& o : procedure.outputs) {
    if (o.symbol == symbol) return &o;
  }
  return nullptr;
}

const InputSpec* find_input(const Procedure& procedure, std::string_view symbol) {
  for (const InputSpec& i : procedure.inputs) {
    if (i.symbol == symbol) return &i;
  }
  return nullptr;
}

Json text_array(const std::vector<std::string>& texts) {
  Json::Array items;
  items.reserve(texts.size());
  for (const std::string& t : texts) items.push_back(Json::string(t));
  return Json::array(std::move(items));
}

}  // namespace

std::string_view outcome_word(Outcome outcome) {
  // There is no default label, so a compiler that checks switches can point out a new enumerator
  // without a word. A value outside the enumeration falls through to the panic.
  switch (outcome) {
    case Outcome::Solved: return "SOLVED";
    case Outcome::InvalidInput: return "INVALID_INPUT";
    case Outcome::NeedsInput: return "NEEDS_INPUT";
    case Outcome::OutOfScope: return "OUT_OF_SCOPE";
    case Outcome::InternalError: return "INTERNAL_ERROR";
    case Outcome::Ambiguous: return "AMBIGUOUS";
    case Outcome::UnrecognizedFormat: return "UNRECOGNIZED_FORMAT";
  }
  panic("outcome out of range");
}

SolveResult solve_failure(Outcome outcome, std::string message) {
  SolveResult r;
  r.outcome = outcome;
  r.message = std::move(message);
  return r;
}

void solve(SolveResult& result, const Model& model, std::string_view key, const RequestInputs& inputs,
           std::optional<std::string_view> target) {
  // Procedures are searched before relations, so a key present in both runs the procedure.
  // `target` is handed on only to a relation.
  for (const Procedure& p : model.procedures) {
    if (p.key == key) {
      result = solve_procedure(model, key, inputs);
      return;
    }
  }
  for (const Relation& r : model.relations) {
    if (r.key == key) {
      result = solve_relation(model, r, inputs, target);
      return;
    }
  }
  result = solve_failure(Outcome::InvalidInput, "unknown capability '" + std::string(key) + "'");
}

Json answer_json(const SolveResult& r) {
  Json answer = Json::object();
  // These four members are written for every outcome, so a reader can rely on finding them; the
  // ones further down appear only when they hold something.
  answer.set("outcome", Json::string(std::string(outcome_word(r.outcome))));
  answer.set("message", Json::string(r.message));
  answer.set("value", r.value ? Json::number(*r.value) : Json());
  answer.set("unit", r.unit ? Json::string(*r.unit) : Json());
  if (r.solved_for) answer.set("solved_for", Json::string(*r.solved_for));
  if (!r.si.empty()) {
    Json::Array si;
    si.reserve(r.si.size());
    // Pairs in an array, not members of an object, keep the order of `r.si`.
    for (const auto& [name, value] : r.si) si.push_back(Json::array({Json::string(name), Json::number(value)}));
    answer.set("si", Json::array(std::move(si)));
  }
  if (!r.values.empty()) {
    Json::Array values;
    values.reserve(r.values.size());
    for (const OutputValue& v : r.values) {
      values.push_back(Json::array({Json::string(v.name), v.value, Json::string(v.unit)}));
    }
    answer.set("values", Json::array(std::move(values)));
  }
  if (r.target) answer.set("target", Json::string(*r.target));
  if (!r.phrase.empty()) answer.set("phrase", Json::string(r.phrase));
  if (!r.assumptions.empty()) answer.set("assumptions", text_array(r.assumptions));
  if (!r.name.empty()) answer.set("name", Json::string(r.name));
  if (!r.equation.empty()) answer.set("equation", Json::string(r.equation));
  return answer;
}

SolveResult rejected_outcome(const Procedure& procedure, std::vector<std::pair<std::string, double>> si,
                             std::string_view text) {
  // The closing period is added here, so `text` must come without one: name "N" and text "T is too
  // low" give "N: T is too low.".
  SolveResult r = solve_failure(Outcome::InvalidInput, procedure.name + ": " + std::string(text) + ".");
  r.si = std::move(si);
  r.solved_for = procedure.primary;
  return r;
}

SolveResult internal_error_outcome() { return solve_failure(Outcome::InternalError, std::string(kDefectMessage)); }

std::string kind_unit_text(const Model& model, std::string_view kind, NumberKind number) {
  // Only PlainNumber blanks the unit of the kind "number"; with PackKind the unit declared in the
  // pack is returned, and relation messages then drop a "1" themselves.
  if (kind == "number" && number == NumberKind::PlainNumber) return {};
  // An undeclared kind yields an empty unit, the same as a kind whose unit is empty.
  auto it = model.kinds.find(std::string(kind));
  return it == model.kinds.end() ? std::string() : it->second.unit;
}

std::vector<OutputValue> output_values(std::vector<OutputEntry> outputs, const Procedure& procedure,
                                       const Model& model) {
  std::vector<OutputValue> values;
  values.reserve(outputs.size());
  for (OutputEntry& e : outputs) {
    // The lookup has to come before the entry is moved from, because it reads `e.symbol`.
    const OutputSpec* spec = find_output(procedure, e.symbol);
    std::string unit = spec ? kind_unit_text(model, spec->kind) : std::string();
    values.push_back(OutputValue{std::move(e.symbol), std::move(e.value), std::move(unit)});
  }
  return values;
}

SolveResult finish_outcome(const Procedure& procedure, std::vector<OutputValue> values, double residual,
                           const ProcedureInputs& inputs, const Model& model) {
  const OutputSpec* primary_spec = find_output(procedure, procedure.primary);
  const std::string primary_kind = primary_spec ? primary_spec->kind : std::string();

  std::optional<double> primary_value;
  // The search ends at the first value named like the primary, whether or not it is usable. Text
  // or a non-finite number leaves `primary_value` empty, and that alone does not change the
  // outcome.
  for (const OutputValue& v : values) {
    if (v.name != procedure.primary) continue;
    if (v.value.is_number()) {
      std::optional<double> x = v.value.as_double();
      if (x && std::isfinite(*x)) primary_value = x;
    }
    break;
  }

  SolveResult r;
  // NaN compares false; an infinite residual, of either sign, checked nothing and fails too.
  if (std::isfinite(residual) && residual <= kResidualLimit) {
    r.outcome = Outcome::Solved;
    r.value = primary_value;
    r.values = std::move(values);
  } else {
    // Neither `value` nor `values` is set on this path, so the rejected numbers do not reach the
    // answer; the descriptive fields below are still filled.
    r.outcome = Outcome::InternalError;
    r.message = std::string(kGateMessage);
  }
  r.unit = kind_unit_text(model, primary_kind);
  r.solved_for = procedure.primary;
  r.target = procedure.primary;
  r.si = inputs.si;
  r.phrase = procedure.outputs.empty() ? std::string() : procedure.outputs.front().meaning;
  r.name = procedure.name;
  r.equation = procedure.method;
  r.assumptions = procedure.assumptions;

  // Numeric inputs come first, in the order recorded in `inputs.order`, and text inputs follow.
  // NaN marks an entry that has no number.
  for (const std::string& symbol : inputs.order) {
    const InputSpec* spec = find_input(procedure, symbol);
    auto it = inputs.numbers.find(symbol);
    r.given.push_back(SolvedValue{symbol, spec ? kind_unit_text(model, spec->kind) : std::string(),
                                  it == inputs.numbers.end() ? std::nan("") : it->second, std::string()});
  }
  for (const auto& [symbol, text] : inputs.texts) {
    r.given.push_back(SolvedValue{symbol, std::string(), std::nan(""), text});
  }
  return r;
}

}  // namespace qv

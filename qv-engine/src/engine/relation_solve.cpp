// The relation path of `solve`: the given quantities are read into SI, declared defaults fill the
// gaps, the one open quantity becomes the target, and its root is checked against the relation
// before it is shown. Every refusal names the relation and says what to change.
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>

#include "engine/engine_internal.hpp"
#include "engine/relations_internal.hpp"
#include "num/float_text.hpp"
#include "py/py.hpp"
#include "text/text.hpp"
#include "units/units.hpp"

namespace qv {

namespace {

// Above this relative error a root of a consistent relation is not shown as an answer.
constexpr double kTrustedRelativeError = 1e-5;

// "{name} ({kind words}[/role], {unit})" for every symbol.
std::string symbol_descriptions(const Relation& relation, const Model& model) {
  std::vector<std::string> parts;
  parts.reserve(relation.symbols.size());
  for (const SymbolSpec& s : relation.symbols) {
    parts.push_back(s.name + " (" + display_name(s.kind) + (s.role == "plain" ? std::string() : "/" + s.role) + ", " +
                    kind_unit_text(model, s.kind, NumberKind::PackKind) + ")");
  }
  return join_texts(parts);
}

// The word that describes a symbol's value in answers and messages.
std::string description_word(const SymbolSpec& symbol) {
  return symbol.desc.empty() ? display_name(symbol.kind) : symbol.desc;
}

// Blank and unit, or nothing for a unit that is empty or "1".
std::string unit_suffix(const Model& model, const SymbolSpec& symbol) {
  const std::string unit = kind_unit_text(model, symbol.kind, NumberKind::PackKind);
  return unit.empty() || unit == "1" ? std::string() : " " + unit;
}

// What the solve knows so far: SI values of the given and defaulted symbols in the order they were
// given, their texts for messages and the answer's list, and the assumptions made.
struct GivenValues {
  SymbolValues known;
  std::unordered_map<std::string, std::string> display_texts;
  std::vector<std::string> order;
  std::vector<std::string> assumptions;
};

// Reads every request input as a symbol of the relation, in SI; the refusal when one is not a
// quantity of the relation or does not read.
std::optional<SolveResult> read_given(const Model& model, const Relation& relation, const RequestInputs& inputs,
                                      const std::string& descriptions, GivenValues& given) {
  for (const auto& [name, raw] : inputs) {
    std::optional<std::string> symbol = resolve_quantity(relation.symbols, model, name);
    if (!symbol) {
      return solve_failure(Outcome::InvalidInput, "'" + name + "' is not an input of " + relation.key +
                                                      ". It takes: " + descriptions + ".");
    }
    const SymbolSpec* spec = find_symbol(relation.symbols, *symbol);
    auto kind_it = spec ? model.kinds.find(spec->kind) : model.kinds.end();
    // A symbol without a declared kind makes the pack unusable for this relation.
    if (kind_it == model.kinds.end()) return internal_error_outcome();
    std::variant<QuantityReading, SolveResult> reading = read_quantity(name, raw, kind_it->second);
    if (auto* failure = std::get_if<SolveResult>(&reading)) return std::move(*failure);
    const QuantityReading& quantity = std::get<QuantityReading>(reading);
    if (!given.known.contains(*symbol)) given.order.push_back(*symbol);
    set_symbol_value(given.known, *symbol, quantity.si);
    given.display_texts.insert_or_assign(*symbol, std::string(text::trim_white_space(format_significant(quantity.given.number, 6) +
                                                                               " " + quantity.given.unit)));
  }
  return std::nullopt;
}

// The requested target as a symbol of the relation; the refusal when it is none or is also given.
std::optional<SolveResult> read_requested_target(const Model& model, const Relation& relation,
                                                 std::optional<std::string_view> requested_target,
                                                 const std::string& descriptions, const GivenValues& given,
                                                 std::optional<std::string>& target) {
  if (!requested_target) return std::nullopt;
  target = resolve_quantity(relation.symbols, model, *requested_target);
  if (!target) {
    return solve_failure(Outcome::InvalidInput, "target '" + std::string(*requested_target) + "' is not a quantity of " +
                                                    relation.key + ". It has: " + descriptions + ".");
  }
  if (given.known.contains(*target)) {
    return solve_failure(Outcome::InvalidInput, *target + " is given as an input and asked for as the target.");
  }
  return std::nullopt;
}

// Declared defaults fill the symbols neither given nor asked for, each adding its assumption.
void fill_defaults(const Relation& relation, const std::optional<std::string>& target, GivenValues& given) {
  for (const SymbolSpec& s : relation.symbols) {
    if (given.known.contains(s.name) || (target && *target == s.name) || !s.default_value) continue;
    const SymbolDefault& d = *s.default_value;
    UnitParse unit = parse_unit(d.unit);
    if (!unit.ok()) continue;
    set_symbol_value(given.known, s.name, d.value * unit.value->scale + unit.value->offset);
    given.order.push_back(s.name);
    given.display_texts.insert_or_assign(s.name, "default: " + d.assumption.value_or(std::string()));
    given.assumptions.push_back(d.assumption ? *d.assumption : "default " + s.name);
  }
}

// Without a requested target, the one open symbol, or else the left-hand side when it is open; the
// refusal when nothing is open or more than the target is.
std::optional<SolveResult> settle_target(const Model& model, const Relation& relation, const GivenValues& given,
                                         std::optional<std::string>& target) {
  std::vector<std::string> open;
  for (const SymbolSpec& s : relation.symbols) {
    if (!given.known.contains(s.name)) open.push_back(s.name);
  }
  if (!target) {
    if (open.size() == 1) {
      target = open.front();
    } else if (std::find(open.begin(), open.end(), relation.lhs) != open.end()) {
      target = relation.lhs;
    }
  }
  if (open.empty()) {
    return solve_failure(Outcome::InvalidInput, "every quantity of " + relation.key +
                                                    " is given; leave out the one to compute (or pass target=).");
  }
  const std::vector<std::string> missing = other_names(open, target);
  if (!target || !missing.empty()) {
    const std::string example_for = target ? *target : relation.lhs;
    return solve_failure(Outcome::NeedsInput, relation.key + " needs " +
                                                  join_texts(needed_input_texts(missing, relation.symbols, model)) +
                                                  ". Example: solve(" + str_repr(relation.key) + ", " +
                                                  join_texts(example_placeholders(relation.symbols, model, example_for)) + ").");
  }
  return std::nullopt;
}

// The outcome and fallback text of a search that found no value; the caller diagnoses the
// inputs first.
std::pair<Outcome, std::string> no_value_refusal(const Relation& relation, const std::string& target,
                                                 const CandidateOutcome& outcome) {
  using C = CandidateOutcome;
  const std::string no_real_value = "no admissible real value for " + target + ".";
  if (const auto* o = outcome.as<C::InputViolation>()) {
    const SymbolSpec* input = find_symbol(relation.symbols, o->input);
    return {Outcome::InvalidInput, o->input + " = " + format_significant(o->value, 6) + " violates '" + (input ? input->sign : "") + "'."};
  }
  if (const auto* o = outcome.as<C::Ambiguous>()) {
    return {Outcome::Ambiguous, std::to_string(o->values.size()) + " admissible values for " + target + " (" +
                                    join_texts(value_texts(o->values)) + "); the branch is not determined."};
  }
  if (outcome.as<C::OutOfRange>()) return {Outcome::OutOfScope, no_real_value};
  if (outcome.as<C::Cancellation>()) return {Outcome::OutOfScope, target + " cannot be computed reliably."};
  // TargetViolation, NoRealValue and OutOfRangeViolation.
  return {Outcome::InvalidInput, no_real_value};
}

// Why a root that checks out is still not shown: the inputs cancel, leaving `relative_error`.
std::string cancellation_text(const Model& model, const SymbolSpec& target_spec, const std::string& target, double x,
                              double relative_error) {
  const std::string word = description_word(target_spec);
  const double digits = std::fmax(std::floor(-std::log10(relative_error)), 0.0);
  if (digits > 1) {
    return "with these inputs only about " + format_significant(digits, 17) + " significant digits of " + word + " (" +
           target + ") are certain (nearly equal quantities cancel in the formula): " + word + " ≈ " +
           format_significant(x, 6) + unit_suffix(model, target_spec) +
           ". Give the inputs with more significant digits, or check that they are not almost equal by mistake.";
  }
  return "with these inputs " + word + " (" + target +
         ") cannot be computed reliably: nearly equal quantities cancel in the formula. Give the inputs with "
         "more significant digits, or check that they are not almost equal by mistake.";
}

// The answer of a checked root: SOLVED when it passed and the formula's units agree, an internal
// error (with the reason when the units disagree) otherwise.
SolveResult relation_answer(const Model& model, const Relation& relation, const SymbolSpec& target_spec,
                            const std::string& target, double x, bool accepted, GivenValues& given,
                            std::vector<std::pair<std::string, double>> si) {
  if (!relation.requires_tags.empty()) {
    given.assumptions.push_back("the situation is: " + join_texts(display_names(relation.requires_tags)));
  }
  SolveResult r;
  if (accepted && relation.dimensions_consistent) {
    r.outcome = Outcome::Solved;
    r.value = x;
  } else {
    r.outcome = Outcome::InternalError;
    // A formula whose units do not agree cannot be trusted whatever its residual; say so rather
    // than leave the user with an error and no reason.
    if (!relation.dimensions_consistent) {
      r.message = relation.name + ": the units of this formula are not consistent, so its result is not shown.";
    }
  }
  r.unit = kind_unit_text(model, target_spec.kind, NumberKind::PackKind);
  r.solved_for = target;
  r.target = target;
  r.si = std::move(si);
  r.phrase = description_word(target_spec);
  r.assumptions = std::move(given.assumptions);
  r.name = relation.name;
  r.equation = relation.equation;
  r.given = given_list(given.order, relation.symbols, model, given.known, given.display_texts);
  return r;
}

}  // namespace

SolveResult solve_relation(const Model& model, const Relation& relation, const RequestInputs& inputs,
                           std::optional<std::string_view> requested_target) {
  using C = CandidateOutcome;
  const std::string descriptions = symbol_descriptions(relation, model);

  GivenValues given;
  given.assumptions = relation.assumptions;
  if (std::optional<SolveResult> failure = read_given(model, relation, inputs, descriptions, given)) return std::move(*failure);
  std::optional<std::string> target;
  if (std::optional<SolveResult> failure = read_requested_target(model, relation, requested_target, descriptions, given, target)) {
    return std::move(*failure);
  }
  fill_defaults(relation, target, given);
  if (std::optional<SolveResult> failure = settle_target(model, relation, given, target)) return std::move(*failure);

  const std::vector<std::pair<std::string, double>> si = named_values(given.order, given.known);
  const SymbolSpec& target_spec = *find_symbol(relation.symbols, *target);
  auto refusal = [&](Outcome outcome, const std::string& text) {
    SolveResult r = solve_failure(outcome, relation.name + ": " + text);
    r.solved_for = *target;
    r.si = si;
    return r;
  };
  auto diagnosed = [&](const CandidateOutcome& outcome, std::string fallback) {
    std::optional<std::string> text = diagnose_inputs(relation.symbols, model, outcome, given.display_texts);
    return text && !text->empty() ? std::move(*text) : std::move(fallback);
  };

  const CandidateOutcome outcome = solve_candidates(relation, *target, given.known);
  const auto* found = outcome.as<C::Found>();
  if (!found) {
    auto [word, fallback] = no_value_refusal(relation, *target, outcome);
    return refusal(word, diagnosed(outcome, std::move(fallback)));
  }

  const double x = found->value;
  SymbolValues check = given.known;
  set_symbol_value(check, *target, x);
  std::optional<RelationResidual> residual = relation_residual(relation, check);
  if (!residual) return refusal(Outcome::InvalidInput, diagnosed(C{C::NoRealValue{*target}}, "no admissible real value for " + *target + "."));
  const bool accepted = residual->ratio <= 4 * residual->error_ratio || residual->ratio <= 1e-9;
  const double relative_error = x == 0 ? 0.0 : found->bound / std::fabs(x);
  if (accepted && relation.dimensions_consistent && relative_error > kTrustedRelativeError) {
    return refusal(Outcome::OutOfScope, cancellation_text(model, target_spec, *target, x, relative_error));
  }
  return relation_answer(model, relation, target_spec, *target, x, accepted, given, si);
}

}  // namespace qv

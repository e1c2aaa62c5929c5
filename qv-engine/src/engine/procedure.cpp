// The procedure path of `solve`: inputs checked in request order, typed and converted to SI, then
// required inputs, whole numbers and conditions, then the run and the residual gate.
#include <cmath>
#include <string>
#include <unordered_set>
#include <utility>
#include <variant>

#include "engine/engine_internal.hpp"
#include "engine/relations_internal.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

// Every code point of `text` in order; a malformed byte reads as U+FFFD, which is neither white
// space nor a letter of concern here (it makes the number unreadable anyway).
template <class F>
void for_each_code_point(std::string_view text, F&& f) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t start = i;
    const char32_t c = text::decode_utf8_next(text, i);
    f(c, text.substr(start, i - start));
  }
}

// A numeric condition value: the real part when the imaginary part is negligible, else NaN.
double condition_value(const NumExpr& diff, const SymbolValues& numbers) {
  ComplexResult z = eval_complex(diff, numbers);
  if (!z.ok()) return std::nan("");
  if (std::fabs(z.value.im) <= 1e-12 * std::fmax(std::fabs(z.value.re), 1.0)) return z.value.re;
  return std::nan("");
}

bool condition_holds(std::string_view op, double x) {
  if (op == ">") return x > 0;
  if (op == "<") return x < 0;
  if (op == ">=") return x >= 0;
  if (op == "<=") return x <= 0;
  if (op == "!=") return std::fabs(x) > 1e-12;
  return false;
}

// |lhs - rhs| / max(|lhs| + |rhs|, 1); +infinity when a side does not evaluate.
double equation_term(const Equation& eq, const SymbolValues& values) {
  ComplexResult lhs = eval_complex(eq.lhs, values);
  ComplexResult rhs = eval_complex(eq.rhs, values);
  if (!lhs.ok() || !rhs.ok()) return INFINITY;
  // An infinite side would make the quotient inf/inf, a NaN that is skipped: the check would pass
  // without checking anything, so such a side fails like one that does not evaluate.
  if (std::isinf(lhs.value.re) || std::isinf(lhs.value.im) || std::isinf(rhs.value.re) || std::isinf(rhs.value.im)) {
    return INFINITY;
  }
  const double diff = complex_abs(ComplexValue{lhs.value.re - rhs.value.re, lhs.value.im - rhs.value.im});
  return diff / std::fmax(complex_abs(lhs.value) + complex_abs(rhs.value), 1.0);
}

// Either the outputs of a formula procedure with their residual, or the refusal that ends it.
struct FormulaRun {
  std::vector<OutputValue> values;
  double residual = 0.0;
  std::optional<SolveResult> refusal;
};

FormulaRun run_formulas(const Procedure& procedure, const Model& model, const ProcedureInputs& inputs) {
  FormulaRun run;
  for (const OutputSpec& out : procedure.outputs) {
    if (!out.expr) return FormulaRun{{}, 0.0, internal_error_outcome()};
    ComplexResult z = eval_complex(*out.expr, inputs.numbers);
    if (!z.ok() || !std::isfinite(z.value.re) || !std::isfinite(z.value.im)) {
      return FormulaRun{{}, 0.0, internal_error_outcome()};
    }
    const double re = z.value.re;
    if (std::fabs(z.value.im) > 1e-12 * std::fmax(std::fabs(re), 1.0)) {
      return FormulaRun{{}, 0.0, rejected_outcome(procedure, inputs.si, out.symbol + " has no real value for these inputs")};
    }
    const int cls = std::fpclassify(re);
    if (cls == FP_ZERO || cls == FP_SUBNORMAL) {
      std::optional<double> e = magnitude_exponent(*out.expr, inputs.numbers);
      if (e && std::isfinite(*e) && *e < -307) {
        // The estimate can lie far beyond the 64-bit integers (exp(-1e20)), so it is printed as
        // a float, never converted to an integer.
        return FormulaRun{{}, 0.0,
                          rejected_outcome(procedure, inputs.si,
                                           "with these inputs, " + out.symbol + " comes out at about 1e" +
                                               exponent_text(*e) +
                                               ", smaller than the smallest number this program can represent "
                                               "(about 1e-308): it is effectively zero")};
      }
    }
    run.values.push_back(OutputValue{out.symbol, Json::number(re + 0.0), kind_unit_text(model, out.kind)});
  }
  SymbolValues checked = inputs.numbers;
  for (const OutputValue& v : run.values) {
    if (!v.value.is_number()) continue;
    std::optional<double> x = v.value.as_double();
    set_symbol_value(checked, v.name, x && std::isfinite(*x) ? *x : std::nan(""));
  }
  double residual = 0.0;
  for (const Equation& eq : procedure.equations) {
    const double term = equation_term(eq, checked);
    if (!std::isnan(term) && term > residual) residual = term;
  }
  run.residual = residual;
  return run;
}

}  // namespace

std::optional<double> read_plain_number(const RawInput& input) {
  switch (input.form()) {
    case RawInput::Form::Int:
      return static_cast<double>(input.as_int());
    case RawInput::Form::Float:
      return input.as_float();
    case RawInput::Form::Json:
      if (input.as_json().is_bool()) return input.as_json().as_bool() ? 1.0 : 0.0;
      return std::nullopt;
    case RawInput::Form::Text:
      break;
  }
  // Blanks are taken only where they group digits by threes (and around a "/", where they join
  // nothing): any other blank would glue unrelated numbers into a different one.
  const std::string_view given = input.as_text();
  const std::size_t given_slash = given.find('/');
  std::optional<std::string> joined = ungroup_digits(given.substr(0, given_slash));
  if (joined && given_slash != std::string_view::npos) {
    std::optional<std::string> divisor = ungroup_digits(given.substr(given_slash + 1));
    joined = divisor ? std::optional<std::string>(*joined + "/" + *divisor) : std::nullopt;
  }
  if (!joined) return std::nullopt;
  std::string text;
  bool has_letter = false;
  for_each_code_point(*joined, [&](char32_t c, std::string_view bytes) {
    if (text::is_white_space(c)) return;
    if (c < 0x80) {
      if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && c != 'e' && c != 'E') has_letter = true;
    } else if (text::is_unicode_alphabetic(c)) {
      has_letter = true;
    }
    text.append(bytes);
  });
  const std::size_t slash = text.find('/');
  if (slash != std::string::npos) {
    std::optional<double> a = read_decimal_float(std::string_view(text).substr(0, slash));
    std::optional<double> b = read_decimal_float(std::string_view(text).substr(slash + 1));
    if (!a || !b || *b == 0.0) return std::nullopt;
    // A subnormal part has lost digits that the quotient would seem to bring back (1e-322/1e-20):
    // that part is the number the range check judges.
    for (const double part : {*a, *b}) {
      if (std::fpclassify(part) == FP_SUBNORMAL) return part;
    }
    return *a / *b;
  }
  if (has_letter) return std::nullopt;
  return read_decimal_float(text);
}

namespace {

// Reads the request's inputs in order: typed inputs coerced by their declared type, the others as
// numbers in SI (through their kind's units, or plain). The refusal of the first that does not
// read, or that the procedure does not take.
std::optional<SolveResult> read_procedure_inputs(const Model& model, const Procedure& procedure, std::string_view key,
                                                 const RequestInputs& request, TypedInputs& typed, ProcedureInputs& inputs) {
  for (const auto& [name, raw] : request) {
    const InputSpec* spec = nullptr;
    for (const InputSpec& s : procedure.inputs) {
      if (s.symbol == name) {
        spec = &s;
        break;
      }
    }
    if (!spec) {
      std::vector<std::string> takes;
      for (const InputSpec& s : procedure.inputs) takes.push_back(s.symbol + " (" + s.meaning + ")");
      return solve_failure(Outcome::InvalidInput, "'" + name + "' is not an input of " + std::string(key) +
                                                      ". It takes: " + join_texts(takes) + ".");
    }

    if (spec->type.tag() != InputType::Number) {
      if (spec->type.tag() != InputType::Choice && !procedure.native) {
        return solve_failure(Outcome::InvalidInput, name + ": a " + spec->type.word() + " input is not supported by this build.");
      }
      CoerceResultOf<InputValue> typed_value = coerce_input(*spec, raw);
      if (!typed_value.ok()) {
        const CoerceFailure& failure = typed_value.failure();
        if (failure.below_range) {
          return spec->type.tag() == InputType::Integer ? too_small_refusal(name, raw, false)
                                                        : too_small_entry_refusal(name, raw);
        }
        if (failure.message) return solve_failure(Outcome::InvalidInput, *failure.message + ".");
        return solve_failure(Outcome::InvalidInput,
                             name + ": expected a " + spec->type.word() + ", got " + raw_input_repr(raw) + ".");
      }
      if (std::optional<SolveResult> refusal = subnormal_entry_refusal(name, raw, typed_value.value())) {
        return std::move(*refusal);
      }
      if (const auto* text = std::get_if<InputText>(&typed_value.value())) {
        inputs.texts.insert_or_assign(name, text->value);
      }
      typed.insert_or_assign(name, std::move(typed_value).value());
      continue;
    }

    double si_value = 0.0;
    auto kind_it = spec->kind == "number" ? model.kinds.end() : model.kinds.find(spec->kind);
    if (kind_it != model.kinds.end()) {
      std::variant<QuantityReading, SolveResult> reading = read_quantity(name, raw, kind_it->second);
      if (auto* failure = std::get_if<SolveResult>(&reading)) return std::move(*failure);
      si_value = std::get<QuantityReading>(reading).si;
    } else {
      std::optional<double> x = read_plain_number(raw);
      if (!x) return solve_failure(Outcome::InvalidInput, name + "=" + raw_input_repr(raw) + " is not a number.");
      if (std::optional<SolveResult> refusal = out_of_range_text(name, raw, *x, false)) return std::move(*refusal);
      si_value = *x;
    }
    if (!inputs.numbers.contains(name)) inputs.order.push_back(name);
    set_symbol_value(inputs.numbers, name, si_value);
    typed.insert_or_assign(name, InputNumber{si_value});
  }
  return std::nullopt;
}

// The refusal naming every required input the request left out, with the procedure's example.
std::optional<SolveResult> missing_inputs_refusal(const Procedure& procedure, std::string_view key, const TypedInputs& typed) {
  std::vector<std::string> missing;
  std::vector<std::string> missing_meanings;
  for (const InputSpec& s : procedure.inputs) {
    if (s.required && !typed.contains(s.symbol)) {
      missing.push_back(s.symbol);
      missing_meanings.push_back(s.meaning);
    }
  }
  if (missing.empty()) return std::nullopt;
  return solve_failure(Outcome::NeedsInput, std::string(key) + " needs " + join_texts(missing) + " (" +
                                                join_texts(missing_meanings, "; ") + "). Example: " +
                                                procedure.structured_example + ".");
}

// The rejection of the first integer input that is not whole, or of the first condition that does
// not hold.
std::optional<SolveResult> checks_refusal(const Procedure& procedure, const ProcedureInputs& inputs) {
  for (const InputSpec& s : procedure.inputs) {
    if (s.kind != "integer") continue;
    auto it = inputs.numbers.find(s.symbol);
    if (it == inputs.numbers.end()) continue;
    const double x = it->second;
    if (std::isnan(x) || std::trunc(x) != x) {
      return rejected_outcome(procedure, inputs.si, s.symbol + " must be a whole number");
    }
  }
  for (const Condition& c : procedure.conditions) {
    if (!condition_holds(c.op, condition_value(c.diff, inputs.numbers))) {
      return rejected_outcome(procedure, inputs.si, "the condition " + c.text + " does not hold for these inputs");
    }
  }
  return std::nullopt;
}

// A native procedure runs through the model's native hook; its outputs then pass the same finish
// as formula outputs.
SolveResult run_native(const Model& model, const Procedure& procedure, const TypedInputs& typed, const ProcedureInputs& inputs) {
  if (!model.native) return internal_error_outcome();
  NativeOutcome outcome;
  model.native(outcome, procedure.key, typed);
  if (auto* rejected = std::get_if<NativeOutcome::Rejected>(&outcome.result)) {
    return rejected_outcome(procedure, inputs.si, rejected->text);
  }
  if (auto* solved = std::get_if<NativeOutcome::Solved>(&outcome.result)) {
    std::vector<OutputValue> values = output_values(std::move(solved->outputs), procedure, model);
    return finish_outcome(procedure, std::move(values), solved->residual, inputs, model);
  }
  return internal_error_outcome();
}

}  // namespace

SolveResult solve_procedure(const Model& model, std::string_view key, const RequestInputs& request) {
  const Procedure* found = find_procedure(model.procedures, key);
  if (!found) return solve_failure(Outcome::InvalidInput, "unknown capability '" + std::string(key) + "'");
  const Procedure& procedure = *found;

  TypedInputs typed;
  ProcedureInputs inputs;
  if (std::optional<SolveResult> failure = read_procedure_inputs(model, procedure, key, request, typed, inputs)) {
    return std::move(*failure);
  }
  if (std::optional<SolveResult> failure = missing_inputs_refusal(procedure, key, typed)) return std::move(*failure);
  for (const std::string& symbol : inputs.order) inputs.si.emplace_back(symbol, inputs.numbers.at(symbol));
  if (std::optional<SolveResult> failure = checks_refusal(procedure, inputs)) return std::move(*failure);

  if (procedure.native) return run_native(model, procedure, typed, inputs);
  FormulaRun run = run_formulas(procedure, model, inputs);
  if (run.refusal) return std::move(*run.refusal);
  return finish_outcome(procedure, std::move(run.values), run.residual, inputs, model);
}

}  // namespace qv

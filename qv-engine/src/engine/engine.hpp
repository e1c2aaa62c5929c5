// The solver: `solve` answers every computation of the system (Compute, capability openings, the
// question reader, figure re-runs, the self-test) with one `SolveResult`. A procedure capability is
// run through the model's native function or its declared formulas, and its answer is shown only
// when its own self-check residual is at most 1e-9. Failures are results too, never exceptions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "coerce/coerce.hpp"
#include "expr/expr.hpp"
#include "json/json.hpp"
#include "pack/pack.hpp"

namespace qv {

// ---------------------------------------------------------------------------------------------
// Results

// Outcome words.
inline constexpr std::string_view kSolved = "SOLVED";
inline constexpr std::string_view kInvalidInput = "INVALID_INPUT";
inline constexpr std::string_view kNeedsInput = "NEEDS_INPUT";
inline constexpr std::string_view kOutOfScope = "OUT_OF_SCOPE";
inline constexpr std::string_view kAmbiguous = "AMBIGUOUS";
inline constexpr std::string_view kInternalError = "INTERNAL_ERROR";

// One input as the computation used it.
struct SolvedValue {
  std::string name;
  std::string unit;  // SI unit of its declared kind; empty when none
  double value = 0.0;  // SI value; NaN for a text input
  std::string text;
};

// One output of a solved procedure.
struct OutputValue {
  std::string name;
  Json value;  // exactly as the procedure built it
  std::string unit;
};

struct [[nodiscard]] SolveResult {
  std::string outcome;
  std::string message;
  std::optional<double> value;
  std::optional<std::string> unit;
  std::optional<std::string> solved_for;
  std::vector<std::pair<std::string, double>> si;
  std::vector<OutputValue> values;
  std::optional<std::string> target;
  std::string phrase;
  std::vector<std::string> assumptions;
  std::string name;
  std::string equation;
  std::vector<SolvedValue> given;  // travels with the result; never written to the Answer
};

// A request's inputs in request order.
using RequestInputs = std::vector<std::pair<std::string, RawInput>>;

// ---------------------------------------------------------------------------------------------
// The solver entry

// Answers a request: the first procedure with the key, else the first relation, else
// INVALID_INPUT "unknown capability '{key}'". Fills `result` (every earlier content replaced).
void solve(SolveResult& result, const Model& model, std::string_view key, const RequestInputs& inputs,
           std::optional<std::string_view> target);

// Outcome and message; every optional field absent, every list and text empty.
SolveResult solve_failure(std::string_view outcome, std::string message);

// The Answer object: outcome, message, value, unit always (null when absent); then solved_for,
// si, values, target, phrase, assumptions, name, equation when present or not empty.
Json answer_json(const SolveResult& result);

// The procedure path of `solve`; the target is not read.
SolveResult solve_procedure(const Model& model, std::string_view key, const RequestInputs& inputs);

// The relation path of `solve`.
SolveResult solve_relation(const Model& model, const Relation& relation, const RequestInputs& inputs,
                           std::optional<std::string_view> target);

// INVALID_INPUT "cannot read {name}={repr}: give a number and a unit of {kind words} (e.g. '3 {unit}')."
SolveResult unreadable_quantity_message(std::string_view name, const RawInput& input, const QuantityKind& kind);

// A plain number input (no quantity kind): white space removed; "a/b" divided; otherwise no
// letters but "e"/"E"; nothing when it is not a number. true is 1, false 0.
std::optional<double> read_plain_number(const RawInput& input);

// ---------------------------------------------------------------------------------------------
// Outcome mapping

// INVALID_INPUT "{name}: {text}." with the procedure's primary as solved_for and `si` kept.
SolveResult rejected_outcome(const Procedure& procedure, std::vector<std::pair<std::string, double>> si,
                             std::string_view text);
// INTERNAL_ERROR with the sentence that reports an engine defect.
SolveResult internal_error_outcome();
// The outputs as (symbol, value, unit of the first declared output with that symbol).
std::vector<OutputValue> output_values(std::vector<OutputEntry> outputs, const Procedure& procedure,
                                       const Model& model);
// "" for "number"; the kind's unit for a kind of the model; "" otherwise.
std::string kind_unit_text(const Model& model, std::string_view kind);

// The numeric and text inputs a procedure ran with.
struct ProcedureInputs {
  std::vector<std::pair<std::string, double>> si;
  std::vector<std::string> order;  // numeric symbols in order of first appearance
  SymbolValues numbers;
  std::unordered_map<std::string, std::string> texts;
};

// The residual gate: SOLVED when residual <= 1e-9 (NaN and infinity fail), else INTERNAL_ERROR
// with the outputs dropped; both describe the capability.
SolveResult finish_outcome(const Procedure& procedure, std::vector<OutputValue> values, double residual,
                           const ProcedureInputs& inputs, const Model& model);

// The largest allowed self-check residual.
inline constexpr double kResidualLimit = 1e-9;

// ---------------------------------------------------------------------------------------------
// Quantity references and message helpers

// The relation symbol a reference names (symbol, kind, kind/role, label phrase, description), or
// nothing when none or several match alike.
std::optional<std::string> resolve_quantity(const std::vector<SymbolSpec>& symbols, const Model& model,
                                            std::string_view reference);

// A quantity input's number and unit text; the default unit when the text gives none.
struct SplitQuantity {
  double number = 0.0;
  std::string unit;
};
std::optional<SplitQuantity> split_quantity(const RawInput& input, std::string_view default_unit);

// A quantity input in SI: the number and unit as given, and number * scale, plus the unit's
// offset unless the kind is a difference.
struct QuantityReading {
  SplitQuantity given;
  double si = 0.0;
};
// Reads `input` as a quantity of `kind`; INVALID_INPUT when it cannot be read or its unit has
// another dimension than the kind's.
std::variant<QuantityReading, SolveResult> read_quantity(std::string_view name, const RawInput& input,
                                                         const QuantityKind& kind);

void set_symbol_value(SymbolValues& values, std::string_view name, double value);
const SymbolSpec* find_symbol(const std::vector<SymbolSpec>& symbols, std::string_view name);
std::string kind_unit_of(const Model& model, std::string_view kind);
// A kind or tag name as people read it: underscores become blanks.
std::string display_name(std::string_view name);
std::vector<std::string> display_names(const std::vector<std::string>& names);
// `parts` with `separator` between them.
std::string join_texts(const std::vector<std::string>& parts, std::string_view separator = ", ");
std::vector<std::string> other_names(const std::vector<std::string>& names, std::optional<std::string_view> left_out);
// Every name must have a value (a panic otherwise).
std::vector<std::pair<std::string, double>> named_values(const std::vector<std::string>& names,
                                                         const SymbolValues& values);
std::vector<std::string> value_texts(const std::vector<double>& values);
// "{name} ({desc or kind}, {unit})" per name; every name must be a symbol (a panic otherwise).
std::vector<std::string> needed_input_texts(const std::vector<std::string>& names,
                                            const std::vector<SymbolSpec>& symbols, const Model& model);
// "{name}='... {unit}'" for every symbol but `left_out`.
std::vector<std::string> example_placeholders(const std::vector<SymbolSpec>& symbols, const Model& model,
                                              std::string_view left_out);
std::vector<SolvedValue> given_list(const std::vector<std::string>& names, const std::vector<SymbolSpec>& symbols,
                                    const Model& model, const SymbolValues& values,
                                    const std::unordered_map<std::string, std::string>& display_texts);

// ---------------------------------------------------------------------------------------------
// Figure cache: the last solved request of this thread, so that the figures drawn right after a
// computation on the same thread reuse its result instead of solving again.

// The compact JSON text of [request.key, request.inputs, request.target] (null for each absent).
std::string figure_request_key(const Json& request);

struct CachedAnswer {
  SolveResult result;
  std::uint64_t work = 0;  // counted runtime operations the solve took
};

// One per thread; holds nothing or the record of the last SOLVED computation.
class FigureCache {
 public:
  // Records a computation: a SOLVED result is kept under the request's key, any other outcome
  // empties the cache. Either way the earlier record is released.
  void store(const Json& request, const SolveResult& result, std::uint64_t work);
  // A copy of the cached answer when its key equals the request's byte for byte; the record stays.
  std::optional<CachedAnswer> lookup(const Json& request) const;
  bool empty() const { return !record_.has_value(); }

 private:
  struct Record {
    SolveResult result;
    std::string key;
    std::uint64_t work = 0;
  };
  std::optional<Record> record_;
};

// The calling thread's cache, empty at the thread's first use.
FigureCache& last_figure_cache();

}  // namespace qv

// The solver's inside, shared by the files of this module (and its tests): the procedure and
// relation paths of `solve`, the outcome mapping with the 1e-9 residual gate, the readers of
// quantity inputs, the message helpers and the figure cache's request key.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/engine.hpp"
#include "expr/expr.hpp"
#include "text/text.hpp"

namespace qv {

// ---------------------------------------------------------------------------------------------
// The paths of `solve`

// The procedure path of `solve`; the target is not read.
SolveResult solve_procedure(const Model& model, std::string_view key, const RequestInputs& inputs);

// The relation path of `solve`.
SolveResult solve_relation(const Model& model, const Relation& relation, const RequestInputs& inputs,
                           std::optional<std::string_view> target);

// INVALID_INPUT "cannot read {name}={repr}: give a number and a unit of {kind words} (e.g. '3 {unit}')."
SolveResult unreadable_quantity_message(std::string_view name, const RawInput& input, const QuantityKind& kind);

// A plain number input (no quantity kind): white space removed; "a/b" divided (a subnormal part
// is the value, so that the range check refuses it); otherwise no letters but "e"/"E"; nothing when
// it is not a number. true is 1, false 0.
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
// INVALID_INPUT for a number the float range cannot hold once read (and, with `si`, converted to
// SI): "{name}={repr} is too small: numbers below about 1e-308 [(in SI units)] cannot be computed
// with." when it is subnormal, in whatever form it came (it holds fewer digits than were written),
// or written with digits other than 0 and reads as 0 (the text or JSON number 1e-400, quoted as
// written); "... is too large: numbers beyond about 1.8e308 ..." when typed as text and not finite.
// Nothing for any other input or value ("inf" and "nan" given to a plain input included). A
// quantity is judged both as typed and in SI.
std::optional<SolveResult> out_of_range_text(std::string_view name, const RawInput& input, double value, bool si);
// The "is too small" refusal of out_of_range_text.
SolveResult too_small_refusal(std::string_view name, const RawInput& input, bool si);
// INVALID_INPUT "{name}={repr} holds a number that is too small: numbers below about 1e-308 cannot
// be computed with.", the repr showing a JSON number below the range as written: for a list,
// matrix or edge list holding a subnormal number or one that reads as 0 from digits other than 0.
SolveResult too_small_entry_refusal(std::string_view name, const RawInput& input);
// too_small_entry_refusal for a typed list, matrix or edge list holding a subnormal number; nothing
// otherwise.
std::optional<SolveResult> subnormal_entry_refusal(std::string_view name, const RawInput& input, const InputValue& typed);

void set_symbol_value(SymbolValues& values, std::string_view name, double value);
const SymbolSpec* find_symbol(const std::vector<SymbolSpec>& symbols, std::string_view name);
// A kind or tag name as people read it: underscores become blanks.
std::string display_name(std::string_view name);
std::vector<std::string> display_names(const std::vector<std::string>& names);
using text::join_texts;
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
// Figure cache

// The compact JSON text of [request.key, request.inputs, request.target] (null for each absent).
std::string figure_request_key(const Json& request);

}  // namespace qv

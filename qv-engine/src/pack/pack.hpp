// Model packs: one JSON document per subject model carrying its capabilities (procedures computed
// by the model's native code, relations solved by the engine), its quantity kinds and the question
// reader's lexicon. `load_pack` reads the document once into a `Model`, eagerly, so that solving and
// question reading never parse JSON again (except the raw documented questions and terms, which
// the question reader interprets itself).
//
// Reading is lenient: a wrongly typed field reads as an empty text, an empty list, an absent option
// or its default. Only the checks that name a message below refuse a pack.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "coerce/coerce.hpp"
#include "expr/expr.hpp"
#include "json/json.hpp"
#include "py/input_value.hpp"
#include "text/text.hpp"
#include "units/units.hpp"

namespace qv {

// One physical kind of quantity.
struct QuantityKind {
  std::string name;  // the key it is stored under ("molar_energy")
  std::string unit;  // its SI unit in unit-text syntax ("J/mol")
  // Exponents of mass, length, time, current, temperature, amount, luminous intensity, angle.
  std::array<Rational, kDimensionCount> dim{};
  bool difference = false;  // values are differences: converted without the unit's offset
};

// What a phrase of a question names.
struct PhraseLabel {
  std::string kind;
  std::string role;
};

struct OutputSpec {
  std::string symbol;
  std::string kind;  // a kind name, "number" or "text"
  std::string meaning;
  std::optional<NumExpr> expr;  // the formula of a procedure that is not native
  // The unit a plain number is given in (mL for V_eq_mL), for answers to write beside it; empty
  // unless the model's owner names one after loading.
  std::string customary_unit = {};
};

struct Condition {
  std::string text;  // as messages show it
  NumExpr diff;
  std::string op;  // ">", "<", ">=", "<=", "!="
};

struct Equation {
  NumExpr lhs;
  NumExpr rhs;
};

// One procedure capability. `InputSpec` is the declaration that input typing reads.
struct Procedure {
  std::string key;
  std::string name;
  std::string method;
  std::string primary;  // the symbol of the main output
  std::vector<InputSpec> inputs;
  std::vector<OutputSpec> outputs;
  std::vector<Condition> conditions;
  std::vector<Equation> equations;
  std::vector<std::string> assumptions;
  std::string structured_example;
  std::string topic;
  std::vector<std::string> keywords;
  std::vector<std::string> templates;
  std::vector<std::string> questions;
  bool native = false;
  // The unit an input read as plain numbers is given in (the ICE table's initial concentrations in
  // mol/L), as (input symbol, unit), for figures to write beside it as they write an output's
  // customary unit; empty unless the model's owner names one after loading.
  std::vector<std::pair<std::string, std::string>> input_customary_units = {};
};

struct SymbolDefault {
  double value = 0.0;
  std::string unit;
  std::optional<std::string> assumption;
  std::vector<std::string> unless;
};

// One quantity of a relation.
struct SymbolSpec {
  std::string name;
  std::string kind;
  std::string role = "plain";
  std::string sign = "any";
  std::string desc;
  std::optional<SymbolDefault> default_value;
};

struct RelationForm {
  std::optional<NumExpr> alt;
  std::vector<NumExpr> variants;
  NumExpr form;
  std::vector<NumExpr> terms;
  std::vector<NumExpr> bounded_terms;
};

// One formula capability.
struct Relation {
  std::string key;
  std::string name;
  std::string equation;
  std::string lhs;
  std::vector<SymbolSpec> symbols;  // in the order the relation's "order" gives
  std::vector<std::string> assumptions;
  std::vector<std::string> requires_tags;
  std::vector<std::string> excludes;
  bool dimensions_consistent = false;
  std::vector<NumExpr> residual_terms;
  std::vector<NumExpr> residual_bounded;
  std::string family;
  std::vector<std::string> examples;
  std::unordered_map<std::string, std::vector<RelationForm>> forms;
};

// ---------------------------------------------------------------------------------------------
// The native-procedure contract

// One output as a native procedure built it.
struct OutputEntry {
  std::string symbol;
  Json value;
};

// What a native procedure answers: exactly one of the three.
struct [[nodiscard]] NativeOutcome {
  struct Solved {
    std::vector<OutputEntry> outputs;  // in the order the procedure produced them
    double residual = 0.0;             // relative residual of the procedure's self-check
  };
  struct Rejected {
    std::string text;  // lower-case phrase without a final full stop
  };
  struct Declined {};  // the capability key is not the function's

  std::variant<Declined, Solved, Rejected> result;  // Declined until the function writes
};

// Typed inputs by declared symbol, numbers already in SI.
using TypedInputs = std::unordered_map<std::string, InputValue>;

// A model's native procedures: writes the outcome for the capability key and typed inputs. Called
// on the solving thread, possibly from several threads at once.
using NativeFn = std::function<void(NativeOutcome& outcome, std::string_view key, const TypedInputs& inputs)>;

// ---------------------------------------------------------------------------------------------
// The loaded model

struct Model {
  std::string model;
  std::string distribution;
  std::string version;
  std::vector<Relation> relations;
  std::vector<Procedure> procedures;
  std::vector<Json> forms;  // documented questions, as read
  Json terms;               // the question reader's word lists, as read; null when absent
  std::unordered_map<std::string, QuantityKind> kinds;
  std::unordered_map<std::string, PhraseLabel> labels;
  NativeFn native;  // empty after loading; set once by the model's owner before sharing
};

struct PackLoad {
  std::optional<Model> model;
  std::string error;
  bool ok() const { return model.has_value(); }
};

// Reads a model pack. Errors, in the order checked: the JSON reader's text with
// " at line {} column {}", "no kinds", "bad dimension of {kind}", "no relations", per relation
// "no symbols", "{key}: no symbol {name}" (a name in "order" that "symbols" lacks), the float
// reader's "invalid float literal" / "cannot parse float from empty string", "{key}: bad default",
// "no forms", "bad forms", the expression reader's errors and "expected a list"; per procedure the
// expression reader's errors of outputs, conditions and equations.
PackLoad load_pack(std::string_view text);

// The first procedure with the key, byte for byte; nothing when none has it.
const Procedure* find_procedure(const std::vector<Procedure>& procedures, std::string_view key);

// Reading rules shared by every field: a text (empty unless the key holds a string) and the string
// elements of an array (empty unless the key holds an array). A value that is not an object has no
// keys.
std::string text_at(const Json& object, std::string_view key);
std::vector<std::string> text_list_at(const Json& object, std::string_view key);

// A decimal float text as the pack's defaults and plain-number inputs are written: an optional
// sign, then digits with an optional fraction (or a point and digits) and an optional exponent, or
// "inf", "infinity", "nan" in any letter case. No white space, no "_". Correctly rounded.
std::optional<double> read_decimal_float(std::string_view text);

}  // namespace qv

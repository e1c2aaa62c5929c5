// Formula capabilities: a relation is solved for one target symbol from the values of the others.
// The pack gives solved forms of the target; each is evaluated, the most accurate equivalent
// expression is picked, the value is polished by a few guarded Newton steps on the relation's
// residual, and it is kept only when the signs of the symbols allow it and the residual confirms
// it. When no single admissible value remains, the outcome says why and `diagnose_inputs` turns
// that reason into a sentence for the user.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "expr/expr.hpp"
#include "pack/pack.hpp"

namespace qv {

// What solving a relation for its target gives: one admissible value, or why there is none.
struct [[nodiscard]] CandidateOutcome {
  struct Found {
    double value = 0.0;
    double bound = 0.0;  // absolute error bound; may be +infinity
  };
  // A given input breaks its own sign constraint.
  struct InputViolation {
    double value = 0.0;
    std::string input;
  };
  // Values were found, but every one breaks the target's sign constraint.
  struct TargetViolation {
    std::string target;
    std::vector<double> values;
  };
  struct NoRealValue {
    std::string target;
  };
  struct Ambiguous {
    std::string target;
    std::vector<double> values;  // in acceptance order
  };
  // Beyond the double range, or below it; `exponent` estimates log10 of the size.
  struct OutOfRange {
    double exponent = 0.0;
    std::string target;
  };
  // Not even one digit of the value survives rounding.
  struct Cancellation {
    std::string target;
  };
  // The value overflows and its sign breaks the target's constraint.
  struct OutOfRangeViolation {
    double sign = 1.0;
    double exponent = 0.0;
    std::string target;
  };

  std::variant<Found, InputViolation, TargetViolation, NoRealValue, Ambiguous, OutOfRange, Cancellation,
               OutOfRangeViolation>
      result;

  template <class T>
  const T* as() const {
    return std::get_if<T>(&result);
  }
};

// How well a full set of values (the target included) satisfies a relation: |sum of terms| over
// the larger of the terms' total size and the bounded terms' size, with the error bound on the
// same scale. Nothing when a term does not evaluate to a finite value.
struct RelationResidual {
  double ratio = 0.0;
  double error_ratio = 0.0;
};
std::optional<RelationResidual> relation_residual(const Relation& relation, const SymbolValues& values);

// Solves `relation` for `target` given every known symbol in `known`.
CandidateOutcome solve_candidates(const Relation& relation, const std::string& target, const SymbolValues& known);

// A value with 4 significant digits, then a blank and the unit when there is one.
std::string value_text(std::string_view unit, double value);

// floor(exponent) written as a whole number without a fraction, at any magnitude: -320.4 prints as
// -321, and an estimate far beyond the 64-bit integers keeps all of its digits.
std::string exponent_text(double exponent);

// The user's sentence for an outcome other than Found: names the quantity, shows values with its
// unit and says which constraint broke. Nothing when the outcome names a symbol the relation does
// not declare, or lists no values where it should. `display_texts` holds, by symbol, how the
// request gave each input ("-5 K").
std::optional<std::string> diagnose_inputs(const std::vector<SymbolSpec>& symbols, const Model& model,
                                           const CandidateOutcome& outcome,
                                           const std::unordered_map<std::string, std::string>& display_texts);

}  // namespace qv

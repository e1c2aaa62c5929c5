// Sentences that explain to the user why a relation has no single admissible value for the given
// inputs: which quantity, the value it would take (with its unit) and what it must be instead.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/engine_internal.hpp"
#include "engine/relations_internal.hpp"
#include "num/float_text.hpp"

namespace qv {

namespace {

// Closes the three messages in which the inputs contradict one another. It is a string_view, so
// each use wraps it in std::string before joining it with +.
constexpr std::string_view kCannotAllHold = "These inputs cannot all hold at once: check each value and its unit.";

// Reads the same two sign words as sign_rule in the root search. Any other word gives "valid", but
// solve_candidates reports a sign violation only for a symbol with one of those two.
std::string constraint_word(std::string_view sign) {
  if (sign == "nonnegative") return "zero or more";
  if (sign == "positive") return "greater than zero";
  return "valid";
}

}  // namespace

// Turns a base-10 logarithm into the digits after "1e". Rounding down keeps the printed power at
// or below the real size: 400.7 gives 400 and -320.4 gives -321, where truncation would give -320.
std::string exponent_text(double exponent) {
  const double e = std::floor(exponent);
  if (!std::isfinite(e)) return format_significant(e, 1);
  // A finite double printed with no decimals has at most 309 digits, so the sign and the
  // terminator fit as well.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.0f", e);
  return buffer;
}

std::string value_text(std::string_view unit, double value) {
  std::string text = format_significant(value, 4);
  if (!unit.empty()) {
    text += ' ';
    text += unit;
  }
  return text;
}

// Gives no sentence when a value was found, when the named symbol is not in `symbols`, or when a
// violation or an ambiguity lists no values.
std::optional<std::string> diagnose_inputs(const std::vector<SymbolSpec>& symbols, const Model& model,
                                           const CandidateOutcome& outcome,
                                           const std::unordered_map<std::string, std::string>& display_texts) {
  using C = CandidateOutcome;
  const std::string& name = std::visit(
      [](const auto& o) -> const std::string& {
        using T = std::decay_t<decltype(o)>;
        if constexpr (std::is_same_v<T, C::Found>) {
          // The lambda returns a reference, so the empty name needs static storage. The other
          // names live inside `outcome`, and nothing is copied.
          static const std::string none;
          return none;
        } else if constexpr (std::is_same_v<T, C::InputViolation>) {
          return o.input;
        } else {
          return o.target;
        }
      },
      outcome.result);
  if (outcome.as<C::Found>()) return std::nullopt;
  const SymbolSpec* symbol = find_symbol(symbols, name);
  if (!symbol) return std::nullopt;

  std::string description = symbol->desc;
  if (description.empty()) description = display_names({symbol->kind}).front();
  std::string unit = kind_unit_text(model, symbol->kind, NumberKind::PackKind);
  // A unit text of "1" would otherwise be printed after the number, as in "0.5 1".
  if (unit == "1") unit.clear();
  const std::string unit_suffix = unit.empty() ? std::string() : " " + unit;
  const std::string constraint = constraint_word(symbol->sign);
  const std::string quantity = description + " (" + name + ")";

  if (const auto* o = outcome.as<C::InputViolation>()) {
    // The user's own text is preferred, so the message shows the input as it was typed rather than
    // rounded to four digits.
    auto shown = display_texts.find(name);
    return quantity + " must be " + constraint + ", but it was given as " +
           (shown != display_texts.end() ? shown->second : value_text(unit, o->value)) + ". Check this input.";
  }
  if (const auto* o = outcome.as<C::TargetViolation>()) {
    // front() needs at least one value. When several roots were rejected, only the first is shown.
    if (o->values.empty()) return std::nullopt;
    return "with these inputs, " + quantity + " would come out as " + value_text(unit, o->values.front()) +
           ", which is impossible: it must be " + constraint + ". " + std::string(kCannotAllHold);
  }
  if (outcome.as<C::NoRealValue>()) {
    return "with these inputs, no real value of " + quantity +
           " satisfies the formula (it would need, for example, the square root or logarithm of a negative "
           "number, or a division by zero). " +
           std::string(kCannotAllHold);
  }
  if (const auto* o = outcome.as<C::Ambiguous>()) {
    if (o->values.empty()) return std::nullopt;
    std::string listed;
    for (std::size_t i = 0; i < o->values.size(); ++i) {
      if (i) listed += ", ";
      listed += value_text(unit, o->values[i]);
    }
    return "these inputs allow " + std::to_string(o->values.size()) + " values of " + quantity + ": " + listed +
           ". The formula alone cannot choose between them; use a capability or a condition that tells them apart.";
  }
  if (const auto* o = outcome.as<C::OutOfRange>()) {
    const std::string size = "with these inputs, " + quantity + " comes out at about 1e" + exponent_text(o->exponent) +
                             unit_suffix;
    // The exponent is a logarithm, so its sign separates too small from too large: -310.5 reads
    // "1e-311" and 400.7 reads "1e400".
    if (o->exponent < 0) {
      return size + ", smaller than the smallest number this program can represent (about 1e-308): it is "
                    "effectively zero.";
    }
    return size + ", larger than the largest number this program can represent (about 1e308).";
  }
  if (outcome.as<C::Cancellation>()) {
    return "with these inputs " + quantity +
           " cannot be computed reliably: nearly equal quantities cancel in the formula and no digit of the result "
           "survives in double precision. Check each value and its unit.";
  }
  // The outcomes tested above have all returned. std::get throws std::bad_variant_access if a new
  // kind of outcome arrives here without its own branch.
  const auto& o = std::get<C::OutOfRangeViolation>(outcome.result);
  // The sign is printed apart from the size: sign -1 with exponent 320.6 gives "-1e320".
  return "with these inputs, " + quantity + " would come out at about " + (o.sign < 0 ? "-" : "") + "1e" +
         exponent_text(o.exponent) + unit_suffix + ", which is impossible: it must be " + constraint + ". " +
         std::string(kCannotAllHold);
}

}  // namespace qv

// The frame every chemistry capability shares. A capability is a compute step `compute_<id>`, which
// turns its inputs (script values, in the order of its entry) into a dict of outputs or an error, a
// Value error's text being the rejection shown to the user, and a self-check `check_<id>`. Its
// finish step is this frame run with that check: it turns the compute step's result into the
// outcome `solve` receives, with the residual of the self-check. The finish step never judges the
// residual: `solve` shows an answer only when it is at most 1e-9. A compute step may call another
// capability's compute step as an ordinary function. Each topic folder's header declares the steps
// of its capabilities and lists them in a table of `Capability` entries, which the dispatcher joins.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "pack/pack.hpp"
#include "toolkit/toolkit.hpp"

namespace chem {

using qv::NativeOutcome;
using qv::TypedInputs;

// A capability's self-check: the inputs dict (every input converted afresh) and the outputs dict,
// each read by key, to one script value whose float is the residual.
using CheckRelation = std::function<Py(const Py& in, const Py& out)>;

// A compute step, by the number of its inputs (one script value each, handed over).
using ComputeStep = std::variant<Py (*)(Py), Py (*)(Py, Py), Py (*)(Py, Py, Py), Py (*)(Py, Py, Py, Py),
                                 Py (*)(Py, Py, Py, Py, Py), Py (*)(Py, Py, Py, Py, Py, Py)>;
// A self-check as a capability's entry names it.
using CheckStep = Py (*)(const Py& in, const Py& out);

// The unit an output given as a plain number is in (P_atm in atm, the ICE table's x in mol/L), or
// an input read as plain numbers (the ICE table's initial concentrations): the engine writes such a
// value without a unit, and answers and figures show this one beside it.
struct CustomaryUnit {
  std::string_view symbol;
  std::string_view unit;
};

// One capability as the dispatcher runs it: the id, the input symbols in the order in which its
// compute step takes them (the pack's order; unused places empty), the compute step, the self-check
// of its finish step and the customary units of its outputs and inputs (unused places empty). Entries are made
// only at compile time, and one whose symbols are not as many as its compute step's parameters does
// not compile.
struct Capability {
  std::string_view id;
  std::array<std::string_view, 6> symbols;
  ComputeStep compute;
  CheckStep check = nullptr;
  std::array<CustomaryUnit, 3> customary_units = {};

  constexpr Capability() = default;
  consteval Capability(std::string_view id, std::array<std::string_view, 6> symbols, ComputeStep compute,
                       CheckStep check, std::initializer_list<CustomaryUnit> units = {})
      : id(id), symbols(symbols), compute(compute), check(check) {
    if (arity() != compute.index() + 1) throw "the input symbols of a capability are its compute step's parameters";
    if (units.size() > customary_units.size()) throw "a capability has room for three customary units";
    std::size_t at = 0;
    for (const CustomaryUnit& unit : units) customary_units[at++] = unit;
  }

  constexpr std::size_t arity() const {
    std::size_t n = 0;
    while (n < symbols.size() && !symbols[n].empty()) ++n;
    return n;
  }
};

// The finish frame: Rejected for a Value error, Declined for any other error or a result that is
// not a dict, otherwise Solved with the output entries and the check's residual (NaN when the
// check fails or gives no number). Errors that only the float range explains are refusals with a
// plain sentence, never an engine defect: an Overflow, a ZeroDivision and the runtime's "math domain
// error", and an answer whose check fails while one of its outputs is beyond the range (named).
// With QV_DEBUG in the environment, writes the internal-error, check-error and check-failed lines
// to standard error.
void finish_frame(NativeOutcome& out, Py result, const TypedInputs& inputs, const CheckRelation& check);

// What the user reads when valid inputs carry a computation past what a float can hold: a value
// that overflowed, a divisor or the argument of a logarithm or root that underflowed to zero. These
// are properties of the inputs, not defects of the engine, so the frame refuses with them.
inline constexpr std::string_view kRangeTooLarge =
    "the inputs lie beyond the range of numbers that can be computed: a value in the computation became too large";
inline constexpr std::string_view kRangeZeroDivisor =
    "the inputs lie beyond the range of numbers that can be computed: a value in the computation became zero and "
    "cannot be divided by";
inline constexpr std::string_view kRangeOutsideDomain =
    "the inputs lie beyond the range of numbers that can be computed: a value in the computation left the range "
    "where its logarithm or root is defined";

// A fresh script dict of every entry of the inputs map (keys as str, values by input_to_py).
Py inputs_dict(const TypedInputs& inputs);

// Whether QV_DEBUG is present in the environment (read afresh on every call).
bool debug_enabled();
// One whole line on standard error.
void debug_line(std::string_view text);
// The shortest text that reads back as x, in positional notation: 2e-09 is "0.000000002", 2.0 is
// "2", NaN "NaN", infinities "inf" and "-inf".
std::string positional_text(double x);

// -log10(x) of a concentration in mol/L: the pH and pOH of every acid-base procedure.
Py p_function(Py x);
// 1/a - 1/b, the reciprocal of a formed first: the temperature term of the two-temperature forms of
// the Arrhenius and Clausius-Clapeyron equations.
Py reciprocal_gap(const Py& a, const Py& b);

// The outputs dict, or a refusal when its primary output (the first key, or the one named) cannot
// be shown as a number: Value "the result {key} lies beyond the range of numbers that can be
// computed" for a float that overflowed to infinity (or is NaN), and Value below_range_text(key)
// for a subnormal float, which holds fewer digits than it shows (a list of numbers is refused when
// one of them is). Every compute step returns its dict through this test. A secondary output beyond
// the range stays in the dict and is absent from the answer beside the finite primary, as long as
// the answer passes its check (the finish frame refuses by that output's name when it does not); a
// subnormal secondary (or a list holding one) is made NaN, absent too.
Py finite_outputs(Py outputs);
Py finite_outputs(Py outputs, std::string_view primary);
// finite_outputs for a capability whose every numeric output the inputs make nonzero (positive
// inputs make it positive), so that 0.0 can only be an underflow: a primary of exactly 0.0 (or a list of them holding one) is
// refused with below_range_text(key), and a secondary of 0.0 is absent like a subnormal one.
Py positive_outputs(Py outputs);
// finite_outputs for a capability whose primary output (the first) the inputs make nonzero while a
// secondary may be zero as it should (a Celsius temperature): a primary of exactly 0.0 is refused
// with below_range_text(key).
Py nonzero_primary_outputs(Py outputs);
// "the result {key} lies beyond the range of numbers that can be computed".
std::string beyond_range_text(std::string_view key);
// "the result {key} is below about 1e-308 in SI units, too small for the range of numbers that can
// be computed".
std::string below_range_text(std::string_view key);

// Whether x is a float that is +infinity or -infinity.
bool is_infinity(const Py& x);

// math.exp(x), or +infinity where the exponential leaves the float range (x above about 709.78):
// for an output that may be shown as absent while its logarithm is the answer.
Py exp_or_infinity(const Py& x);
// exp_or_infinity(x), and NaN where the exponential falls below the smallest normal float (x below
// about -708.4): an equilibrium constant shown beside its logarithm is never 0, and is absent
// whether it left the range above or below.
Py exp_in_range(const Py& x);
// The outputs with `key`, a secondary output that the inputs make positive, made NaN (absent) when
// it underflowed to 0.0; for a capability whose other outputs may be zero.
Py zero_as_absent(Py outputs, const char* key);
// x, or 0.0 for an output made NaN because it fell below the float range: what such an output
// adds to a sum in a check.
Py absent_as_zero(const Py& x);
// Whether x is a float that is infinite or NaN: an output shown as absent.
bool is_absent(const Py& x);

}  // namespace chem

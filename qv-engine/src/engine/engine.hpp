// The solver: `solve` answers every computation of the system (Compute, capability openings, the
// question reader, figure re-runs, the self-test) with one `SolveResult`. A procedure capability is
// run through the model's native function or its declared formulas, and its answer is shown only
// when its own self-check residual is at most 1e-9. Failures are results too, never exceptions.
// `last_figure_cache` keeps the last solved request of a thread for the figures drawn right after.
// The solver's phases and message helpers are in engine_internal.hpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coerce/coerce.hpp"
#include "json/json.hpp"
#include "pack/pack.hpp"

namespace qv {

// ---------------------------------------------------------------------------------------------
// Results

// The outcomes of the solver and the question reader (the reader alone gives UnrecognizedFormat).
enum class Outcome : std::uint8_t {
  Solved, InvalidInput, NeedsInput, OutOfScope, InternalError, Ambiguous, UnrecognizedFormat
};

// The outcome's word as answers, probe replies and the desktop show it: "SOLVED", "INVALID_INPUT",
// "NEEDS_INPUT", "OUT_OF_SCOPE", "INTERNAL_ERROR", "AMBIGUOUS", "UNRECOGNIZED_FORMAT".
std::string_view outcome_word(Outcome outcome);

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
  Outcome outcome = Outcome::InternalError;  // until the solver sets it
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
SolveResult solve_failure(Outcome outcome, std::string message);

// The Answer object: outcome, message, value, unit always (null when absent); then solved_for,
// si, values, target, phrase, assumptions, name, equation when present or not empty.
Json answer_json(const SolveResult& result);

// What the kind name "number" stands for. Procedures read a "number" input as a plain number
// whatever the pack defines, so their units of it are empty; relations read every symbol, "number"
// ones too, through the pack's kinds, and their messages name the unit the pack gives.
enum class NumberKind : std::uint8_t { PlainNumber, PackKind };

// The kind's unit for a kind of the model, "" otherwise; "" for "number" taken as a plain number.
std::string kind_unit_text(const Model& model, std::string_view kind, NumberKind number = NumberKind::PlainNumber);

// ---------------------------------------------------------------------------------------------
// Figure cache: the last solved request of this thread, so that the figures drawn right after a
// computation on the same thread reuse its result instead of solving again.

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

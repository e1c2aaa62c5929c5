// Any bytes as a truth-assignment or boolean-formula text: both readers keep their limits (400
// bytes, 6 variables) and byte ranges, rewriting an assignment with any row reads back as that row,
// and writing constants over a formula's variables leaves a text without variables.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "figures/truth_internal.hpp"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qv::figures;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (const auto pairs = read_truth_assignment(text)) {
    check(text.size() <= 400 && !pairs->empty() && pairs->size() <= 6);
    std::size_t last = 0;
    for (const AssignmentPair& p : *pairs) {
      check(p.value_start >= last && p.value_start < p.value_end && p.value_end <= text.size());
      last = p.value_end;
    }
    const std::uint64_t rows = std::uint64_t(1) << pairs->size();
    check(assignment_row(text, *pairs) < rows);
    for (std::uint64_t r = 0; r < rows; ++r) {
      const std::string rewritten = rewrite_truth_assignment(text, *pairs, r);
      const auto again = read_truth_assignment(rewritten);
      check(again && again->size() == pairs->size() && assignment_row(rewritten, *again) == r);
    }
  }

  if (const auto formula = read_boolean_formula(text)) {
    check(text.size() <= 400 && !formula->variables.empty() && formula->variables.size() <= 6);
    std::size_t last = 0;
    for (const VariableOccurrence& o : formula->occurrences) {
      check(o.start >= last && o.start < o.end && o.end <= text.size() && text.substr(o.start, o.end - o.start) == o.name);
      last = o.end;
    }
    const std::vector<std::uint8_t> bits(formula->variables.size(), 1);
    const std::string constants = substitute_truth_values(
        text, formula->occurrences, [&](std::string_view n) { return truth_bit_of(formula->variables, bits, n); }, "true",
        "false");
    // Only constants remain: the formula reader finds no variable in it.
    check(!read_boolean_formula(constants));
  }
  return 0;
}

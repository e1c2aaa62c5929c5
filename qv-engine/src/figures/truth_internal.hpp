// Private to the figure maker: truth values and boolean formulas in text inputs (at most 400 bytes
// and 6 variables), the drawings of truth tables (up to 4 variables) and Karnaugh maps (5 or 6),
// Gray-coded, and the figure of the answer for every assignment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/answer_internal.hpp"
#include "figures/budget_internal.hpp"
#include "figures/figures.hpp"

namespace qv::figures {

// The most variables a truth assignment or boolean formula may hold: 2^6 rows, drawn as a Karnaugh
// map of 8 x 8 cells.
inline constexpr std::size_t kMaxTruthVariables = 6;

// One "name = value" of an assignment list; the value word's byte range.
struct AssignmentPair {
  std::string name;
  std::size_t value_start = 0;
  std::size_t value_end = 0;
};

struct VariableOccurrence {
  std::size_t start = 0;
  std::size_t end = 0;
  std::string name;
};

struct BooleanFormula {
  std::vector<std::string> variables;  // distinct, sorted bytewise
  std::vector<VariableOccurrence> occurrences;
};

std::optional<std::vector<AssignmentPair>> read_truth_assignment(std::string_view text);
std::optional<BooleanFormula> read_boolean_formula(std::string_view text);
// The written values as a row number, the first pair the most significant bit.
std::uint64_t assignment_row(std::string_view text, const std::vector<AssignmentPair>& pairs);
// The text with the values of `row` written in the style of the words they replace.
std::string rewrite_truth_assignment(std::string_view text, const std::vector<AssignmentPair>& pairs, std::uint64_t row);
std::string substitute_truth_values(std::string_view text, const std::vector<VariableOccurrence>& occurrences,
                                    const std::function<bool(std::string_view)>& truth, std::string_view true_text,
                                    std::string_view false_text);
bool truth_bit_of(const std::vector<std::string>& variables, const std::vector<std::uint8_t>& bits, std::string_view name);

// The drawings of truth tables and Karnaugh maps.
struct TruthColumn {
  std::string name;
  std::vector<std::optional<double>> cells;  // by row number; may be shorter than the rows
};
std::string gray_code_text(std::uint64_t value, std::size_t bits);
void truth_table_cells(std::string& body, const std::vector<std::string>& variables, const std::vector<TruthColumn>& columns,
                       std::optional<std::uint64_t> ring, std::string_view note);
void truth_table_labels(std::string& body, const std::vector<std::string>& variables,
                        const std::vector<std::optional<double>>& cells, std::optional<std::uint64_t> ring,
                        std::string_view note);

// The answer for every assignment of true and false to the variables of a text input.
std::optional<FigureDraft> figure_truth_table(FigureBudget& budget, const FigureContext& context);

}  // namespace qv::figures

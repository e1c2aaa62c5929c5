// The self-test: every capability of the catalogue computes its worked example and draws its
// figures on worker threads; every worked-example question is routed; every math tree of the card
// typesets. It prints a plain report and passes or fails.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "data/data.hpp"
#include "search/search.hpp"

namespace desk {

struct SelftestModelRow {
  std::size_t model_index = 0;
  std::vector<std::string> not_answered;
  std::vector<std::string> crashed;
  std::vector<std::string> figures_not_drawn;
  double slowest_ms = 0.0;
  std::string slowest;
  unsigned capabilities = 0;
  unsigned solved = 0;
  unsigned figures = 0;
  unsigned capabilities_with_figures = 0;
  unsigned explained = 0;
  double elapsed_ms = 0.0;
};

// Worker threads for a reported processor count: at most 8, and 2 when none is reported.
unsigned selftest_thread_count(unsigned reported);

// Checks every capability of the model at `index` over `rows` (the catalogue rows of the model).
// `verbose` writes the model's start line and panic messages to `err`.
SelftestModelRow check_model(std::size_t index, const std::vector<CatalogueRow>& rows, bool verbose,
                             std::ostream& err);

// The counts of the question check.
struct AskCheck {
  unsigned example_questions = 0;
  unsigned read_as_own_capability = 0;
  unsigned own_in_top6 = 0;
};
// Routes the card's worked-example questions through `engine`.
AskCheck check_questions(const SearchServices& engine, const ModelData& card, std::string_view model_id);
std::string ask_line(const AskCheck& ask);

// The counts of the formula check.
struct MathCheck {
  unsigned formulas = 0;
  unsigned typeset = 0;
  unsigned conditions = 0;
  unsigned conditions_with_typeset_math = 0;
  std::vector<std::string> failures;
};
// Measures a math tree at a size; an error text when it does not typeset.
using MathMeasurer = std::optional<std::string> (*)(const Json& tree, float size);
MathCheck check_formulas(const ModelData& card, std::string_view model_id, MathMeasurer measure);
// The app's typesetter with the embedded faces.
MathMeasurer app_math_measurer();
// Writes the failure lines (at most 20) and the MATH line.
void print_math(const MathCheck& math, std::ostream& out);

// The rows' lines, the lists and their totals; the verdict's inputs.
struct SelftestTotals {
  unsigned capabilities = 0, solved = 0, figures = 0, capabilities_with_figures = 0, explained = 0;
  std::size_t not_answered = 0, crashed = 0, figures_not_drawn = 0;
  double slowest_ms = 0.0;
  std::string slowest;
};
SelftestTotals print_rows(const std::vector<SelftestModelRow>& rows, std::span<const ComputableModel> models,
                          std::ostream& out);
bool selftest_passes(const SelftestTotals& totals, const MathCheck& math);
std::string summary_line(const SelftestTotals& totals, std::size_t models, double total_s, unsigned threads,
                         bool pass);

// The whole self-test; the exit code (0 PASS, 1 FAIL).
int selftest(std::ostream& out, std::ostream& err);

}  // namespace desk

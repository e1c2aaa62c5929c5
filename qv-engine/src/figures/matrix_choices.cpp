// A matrix answer as a shaded grid, and the followed output for every choice of a boolean or
// choice input as bars with the user's choice highlighted.
#include <algorithm>
#include <cmath>

#include "figures/answer_internal.hpp"
#include "figures/budget_internal.hpp"
#include "figures/drawing_internal.hpp"
#include "figures/figures.hpp"
#include "figures/kinds_internal.hpp"
#include "figures/svg_write_internal.hpp"
#include "text/text.hpp"

namespace qv::figures {

namespace {

constexpr std::size_t kMinChoices = 2;
constexpr std::size_t kMaxChoices = 12;

// For the user's entry only; the listed choices are lowered without trimming before the two are
// compared.
std::string lower_trimmed(std::string_view text) {
  return text::ascii_lower_text(trim_white(text));
}

}  // namespace

// Measured against the larger magnitude, so rounding noise on equal results does not count as a
// difference: 5 and 5 fail, 1 and 1.001 pass. An empty list and all zeros fail as well.
bool values_spread(const std::vector<double>& values) {
  if (values.empty()) return false;
  const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
  return *hi - *lo > 1e-12 * std::max(std::fabs(*lo), std::fabs(*hi));
}

// Takes the first quantity that reads as a matrix and calls no solver. If that one cannot be drawn
// the search ends instead of trying the next.
std::optional<FigureDraft> figure_matrix_heatmap(const FigureContext& context) {
  for (const AnswerQuantity& q : context.quantities) {
    // Edge lists can have the shape of a number matrix, so a name containing "edge" in lower case
    // is passed over.
    if (q.name.find("edge") != std::string::npos) continue;
    std::optional<std::vector<std::vector<double>>> matrix = number_matrix(q.value);
    // A single cell has nothing to compare. front() is valid here because number_matrix gives at
    // least one row.
    if (!matrix || matrix->size() * matrix->front().size() <= 1) continue;
    const std::size_t rows = matrix->size();
    const std::size_t columns = matrix->front().size();
    std::vector<std::string> row_labels;
    std::vector<std::string> column_labels;
    for (std::size_t i = 1; i <= rows; ++i) row_labels.push_back(std::to_string(i));
    for (std::size_t i = 1; i <= columns; ++i) column_labels.push_back(std::to_string(i));
    FigureDraft draft;
    draft.body = draw_heatmap(*matrix, row_labels, column_labels, context.answer_summary);
    if (draft.body.empty()) return std::nullopt;
    const std::string label = computed_title(shorten_text(q.description.empty() ? q.name : q.description, 60));
    draft.title = label + " (" + std::to_string(rows) + " x " + std::to_string(columns) + ")";
    draft.description =
        "Each cell is one entry of " + q.name + " for your inputs (row by row; shade by size and sign).";
    return draft;
  }
  return std::nullopt;
}

// Settles on the first boolean or choice input whose bars differ. An input that fails a check is
// skipped for the next one, even after its samples have been run.
std::optional<FigureDraft> figure_per_choice_bars(FigureBudget& budget, const FigureContext& context) {
  if (context.targets.empty()) return std::nullopt;
  const OutputRef& target = context.targets.front();
  const std::string y_label = entry_label(context.quantities, target);
  for (const auto& [name, raw] : context.inputs) {
    const InputSlot* slot = input_slot_named(context, name);
    if (!slot || (slot->type != InputType::Boolean && slot->type != InputType::Choice)) continue;
    const std::vector<std::string>& choices = slot->choices;
    if (choices.size() < kMinChoices || choices.size() > kMaxChoices) continue;
    // One sample fewer than the choices is enough, because the user's own choice is read from the
    // answer: five choices need four runs.
    if (samples_available(budget) < choices.size() - 1) continue;
    const std::string user = lower_trimmed(input_text(raw).value_or(""));
    std::vector<std::optional<double>> values;
    std::optional<std::size_t> highlighted;
    for (std::size_t i = 0; i < choices.size(); ++i) {
      const std::string lowered = text::ascii_lower_text(choices[i]);
      // Case is ignored on both sides, so an entry of " Yes " picks the choice "yes" and its bar
      // shows the value already computed.
      if (lowered == user) {
        highlighted = i;
        values.push_back(quantity_value(context.quantities, target));
        continue;
      }
      std::optional<double> v;
      if (std::optional<SolveResult> r = sample_with_budget(budget, with_input_text(context.inputs, name, choices[i]))) {
        v = quantity_value(answer_quantities(*budget.model, budget.key, *r), target);
      }
      // A failed run adds an empty value, which keeps values in step with choices; the highlighted
      // index and the listed texts depend on that.
      values.push_back(v);
    }
    std::vector<double> present;
    for (const std::optional<double>& v : values) {
      if (v) present.push_back(*v);
    }
    if (present.size() < 2 || !values_spread(present)) continue;
    FigureDraft draft;
    // The series takes a copy of values, since the description below lists them again.
    draft.body = draw_bars_one_series(choices, BarSeries{"", values}, highlighted,
                                      capitalize_first(shorten_text(slot->meaning, 50)), y_label, context.answer_summary);
    if (draft.body.empty()) return std::nullopt;
    draft.title = shorten_text(strip_parenthetical(y_label), 60) + " for each choice of " +
                  lowercase_first_word(shorten_text(slot->meaning, 50));
    const std::string listed = join_texts(labelled_value_texts(choices, values), "; ");
    draft.description = capitalize_first(strip_parenthetical(y_label)) + " for every choice of " + name +
                        ", every other input as you entered it (highlighted: your choice). " + listed + ".";
    return draft;
  }
  return std::nullopt;
}

}  // namespace qv::figures

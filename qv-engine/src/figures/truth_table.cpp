// The answer for every assignment of true and false to the variables of a truth-assignment or
// formula text input: each row is one solve of the request with the text rewritten, drawn as a
// truth table (up to 4 variables) or a Gray-coded Karnaugh map (5 or 6).
#include <algorithm>
#include <cmath>

#include "figures/answer_internal.hpp"
#include "figures/budget_internal.hpp"
#include "figures/drawing_internal.hpp"
#include "figures/figures.hpp"
#include "figures/svg_write_internal.hpp"
#include "figures/sweep_internal.hpp"
#include "figures/truth_internal.hpp"
#include "num/float_text.hpp"

namespace qv::figures {

namespace {

// Finds text inputs that hold a list of truth values or a boolean formula, solves the request
// again for the rows of the table, and draws the answers. figure_truth_table tries the assignment
// reading first; only when no text reads as an assignment does it go on to the formula reading,
// which picks its own boolean output. Both paths number rows with the first variable as the most
// significant bit, and the drawing code relies on that order for cells and ring alike. Solves draw
// on the shared budget, so both paths check the samples left before they start solving.
constexpr std::size_t kMaxFormulaInputs = 3;
// Five variables would need 33 lines in the table's 300 units of height, about 9 units a line.
constexpr std::size_t kMaxTableVariables = 4;

// The occurrences are positions in this very text, so the two must stay together and unchanged
// until values are substituted.
struct FormulaInput {
  std::string name;
  std::string text;
  std::vector<VariableOccurrence> occurrences;
};

// The first quantity with the name decides, even when it has no usable value. A boolean becomes 1
// or 0, so boolean and numeric answers can be counted, compared and drawn by the same code.
std::optional<double> output_value(const std::vector<AnswerQuantity>& quantities, std::string_view name) {
  for (const AnswerQuantity& q : quantities) {
    if (q.name != name) continue;
    if (q.value.is_bool()) return q.value.as_bool() ? 1.0 : 0.0;
    return finite_number(q.value);
  }
  return std::nullopt;
}

// Solves the request with the given inputs and reads one output from the result. An empty return
// covers both a solve without a result and a result without a usable value for the output.
std::optional<double> run_value(FigureBudget& budget, const RequestInputs& inputs, std::string_view output) {
  std::optional<SolveResult> r = sample_with_budget(budget, inputs);
  if (!r) return std::nullopt;
  return output_value(answer_quantities(*budget.model, budget.key, *r), output);
}

// The order of context.inputs is kept and matters later: the first text that reads as an
// assignment is used, as are the first three that read as formulas.
std::vector<std::pair<std::string, std::string>> text_inputs(const FigureContext& context) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [name, raw] : context.inputs) {
    const InputSlot* slot = input_slot_named(context, name);
    if (!slot || slot->type != InputType::Text) continue;
    if (std::optional<std::string> text = input_text(raw)) out.emplace_back(name, std::move(*text));
  }
  return out;
}

// Replaces every formula as a whole by the same text, on a copy, so the user's inputs stay as
// entered.
RequestInputs with_formula_texts(const RequestInputs& inputs, const std::vector<FormulaInput>& formulas, const std::string& text) {
  RequestInputs out = inputs;
  for (const FormulaInput& f : formulas) out = with_input_text(out, f.name, text);
  return out;
}

// j counts from the left and must be below n. Row 5 of three variables reads 1, 0, 1 for j = 0, 1,
// 2.
std::string bit_text(std::uint64_t row, std::size_t n, std::size_t j) { return ((row >> (n - 1 - j)) & 1) ? "1" : "0"; }

std::string value_text(double v) { return format_significant(v, 4); }

// The columns must not be empty. A table shows all of them, but a map has one value per cell and
// takes the last, which is where truth_columns puts the answer when it adds one.
void draw_truth(std::string& body, const std::vector<std::string>& variables, const std::vector<TruthColumn>& columns,
                std::optional<std::uint64_t> ring, std::string_view note) {
  if (variables.size() <= kMaxTableVariables) {
    truth_table_cells(body, variables, columns, ring, note);
  } else {
    truth_table_labels(body, variables, columns.back().cells, ring, note);
  }
}

// Writes the values of a row back into the user's text and solves with that. The row the user
// wrote is not solved again; its value comes from the answer at hand.
std::optional<FigureDraft> assignment_mode(FigureBudget& budget, const FigureContext& context, const std::string& output,
                                           const std::string& name, const std::string& text,
                                           const std::vector<AssignmentPair>& pairs) {
  std::vector<std::string> variables;
  for (const AssignmentPair& p : pairs) variables.push_back(p.name);
  const std::size_t n = variables.size();
  const std::uint64_t rows = std::uint64_t(1) << n;
  // One row is already answered, so three variables need 7 samples for 8 rows. Testing this first
  // avoids spending samples on a table that cannot be completed.
  if (samples_available(budget) + 1 < rows) return std::nullopt;
  const std::uint64_t user = assignment_row(text, pairs);
  const std::optional<double> answered = output_value(context.quantities, output);
  TruthColumn column{output, {}};
  std::size_t valued = 0;
  std::size_t nonzero = 0;
  for (std::uint64_t r = 0; r < rows; ++r) {
    std::optional<double> v = r == user ? answered
                                        : run_value(budget, with_input_text(context.inputs, name, rewrite_truth_assignment(text, pairs, r)), output);
    if (v) {
      ++valued;
      if (*v != 0) ++nonzero;
    }
    // A row without a value still gets a cell, because cells are found by row number and leaving
    // one out would shift the later ones.
    column.cells.push_back(v);
  }
  if (valued < 2) return std::nullopt;
  FigureDraft draft;
  draw_truth(draft.body, variables, {column}, user, context.answer_summary);
  draft.title = "Truth table: " + output + " for every value of " + shorten_text(join_texts(variables, ", "), 40);
  const std::string all = std::to_string(rows);
  draft.description = capitalize_first(strip_parenthetical(quantity_label(context.quantities, output))) + " for each of the " +
                      all + " assignments of 0 and 1 to " + join_texts(variables, ", ") +
                      (n >= 5 ? " (cells ordered as a Karnaugh map)" : "") + ", each computed with that assignment as " +
                      name + " and your other inputs as entered; " + std::to_string(nonzero) + " of " + all +
                      " give a nonzero value. " + (n <= kMaxTableVariables ? "Ringed row" : "Ringed cell") + ": your " +
                      name + " (" + shorten_text(text, 40) + ") gives " + output + " = " +
                      (answered ? value_text(*answered) : std::string()) + ".";
  return draft;
}

// The row of the first answer record that assigns values to the variables, with its name.
std::optional<std::pair<std::uint64_t, std::string>> ring_of(const FigureContext& context,
                                                             const std::vector<std::string>& variables) {
  // One unknown key, or one value that is neither boolean nor a finite number, rules out the whole
  // record. An empty object is passed over too, as it would otherwise fit any variables.
  for (const AnswerQuantity& q : context.quantities) {
    if (!q.value.is_object()) continue;
    const Json::Object& members = q.value.as_object();
    if (members.empty() || members.size() > variables.size()) continue;
    bool fits = true;
    for (const auto& [key, value] : members) {
      const bool known = std::find(variables.begin(), variables.end(), key) != variables.end();
      if (!known || !(value.is_bool() || finite_number(value))) fits = false;
    }
    if (!fits) continue;
    std::uint64_t row = 0;
    for (const std::string& v : variables) {
      bool bit = false;
      // Variables the record leaves out count as false. With variables a, b, c and a record of a =
      // true and c = 1, the row grows as 1, 2, 5. The checks above ensure that finite_number has a
      // value here.
      if (const Json* value = q.value.find(v)) bit = value->is_bool() ? value->as_bool() : *finite_number(*value) != 0;
      row = (row << 1) | (bit ? 1 : 0);
    }
    return std::make_pair(row, q.name);
  }
  return std::nullopt;
}

// The boolean output the table follows: the primary output when it is boolean, else the first
// boolean one.
std::optional<std::string> boolean_output(const FigureContext& context) {
  for (const AnswerQuantity& q : context.quantities) {
    if (q.name == context.primary_name) {
      if (q.value.is_bool()) return q.name;
      break;
    }
  }
  for (const AnswerQuantity& q : context.quantities) {
    if (q.value.is_bool()) return q.name;
  }
  return std::nullopt;
}

// The formula inputs (at most three) and their variables, sorted, each once.
struct FormulaSet {
  std::vector<FormulaInput> formulas;
  std::vector<std::string> variables;
};

std::optional<FormulaSet> read_formulas(const std::vector<std::pair<std::string, std::string>>& texts) {
  FormulaSet set;
  for (const auto& [name, text] : texts) {
    // Texts that do not read as formulas are skipped without using up one of the three places.
    if (set.formulas.size() >= kMaxFormulaInputs) break;
    if (std::optional<BooleanFormula> f = read_boolean_formula(text)) {
      set.formulas.push_back(FormulaInput{name, text, f->occurrences});
      set.variables.insert(set.variables.end(), f->variables.begin(), f->variables.end());
    }
  }
  if (set.formulas.empty()) return std::nullopt;
  std::sort(set.variables.begin(), set.variables.end());
  // unique removes only neighbouring duplicates, so the sort must come first. The sorted order
  // also fixes which bit of the row number belongs to which variable.
  set.variables.erase(std::unique(set.variables.begin(), set.variables.end()), set.variables.end());
  // The limit applies to the formulas together: two with four variables each, one of them shared,
  // make seven and give no figure.
  if (set.variables.size() > kMaxTruthVariables) return std::nullopt;
  return set;
}

// The words the request takes for true and false ("1"/"0", else "true"/"false") and the output's
// value with every formula replaced by true.
struct TruthWords {
  std::string true_text;
  std::string false_text;
  double reference = 0.0;
};

std::optional<TruthWords> truth_words(FigureBudget& budget, const FigureContext& context, const FormulaSet& set,
                                      const std::string& p) {
  TruthWords words{"1", "0", 0.0};
  // One solve both tests whether the request takes "1" and yields the reference. The word form
  // costs another solve and is tried only when the first gives no value.
  std::optional<double> reference = run_value(budget, with_formula_texts(context.inputs, set.formulas, "1"), p);
  if (!reference) {
    words.true_text = "true";
    words.false_text = "false";
    reference = run_value(budget, with_formula_texts(context.inputs, set.formulas, "true"), p);
  }
  if (!reference) return std::nullopt;
  words.reference = *reference;
  return words;
}

// A column per formula that changes the answer (1 where it gives the answer of all-true), while
// the budget holds; then the answer for each row unless one formula's column says it all.
std::vector<TruthColumn> truth_columns(FigureBudget& budget, const FigureContext& context, const FormulaSet& set,
                                       const TruthWords& words, const std::string& p) {
  const std::vector<std::string>& variables = set.variables;
  const std::size_t c = variables.size();
  const std::uint64_t rows = std::uint64_t(1) << c;
  // All formulas are true in this base, so changing one of them shows the effect of that formula
  // alone.
  const RequestInputs base = with_formula_texts(context.inputs, set.formulas, words.true_text);
  // Writes the values of row r into one formula. bits runs parallel to variables, so a value can
  // be looked up by name; with three variables, r = 6 gives 1, 1, 0.
  auto substituted = [&](const FormulaInput& f, std::uint64_t r) {
    std::vector<std::uint8_t> bits;
    for (std::size_t j = 0; j < c; ++j) bits.push_back(static_cast<std::uint8_t>((r >> (c - 1 - j)) & 1));
    return substitute_truth_values(
        f.text, f.occurrences, [&](std::string_view name) { return truth_bit_of(variables, bits, name); }, words.true_text,
        words.false_text);
  };

  std::vector<TruthColumn> columns;
  for (const FormulaInput& f : set.formulas) {
    const std::uint64_t a = samples_available(budget);
    // One sample is set aside for the probe below, and the rest must cover more than this column
    // so that the answer column can still follow. With two variables and no column kept yet that
    // takes 9 samples, 1 plus 2 x 4. The test for zero keeps the unsigned subtraction from
    // wrapping.
    if ((a > 0 ? a - 1 : 0) < (columns.size() + 2) * rows) continue;
    const std::optional<double> off = run_value(budget, with_input_text(base, f.name, words.false_text), p);
    // If the output stays at the reference when this formula is false, it cannot tell the
    // formula's two values apart, and a column would show nothing about the formula.
    if (!off || *off == words.reference) continue;
    TruthColumn column{f.name, {}};
    for (std::uint64_t r = 0; r < rows; ++r) {
      const std::optional<double> v = run_value(budget, with_input_text(base, f.name, substituted(f, r)), p);
      // The formula's truth is found by comparison, not read from the output. If the output is
      // false when all formulas are true, the reference is 0, and a row that gives 0 is marked 1.
      column.cells.push_back(v ? std::optional<double>(*v == words.reference ? 1.0 : 0.0) : std::nullopt);
    }
    columns.push_back(std::move(column));
  }
  // A lone formula that has its column already decides the answer, so no further solves are spent.
  // In all other cases the answer column is added last, so the result is never empty, even when
  // every formula was skipped.
  if (!(set.formulas.size() == 1 && columns.size() == 1)) {
    TruthColumn answer{p, {}};
    for (std::uint64_t r = 0; r < rows; ++r) {
      // Starts from the user's inputs and puts the row's values into all formulas at once, unlike
      // the columns above, which hold the other formulas at true.
      RequestInputs inputs = context.inputs;
      for (const FormulaInput& f : set.formulas) inputs = with_input_text(inputs, f.name, substituted(f, r));
      answer.cells.push_back(run_value(budget, inputs, p));
    }
    columns.push_back(std::move(answer));
  }
  return columns;
}

std::vector<std::string> formula_names_of(const FormulaSet& set) {
  std::vector<std::string> names;
  for (const FormulaInput& f : set.formulas) names.push_back(f.name);
  return names;
}

std::string formula_description(const FigureContext& context, const FormulaSet& set, const std::vector<TruthColumn>& columns,
                                const std::optional<std::pair<std::uint64_t, std::string>>& ring, const std::string& p) {
  const std::vector<std::string>& variables = set.variables;
  const std::size_t c = variables.size();
  const std::uint64_t rows = std::uint64_t(1) << c;
  const TruthColumn& last = columns.back();
  const std::size_t t = static_cast<std::size_t>(std::count_if(
      last.cells.begin(), last.cells.end(), [](const std::optional<double>& v) { return v && *v != 0; }));
  std::vector<std::string> others;
  for (const TruthColumn& col : columns) {
    if (col.name != p) others.push_back(col.name);
  }
  const std::string all = std::to_string(rows);
  std::string d = "Every assignment of true (1) and false (0) to " + join_texts(variables, ", ") + " (" + all + " " +
                  (c <= kMaxTableVariables ? "rows" : "cells, ordered as a Karnaugh map") +
                  "), each computed with the variables of " + join_texts(formula_names_of(set), " and ") + " replaced by those values. ";
  // Here truth_columns stopped at the lone formula, so the count describes the formula's own value
  // and not the output p.
  if (others.size() == 1 && last.name != p) {
    d += "Column " + others.front() + ": the formula's value in that row; " + std::to_string(t) + " of " + all +
         " rows make it true.";
  } else {
    // A map shows only the last column, so the formula columns are described only for a table.
    if (c <= kMaxTableVariables && !others.empty()) d += "Columns " + join_texts(others, ", ") + ": each formula's value in that row; ";
    d += "column " + p + " (" + lowercase_first_word(quantity_label(context.quantities, p)) +
         "): the answer for that row's values alone; " + std::to_string(t) + " of " + all + " rows give true.";
  }
  if (ring) {
    std::vector<std::string> bits;
    for (std::size_t j = 0; j < c; ++j) bits.push_back(variables[j] + " = " + bit_text(ring->first, c, j));
    d += " Ringed: " + ring->second + " (" + join_texts(bits, ", ") + ").";
  }
  return d;
}

// The order runs from free to costly: choosing the output, reading the formulas and checking the
// budget need no solve, while truth_words and truth_columns do.
std::optional<FigureDraft> formula_mode(FigureBudget& budget, const FigureContext& context,
                                        const std::vector<std::pair<std::string, std::string>>& texts) {
  const std::optional<std::string> chosen = boolean_output(context);
  if (!chosen) return std::nullopt;
  const std::string& p = *chosen;
  const std::optional<FormulaSet> set = read_formulas(texts);
  if (!set) return std::nullopt;
  const std::uint64_t rows = std::uint64_t(1) << set->variables.size();
  // The least that can work is one solve for the truth words and one per row, so two variables
  // need 5 samples.
  if (samples_available(budget) < rows + 1) return std::nullopt;
  const std::optional<TruthWords> words = truth_words(budget, context, *set, p);
  if (!words) return std::nullopt;

  const std::vector<TruthColumn> columns = truth_columns(budget, context, *set, *words, p);
  // Solves may fail and leave gaps; a single column with two values is enough to go on.
  const bool enough = std::any_of(columns.begin(), columns.end(), [](const TruthColumn& col) {
    return std::count_if(col.cells.begin(), col.cells.end(), [](const std::optional<double>& v) { return v.has_value(); }) >= 2;
  });
  if (!enough) return std::nullopt;

  const std::optional<std::pair<std::uint64_t, std::string>> ring = ring_of(context, set->variables);
  FigureDraft draft;
  draw_truth(draft.body, set->variables, columns, ring ? std::optional<std::uint64_t>(ring->first) : std::nullopt,
             context.answer_summary);
  draft.title = "Truth table of " + shorten_text(join_texts(formula_names_of(*set), " and "), 30) + " over " +
                shorten_text(join_texts(set->variables, ", "), 30);
  draft.description = formula_description(context, *set, columns, ring, p);
  return draft;
}

}  // namespace

// Writes plain binary digits, padded to the given width: 6 in three bits gives 110. The Gray step
// is left to the caller, which passes i ^ (i >> 1).
std::string gray_code_text(std::uint64_t value, std::size_t bits) {
  std::string out;
  for (std::size_t i = 0; i < bits; ++i) out += ((value >> (bits - 1 - i)) & 1) ? '1' : '0';
  return out;
}

void truth_table_cells(std::string& body, const std::vector<std::string>& variables, const std::vector<TruthColumn>& columns,
                       std::optional<std::uint64_t> ring, std::string_view note) {
  marker_text(body, note);
  const std::size_t n = variables.size();
  const std::size_t m = columns.size();
  const std::uint64_t rows = std::uint64_t(1) << n;
  // The extra line is the header. Four variables give 300 / 17, about 17.6 units a line; with
  // three or fewer the cap of 24 applies, and y0 centres the shorter table.
  const double h = std::min(300.0 / static_cast<double>(rows + 1), 24.0);
  const double y0 = (300 - h * static_cast<double>(rows + 1)) * 0.5 + 34;
  // Three variables and one answer make four columns at the full 72 units, 288 in all, so x0 is
  // 116.
  const double w = std::min(440.0 / static_cast<double>(n + m), 72.0);
  const double width = static_cast<double>(n + m) * w;
  const double x0 = (520 - width) * 0.5;
  const double b = 0.72 * h;
  const std::string f = whole_text(std::min(14.0, std::max(8.0, b)));
  // Allows about 6.8 units a character, so a 72-unit column takes 10, while narrow columns still
  // keep 3.
  const std::size_t header_length = std::max<std::size_t>(3, static_cast<std::size_t>(std::floor(w / 6.8)));

  std::vector<std::string> headers = variables;
  for (const TruthColumn& c : columns) headers.push_back(c.name);
  for (std::size_t j = 0; j < headers.size(); ++j) {
    text_element(body, "text",
                 {{"class", "qvp-bt"}, {"x", fixed1(x0 + (static_cast<double>(j) + 0.5) * w)}, {"y", fixed1(y0 + b)},
                  {"text-anchor", "middle"}, {"font-size", f}},
                 shorten_text(headers[j], header_length));
  }
  const double divider = x0 + static_cast<double>(n) * w;
  empty_element(body, "line", {{"class", "qvp-g"}, {"x1", fixed1(divider)}, {"y1", fixed1(y0)}, {"x2", fixed1(divider)},
                               {"y2", fixed1(y0 + h * static_cast<double>(rows + 1))}});
  empty_element(body, "line", {{"class", "qvp-g"}, {"x1", fixed1(x0)}, {"y1", fixed1(y0 + h)}, {"x2", fixed1(x0 + width)},
                               {"y2", fixed1(y0 + h)}});
  for (std::uint64_t r = 0; r < rows; ++r) {
    const double t = y0 + static_cast<double>(r + 1) * h;
    for (std::size_t j = 0; j < n; ++j) {
      text_element(body, "text",
                   {{"class", "qvp-t"}, {"x", fixed1(x0 + (static_cast<double>(j) + 0.5) * w)}, {"y", fixed1(t + b)},
                    {"text-anchor", "middle"}, {"font-size", f}},
                   bit_text(r, n, j));
    }
    for (std::size_t k = 0; k < m; ++k) {
      const double e = x0 + static_cast<double>(n + k) * w;
      const std::vector<std::optional<double>>& cells = columns[k].cells;
      // The size is tested before the index because a column may be shorter than the table. A
      // missing row and an empty cell both show a dash.
      if (r < cells.size() && cells[r]) {
        const double v = *cells[r];
        empty_element(body, "rect", {{"class", v == 0 ? "qvp-b4" : "qvp-b"}, {"x", fixed1(e + 3)}, {"y", fixed1(t + 1)},
                                     {"width", fixed1(w - 6)}, {"height", fixed1(h - 2)}});
        text_element(body, "text",
                     {{"class", "qvp-bt"}, {"x", fixed1(e + w / 2)}, {"y", fixed1(t + b)}, {"text-anchor", "middle"}, {"font-size", f}},
                     value_text(v));
      } else {
        text_element(body, "text",
                     {{"class", "qvp-t"}, {"x", fixed1(e + w / 2)}, {"y", fixed1(t + b)}, {"text-anchor", "middle"}, {"font-size", f}},
                     "-");
      }
    }
    // Drawn after the cells of its row so that it lies over them, and wide enough to take in the
    // variable columns too.
    if (ring && *ring == r) {
      empty_element(body, "rect", {{"class", "qvp-k"}, {"x", fixed1(x0 - 2)}, {"y", fixed1(t)}, {"width", fixed1(width + 4)},
                                   {"height", fixed1(h)}});
    }
  }
}

// The first half of the variables runs down the side and the rest along the top, which gets the
// extra one when the count is odd. Five variables give 4 rows by 8 columns, six give 8 by 8.
void truth_table_labels(std::string& body, const std::vector<std::string>& variables,
                        const std::vector<std::optional<double>>& cells, std::optional<std::uint64_t> ring,
                        std::string_view note) {
  marker_text(body, note);
  const std::size_t n = variables.size();
  const std::size_t row_bits = n / 2;
  const std::size_t column_bits = n - row_bits;
  const std::uint64_t rows = std::uint64_t(1) << row_bits;
  const std::uint64_t columns = std::uint64_t(1) << column_bits;
  // The smallest limit wins, so the map fits both ways. Six variables give 240 / 8 = 30 units a
  // cell and a font of 12; five give 380 / 8 = 47.5, where the font stops at 14.
  const double s = std::min({380.0 / static_cast<double>(columns), 240.0 / static_cast<double>(rows), 48.0});
  const double font = std::min(14.0, std::max(8.0, 0.4 * s));
  const std::string f = whole_text(font);
  // Keeps at least 120 units on the left for the row codes and variable names.
  const double x0 = (380 - static_cast<double>(columns) * s) * 0.5 + 120;
  const std::vector<std::string> row_variables(variables.begin(), variables.begin() + static_cast<std::ptrdiff_t>(row_bits));
  const std::vector<std::string> column_variables(variables.begin() + static_cast<std::ptrdiff_t>(row_bits), variables.end());
  text_element(body, "text",
               {{"class", "qvp-l"}, {"x", fixed1(x0 + static_cast<double>(columns) * s / 2)}, {"y", "48"}, {"text-anchor", "middle"}},
               join_texts(column_variables, " "));
  text_element(body, "text", {{"class", "qvp-l"}, {"x", fixed1(x0 - 40)}, {"y", fixed1(68)}, {"text-anchor", "end"}},
               join_texts(row_variables, " "));
  for (std::uint64_t j = 0; j < columns; ++j) {
    // j ^ (j >> 1) turns a position into its Gray code, so neighbouring columns differ in one
    // variable: 000, 001, 011, 010, 110, 111, 101, 100.
    text_element(body, "text",
                 {{"class", "qvp-lt"}, {"x", fixed1(x0 + (static_cast<double>(j) + 0.5) * s)}, {"y", fixed1(68)}, {"text-anchor", "middle"}},
                 gray_code_text(j ^ (j >> 1), column_bits));
  }
  for (std::uint64_t i = 0; i < rows; ++i) {
    const double t = static_cast<double>(i) * s + 74;
    text_element(body, "text", {{"class", "qvp-lt"}, {"x", fixed1(x0 - 6)}, {"y", fixed1(t + s / 2 + 4)}, {"text-anchor", "end"}},
                 gray_code_text(i ^ (i >> 1), row_bits));
    for (std::uint64_t j = 0; j < columns; ++j) {
      const double e = static_cast<double>(j) * s + x0;
      // Joins both Gray codes into a row number, with the side variables in the high bits to match
      // the order of variables. With five variables, i = 2 and j = 3 have codes 11 and 010, so the
      // cell shows row 26.
      const std::uint64_t k = ((i ^ (i >> 1)) << column_bits) | (j ^ (j >> 1));
      if (k < cells.size() && cells[k]) {
        const double v = *cells[k];
        empty_element(body, "rect", {{"class", v == 0 ? "qvp-b4" : "qvp-b"}, {"x", fixed1(e)}, {"y", fixed1(t)},
                                     {"width", fixed1(s - 2)}, {"height", fixed1(s - 2)}});
        text_element(body, "text",
                     {{"class", "qvp-bt"}, {"x", fixed1(e + s / 2 - 1)}, {"y", fixed1(t + s / 2 + 0.35 * font)},
                      {"text-anchor", "middle"}, {"font-size", f}},
                     value_text(v));
      } else {
        // A cell without a value still gets a box, so the grid keeps its shape.
        empty_element(body, "rect", {{"class", "qvp-f"}, {"x", fixed1(e)}, {"y", fixed1(t)}, {"width", fixed1(s - 2)},
                                     {"height", fixed1(s - 2)}});
      }
      // The ring is a row number, so it is compared with k and not with the position on the map.
      // It starts 2 units before the cell and ends 2 units after it, which fills the gaps between
      // cells.
      if (ring && *ring == k) {
        empty_element(body, "rect", {{"class", "qvp-k"}, {"x", fixed1(e - 2)}, {"y", fixed1(t - 2)}, {"width", fixed1(s + 2)},
                                     {"height", fixed1(s + 2)}});
      }
    }
  }
}

std::optional<FigureDraft> figure_truth_table(FigureBudget& budget, const FigureContext& context) {
  const std::vector<std::pair<std::string, std::string>> texts = text_inputs(context);
  std::optional<std::string> output;
  for (const AnswerQuantity& q : context.quantities) {
    if (q.name == context.primary_name) {
      // The search ends at the primary name either way; if its value is not usable, the loop below
      // takes the first output that has one.
      if (output_value(context.quantities, q.name)) output = q.name;
      break;
    }
  }
  if (!output) {
    for (const AnswerQuantity& q : context.quantities) {
      if (output_value(context.quantities, q.name)) {
        output = q.name;
        break;
      }
    }
  }
  if (!output) return std::nullopt;
  for (const auto& [name, text] : texts) {
    if (std::optional<std::vector<AssignmentPair>> pairs = read_truth_assignment(text)) {
      // The first text that reads as an assignment settles the mode: if no figure comes of it,
      // formulas are not tried.
      return assignment_mode(budget, context, *output, name, text, *pairs);
    }
  }
  // The output found above is not passed on, since this mode needs a boolean one; here it only
  // ensures that the answer has some usable value.
  return formula_mode(budget, context, texts);
}

}  // namespace qv::figures

// Genotype inputs written as letter pairs (AaBb): the followed output for each genotype of each
// gene of one parent, and over the genotypes of the first gene of two parents.
#include <algorithm>
#include <cmath>

#include "figures/answer_internal.hpp"
#include "figures/budget_internal.hpp"
#include "figures/drawing_internal.hpp"
#include "figures/figures.hpp"
#include "figures/kinds_internal.hpp"
#include "figures/svg_write_internal.hpp"
#include "num/float_text.hpp"
#include "text/text.hpp"

namespace qv::figures {

namespace {

// Finds the inputs that spell genotypes as letter pairs, and charts how the followed output
// changes when single genes are replaced. Each gene is expanded into three genotypes, the chosen
// one is spliced back into the full text, and the solver is rerun under the shared budget with
// that text as input. The user's own genotype appears among the three, and its value comes from
// the existing answer instead of a run. The bar chart is made first, so the heat map has only the
// samples it leaves.
constexpr std::size_t kMinGenotypeLetters = 2;
constexpr std::size_t kMaxGenotypeLetters = 16;

// Allele letters are ASCII: their case never follows a locale.
char upper(char c) { return text::ascii_upper(c); }
char lower(char c) { return text::ascii_lower(c); }

// Runs one solve and reads the target from it. The result is absent both when the budget or the
// solver gives no answer and when the answer lacks the target, so callers cannot tell these apart.
std::optional<double> genotype_sample(FigureBudget& budget, const RequestInputs& inputs, const OutputRef& target) {
  std::optional<SolveResult> r = sample_with_budget(budget, inputs);
  if (!r) return std::nullopt;
  return quantity_value(answer_quantities(*budget.model, budget.key, *r), target);
}

}  // namespace

// Accepts a text input only if, once trimmed, it has 2 to 16 ASCII letters, an even count, and two
// cases of one letter in each pair. "AaBb" gives the pairs Aa and Bb; "ABab" is rejected because A
// and B differ. The order of the context's inputs is kept, and figure_genotypes depends on it for
// its choice of parents.
std::vector<GenotypeInput> find_genes(const FigureContext& context) {
  std::vector<GenotypeInput> out;
  for (const auto& [name, raw] : context.inputs) {
    const InputSlot* slot = input_slot_named(context, name);
    if (!slot) continue;
    const std::optional<std::string> text = input_text(raw);
    if (!text || slot->type != InputType::Text) continue;
    const std::string t = trim_white(*text);
    if (t.size() < kMinGenotypeLetters || t.size() > kMaxGenotypeLetters || t.size() % 2 != 0) continue;
    if (!std::all_of(t.begin(), t.end(), [](char c) { return text::is_ascii_letter(c); })) continue;
    GenotypeInput g{name, t, {}};
    bool pairs = true;
    for (std::size_t i = 0; i < t.size(); i += 2) {
      // A mismatch only clears the flag; the loop still finishes, and the half-valid entry is
      // dropped after it.
      if (lower(t[i]) != lower(t[i + 1])) pairs = false;
      g.pairs.push_back(t.substr(i, 2));
    }
    if (pairs) out.push_back(std::move(g));
  }
  return out;
}

// One lower-case letter per gene, in the order written: "AaBB" gives "ab". Comparing these strings
// tells whether two inputs describe the same genes, and "BbAa" does not match "AaBb".
std::string gene_letters(const GenotypeInput& genotype) {
  std::string out;
  for (const std::string& p : genotype.pairs) out += lower(p[0]);
  return out;
}

// Needs a pair of the same letter, as find_genes ensures. The mixed genotype keeps the user's
// spelling, so "aA" gives AA, aA, aa and exactly one choice equals the input pair; "AA" gives AA,
// Aa, aa. The callers find the user's own bar or cell by that equality.
std::vector<std::string> genotype_choices(std::string_view pair) {
  const char a = pair[0];
  const char b = pair[1];
  const std::string mixed = a != b ? std::string(pair) : std::string{upper(a), lower(a)};
  return {std::string{upper(a), upper(a)}, mixed, std::string{lower(a), lower(a)}};
}

// Rebuilds the whole text with gene k replaced: pairs Aa and Bb with k = 1 and "bb" give "Aabb".
// The other genes keep their spelling and position.
std::string genotype_with_gene(const std::vector<std::string>& pairs, std::size_t k, std::string_view replacement) {
  std::string out;
  for (std::size_t i = 0; i < pairs.size(); ++i) out += i == k ? std::string(replacement) : pairs[i];
  return out;
}

std::vector<FigureDraft> figure_genotypes(FigureBudget& budget, const FigureContext& context) {
  std::vector<FigureDraft> drafts;
  if (context.targets.empty()) return drafts;
  const OutputRef& target = context.targets.front();
  const std::vector<GenotypeInput> genes = find_genes(context);
  if (genes.size() < 2) return drafts;
  const std::string letters = gene_letters(genes.front());
  for (const GenotypeInput& g : genes) {
    // Every genotype input must list the same genes in the same order, or neither figure is drawn.
    if (gene_letters(g) != letters) return drafts;
  }
  const std::optional<double> user = quantity_value(context.quantities, target);
  const std::string label = entry_label(context.quantities, target);
  const std::string plain = strip_parenthetical(label);
  const std::string sentence = lowercase_first_word(plain);
  const std::string quantity = output_ref_label(target);
  const std::string value = user ? format_significant(*user, 4) : std::string();

  // The bars vary the last genotype input, while the heat map below uses the first two.
  const GenotypeInput& x = genes.back();
  const std::size_t n = x.pairs.size();
  // Each gene has three genotypes, one of them already answered, so it needs two runs: 3 genes
  // make 9 bars from 6 runs. Without enough samples for all genes the chart is skipped, not drawn
  // in part.
  if (samples_available(budget) >= 2 * n) {
    std::vector<std::string> categories;
    BarSeries series;
    std::vector<std::size_t> highlighted;
    for (std::size_t k = 0; k < n; ++k) {
      for (const std::string& g : genotype_choices(x.pairs[k])) {
        categories.push_back(g);
        if (g == x.pairs[k]) {
          // The index must be taken before the push, while the size still equals the position of
          // the bar about to be added.
          highlighted.push_back(series.values.size());
          series.values.push_back(user);
        } else {
          // A failed run is stored as an absent value, which keeps the values in step with the
          // categories.
          series.values.push_back(
              genotype_sample(budget, with_input_text(context.inputs, x.name, genotype_with_gene(x.pairs, k, g)), target));
        }
      }
    }
    const auto present = std::count_if(series.values.begin(), series.values.end(),
                                       [](const std::optional<double>& v) { return v.has_value(); });
    // A single bar compares nothing, so at least two values are required.
    if (present > 1) {
      FigureDraft draft;
      draft.body = draw_bar_chart(categories, {series}, highlighted, "Genotype of one gene of " + x.name, label,
                                  context.answer_summary);
      draft.title = shorten_text(capitalize_first(plain), 50) + " for each genotype of each gene of " + x.name;
      draft.description = "Each bar: " + sentence + " with one gene of " + x.name +
                          " changed to the genotype under it, every other gene and input as you entered them. "
                          "Highlighted: your " + x.name + " = " + x.text + ", which gives " + quantity + " = " + value + ".";
      if (!draft.body.empty()) drafts.push_back(std::move(draft));
    }
  }

  // Nine cells less the user's own, which is filled from the answer. The budget is read again here
  // because the bars may have used it up; a bar chart already made is still returned.
  constexpr std::uint64_t kGridRuns = 8;
  if (samples_available(budget) < kGridRuns) return drafts;
  const GenotypeInput& a = genes[0];
  const GenotypeInput& b = genes[1];
  const std::vector<std::string> rows = genotype_choices(a.pairs.front());
  const std::vector<std::string> columns = genotype_choices(b.pairs.front());
  // NaN marks a cell without a value, and cells whose run fails keep it.
  std::vector<std::vector<double>> grid(3, std::vector<double>(3, NAN));
  std::size_t finite = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) {
      std::optional<double> v;
      if (rows[i] == a.pairs.front() && columns[j] == b.pairs.front()) {
        v = user;  // the user's own genotypes need no run
      } else {
        // The two replacements are applied in turn, the second on the result of the first, so both
        // parents change in the same run. Only gene 0 of each differs from what the user typed.
        RequestInputs inputs = with_input_text(context.inputs, a.name, genotype_with_gene(a.pairs, 0, rows[i]));
        inputs = with_input_text(inputs, b.name, genotype_with_gene(b.pairs, 0, columns[j]));
        v = genotype_sample(budget, inputs, target);
      }
      if (v) {
        grid[i][j] = *v;
        if (std::isfinite(*v)) ++finite;
      }
    }
  }
  // Too few finite cells drop the heat map only; drafts may already hold the bar chart.
  if (finite < kMinGridCells) return drafts;
  std::vector<std::string> row_labels;
  std::vector<std::string> column_labels;
  for (const std::string& g : rows) row_labels.push_back(a.name + " " + g);
  for (const std::string& g : columns) column_labels.push_back(b.name + " " + g);
  FigureDraft draft;
  draft.body = draw_heatmap(grid, row_labels, column_labels, context.answer_summary);
  draft.title = shorten_text(capitalize_first(plain), 40) + " for every genotype of the first gene of " + a.name + " and " + b.name;
  draft.description = "Each cell: " + sentence + " with the first gene of " + a.name + " (row) and of " + b.name +
                      " (column) as labelled, every other gene and input as you entered them (your " + a.name + " = " +
                      a.text + ", " + b.name + " = " + b.text + "; " + quantity + " = " + value + ").";
  if (!draft.body.empty()) drafts.push_back(std::move(draft));
  return drafts;
}

}  // namespace qv::figures

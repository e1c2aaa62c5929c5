// Private to the figure maker: the figure kinds besides the sweep and the truth table, one file
// each, that the entry offers in order. Some draw the answer alone (computed lists, named values,
// matrices, graphs, points and vectors, letter shifts); the others re-run the solver under the
// budget (per-choice bars, the root locus, genotypes, the input grid, text prefixes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "figures/answer_internal.hpp"
#include "figures/budget_internal.hpp"
#include "figures/figures.hpp"
#include "figures/sweep_internal.hpp"
#include "json/json.hpp"

namespace qv::figures {

// The fewest cells a grid figure (genotypes, text prefixes) is drawn with.
inline constexpr std::size_t kMinGridCells = 4;

// Computed lists. A list answer of 2 to 400 finite numbers, with the quantity it belongs to.
struct NamedList {
  const AnswerQuantity* quantity = nullptr;
  std::vector<double> values;
};
std::vector<NamedList> plotted_lists(const std::vector<AnswerQuantity>& quantities);
// The lists like `reference` (same length, unit and whole-number character, alike names), at most
// `count`; the reference itself qualifies.
std::vector<const NamedList*> similar_list_quantities(const std::vector<NamedList>& pairs, const NamedList& reference,
                                                      std::size_t count);
std::string computed_title(std::string_view label);
// 1 to 40 rows of one length 1 to 40, all finite numbers.
std::optional<std::vector<std::vector<double>>> number_matrix(const Json& value);
std::string output_ref_label(const OutputRef& ref);
std::optional<FigureDraft> figure_list_against_input(const FigureContext& context);

// Named members of an object answer, and the scalar answers of one unit, as bars.
std::optional<FigureDraft> figure_named_values(const FigureContext& context, std::size_t min_count);
std::optional<FigureDraft> figure_side_by_side(const FigureContext& context, std::size_t min_count);

// More than a relative 1e-12 between the least and the greatest value.
bool values_spread(const std::vector<double>& values);

// A matrix answer as a heat map; the first target for every choice of a boolean or choice input.
std::optional<FigureDraft> figure_matrix_heatmap(const FigureContext& context);
std::optional<FigureDraft> figure_per_choice_bars(FigureBudget& budget, const FigureContext& context);

// A graph from an edges input or the answer's edge lists; points and vectors in the plane.
std::optional<FigureDraft> figure_network(const FigureContext& context);
std::optional<FigureDraft> figure_points_vectors(const FigureContext& context);

// Complex answers in the complex plane, traced as the best candidate (when given) varies; the
// number of positions a number of available samples affords.
std::uint64_t root_locus_samples(std::uint64_t available);
std::optional<FigureDraft> figure_root_locus(FigureBudget& budget, const FigureContext& context, const SweptInput* swept);

// Genotypes written as letter pairs, one pair per gene (AaBb); the pairs as written.
struct GenotypeInput {
  std::string name;
  std::string text;  // trimmed
  std::vector<std::string> pairs;
};
std::vector<GenotypeInput> find_genes(const FigureContext& context);
std::string gene_letters(const GenotypeInput& genotype);
// The dominant, mixed and recessive genotypes of one pair (Aa: AA, Aa, aa).
std::vector<std::string> genotype_choices(std::string_view pair);
std::string genotype_with_gene(const std::vector<std::string>& pairs, std::size_t k, std::string_view replacement);
// Bars for every genotype of every gene of the last genotype input, then the grid over the first
// gene of the first two; none, one or both.
std::vector<FigureDraft> figure_genotypes(FigureBudget& budget, const FigureContext& context);

// The short text of the first candidate's shade output over a grid of two inputs; the side of the
// grid that a number of available samples affords.
std::uint64_t input_grid_side(std::uint64_t available);
std::optional<FigureDraft> figure_input_grid(FigureBudget& budget, const FigureContext& context, const SweptInput& a,
                                             const SweptInput& b);

// Words rather than numbers: letter shifts between a text input and a text answer, and the first
// target over growing prefixes of one or two text inputs.
std::optional<std::pair<std::string, std::string>> next_letter_text_input(const RequestInputs& inputs, std::size_t& at,
                                                                          const FigureContext& context);
std::vector<std::uint64_t> prefix_lengths(std::uint64_t a, std::uint64_t n);
std::vector<std::string> short_prefix_label(const std::vector<std::uint64_t>& lengths, std::string_view text);
std::optional<FigureDraft> figure_letter_shifts(const FigureContext& context);
std::optional<FigureDraft> figure_text_prefixes(FigureBudget& budget, const FigureContext& context);

}  // namespace qv::figures

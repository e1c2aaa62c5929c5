// Private to the figure maker: the swept inputs. The candidates are collected from the request and
// ranked by probing the solver; the sweep figure follows the best ones, and the root locus and the
// input grid take them too.
#pragma once

#include <algorithm>
#include <cmath>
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

namespace qv::figures {

struct TextNumber {
  std::string text;
  std::uint64_t start = 0;  // byte range of the digit run
  std::uint64_t end = 0;
};

struct SweptInput {
  std::optional<std::uint64_t> entry;
  std::optional<double> min;
  std::optional<double> max;
  std::optional<double> step;
  bool is_matrix = false;
  std::uint64_t columns = 0;
  std::string name;
  std::string entered_unit;
  std::string description;
  std::string unit;
  std::vector<double> entries;
  std::vector<OutputRef> plotted_outputs;
  std::optional<TextNumber> text_number;
  std::optional<std::string> shade_output;
  std::optional<std::vector<double>> listed_values;
  double value = 0.0;
  bool integer = false;
  bool is_signed = false;
  bool log = false;
  bool unit_steps = false;
};

// Whether a sweep position stands on a value (the same double up to twelve digits).
inline bool near_value(double p, double v) { return std::fabs(p - v) <= 1e-12 * std::max(std::fabs(v), 1e-300); }

std::pair<double, double> sweep_range(const SweptInput& input);
std::vector<double> sweep_positions(const SweptInput& input, std::uint64_t count);
std::vector<double> evenly_spaced_subset(const std::vector<double>& values, std::size_t n);
std::vector<std::size_t> coarse_to_fine_order(std::size_t n);
std::string swept_input_name(const SweptInput& input);
std::string swept_input_label(const SweptInput& input);
// The description cut to `n` characters, keeping the entry or cell it names whole.
std::string shorten_keeping_entry(const SweptInput& input, std::size_t n);
std::string quantity_label(const std::vector<AnswerQuantity>& quantities, std::string_view name);
std::optional<std::string> quantity_value_text(const std::vector<AnswerQuantity>& quantities,
                                               const std::optional<std::string>& name);
RequestInputs sample_inputs(const RequestInputs& inputs, const SweptInput& input, double x);
bool keep_swept_input(const std::vector<std::string>& node_names, const std::vector<InputSlot>& slots,
                      const SweptInput& input);

// Sweep candidates: collected from the request (whole list, then at most 8 text-list entries, else
// the matrix cells; at most 10), with inputs that merely name a graph node dropped.
std::vector<SweptInput> collect_sweep_candidates(const FigureContext& context);
// Collects, probes and ranks the candidates, best first.
std::vector<SweptInput> rank_sweep_candidates(FigureBudget& budget, const FigureContext& context);

std::optional<FigureDraft> figure_sweep(FigureBudget& budget, const FigureContext& context, const SweptInput& input,
                                        std::uint64_t count);

}  // namespace qv::figures

// The figure maker: after an answer is SOLVED, up to four figures show how the result moves as an
// input varies. Every figure is computed from re-runs of the solver at modified inputs under one
// per-call budget (samples, work steps and a 250,000 µs wall, read through an injectable clock),
// or from the answer alone, and is returned as a complete SVG document of 520 x 340 with a title,
// a description and a caption.
//
// Layers inside the module: the answer's named values and their texts; the drawing pieces (axes,
// curves, legends, bar charts, heat maps, the line plot) that write SVG element text; the document
// wrapper; the swept inputs, their candidates and the sweep figure; and `build_answer_figures`,
// the only entry, which offers the figure kinds in a fixed order. Nothing here reports an error:
// a kind that does not apply simply yields no figure.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "json/json.hpp"
#include "pack/pack.hpp"
#include "py/input_value.hpp"

namespace qv::figures {

// ---------------------------------------------------------------------------------------------
// Budget: every solver run of one figures call goes through one `FigureBudget`.

// What the budget reads from outside: a monotonic clock in nanoseconds and the solver. Empty hooks
// mean the steady clock and `solve`; tests put in a fixed clock and a solver that counts steps.
struct FigureHooks {
  std::function<std::uint64_t()> clock_ns;
  std::function<void(SolveResult&, const Model&, std::string_view key, const RequestInputs&,
                     std::optional<std::string_view> target)>
      solver;
};

inline constexpr std::uint64_t kFigureWallMicros = 250000;
inline constexpr std::uint64_t kMaxPlannedSamples = 400;
inline constexpr std::uint64_t kMinSolveCost = 2000;

struct FigureBudget {
  bool time_known = false;
  double t = 0.0;  // measured ms of the answer's own run, read only when known
  bool cost_known = false;
  std::uint64_t cost = 0;   // work steps of one solve; never below 2000 once known
  std::uint64_t start = 0;  // clock reading (ns) at the start of the call
  const Model* model = nullptr;
  std::string key;
  std::optional<std::string> target;
  std::uint64_t samples_taken = 0;
  std::uint64_t planned = kMaxPlannedSamples;  // 1..400
  std::uint64_t steps_used = 0;
  std::uint64_t runs = 0;
  std::uint64_t steps_charged = 0;
  bool limit_hit = false;
  FigureHooks hooks;
};

// A fresh budget: planned = requested (400 when absent; 0 counts as 1, above 400 as 400); the time
// only when finite and above 0; start = now.
FigureBudget make_figure_budget(const Model& model, std::string_view key, std::optional<std::string> target,
                                std::optional<std::uint64_t> requested_samples, std::optional<double> time_ms,
                                FigureHooks hooks = {});
// Sets the cost from an answer's step count: max(steps, 2000).
void set_budget_cost(FigureBudget& budget, std::uint64_t steps);

std::uint64_t figure_clock_now(const FigureBudget& budget);
std::uint64_t elapsed_micros(const FigureBudget& budget);
std::uint64_t sample_cap(const FigureBudget& budget);
// The step total; nothing while the cost is unknown.
std::optional<std::uint64_t> step_total(const FigureBudget& budget);
// The cap and step total still allow one more sample (the time wall is not tested).
bool budget_allows_sample(const FigureBudget& budget);
bool wall_time_passed(const FigureBudget& budget);

// One solve under the budget; the result only for a counted, unhindered, SOLVED run. The runtime's
// work limit is raised for exactly this solve and is unlimited again when this returns.
std::optional<SolveResult> sample_with_budget(FigureBudget& budget, const RequestInputs& inputs);
// How many more samples a builder may plan; changes nothing.
std::uint64_t samples_available(const FigureBudget& budget);

// ---------------------------------------------------------------------------------------------
// Answer quantities and value texts

struct AnswerQuantity {
  std::string name;
  std::string unit;  // "" or "1" means none wherever a unit is written
  std::string description;
  Json value;
};

// A followed output: the whole output `name`, or entry `entry` (0-based) of a list output.
struct OutputRef {
  std::string name;
  std::optional<std::uint64_t> entry;
  bool operator==(const OutputRef&) const = default;
};

std::vector<AnswerQuantity> answer_quantities(const Model& model, std::string_view key, const SolveResult& result);
// A JSON number whose text reads as a finite double.
std::optional<double> finite_number(const Json& value);
std::optional<double> quantity_value(const std::vector<AnswerQuantity>& quantities, const OutputRef& ref);
std::optional<std::vector<double>> finite_numbers(const Json::Array& items);
struct NumberUnit {
  double number = 0.0;
  std::string unit;
};
std::optional<NumberUnit> split_number_unit(std::string_view text);
std::optional<std::pair<double, double>> complex_part(const Json& value);
std::string complex_text(double re, double im);
std::optional<std::string> quantity_text(const AnswerQuantity& q);
std::optional<std::string> short_value_text(const Json& value);
// The text of a request input: a text as it stands, integers and floats in decimal, JSON booleans
// as "true"/"false"; nothing for null, lists and objects.
std::optional<std::string> input_text(const RawInput& input);
std::vector<std::string> labelled_value_texts(const std::vector<std::string>& labels,
                                              const std::vector<std::optional<double>>& values);
std::string entry_label(const std::vector<AnswerQuantity>& quantities, const OutputRef& ref);
// The label followed by " (unit)", unless the unit is empty or "1" or the label already ends with it.
std::string with_unit(std::string label, std::string_view unit);
std::string shorten_text(std::string_view text, std::size_t n);
std::string strip_parenthetical(std::string_view text);
std::string capitalize_first(std::string_view text);
std::string lowercase_first_word(std::string_view text);
RequestInputs with_input_text(const RequestInputs& inputs, std::string_view name, const std::string& text);
// Unicode scalar values in a UTF-8 text.
std::size_t char_count(std::string_view text);

// ---------------------------------------------------------------------------------------------
// SVG figure document

struct FigureDraft {
  std::string title;        // plain
  std::string body;         // SVG elements; "CLIPID" stands for the figure's clip id
  std::string description;  // plain
};

struct Figure {
  std::string slug;
  std::string title;  // not escaped
  std::string svg;
  std::string caption;  // description and inputs suffix, not escaped
};

inline constexpr std::size_t kMaxFigures = 4;

// The 30-rule style sheet every figure carries (1,230 bytes).
const std::string& figure_style_sheet();
// & < > " escaped; control characters XML forbids become U+FFFD.
std::string escape_xml(std::string_view text);
// Appends the finished figure while fewer than four are held; `slug_key` has "_" written "-".
void wrap_svg_figure(std::string_view inputs_suffix, std::string_view slug_key, std::vector<Figure>& figures,
                     std::optional<FigureDraft> draft);

// ---------------------------------------------------------------------------------------------
// Plot frame and axes: the plot area is x 96..504, y 278 (bottom)..44 (top).

struct AxisScale {
  double lo = 0.0;
  double hi = 1.0;
  double from = 0.0;
  double to = 1.0;
  bool log = false;
};
double axis_pixel(const AxisScale& scale, double v);

struct PlotXY {
  double x = 0.0;
  double y = 0.0;
};
using PlotPoint = std::optional<PlotXY>;  // absent: a gap

struct LegendEntry {
  std::string label;
  std::string style_class;
};

// A coordinate with one digit after the point (ties to even).
std::string fixed1(double v);

std::vector<double> axis_ticks(const AxisScale& scale);
// The texts of ticks: 4 significant digits, more where neighbours would read alike, or the first
// value and offsets from it when they differ beyond 7 digits.
std::vector<std::string> tick_labels(const std::vector<double>& ticks);
std::vector<std::string> offset_tick_labels(const std::vector<double>& ticks);
void draw_axes(std::string& body, const std::optional<AxisScale>& x, const std::optional<AxisScale>& y,
               std::string_view x_caption, std::string_view y_caption, std::string_view note);
std::string curve_path(const std::vector<PlotPoint>& points, const AxisScale& x, const AxisScale& y);
void draw_legend(std::string& body, const std::vector<LegendEntry>& entries);
void marker_text(std::string& body, std::string_view note);
std::string shorten_label(std::string_view text, std::size_t n);

// ---------------------------------------------------------------------------------------------
// Bar charts and heat maps

struct BarSeries {
  std::string name;
  std::vector<std::optional<double>> values;
};

std::string draw_bar_chart(const std::vector<std::string>& categories, const std::vector<BarSeries>& series,
                           const std::vector<std::size_t>& highlighted, std::string_view x_caption,
                           std::string_view y_caption, std::string_view note);
std::string draw_bars_one_series(const std::vector<std::string>& categories, const BarSeries& series,
                                 std::optional<std::size_t> highlighted, std::string_view x_caption,
                                 std::string_view y_caption, std::string_view note);
std::string draw_heatmap(const std::vector<std::vector<double>>& matrix, const std::vector<std::string>& row_labels,
                         const std::vector<std::string>& column_labels, std::string_view note);

// ---------------------------------------------------------------------------------------------
// Line plot

struct PlotSeries {
  std::string label;
  std::vector<PlotPoint> points;
};

struct ShadeSample {
  double x = 0.0;
  std::optional<std::string> label;
};

struct LinePlot {
  std::vector<PlotSeries> series;
  std::vector<ShadeSample> shading;
  double x_min = 0.0;
  double x_max = 1.0;
  std::string x_label;
  std::string y_label;
  PlotPoint marker;
  std::string marker_label;
  std::string note;
  bool show_points = false;
  bool log_x = false;
};

std::string draw_line_plot(const LinePlot& plot);

// ---------------------------------------------------------------------------------------------
// The figure context

struct InputSlot {
  std::optional<double> min;
  std::optional<double> max;
  const InputSpec* spec = nullptr;  // absent for a relation's symbol
  std::string symbol;
  std::string meaning;
  InputType type = InputType::Number;  // the declared type
  std::string unit;
  std::vector<std::string> choices;
};

struct FigureContext {
  std::string primary_name;
  std::vector<AnswerQuantity> quantities;
  std::vector<OutputRef> targets;
  std::string answer_summary;
  std::vector<InputSlot> input_slots;
  std::optional<std::string> first_shown_name;
  RequestInputs inputs;
};

// The context of a solved answer; nothing when the answer has no quantities.
std::optional<FigureContext> build_figure_context(const Model& model, std::string_view key,
                                                  const RequestInputs& inputs, const SolveResult& result);
std::vector<InputSlot> input_slots_of(const Model& model, std::string_view key);
// The slot of the declared input `symbol`, or null.
const InputSlot* input_slot_named(const FigureContext& context, std::string_view symbol);
// A request input typed by its slot's declaration; nothing without a declared slot or when it
// does not type.
std::optional<InputValue> coerced_input(const FigureContext& context, const std::string& name, const RawInput& raw);
// " Your inputs: a = 1, b = 2." or "" for no inputs.
std::string inputs_suffix(const RequestInputs& inputs);

// ---------------------------------------------------------------------------------------------
// Truth values and boolean formulas in text inputs (at most 400 bytes and 6 variables)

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

// The drawings of truth tables (up to 4 variables) and Karnaugh maps (5 or 6), Gray-coded.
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

// ---------------------------------------------------------------------------------------------
// Swept inputs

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

std::pair<double, double> sweep_range(const SweptInput& input);
std::vector<double> sweep_positions(const SweptInput& input, std::uint64_t count);
std::vector<double> evenly_spaced_subset(const std::vector<double>& values, std::size_t n);
std::vector<std::size_t> coarse_to_fine_order(std::size_t n);
std::string swept_input_name(const SweptInput& input);
std::string swept_input_label(const SweptInput& input);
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

// ---------------------------------------------------------------------------------------------
// Figure kinds

std::optional<FigureDraft> figure_sweep(FigureBudget& budget, const FigureContext& context, const SweptInput& input,
                                        std::uint64_t count);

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

// The plane box of points, one unit as long across as up: the larger extent takes 1/1.16 of the
// plot's height; a degenerate range is widened.
struct PlaneBox {
  AxisScale x;
  AxisScale y;
};
PlaneBox plane_box(const std::vector<std::pair<double, double>>& values);
std::pair<double, double> plane_pixel(const PlaneBox& box, double x, double y);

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

// The answer for every assignment of true and false to the variables of a text input.
std::optional<FigureDraft> figure_truth_table(FigureBudget& budget, const FigureContext& context);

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

// ---------------------------------------------------------------------------------------------
// The entry

// The answer the caller already computed, with its step count; consumed by the call.
struct FigureAnswer {
  SolveResult result;
  std::uint64_t steps = 0;
};

std::vector<Figure> build_answer_figures(const Model& model, std::string_view key, const RequestInputs& inputs,
                                         std::optional<std::string> target, std::optional<std::uint64_t> budget,
                                         std::optional<double> time_ms, std::optional<FigureAnswer> answer,
                                         FigureHooks hooks = {});

}  // namespace qv::figures

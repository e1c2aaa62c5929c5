// Figures for inputs that are words: how far each letter moved between a text input and a text
// answer, and the followed output over growing prefixes of one text input (a line) or of two (a
// shaded grid).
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

// letter_text accepts from 3 to 400 characters, both ends included. The letter shifts reuse only
// the upper bound, against the count of ASCII letters, with a minimum of 2 of their own.
constexpr std::size_t kMinLetterText = 3;
constexpr std::size_t kMaxLetterText = 400;
constexpr std::size_t kMaxShiftBars = 40;
// Each point but the last costs one solver run, because the full length takes its value from the
// answer: 40 points mean at most 39 runs.
constexpr std::uint64_t kMaxPrefixLinePoints = 40;
// A 10 by 10 grid costs at most 99 runs, since the cell for both full texts reuses the answer.
constexpr std::uint64_t kMaxPrefixGridSide = 10;

// Keeps ASCII letters only, in order and with their case, so "Hi, Bob" gives five entries. Two
// texts can then be compared letter by letter even when their spaces or punctuation differ.
std::vector<char32_t> letters_of(std::string_view text) {
  std::vector<char32_t> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = text::decode_utf8_next(text, pos);
    if (text::is_ascii_letter(c)) out.push_back(c);
  }
  return out;
}

// One digit or punctuation mark refuses the whole text: "abc1" fails, and so does "ab" for its
// length. The count is tested first, so the character loop runs only on texts within the bounds.
bool letter_text(std::string_view text) {
  const std::size_t n = text::count_chars_unchecked(text);
  if (n < kMinLetterText || n > kMaxLetterText) return false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = text::decode_utf8_next(text, pos);
    // Past ASCII, a character needs both a code above 0xA9 and the alphabetic property; codes from
    // 0x80 to 0xA9 are refused whatever the property says.
    if (!text::is_ascii_letter(c) && c != U' ' && !(c > 0xA9 && text::is_unicode_alphabetic(c))) return false;
  }
  return true;
}

// Letters are ASCII, one byte each.
std::string letter_text_of(char32_t c) { return std::string(1, static_cast<char>(c)); }

// Re-solves with both texts cut to a prefix and every other input unchanged, one run per cell
// except the last. Rows follow a, columns follow b. Gives nothing when the budget is too small,
// too few cells are finite or the drawing comes back empty.
std::optional<FigureDraft> prefix_grid(FigureBudget& budget, const FigureContext& context, const OutputRef& target,
                                       const std::string& y_label, const std::pair<std::string, std::string>& a,
                                       const std::pair<std::string, std::string>& b) {
  const std::uint64_t available = samples_available(budget);
  // Counts up to the largest n whose square fits the samples, in whole numbers so no rounding
  // enters: 50 samples give 7, because 49 fits and 64 does not.
  std::uint64_t n = 0;
  while ((n + 1) * (n + 1) <= available) ++n;
  // A side of 3 is the least, so fewer than 9 available samples end here before any run is spent.
  if (n <= 2) return std::nullopt;
  const std::uint64_t m = std::min(n, kMaxPrefixGridSide);
  const std::uint64_t a_length = text::count_chars_unchecked(a.second);
  const std::uint64_t b_length = text::count_chars_unchecked(b.second);
  // A text shorter than m gives one row or column per character, so 3 characters give 3 even when
  // m is 10. The grid below therefore takes its size from these lists and not from m.
  const std::vector<std::uint64_t> rows = prefix_lengths(a_length, m);
  const std::vector<std::uint64_t> columns = prefix_lengths(b_length, m);
  // NaN marks a cell without a value; a run that gives no result leaves it in place and the loop
  // goes on.
  std::vector<std::vector<double>> grid(rows.size(), std::vector<double>(columns.size(), NAN));
  std::size_t finite = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < columns.size(); ++j) {
      std::optional<double> v;
      // prefix_lengths ends on the full length, so this case is met once, at the last row and
      // column, and spends no sample.
      if (rows[i] == a_length && columns[j] == b_length) {
        v = quantity_value(context.quantities, target);
      } else {
        // The inner call cuts the first text and the outer one cuts the second in that result, so
        // both changes reach the same run.
        const RequestInputs inputs = with_input_text(with_input_text(context.inputs, a.first, first_chars(a.second, rows[i])),
                                                     b.first, first_chars(b.second, columns[j]));
        if (std::optional<SolveResult> r = sample_with_budget(budget, inputs)) {
          v = quantity_value(answer_quantities(*budget.model, budget.key, *r), target);
        }
      }
      // A value that is present but infinite or NaN is still stored; it just does not count
      // towards the minimum of drawable cells.
      if (v) {
        grid[i][j] = *v;
        if (std::isfinite(*v)) ++finite;
      }
    }
  }
  if (finite < kMinGridCells) return std::nullopt;
  FigureDraft draft;
  draft.body = draw_heatmap(grid, short_prefix_label(rows, a.second), short_prefix_label(columns, b.second),
                            context.answer_summary);
  if (draft.body.empty()) return std::nullopt;
  draft.title = shorten_text(strip_parenthetical(y_label), 50) + " for the prefixes of " + a.first + " and " + b.first;
  draft.description = "Each cell: " + lowercase_first_word(strip_parenthetical(y_label)) + " for the first letters of " +
                      a.first + " (row, its last letters shown) and of " + b.first +
                      " (column); the bottom-right cell is your full input.";
  return draft;
}

// Unlike the grid, the line needs the answer's own value, for the marker and the description, so
// it stops before spending a sample when the target has none.
std::optional<FigureDraft> prefix_line(FigureBudget& budget, const FigureContext& context, const OutputRef& target,
                                       const std::string& y_label, const std::pair<std::string, std::string>& input) {
  const std::optional<double> answer = quantity_value(context.quantities, target);
  if (!answer) return std::nullopt;
  const std::uint64_t length = text::count_chars_unchecked(input.second);
  // With 0 or 1 samples left this holds only the full length, and the check for three values
  // further down then drops the figure.
  const std::vector<std::uint64_t> lengths =
      prefix_lengths(length, std::min(samples_available(budget), kMaxPrefixLinePoints));
  PlotSeries series;
  std::vector<double> values;
  for (std::uint64_t k : lengths) {
    std::optional<double> v;
    if (k == length) {
      v = answer;
    } else if (std::optional<SolveResult> r =
                   sample_with_budget(budget, with_input_text(context.inputs, input.first, first_chars(input.second, k)))) {
      v = quantity_value(answer_quantities(*budget.model, budget.key, *r), target);
    }
    if (v) {
      series.points.push_back(PlotXY{static_cast<double>(k), *v});
      values.push_back(*v);
    } else {
      // An empty point keeps the failed length in the series, so draw_line_plot sees a break there
      // instead of two neighbours that belong together.
      series.points.push_back(std::nullopt);
    }
  }
  // Two points or a flat line would show nothing about growth, so the figure needs three values
  // and a real difference among them.
  if (values.size() < 3 || !values_spread(values)) return std::nullopt;
  LinePlot plot;
  plot.series.push_back(std::move(series));
  plot.x_min = 1;
  plot.x_max = static_cast<double>(length);
  plot.x_label = "Length of the prefix of " + input.first;
  plot.y_label = y_label;
  // The marker lies exactly on the last point of the series, whose value is the same answer.
  plot.marker = PlotXY{static_cast<double>(length), *answer};
  plot.marker_label = "your full input";
  plot.note = context.answer_summary;
  plot.show_points = true;
  FigureDraft draft;
  draft.body = draw_line_plot(plot);
  if (draft.body.empty()) return std::nullopt;
  draft.title = shorten_text(strip_parenthetical(y_label), 50) + " for growing prefixes of " + input.first;
  draft.description = capitalize_first(strip_parenthetical(y_label)) + " for the first 1, 2, ... letters of " +
                      input.first + "; the last point is your full input (" + output_ref_label(target) + " = " +
                      format_significant(*answer, 4) + ").";
  return draft;
}

}  // namespace

// Walks the inputs with the caller's cursor: start at 0 and call again with the same variable
// until nothing comes back. Refused inputs are passed too, so no input is looked at twice.
std::optional<std::pair<std::string, std::string>> next_letter_text_input(const RequestInputs& inputs, std::size_t& at,
                                                                          const FigureContext& context) {
  while (at < inputs.size()) {
    // The cursor moves before the checks, so each continue below goes on to the next input instead
    // of testing the same one for ever.
    const auto& [name, raw] = inputs[at++];
    const InputSlot* slot = input_slot_named(context, name);
    if (!slot || slot->type != InputType::Text) continue;
    std::optional<std::string> text = input_text(raw);
    if (!text || !letter_text(*text)) continue;
    return std::make_pair(name, std::move(*text));
  }
  return std::nullopt;
}

// Up to n increasing lengths between 1 and a, ending on a whenever a is at least 1; callers rely
// on that last entry to place the full input. For a = 12 and n = 5 the result is 1, 3, 6, 9, 12.
std::vector<std::uint64_t> prefix_lengths(std::uint64_t a, std::uint64_t n) {
  std::vector<std::uint64_t> out;
  if (n >= a) {
    for (std::uint64_t k = 1; k <= a; ++k) out.push_back(k);
  } else if (n <= 1) {
    // A single length has to be the full one. Taking this case apart also keeps n - 1 from being
    // zero in the division below.
    out.push_back(a);
  } else {
    for (std::uint64_t i = 0; i < n; ++i) {
      // Multiplying before dividing makes both ends exact: i = 0 gives 1 and i = n - 1 gives a. In
      // between the division rounds down, as 1 * 11 / 4 + 1 = 3.
      const std::uint64_t k = i * (a - 1) / (n - 1) + 1;
      if (out.empty() || out.back() != k) out.push_back(k);
    }
  }
  return out;
}

// One label per length in the same order, so label i belongs to row or column i of the grid.
std::vector<std::string> short_prefix_label(const std::vector<std::uint64_t>& lengths, std::string_view text) {
  std::vector<std::string> out;
  for (std::uint64_t k : lengths) out.push_back(shorten_label(first_chars(text, k), 6));
  return out;
}

// Needs no solver run: it pairs a text input with the first string in the answer that has as many
// letters, trying the quantities in order for each input.
std::optional<FigureDraft> figure_letter_shifts(const FigureContext& context) {
  for (const auto& [name, raw] : context.inputs) {
    const InputSlot* slot = input_slot_named(context, name);
    if (!slot || slot->type != InputType::Text) continue;
    const std::optional<std::string> text = input_text(raw);
    if (!text) return std::nullopt;
    const std::vector<char32_t> in = letters_of(*text);
    for (const AnswerQuantity& q : context.quantities) {
      if (!q.value.is_string()) continue;
      const std::vector<char32_t> out = letters_of(q.value.as_string());
      // Letters are matched by position, so the counts must agree: "Hello" and "Khoor" pair up
      // with five each. A mismatch moves on to the next quantity.
      if (out.size() != in.size() || in.size() < 2 || in.size() > kMaxLetterText) continue;
      std::vector<std::string> categories;
      BarSeries series;
      for (std::size_t i = 0; i < in.size() && i < kMaxShiftBars; ++i) {
        categories.push_back(letter_text_of(in[i]) + letter_text_of(out[i]));
        // Clearing bit 0x20 makes both letters upper case. C++ remainders keep the sign, hence the
        // added 26: from x to a is 65 - 88 = -23, then 3 after wrapping, so the result stays
        // within 0 to 25.
        const int shift = ((static_cast<int>(out[i] & ~0x20u) - static_cast<int>(in[i] & ~0x20u)) % 26 + 26) % 26;
        series.values.emplace_back(shift);
      }
      FigureDraft draft;
      draft.body = draw_bar_chart(categories, {series}, {}, "Letter (in, out)", "Shift in the alphabet", context.answer_summary);
      if (draft.body.empty()) return std::nullopt;
      draft.title = "How far each letter of " + name + " moves";
      // The 40 in this text is written out and has to change together with kMaxShiftBars.
      draft.description = "For each letter of " + name + " and the same position of " + q.name +
                          ": how many places along the alphabet (A to Z, wrapping round) it moved" +
                          (in.size() > kMaxShiftBars ? " (first 40 letters)" : "") + ".";
      return draft;
    }
  }
  return std::nullopt;
}

// Follows the first target only, and declines when that target names an entry. The number of
// usable texts then picks the drawing.
std::optional<FigureDraft> figure_text_prefixes(FigureBudget& budget, const FigureContext& context) {
  if (context.targets.empty() || context.targets.front().entry) return std::nullopt;
  const OutputRef& target = context.targets.front();
  const std::string y_label = entry_label(context.quantities, target);
  std::vector<std::pair<std::string, std::string>> texts;
  std::size_t at = 0;
  while (std::optional<std::pair<std::string, std::string>> next = next_letter_text_input(context.inputs, at, context)) {
    texts.push_back(std::move(*next));
  }
  if (texts.empty()) return std::nullopt;
  // Exactly two texts give the grid, and a grid that fails is not replaced by a line. With one
  // text, or three and more, the line follows the first.
  if (texts.size() == 2) return prefix_grid(budget, context, target, y_label, texts[0], texts[1]);
  return prefix_line(budget, context, target, y_label, texts[0]);
}

}  // namespace qv::figures

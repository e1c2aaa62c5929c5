// An input that a figure varies: its range around the user's value, the positions to sample in
// coarse-to-fine order, the texts that name it, and the request inputs of one sample.
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "figures/answer_internal.hpp"
#include "figures/plot_box_internal.hpp"
#include "figures/svg_write_internal.hpp"
#include "figures/sweep_internal.hpp"
#include "figures/text_widths_internal.hpp"
#include "num/float_text.hpp"
#include "text/text.hpp"

namespace qv::figures {

namespace {

// Halves away from zero; NaN as 0; beyond the 64-bit range the nearest end.
std::int64_t rounded_whole(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::round(x);
  // As a double, this literal rounds up to 2^63, one past the largest int64, so >= catches each
  // value whose cast would be undefined. The casts below are reached only by values that fit.
  if (r >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (r <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

}  // namespace

// The first matching branch decides the width: an explicit step beats the log scale, which beats
// signed, then whole-number, then plain inputs. The limits clip the result only afterwards, so a
// branch need not know about them.
std::pair<double, double> sweep_range(const SweptInput& input) {
  const double v = input.value;
  double lo;
  double hi;
  if (input.step) {
    // Eight steps each way, the same ceiling sweep_positions puts on its step count.
    lo = v - 8 * *input.step;
    hi = v + 8 * *input.step;
  } else if (input.log && v > 0) {
    lo = v / 10;
    hi = v * 10;
  } else if (input.is_signed) {
    // Twice the magnitude takes the range across zero, so both signs are sampled: -2 gives a = 4
    // and the range -6 to 2. Zero has no magnitude to scale, hence the fixed 3.
    const double a = v == 0 ? 3 : 2 * std::fabs(v);
    lo = v - a;
    hi = v + a;
  } else if (input.integer && v >= 10) {
    lo = v - 20;
    hi = v + 20;
  } else if (input.integer) {
    // Small whole numbers get three quarters of their size, but at least 4, on each side: 6 gives
    // 1 to 11, and 2 gives 0 to 6 because a value that is not negative keeps lo at 0 or above. The
    // negated test also turns a NaN width into 4.
    double a = std::ceil(0.75 * std::fabs(v));
    if (!(a >= 4)) a = 4;
    hi = v + a;
    lo = v < 0 || std::isnan(v) ? v - a : std::max(v - a, 0.0);
  } else if (v != 0 || std::isnan(v)) {
    const double a = 0.25 * v;
    const double b = 1.75 * v;
    // For a negative value the two products come out in reverse order: -4 gives -1 and -7, which
    // min and max turn into -7 to -1.
    lo = std::isnan(v) ? a : std::min(a, b);
    hi = std::isnan(v) ? a : std::max(a, b);
  } else {
    lo = -1;
    hi = 1;
  }
  if (input.min && !std::isnan(*input.min)) lo = std::max(lo, *input.min);
  if (input.max && !std::isnan(*input.max)) hi = std::min(hi, *input.max);
  // Limits can leave an empty or single-point range. It is then reopened upward from lo, since the
  // spacing in sweep_positions needs some width.
  if (lo >= hi) hi = lo + (input.integer ? 4 : 1);
  return {lo, hi};
}

// The user's own value is among the positions whichever branch fills them, so the result may hold
// one more than the branch produced. Listed values are used as they are, without the range.
std::vector<double> sweep_positions(const SweptInput& input, std::uint64_t count) {
  constexpr std::size_t kMaxListed = 64;
  std::vector<double> out;
  const double v = input.value;
  if (input.listed_values) {
    for (double x : *input.listed_values) {
      // The cap counts accepted values, so skipped infinities and NaNs do not use it up.
      if (out.size() >= kMaxListed) break;
      if (std::isfinite(x)) out.push_back(x);
    }
  } else {
    const auto [lo, hi] = sweep_range(input);
    if (input.step) {
      const double d = *input.step;
      // Half the count goes to each side of the value: 9 gives h = 4 and nine positions. A count
      // of 0 or 1 still gives one step each way, and positions outside the clipped range are
      // dropped below.
      std::int64_t h = static_cast<std::int64_t>(std::min<std::uint64_t>(count / 2, 8));
      if (h == 0) h = 1;
      for (std::int64_t k = -h; k <= h; ++k) {
        const double x = v + static_cast<double>(k) * d;
        if (lo <= x && x <= hi) out.push_back(x);
      }
    } else if (input.integer) {
      const double span = hi - lo;
      const double m = span >= 0 ? std::floor(span) + 1 : 1;
      // A whole stride keeps the spacing even without passing the count. For 0 to 11 and a count
      // of 5, m = 12, 12 / 5 rounds up to a stride of 3, and n = 4 gives 0, 3, 6, 9.
      const double stride = std::max(std::ceil(m / static_cast<double>(count)), 1.0);
      const double n = std::ceil(m / stride);
      // The count is bounded by the caller's count (ceil(m / ceil(m / count)) <= count).
      for (double k = 0; k < n && out.size() <= count; k += 1) out.push_back(lo + k * stride);
    } else if (input.log && lo > 0) {
      for (std::uint64_t i = 0; i < count; ++i) {
        // Equal ratios instead of equal differences: 1 to 100 in three samples gives 1, 10, 100. A
        // count of 1 is handled apart because the exponent would be 0 / 0.
        out.push_back(count == 1 ? lo
                                 : lo * std::pow(hi / lo, static_cast<double>(i) / static_cast<double>(count - 1)));
      }
    } else {
      for (std::uint64_t i = 0; i < count; ++i) {
        out.push_back(count == 1 ? lo : lo + (static_cast<double>(i) * (hi - lo)) / static_cast<double>(count - 1));
      }
    }
  }
  // The grid may step over the value or miss it by rounding. near_value accepts the latter, so no
  // near-duplicate is added beside it.
  const bool has_value = std::any_of(out.begin(), out.end(), [&](double p) { return near_value(p, v); });
  if (!has_value) {
    out.push_back(v);
    std::stable_sort(out.begin(), out.end(), [](double a, double b) { return a < b; });
  }
  return out;
}

// For n of 2 or more both ends are kept, and as n is below the size no index repeats: 10 values
// cut to 4 take indices 0, 3, 6, 9.
std::vector<double> evenly_spaced_subset(const std::vector<double>& values, std::size_t n) {
  const std::size_t l = values.size();
  if (n >= l) return values;
  std::vector<double> out;
  if (n < 2) {
    if (n == 1) out.push_back(values.front());
    return out;
  }
  for (std::size_t i = 0; i < n; ++i) out.push_back(values[i * (l - 1) / (n - 1)]);
  return out;
}

// Halves the intervals breadth first, so stopping early still leaves samples spread over the whole
// range. For n = 5 the order is 0, 4, 2, 1, 3, each index once.
std::vector<std::size_t> coarse_to_fine_order(std::size_t n) {
  std::vector<std::size_t> out;
  if (n == 0) return out;
  out.push_back(0);
  if (n == 1) return out;
  out.push_back(n - 1);
  std::deque<std::pair<std::size_t, std::size_t>> queue{{0, n - 1}};
  while (!queue.empty()) {
    const auto [a, b] = queue.front();
    queue.pop_front();
    const std::size_t m = (a + b) / 2;
    // Neighbouring indices have no midpoint of their own, as m falls on a; this ends the
    // splitting.
    if (m != a && m != b) {
      out.push_back(m);
      queue.emplace_back(a, m);
      queue.emplace_back(m, b);
    }
  }
  return out;
}

std::string swept_input_name(const SweptInput& input) {
  if (input.text_number) return "the number in " + input.name;
  if (input.entry && input.is_matrix) {
    // Entries are stored row by row from 0 and named from 1: entry 4 with 3 columns is [2,2]. Zero
    // columns counts as one to avoid dividing by zero.
    const std::uint64_t columns = input.columns == 0 ? 1 : input.columns;
    return input.name + "[" + std::to_string(*input.entry / columns + 1) + "," +
           std::to_string(*input.entry % columns + 1) + "]";
  }
  if (input.entry) return input.name + "[" + std::to_string(*input.entry + 1) + "]";
  return input.name;
}

// The input's description cut to `n` characters; the entry it names (", entry 2", ", row 1 column
// 2") is kept whole, so sweeps of two entries of one list have distinct titles.
std::string shorten_keeping_entry(const SweptInput& input, std::size_t n) {
  const std::string& d = input.description;
  std::size_t at = std::string::npos;
  // Searches from the end, so the same words earlier in the description are not taken for the
  // entry.
  if (input.entry) at = input.is_matrix ? d.rfind(", row ") : d.rfind(", entry ");
  if (at == std::string::npos || text::count_chars_unchecked(d) <= n) return shorten_words(d, n);
  const std::string tail = d.substr(at);
  const std::size_t tail_chars = text::count_chars_unchecked(tail);
  // The head needs at least 4 characters, one of its own and the three dots. With less room the
  // whole text is cut and the entry may be lost.
  if (tail_chars + 4 > n) return shorten_words(d, n);
  return shorten_words(d.substr(0, at), n - tail_chars) + tail;
}

std::string swept_input_label(const SweptInput& input) {
  // The x caption spans the plot's width; an entry's caption is cut to that room here, so that
  // the cut falls in its head and the entry stays named.
  SweptInput capitalized = input;
  capitalized.description = capitalize_first(input.description);
  std::string label = with_unit(shorten_keeping_entry(capitalized, 52), input.unit);
  // Only entry captions are measured and cut further, one character at a time. The loop gives up
  // below 20, so a very wide caption can still exceed the plot.
  for (std::size_t n = 51; input.entry && n >= 20 && text_width(TextFace::bold, kCaptionSize, label) > kPlotWidth; --n) {
    label = with_unit(shorten_keeping_entry(capitalized, n), input.unit);
  }
  return label;
}

std::string quantity_label(const std::vector<AnswerQuantity>& quantities, std::string_view name) {
  for (const AnswerQuantity& q : quantities) {
    if (q.name == name) return q.description.empty() ? q.name : q.description;
  }
  return std::string(name);
}

std::optional<std::string> quantity_value_text(const std::vector<AnswerQuantity>& quantities,
                                               const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  for (const AnswerQuantity& q : quantities) {
    // Only booleans and short strings have such a text, so a quantity found with a numeric value
    // also yields nothing.
    if (q.name == *name) return short_value_text(q.value);
  }
  return std::nullopt;
}

RequestInputs sample_inputs(const RequestInputs& inputs, const SweptInput& input, double x) {
  std::string t;
  if (input.text_number) {
    const TextNumber& tn = *input.text_number;
    // Replaces just the digit run and keeps the text around it: with the range 8 to 10, "3 kg at
    // 20 C" sampled at 24.6 becomes "3 kg at 25 C". The end is clamped because substr throws when
    // its start lies past the text.
    t = tn.text.substr(0, tn.start) + std::to_string(rounded_whole(x)) + tn.text.substr(std::min<std::size_t>(tn.end, tn.text.size()));
  } else if (input.entry) {
    std::vector<double> entries = input.entries;
    // An entry outside the list changes nothing, and the list is written back with its own values.
    if (*input.entry < entries.size()) entries[*input.entry] = x;
    if (input.is_matrix) {
      const std::uint64_t columns = input.columns == 0 ? 1 : input.columns;
      for (std::size_t i = 0; i < entries.size(); ++i) {
        // Blanks part columns and semicolons part rows, so a, b, c, d in two columns reads "a b; c
        // d".
        if (i > 0) t += i % columns == 0 ? "; " : " ";
        t += float_repr(entries[i]);
      }
    } else {
      for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) t += ", ";
        t += float_repr(entries[i]);
      }
    }
  } else if (input.integer) {
    t = std::to_string(rounded_whole(x));
  } else {
    t = float_repr(x);
    // The sample is in the unit the user typed, so that unit must follow the number again.
    if (!input.entered_unit.empty()) t += " " + input.entered_unit;
  }
  return with_input_text(inputs, input.name, t);
}

bool keep_swept_input(const std::vector<std::string>& node_names, const std::vector<InputSlot>& slots,
                      const SweptInput& input) {
  const double v = input.value;
  bool names_node = false;
  // Node names are compared as text, so only a whole value can match one. The bound stays under
  // 2^63, which keeps the cast defined.
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.2e18) {
    const std::string text = std::to_string(static_cast<std::int64_t>(v));
    names_node = std::find(node_names.begin(), node_names.end(), text) != node_names.end();
  }
  for (const InputSlot& slot : slots) {
    // The first slot with this symbol decides. A value that equals a node name rules out only
    // Number and Vector slots; an input without a slot is kept.
    if (slot.symbol == input.name) return !(names_node && (slot.type == InputType::Number || slot.type == InputType::Vector));
  }
  return true;
}

}  // namespace qv::figures

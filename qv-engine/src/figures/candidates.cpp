// Sweep candidates: the inputs worth varying (whole numeric inputs, entries of vector and matrix
// inputs, whole numbers written inside texts), probed with a few budgeted solves, kept only when
// they visibly move the answer, and ranked by how strongly they do.
#include <algorithm>
#include <cmath>

#include "figures/answer_internal.hpp"
#include "figures/budget_internal.hpp"
#include "figures/svg_write_internal.hpp"
#include "figures/sweep_internal.hpp"
#include "figures/truth_internal.hpp"
#include "num/float_text.hpp"
#include "text/text.hpp"

namespace qv::figures {

namespace {

// Turns the inputs of a FigureContext into SweptInput records and finds out by re-solving which of
// them change the answer. rank_sweep_candidates drives the work: it collects candidates, cuts the
// list to what the sample budget can pay for, records the present answer once as a baseline, sends
// each candidate through probe and sorts the survivors by score. The solves draw on one shared
// FigureBudget, so candidates early in the list spend samples that later ones may then lack, and
// the order of collection matters. With nine samples or fewer there is no probing, and the first
// candidate is returned with settings derived from its value alone.
constexpr std::size_t kMaxCandidates = 10;
// Threshold for a relative change between 0 and 1; smaller differences count as rounding noise,
// not as an effect of the input.
constexpr double kMoved = 1e-9;

using text::is_ascii_digit;

std::string slot_label(const InputSlot& slot) { return slot.meaning.empty() ? slot.symbol : slot.meaning; }

// The label of a list or matrix input without the example its meaning may give (", e.g. '2.0,
// 1.0'"): the example names no entry, and the room of a caption goes to the entry.
std::string list_label(const InputSlot& slot) {
  std::string label = slot_label(slot);
  const std::size_t example = label.find(", e.g. ");
  // A label that begins with the marker is kept whole, since cutting at position 0 would leave it
  // empty.
  if (example != std::string::npos && example > 0) label.erase(example);
  return label;
}

// The whole numbers written inside a text: runs of ASCII digits that are not part of a decimal
// number and have at most 6 digits; at most two.
void text_number_candidates(std::vector<SweptInput>& out, const std::string& name, const std::string& text) {
  constexpr std::size_t kMaxTextBytes = 400;
  if (text.size() > kMaxTextBytes) return;
  // The digits of truth values and formulas are not quantities.
  if (read_truth_assignment(text) || read_boolean_formula(text)) return;
  std::size_t found = 0;
  // Each digit run is judged as a whole and then skipped, also when rejected, so a 7-digit run
  // does not yield a shorter number from its tail. In "3.14" the 3 fails because a fraction
  // follows and the 14 because a point precedes it; in "5." the 5 still counts.
  for (std::size_t pos = 0; pos < text.size() && found < 2;) {
    if (!is_ascii_digit(text[pos])) {
      ++pos;
      continue;
    }
    std::size_t end = pos;
    while (end < text.size() && is_ascii_digit(text[end])) ++end;
    const bool after_point = pos > 0 && text[pos - 1] == '.';
    const bool before_fraction = end + 1 < text.size() && text[end] == '.' && is_ascii_digit(text[end + 1]);
    if (!after_point && !before_fraction && end - pos <= 6) {
      SweptInput c;
      // A digit run carries no sign, and a minus before it is not read, so the lower bound is
      // zero.
      c.min = 0.0;
      c.name = name;
      // The limit of 6 digits keeps this conversion far from overflow.
      c.value = static_cast<double>(std::stoll(text.substr(pos, end - pos)));
      // The letters before the number (the element of a formula) tell two equal numbers apart.
      std::size_t letters = pos;
      while (letters > 0 && pos - letters < 2 && text::is_ascii_letter(static_cast<unsigned char>(text[letters - 1]))) --letters;
      // At most two letters are taken: "C6H12" gives 6 after C and 12 after H, and "NaCl2" gives 2
      // after Cl.
      const std::string after = letters < pos ? " after " + text.substr(letters, pos - letters) : "";
      c.description = "the number " + format_significant(c.value, 17) + after + " in " + name + " (" +
                      shorten_text(text, 24) + ")";
      // Byte offsets into the full text, with the end exclusive; they mark which of several
      // numbers is varied.
      c.text_number = TextNumber{text, pos, end};
      c.integer = true;
      out.push_back(std::move(c));
      ++found;
    }
    pos = end;
  }
}

// Leaves entry and text_number unset, which is how probe_groups and unprobed recognise a whole
// input. The slot's bounds go along because probe_range and the unit steps respect them.
SweptInput whole_candidate(const InputSlot& slot, const std::string& name, double value) {
  SweptInput c;
  c.min = slot.min;
  c.max = slot.max;
  c.name = name;
  c.description = slot_label(slot);
  c.value = value;
  return c;
}

// Gathers the distinct end points of the edge inputs in order of first appearance. Inputs that do
// not coerce to edges are passed over, and the edge limit keeps the linear duplicate search short.
// An empty result makes collect_sweep_candidates skip its node filter.
std::vector<std::string> node_names_of(const FigureContext& context) {
  constexpr std::size_t kMaxEdges = 200;
  std::vector<std::string> names;
  for (const auto& [name, raw] : context.inputs) {
    const InputSlot* slot = input_slot_named(context, name);
    if (!slot || !slot->spec || slot->type != InputType::Edges) continue;
    CoerceResultOf<InputValue> typed = coerce_input(*slot->spec, raw);
    if (!typed.ok() || !std::holds_alternative<InputEdges>(typed.value())) continue;
    const auto& edges = std::get<InputEdges>(typed.value()).edges;
    for (std::size_t i = 0; i < edges.size() && i < kMaxEdges; ++i) {
      for (const std::string* node : {&edges[i].from, &edges[i].to}) {
        if (std::find(names.begin(), names.end(), *node) == names.end()) names.push_back(*node);
      }
    }
  }
  return names;
}

// One probe group: values to sample and what the candidate learns when they move the answer.
struct ProbeGroup {
  // The kind of the first group that moves the answer becomes the candidate's is_signed, log or
  // unit_steps flag; Plain sets none of them.
  enum class Kind { Plain, Signed, Log, UnitSteps };
  std::vector<double> values;
  std::optional<double> step;
  Kind kind = Kind::Plain;
};

// The order of the groups matters, because probe stops at the first one that moves the answer.
// Moderate changes near the value come first; sign changes, decades and long runs of unit steps
// follow only when those had no effect or did not solve.
std::vector<ProbeGroup> probe_groups(const SweptInput& c) {
  using K = ProbeGroup::Kind;
  const double v = c.value;
  const bool whole = !c.entry && !c.text_number;
  std::vector<ProbeGroup> groups;
  if (!c.integer && v != 0) {
    // For 10 the pairs are 6 and 14, 9 and 11, then 9.9 and 10.1; the narrower pairs help when the
    // wider ones fail to solve.
    for (double f : {0.4, 0.1, 0.01}) groups.push_back({{(1 - f) * v, (1 + f) * v}, std::nullopt, K::Plain});
  } else if (!c.integer) {
    groups.push_back({{-0.5, 0.5}, std::nullopt, K::Plain});
    groups.push_back({{-0.05, 0.05}, std::nullopt, K::Plain});
  } else {
    // For 20, h is 8 and the first pair is 12 and 28. The minimum of 1 keeps the pair distinct
    // from values such as 0 or 1.
    const double h = std::max(std::round(0.4 * std::fabs(v)), 1.0);
    for (double d : {h, 1.0, 2.0, 3.0, 4.0, 6.0}) groups.push_back({{v - d, v + d}, std::nullopt, K::Plain});
  }
  // Whole and half numbers up to 50 may belong to inputs that accept only such steps: 1.5 is tried
  // at 1 and 2, then at 0.5 and 2.5. The step that works is kept in the candidate.
  if (!c.integer && whole && std::fabs(v) <= 50 && 2 * v == std::trunc(2 * v)) {
    groups.push_back({{v - 0.5, v + 0.5}, 0.5, K::Plain});
    groups.push_back({{v - 1, v + 1}, 1.0, K::Plain});
  }
  if (!c.integer) {
    // Twice the magnitude guarantees one sample of the opposite sign: 4 gives -4 and 12, and -4
    // gives -12 and 4.
    const double h = v == 0 ? 3 : 2 * std::fabs(v);
    groups.push_back({{v - h, v + h}, std::nullopt, K::Signed});
    // Only positive values qualify, as a log scale cannot show zero or less; 30 is tried at 3,
    // 300, 10 and 90.
    if (v > 0 && !c.text_number && !(c.entry && c.is_matrix)) groups.push_back({{v / 10, 10 * v, v / 3, 3 * v}, std::nullopt, K::Log});
  }
  if (c.integer && whole && std::fabs(v) >= 10) {
    ProbeGroup g{{}, std::nullopt, K::UnitSteps};
    // Neighbours alternate outward, so when probe stops early it has used the closest values that
    // solve.
    for (int k = 1; k <= 40; ++k) {
      g.values.push_back(v - k);
      g.values.push_back(v + k);
    }
    groups.push_back(std::move(g));
  }
  return groups;
}

// Range in which probe accepts trial values of an integer candidate; the unit-step group checks
// only the input's own bounds, and non-integer groups do not consult it.
std::pair<double, double> probe_range(const SweptInput& c) {
  const double v = c.value;
  double lo;
  double hi;
  if (c.integer && v >= 10) {
    lo = v - 20;
    hi = v + 20;
  } else if (c.integer) {
    const double h = std::max(std::ceil(0.75 * std::fabs(v)), 4.0);
    // A non-negative start does not lead below zero: 3 gives 0 to 7, while 9 gives 2 to 16 and -8
    // gives -14 to -2.
    lo = v >= 0 && v - h <= 0 ? 0 : v - h;
    hi = v + h;
  } else if (v == 0) {
    lo = -1;
    hi = 1;
  } else {
    // The two factors swap order for negative values, hence min and max: -4 gives -7 to -1.
    lo = std::min(0.25 * v, 1.75 * v);
    hi = std::max(0.25 * v, 1.75 * v);
  }
  if (c.min) lo = std::max(lo, *c.min);
  if (c.max) hi = std::min(hi, *c.max);
  // Bounds can leave no width, for instance when min equals max; a fixed width then replaces it.
  if (lo >= hi) hi = lo + (c.integer ? 4 : 1);
  return {lo, hi};
}

// The baseline that probe compares with. base_values runs parallel to outputs and base_texts
// parallel to shown, so each pair must be filled in the same order; an empty optional means the
// answer has no such number or text.
struct Observed {
  std::vector<OutputRef> outputs;
  std::vector<std::optional<double>> base_values;
  std::vector<std::string> shown;
  std::vector<std::optional<std::string>> base_texts;
};

Observed observed_of(const FigureContext& context) {
  constexpr std::size_t kMaxObserved = 12;
  Observed o;
  // When the first target is a single entry of an answer, only the targets are watched; otherwise
  // the first finite quantities are, up to the limit.
  if (!context.targets.empty() && context.targets.front().entry) {
    o.outputs = context.targets;
  } else {
    for (const AnswerQuantity& q : context.quantities) {
      if (o.outputs.size() >= kMaxObserved) break;
      if (finite_number(q.value)) o.outputs.push_back(OutputRef{q.name, std::nullopt});
    }
  }
  for (const OutputRef& ref : o.outputs) o.base_values.push_back(quantity_value(context.quantities, ref));
  if (context.first_shown_name) o.shown.push_back(*context.first_shown_name);
  for (const AnswerQuantity& q : context.quantities) {
    // The size test comes before each addition, so at most four names are watched as text. Text
    // comparison catches answers that change without a number changing, such as a word.
    if (o.shown.size() > 3) break;
    const bool exact = q.name.size() >= 6 && q.name.ends_with("_exact");
    if (!short_value_text(q.value) || exact) continue;
    if (std::find(o.shown.begin(), o.shown.end(), q.name) == o.shown.end()) o.shown.push_back(q.name);
  }
  for (const std::string& name : o.shown) o.base_texts.push_back(quantity_value_text(context.quantities, name));
  return o;
}

// The score is the largest relative change, at most 1, plus 1 for each shown text that changed, so
// changed texts weigh more than the size of a numeric change.
struct Kept {
  SweptInput input;
  double score = 0.0;
};

// Probes one candidate; the candidate with its flags and outputs when some group moved the answer.
std::optional<Kept> probe(FigureBudget& budget, const FigureContext& context, const Observed& observed, SweptInput c) {
  constexpr std::uint64_t kMaxProbes = 14;
  const auto [lo, hi] = probe_range(c);
  std::uint64_t attempts = 0;
  for (const ProbeGroup& group : probe_groups(c)) {
    const bool unit_steps = group.kind == ProbeGroup::Kind::UnitSteps;
    // The probe limit is tested between groups, so a group already begun may run past 14. Unit
    // steps are exempt from it and have their own stops; running out here drops the candidate.
    if (samples_available(budget) < 3 || (!unit_steps && attempts >= kMaxProbes)) return std::nullopt;
    std::vector<std::vector<AnswerQuantity>> results;
    for (double x : group.values) {
      if (unit_steps) {
        // Up to 80 unit steps may fail without adding a result, so the budget and the wall time
        // are tested before every one.
        if (results.size() >= 8 || samples_available(budget) < 3 || wall_time_passed(budget)) break;
        if ((c.min && x < *c.min) || (c.max && x > *c.max)) continue;
      } else if (c.integer && (x < lo || x > hi || x == c.value)) {
        continue;
      }
      ++attempts;
      // A run that gives no result is passed over but still counts as an attempt.
      if (std::optional<SolveResult> r = sample_with_budget(budget, sample_inputs(context.inputs, c, x))) {
        results.push_back(answer_quantities(*budget.model, budget.key, *r));
      }
    }
    if (results.empty()) continue;
    std::vector<double> changes(observed.outputs.size(), 0.0);
    for (std::size_t i = 0; i < observed.outputs.size(); ++i) {
      if (!observed.base_values[i]) continue;
      const double q = *observed.base_values[i];
      for (const auto& quantities : results) {
        if (std::optional<double> p = quantity_value(quantities, observed.outputs[i])) {
          // Symmetric relative change: from 2 to 3 gives 1/5 = 0.2. The tiny addend avoids
          // dividing zero by zero when both values are 0.
          changes[i] = std::max(changes[i], std::fabs(*p - q) / (std::fabs(q) + std::fabs(*p) + 1e-300));
        }
      }
    }
    double score = changes.empty() ? 0.0 : *std::max_element(changes.begin(), changes.end());
    std::optional<std::string> changed_shown;
    for (std::size_t i = 0; i < observed.shown.size(); ++i) {
      const bool differs = std::any_of(results.begin(), results.end(), [&](const auto& quantities) {
        // A text that disappears in a sample also counts as different, unlike a missing number,
        // which leaves the change at 0.
        return quantity_value_text(quantities, observed.shown[i]) != observed.base_texts[i];
      });
      if (!differs) continue;
      score += 1;
      if (!changed_shown) changed_shown = observed.shown[i];
    }
    if (!(score > kMoved)) continue;

    // The candidate inherits the flags and step of this group, since these are the values shown to
    // have an effect.
    c.is_signed = group.kind == ProbeGroup::Kind::Signed;
    c.log = group.kind == ProbeGroup::Kind::Log;
    c.unit_steps = unit_steps;
    c.step = group.step;
    const bool entry_target = !context.targets.empty() && context.targets.front().entry.has_value();
    bool first_moved = false;
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < observed.outputs.size(); ++i) {
      if (!context.targets.empty() && observed.outputs[i] == context.targets.front() && changes[i] > kMoved) first_moved = true;
      // The comparison with >= lets the later of two equal changes win: 0.2, 0.5, 0.5 picks the
      // third output.
      if (changes[i] > kMoved && (!best || changes[i] >= changes[*best])) best = i;
    }
    // The asked-for targets are plotted if the first of them moved or is an entry; otherwise the
    // output that moved most is. When only a text changed, no output is chosen here and
    // shade_output carries the result.
    if (first_moved || entry_target) {
      c.plotted_outputs = context.targets;
    } else if (best) {
      c.plotted_outputs = {observed.outputs[*best]};
    }
    c.shade_output = changed_shown ? changed_shown : context.first_shown_name;
    return Kept{std::move(c), score};
  }
  return std::nullopt;
}

// With too few samples to probe, the first candidate is taken as it is.
SweptInput unprobed(const FigureBudget& budget, const FigureContext& context, SweptInput c) {
  c.plotted_outputs = context.targets;
  c.shade_output = context.first_shown_name;
  const double v = c.value;
  const bool whole = !c.entry && !c.text_number;
  if (whole && c.integer && v >= 16 && samples_available(budget) <= 2) {
    std::vector<double> listed;
    const double floor_value = c.min.value_or(0.0);
    // The fractions jump about so that even the first few spread over the range. For 16 the list
    // is 8, 4, 12, 2, 6, 1, 14; the last fraction rounds to 1 again and is dropped as a duplicate.
    for (double f : {0.5, 0.25, 0.75, 0.125, 0.375, 0.0625, 0.875, 0.03125}) {
      const double x = std::round(f * v);
      if (x >= floor_value && x < v && std::find(listed.begin(), listed.end(), x) == listed.end()) listed.push_back(x);
    }
    c.listed_values = std::move(listed);
    c.log = true;
  } else if (!c.integer && v != 0 && samples_available(budget) <= 5) {
    c.listed_values = std::vector<double>{0.7 * v, 1.3 * v};
  }
  return c;
}

}  // namespace

// Sorts candidates into three groups: whole inputs, then text numbers together with vector entries
// in input order, and matrix cells as a last resort when the first two are empty. Inputs without a
// slot or with unreadable values are skipped.
std::vector<SweptInput> collect_sweep_candidates(const FigureContext& context) {
  constexpr std::size_t kMaxMatrixCells = 400;
  std::vector<SweptInput> whole;
  std::vector<SweptInput> texts;
  std::vector<SweptInput> cells;
  for (const auto& [name, raw] : context.inputs) {
    const InputSlot* slot = input_slot_named(context, name);
    if (!slot) continue;
    if (slot->type == InputType::Text) {
      if (std::optional<std::string> text = input_text(raw)) text_number_candidates(texts, name, *text);
    } else if (slot->type == InputType::Integer || slot->type == InputType::Number) {
      std::optional<std::string> text = input_text(raw);
      std::optional<NumberUnit> read = text ? split_number_unit(*text) : std::nullopt;
      if (!read) continue;
      SweptInput c = whole_candidate(*slot, name, read->number);
      if (slot->type == InputType::Integer) {
        // An integer must have no unit and no fraction; up to 1e15 a double still holds whole
        // numbers exactly, so steps of 1 remain distinct.
        if (!read->unit.empty() || std::fabs(read->number) > 1e15 || read->number != std::trunc(read->number)) continue;
        c.integer = true;
      } else {
        c.entered_unit = read->unit;
        c.unit = read->unit.empty() ? slot->shown_unit() : read->unit;
      }
      whole.push_back(std::move(c));
    } else if ((slot->type == InputType::Vector || slot->type == InputType::Matrix) && slot->spec) {
      CoerceResultOf<InputValue> typed = coerce_input(*slot->spec, raw);
      if (!typed.ok()) continue;
      if (slot->type == InputType::Vector) {
        if (!std::holds_alternative<InputNumbers>(typed.value())) continue;
        const std::vector<double>& values = std::get<InputNumbers>(typed.value()).values;
        if (values.empty() || values.size() > 64) continue;
        for (std::size_t i = 0; i < values.size() && i < 6; ++i) {
          SweptInput c;
          c.entry = i;
          c.name = name;
          c.description = list_label(*slot) + ", entry " + std::to_string(i + 1);
          c.unit = slot->shown_unit();
          // The full vector goes along with each entry, so one value can change while the others
          // stay.
          c.entries = values;
          c.value = values[i];
          texts.push_back(std::move(c));
        }
      } else {
        if (!std::holds_alternative<InputRows>(typed.value())) continue;
        const auto& rows = std::get<InputRows>(typed.value()).rows;
        if (rows.empty() || rows.front().empty() || rows.size() * rows.front().size() > kMaxMatrixCells) continue;
        const std::size_t columns = rows.front().size();
        std::vector<double> flat;
        for (const auto& row : rows) flat.insert(flat.end(), row.begin(), row.end());
        for (std::size_t i = 0; i < flat.size() && i < 4; ++i) {
          SweptInput c;
          c.entry = i;
          c.is_matrix = true;
          c.columns = columns;
          c.name = name;
          // Cells are numbered row by row, which needs rows of equal length: in a matrix of 3
          // columns, cell 3 is row 2 column 1.
          c.description = list_label(*slot) + ", row " + std::to_string(i / columns + 1) + " column " +
                          std::to_string(i % columns + 1);
          c.unit = slot->shown_unit();
          c.entries = flat;
          c.value = flat[i];
          cells.push_back(std::move(c));
        }
      }
    }
  }
  std::vector<SweptInput> out = std::move(whole);
  if (out.size() < kMaxCandidates) {
    // With 3 whole inputs and 9 in texts, the smallest of 7, 8 and 9 applies, so 7 are added.
    const std::size_t take = std::min<std::size_t>({kMaxCandidates - out.size(), 8, texts.size()});
    out.insert(out.end(), std::make_move_iterator(texts.begin()), std::make_move_iterator(texts.begin() + static_cast<std::ptrdiff_t>(take)));
  }
  if (out.size() > kMaxCandidates) out.resize(kMaxCandidates);
  if (out.empty()) {
    out = std::move(cells);
    if (out.size() > kMaxCandidates) out.resize(kMaxCandidates);
  }
  const std::vector<std::string> nodes = node_names_of(context);
  if (!nodes.empty()) {
    // The filter runs after the cut to ten, so removed candidates are not replaced by ones cut
    // earlier.
    std::erase_if(out, [&](const SweptInput& c) { return !keep_swept_input(nodes, context.input_slots, c); });
  }
  return out;
}

std::vector<SweptInput> rank_sweep_candidates(FigureBudget& budget, const FigureContext& context) {
  std::vector<SweptInput> candidates = collect_sweep_candidates(context);
  // Allows about ten samples per candidate: 35 available samples leave 3 candidates, and at least
  // one is kept.
  const std::size_t limit = std::max<std::size_t>(samples_available(budget) / 10, 1);
  if (candidates.size() > limit) candidates.resize(limit);
  if (candidates.empty()) return {};
  if (samples_available(budget) <= 9) return {unprobed(budget, context, std::move(candidates.front()))};

  const Observed observed = observed_of(context);
  std::vector<Kept> kept;
  for (SweptInput& c : candidates) {
    if (samples_available(budget) < 3) break;
    if (std::optional<Kept> k = probe(budget, context, observed, std::move(c))) kept.push_back(std::move(*k));
  }
  // A stable sort keeps the collection order among equal scores.
  std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.score > b.score; });
  std::vector<SweptInput> out;
  for (Kept& k : kept) out.push_back(std::move(k.input));
  return out;
}

}  // namespace qv::figures

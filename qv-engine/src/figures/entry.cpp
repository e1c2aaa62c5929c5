// The figure entry: reuses the solved answer (or solves once), builds the context every kind reads,
// ranks the inputs worth varying, and offers the figure kinds in a fixed order, keeping at most
// four figures.
#include <algorithm>
#include <cmath>

#include "coerce/coerce.hpp"
#include "figures/answer_internal.hpp"
#include "figures/budget_internal.hpp"
#include "figures/figures.hpp"
#include "figures/kinds_internal.hpp"
#include "figures/svg_write_internal.hpp"
#include "figures/sweep_internal.hpp"
#include "figures/truth_internal.hpp"
#include "text/text.hpp"

namespace qv::figures {

namespace {

// Turns one solved answer into a short list of captioned SVG figures. The answer is first reduced
// to named quantities, from which the targets to follow and the one-line note are chosen, and the
// figure kinds then read that context. The kinds run one after another against one shared
// FigureBudget, so samples spent by an early kind are gone for the later ones. Each draft passes
// through a single offer step that wraps it and appends it to the list, and the length of that
// list decides whether the later fallbacks run.
constexpr std::size_t kSummaryLength = 64;

bool is_numeric(const AnswerQuantity& q) { return finite_number(q.value).has_value(); }

// Chooses what the figures follow: one number plus comparable companions, or failing any single
// number, the entries of one short list. The result is empty when the answer holds neither, so
// callers must check before taking the front.
std::vector<OutputRef> targets_of(const std::vector<AnswerQuantity>& quantities, std::string_view primary) {
  constexpr std::size_t kMaxWholeTargets = 3;
  constexpr double kMaxRatio = 30;
  std::vector<OutputRef> targets;
  const AnswerQuantity* first = nullptr;
  for (const AnswerQuantity& q : quantities) {
    // The primary quantity wins only if it is itself a number; a primary that is a text or a list
    // gives way to the first numeric quantity below.
    if (is_numeric(q) && q.name == primary) {
      first = &q;
      break;
    }
  }
  if (!first) {
    for (const AnswerQuantity& q : quantities) {
      if (is_numeric(q)) {
        first = &q;
        break;
      }
    }
  }
  if (first) {
    targets.push_back(OutputRef{first->name, std::nullopt});
    // Without a real unit, a shared axis would compare unrelated pure numbers, so the target stays
    // alone.
    if (first->unit.empty() || first->unit == "1") return targets;
    const double a = *finite_number(first->value);
    for (const AnswerQuantity& q : quantities) {
      if (targets.size() >= kMaxWholeTargets) break;
      if (!is_numeric(q) || q.name == first->name || q.unit != first->unit) continue;
      const double b = *finite_number(q.value);
      // The ratio below divides by both values, so a zero on either side rules the pair out; a
      // first target of 0 therefore gets no companions.
      if (a == 0 || b == 0) continue;
      // Keeps curves readable on one axis: beside 10, a value of 200 (ratio 20) is accepted and
      // 0.2 (ratio 50) is not. Magnitudes are compared, so signs do not matter.
      if (std::max(std::fabs(a) / std::fabs(b), std::fabs(b) / std::fabs(a)) <= kMaxRatio) {
        targets.push_back(OutputRef{q.name, std::nullopt});
      }
    }
    return targets;
  }
  // No single number exists, so lists are tried, the primary one first and the rest in answer
  // order.
  std::vector<const AnswerQuantity*> order;
  for (const AnswerQuantity& q : quantities) {
    if (q.name == primary) order.push_back(&q);
  }
  for (const AnswerQuantity& q : quantities) {
    if (q.name != primary) order.push_back(&q);
  }
  for (const AnswerQuantity* q : order) {
    if (!q->value.is_array()) continue;
    const Json::Array& items = q->value.as_array();
    // A list qualifies with one to six entries, all finite; otherwise the next one is tried. At
    // most four entries become targets, so a list of five yields indices 0 to 3.
    if (items.empty() || items.size() > 6 || !finite_numbers(items)) continue;
    for (std::uint64_t i = 0; i < std::min<std::uint64_t>(items.size(), 4); ++i) targets.push_back(OutputRef{q->name, i});
    break;
  }
  return targets;
}

}  // namespace

// Builds the note printed on the figures: a main quantity, and at most one more joined by a
// semicolon. The main one is the primary if it has a text, else the first target when that is a
// whole quantity, else the first quantity. No quantities give an empty note.
std::string answer_summary(const std::vector<AnswerQuantity>& quantities, std::string_view primary,
                           const std::vector<OutputRef>& targets) {
  const AnswerQuantity* main = nullptr;
  for (const AnswerQuantity& q : quantities) {
    if (q.name == primary && quantity_text(q)) {
      main = &q;
      break;
    }
  }
  if (!main && !targets.empty() && !targets.front().entry) {
    for (const AnswerQuantity& q : quantities) {
      if (q.name == targets.front().name) {
        main = &q;
        break;
      }
    }
  }
  if (!main && !quantities.empty()) main = &quantities.front();
  if (!main) return {};
  std::string summary = quantity_text(*main).value_or("");
  bool done = false;
  // A main value that is not a number is paired with the first numeric quantity, which goes in
  // front when the two texts exceed 60 characters together. At 60 or less the three-character
  // separator brings the note to 63 at most, within the limit of 64.
  if (!finite_number(main->value)) {
    for (const AnswerQuantity& q : quantities) {
      if (&q == main || !finite_number(q.value)) continue;
      if (std::optional<std::string> other = quantity_text(q)) {
        summary = text::count_chars_unchecked(summary) + text::count_chars_unchecked(*other) > 60 ? *other + ";  " + summary : summary + ";  " + *other;
        done = true;
      }
      // Only the first numeric quantity is considered; if it has no text, done stays false and the
      // general pairing below gets its turn.
      break;
    }
  }
  if (!done) {
    for (const AnswerQuantity& q : quantities) {
      if (&q == main) continue;
      std::optional<std::string> other = quantity_text(q);
      if (!other) continue;
      const std::size_t n = text::count_chars_unchecked(summary);
      // A second value joins only a short note: 34 characters plus 21 is accepted (58 with the
      // separator), 34 plus 22 is not. The break that follows means no later, shorter quantity is
      // tried instead.
      if (n <= 34 && n + text::count_chars_unchecked(*other) <= 55) summary = summary + ";  " + *other;
      break;
    }
  }
  return shorten_text(summary, kSummaryLength);
}

namespace {

std::string slug_key_of(std::string_view key) {
  std::string s(key);
  std::replace(s.begin(), s.end(), '_', '-');
  return s;
}

// The kinds that follow the first sweep: each takes the budget and the context and yields a draft
// or nothing.
using FigureKind = std::optional<FigureDraft> (*)(FigureBudget&, const FigureContext&);

// Kinds drawn from the answer alone take the context only, with the quantities in the user's
// units.
FigureContext in_shown_units(const FigureContext& context) {
  FigureContext shown = context;
  // Replaces the quantities in a copy, so kinds that rerun the solver keep comparing in the
  // original units. A converted list of another length is ignored, since it could not stand in
  // entry for entry.
  if (context.shown_quantities.size() == context.quantities.size()) shown.quantities = context.shown_quantities;
  return shown;
}

// Adapts a context-only kind to the FigureKind signature at compile time, which lets the tables
// below hold plain function pointers. The budget is ignored, so such a kind costs no samples.
template <std::optional<FigureDraft> (*Kind)(const FigureContext&)>
std::optional<FigureDraft> from_answer(FigureBudget&, const FigureContext& context) {
  return Kind(in_shown_units(context));
}

template <std::size_t MinCount>
std::optional<FigureDraft> named_values(FigureBudget&, const FigureContext& context) {
  return figure_named_values(in_shown_units(context), MinCount);
}

// MinCount is a template argument because a function pointer cannot carry a bound value; each
// threshold becomes a function of its own.
template <std::size_t MinCount>
std::optional<FigureDraft> side_by_side(FigureBudget&, const FigureContext& context) {
  return figure_side_by_side(in_shown_units(context), MinCount);
}

// Offered one after another, each right after the first sweep; the genotype figures follow.
constexpr FigureKind kEarlyKinds[] = {
    figure_per_choice_bars,
    figure_truth_table,
};

// Computed in this order, given the best candidate or none; only the first two that produce a
// figure are offered.
using ShapeKind = std::optional<FigureDraft> (*)(FigureBudget&, const FigureContext&, const SweptInput*);

// Drops the candidate argument, so a kind that has no use for it can share a table with
// figure_root_locus, which takes it.
template <FigureKind Kind>
std::optional<FigureDraft> without_candidate(FigureBudget& budget, const FigureContext& context, const SweptInput*) {
  return Kind(budget, context);
}

// The order is a priority: every entry is run, then the earliest drafts are kept. Moving an entry
// changes which figures are shown when several apply.
constexpr ShapeKind kShapeKinds[] = {
    without_candidate<from_answer<figure_network>>,
    without_candidate<from_answer<figure_points_vectors>>,
    figure_root_locus,
    without_candidate<from_answer<figure_list_against_input>>,
    without_candidate<from_answer<figure_matrix_heatmap>>,
    without_candidate<named_values<2>>,
    without_candidate<from_answer<figure_letter_shifts>>,
};
constexpr std::size_t kShapeKindsOffered = 2;

// Offered while the list is short: text prefixes, side by side (two or more), then when nothing
// is held named values (one or more) and side by side (one or more).
constexpr FigureKind kFewFiguresKinds[] = {figure_text_prefixes, side_by_side<2>};
constexpr FigureKind kNoFigureKinds[] = {named_values<1>, side_by_side<1>};

}  // namespace

// Describes the inputs of a procedure or, when the key names none, the symbols of the first
// relation with that key. An unknown key gives an empty list. Procedure slots keep a pointer into
// the model, so the model must outlive them.
std::vector<InputSlot> input_slots_of(const Model& model, std::string_view key) {
  std::vector<InputSlot> slots;
  if (const Procedure* p = find_procedure(model.procedures, key)) {
    for (const InputSpec& spec : p->inputs) {
      InputSlot slot;
      if (spec.min) slot.min = spec.min->value;
      if (spec.max) slot.max = spec.max->value;
      slot.spec = &spec;
      slot.symbol = spec.symbol;
      slot.meaning = spec.meaning;
      slot.type = spec.type.tag();
      slot.unit = kind_unit_text(model, spec.kind);
      // A boolean gets two explicit choices, so code that varies an input by its choices can treat
      // it like any other choice input.
      slot.choices = slot.type == InputType::Boolean ? std::vector<std::string>{"true", "false"} : spec.choices;
      for (const auto& [symbol, unit] : p->input_customary_units) {
        if (symbol == spec.symbol) slot.customary_unit = unit;
      }
      slots.push_back(std::move(slot));
    }
    return slots;
  }
  for (const Relation& r : model.relations) {
    if (r.key != key) continue;
    for (const SymbolSpec& s : r.symbols) {
      InputSlot slot;
      // Both signs give the same lower bound of 0; for any other sign the slot gets no bound.
      // Relation symbols also leave spec unset, which coerced_input relies on to turn them away.
      if (s.sign == "nonnegative" || s.sign == "positive") slot.min = 0.0;
      slot.symbol = s.name;
      slot.meaning = s.desc;
      slot.type = InputType::Number;
      slot.unit = kind_unit_text(model, s.kind);
      slots.push_back(std::move(slot));
    }
    break;
  }
  return slots;
}

// The pointer refers into the context's own slot list, so it is valid only while that context
// lives and the list is unchanged. Null means no slot has this symbol.
const InputSlot* input_slot_named(const FigureContext& context, std::string_view symbol) {
  for (const InputSlot& s : context.input_slots) {
    if (s.symbol == symbol) return &s;
  }
  return nullptr;
}

// Gives nothing in three cases alike: an unknown name, a slot that came from a relation and so has
// no spec to coerce against, and a value the coercion rejects.
std::optional<InputValue> coerced_input(const FigureContext& context, const std::string& name, const RawInput& raw) {
  const InputSlot* slot = input_slot_named(context, name);
  if (!slot || !slot->spec) return std::nullopt;
  CoerceResultOf<InputValue> r = coerce_input(*slot->spec, raw);
  if (!r.ok()) return std::nullopt;
  return std::move(r).value();
}

// The text starts with a space because it is appended to a finished description. Inputs after the
// eighth are left out without a mark, each value is cut to 28 characters, and a value with no text
// form shows as "(list)".
std::string inputs_suffix(const RequestInputs& inputs) {
  constexpr std::size_t kShownInputs = 8;
  if (inputs.empty()) return {};
  std::string list;
  for (std::size_t i = 0; i < inputs.size() && i < kShownInputs; ++i) {
    if (i > 0) list += ", ";
    list += inputs[i].first + " = " + shorten_text(input_text(inputs[i].second).value_or("(list)"), 28);
  }
  return " Your inputs: " + list + ".";
}

// The fields are filled in dependency order: the targets need the primary name, the unit
// conversion is handed the context with its inputs and slots already set, and the summary needs
// both the converted quantities and the targets. An answer without quantities gives no context,
// hence no figures.
std::optional<FigureContext> build_figure_context(const Model& model, std::string_view key,
                                                  const RequestInputs& inputs, const SolveResult& result) {
  FigureContext context;
  context.quantities = answer_quantities(model, key, result);
  if (context.quantities.empty()) return std::nullopt;
  if (const Procedure* p = find_procedure(model.procedures, key)) {
    context.primary_name = p->primary;
  } else if (result.target) {
    context.primary_name = *result.target;
  }
  context.targets = targets_of(context.quantities, context.primary_name);
  for (const AnswerQuantity& q : context.quantities) {
    // The form test matches anywhere in the name, so "formula" is passed over as well. If nothing
    // qualifies, first_shown_name keeps its default.
    if (!short_value_text(q.value) || q.name.ends_with("_exact") || q.name.find("form") != std::string::npos) continue;
    context.first_shown_name = q.name;
    break;
  }
  context.input_slots = input_slots_of(model, key);
  context.inputs = inputs;
  // The note and the figures drawn from the answer alone speak the units the user wrote the
  // inputs in; the note writes customary units too.
  context.shown_quantities = in_user_units(context.quantities, UserUnits(context, ""));
  context.answer_summary = answer_summary(with_customary_units(model, key, context.shown_quantities),
                                          context.primary_name, context.targets);
  return context;
}

std::vector<Figure> build_answer_figures(const Model& model, std::string_view key, const RequestInputs& inputs,
                                         std::optional<std::string> target, std::optional<std::uint64_t> budget_samples,
                                         std::optional<double> time_ms, std::optional<FigureAnswer> answer,
                                         FigureHooks hooks) {
  // A named local, so it lives until the function returns; an unnamed temporary would be destroyed
  // at the end of this statement.
  const AnswerColoursScope colours;
  FigureBudget budget = make_figure_budget(model, key, std::move(target), budget_samples, time_ms, std::move(hooks));
  std::optional<SolveResult> result;
  if (answer && answer->result.outcome == Outcome::Solved) {
    result = std::move(answer->result);
    // The caller's solve is charged to the budget as if it had been run here, so later samples are
    // planned from its step count.
    set_budget_cost(budget, answer->steps);
  } else {
    // An answer with any other outcome is discarded and the question solved anew, which goes
    // through the budget like any sample. If that yields nothing, the call returns no figures.
    answer.reset();
    result = sample_with_budget(budget, inputs);
  }
  if (!result) return {};
  std::optional<FigureContext> built = build_figure_context(model, key, inputs, *result);
  if (!built) return {};
  const FigureContext& context = *built;
  const std::string slug_key = slug_key_of(key);
  const std::string suffix = inputs_suffix(inputs);
  std::vector<Figure> figures;
  auto offer = [&](std::optional<FigureDraft> draft) {
    wrap_svg_figure(suffix, slug_key, figures, std::move(draft));
  };

  std::vector<SweptInput> ranked = rank_sweep_candidates(budget, context);

  // 1. The first sweep, of the best candidate.
  bool first_sweep = false;
  if (budget_allows_sample(budget) && !wall_time_passed(budget)) {
    if (!ranked.empty()) {
      const std::uint64_t a = samples_available(budget);
      // Two fifths of the samples left, but at least 9 (or all, if fewer remain) and at most 41:
      // 400 left gives 41, 50 gives 20, 15 gives 9 and 5 gives 5.
      const std::uint64_t count = std::min<std::uint64_t>(std::max<std::uint64_t>(std::min<std::uint64_t>(a, 9), a * 2 / 5), 41);
      const std::size_t before = figures.size();
      offer(figure_sweep(budget, context, ranked.front(), count));
      first_sweep = figures.size() > before;
    }
  } else {
    // Clearing the ranking also switches off the steps below that need a candidate: best becomes
    // null, and the grid and the extra sweeps are skipped.
    ranked.clear();
  }
  // 2-4. Per-choice bars, truth table, genotype figures.
  for (FigureKind kind : kEarlyKinds) offer(kind(budget, context));
  for (FigureDraft& draft : figure_genotypes(budget, context)) offer(std::move(draft));
  // 5. The kinds read from the shapes of the inputs and outputs: the first two that apply.
  std::vector<FigureDraft> shaped;
  const SweptInput* best = ranked.empty() ? nullptr : &ranked.front();
  for (ShapeKind kind : kShapeKinds) {
    if (std::optional<FigureDraft> draft = kind(budget, context, best)) shaped.push_back(std::move(*draft));
  }
  for (std::size_t i = 0; i < shaped.size() && i < kShapeKindsOffered; ++i) offer(std::move(shaped[i]));
  // 6. The input grid of the two best candidates, when both are whole inputs.
  if (ranked.size() >= 2 && ranked[0].shade_output) {
    // Whole means the candidate is neither one entry of a list nor a number inside a text.
    auto whole = [](const SweptInput& c) { return !c.entry && !c.text_number; };
    if (whole(ranked[0]) && whole(ranked[1])) offer(figure_input_grid(budget, context, ranked[0], ranked[1]));
  }
  // 7. More sweeps, of the next candidates.
  const std::size_t d = first_sweep ? 1 : 0;
  if (ranked.size() > d) {
    // Returning here loses nothing, because the fallbacks further down need fewer than two
    // figures.
    if (figures.size() >= 3) return figures;
    for (std::size_t index = d; index < ranked.size() && index < d + 2; ++index) {
      const std::uint64_t a = samples_available(budget);
      // Three fifths this time, with the same floor of 9 and a cap of 29: 40 left gives 24, 100
      // gives 29. With 4 or fewer left, n is below 5 and the loop stops. At most two candidates
      // are tried, ending at the first that draws.
      const std::uint64_t n = std::max<std::uint64_t>(std::min<std::uint64_t>(a, 9), a * 3 / 5);
      if (n < 5) break;
      std::optional<FigureDraft> draft = figure_sweep(budget, context, ranked[index], std::min<std::uint64_t>(n, 29));
      const bool drawn = draft.has_value();
      offer(std::move(draft));
      if (drawn) break;
    }
  }
  // 8-9. Figures drawn from the answer alone while the list is short.
  for (FigureKind kind : kFewFiguresKinds) {
    // The length is read again before each kind, so a figure added by the first can rule out the
    // second.
    if (figures.size() < 2) offer(kind(budget, context));
  }
  for (FigureKind kind : kNoFigureKinds) {
    if (figures.empty()) offer(kind(budget, context));
  }
  return figures;
}

}  // namespace qv::figures

// Bars drawn from the answer at hand: the named numbers of a record answer, and the scalar answers
// that share one unit side by side.
#include "figures/answer_internal.hpp"
#include "figures/drawing_internal.hpp"
#include "figures/figures.hpp"
#include "figures/kinds_internal.hpp"
#include "figures/svg_write_internal.hpp"
#include "num/float_text.hpp"

namespace qv::figures {

namespace {

// A record with more than 30 members is passed over whole, while a larger group of scalars is cut
// to its first 12 bars.
constexpr std::size_t kMaxMembers = 30;
constexpr std::size_t kMaxSideBySide = 12;

}  // namespace

std::optional<FigureDraft> figure_named_values(const FigureContext& context, std::size_t min_count) {
  for (const AnswerQuantity& q : context.quantities) {
    if (!q.value.is_object()) continue;
    // A complex number belongs to the complex-plane figure.
    if (q.value.find("re") && q.value.find("im")) continue;
    const Json::Object& object = q.value.as_object();
    // This counts members before the non-numeric ones are dropped, so it is only a first sieve.
    // With a minimum of 2, a record holding one number and one text passes here and is turned away
    // by the second count after the loop.
    if (object.size() < min_count || object.size() > kMaxMembers) continue;
    std::vector<std::string> categories;
    BarSeries series{q.name, {}};
    std::string members;
    for (const auto& [key, value] : object) {
      const std::optional<double> v = finite_number(value);
      if (!v) continue;
      // Category and value are pushed together after the finite check, which keeps bar and name at
      // the same index.
      categories.push_back(shorten_text(key, 10));
      series.values.emplace_back(*v);
      if (!members.empty()) members += ", ";
      members += key + " " + format_significant(*v, 4);
    }
    if (categories.size() < min_count) continue;
    const std::string y_label = entry_label(context.quantities, OutputRef{q.name, std::nullopt});
    FigureDraft draft;
    draft.body = draw_bar_chart(categories, {series}, {}, "", y_label, context.answer_summary);
    draft.title = computed_title(strip_parenthetical(y_label));
    draft.description = capitalize_first(strip_parenthetical(y_label)) + " for your inputs: " + members + ".";
    return draft;
  }
  return std::nullopt;
}

// Finds the largest set of scalar answers that share a unit and draws it. One shared value axis
// makes sense for one unit only, so answers of other units are left out.
std::optional<FigureDraft> figure_side_by_side(const FigureContext& context, std::size_t min_count) {
  std::vector<std::pair<const AnswerQuantity*, double>> scalars;
  for (const AnswerQuantity& q : context.quantities) {
    if (std::optional<double> v = finite_number(q.value)) scalars.emplace_back(&q, *v);
  }
  if (scalars.empty()) return std::nullopt;
  std::vector<std::pair<const AnswerQuantity*, double>> group;
  for (const auto& s : scalars) {
    std::vector<std::pair<const AnswerQuantity*, double>> members;
    for (const auto& t : scalars) {
      if (t.first->unit == s.first->unit) members.push_back(t);
    }
    // The strict comparison keeps the earlier group on a tie: units m, s, m, s give the m group.
    // Rebuilding the group for a repeated unit yields the same size and so changes nothing.
    if (members.size() > group.size()) group = std::move(members);
  }
  const std::size_t n = group.size();
  if (n < min_count) return std::nullopt;
  std::vector<std::string> categories;
  BarSeries series{"", {}};
  std::string items;
  for (std::size_t i = 0; i < n && i < kMaxSideBySide; ++i) {
    const AnswerQuantity& q = *group[i].first;
    categories.push_back(shorten_text(q.name, 12));
    series.values.emplace_back(group[i].second);
    if (!items.empty()) items += "; ";
    items += q.name + " (" + (q.description.empty() ? q.name : q.description) + ") = " + format_significant(group[i].second, 4);
  }
  // The group holds at least one scalar, because an empty list has already returned; front() is
  // therefore valid even for a minimum of 0.
  const std::string& unit = group.front().first->unit;
  const std::string y_label = unit.empty() || unit == "1" ? "Value" : "Value (" + unit + ")";
  FigureDraft draft;
  draft.body = draw_bar_chart(categories, {series}, {}, "", y_label, context.answer_summary);
  // A lone bar is titled after its own quantity, since there is nothing beside it to compare.
  draft.title = n == 1 ? computed_title(strip_parenthetical(
                             entry_label(context.quantities, OutputRef{group.front().first->name, std::nullopt})))
                       : "The computed values side by side";
  draft.description = std::string(n == 1 ? "The answer" : "Every answer of one unit") + " for your inputs: " + items + ".";
  return draft;
}

}  // namespace qv::figures

// The units the user wrote the inputs in, and the answer's values moved into them for figures.
#include <cmath>

#include "figures/answer_internal.hpp"

namespace qv::figures {

// Collects one written unit per dimension and uses it to restate answer values given in base
// units. The constructor adds the caller's unit first and then those of the number inputs, and add
// keeps the first unit for each set of exponents, so earlier ones win. for_unit does the matching
// that shown_unit and shown build on, and in_user_units applies both to a copy of the answer.
UserUnits::UserUnits(const FigureContext& context, std::string_view first) {
  add(first);
  for (const auto& [name, raw] : context.inputs) {
    const InputSlot* slot = input_slot_named(context, name);
    if (!slot || slot->type != InputType::Number || slot->unit.empty()) continue;
    const std::optional<std::string> text = input_text(raw);
    if (const std::optional<NumberUnit> read = text ? split_number_unit(*text) : std::nullopt) add(read->unit);
  }
}

void UserUnits::add(std::string_view text) {
  if (text.empty()) return;
  const UnitParse parsed = parse_unit(text);
  // A scale that is zero or not finite is turned away here because shown divides by it.
  if (!parsed.ok() || !(parsed.value->scale != 0) || !std::isfinite(parsed.value->scale)) return;
  for (const UserUnit& u : units_) {
    if (u.unit.exponents == parsed.value->exponents) return;
  }
  units_.push_back(UserUnit{std::string(text), *parsed.value});
}

const UserUnits::UserUnit* UserUnits::for_unit(const std::string& unit) const {
  if (unit.empty() || unit == "1") return nullptr;
  const UnitParse from = parse_unit(unit);
  // Only units with scale 1 and offset 0 pass, so shown can convert straight from the value it is
  // given.
  if (!from.ok() || from.value->scale != 1.0 || from.value->offset != 0.0) return nullptr;
  for (const UserUnit& u : units_) {
    if (u.unit.exponents == from.value->exponents) return u.text == unit ? nullptr : &u;
  }
  return nullptr;
}

const std::string* UserUnits::shown_unit(const std::string& unit) const {
  const UserUnit* u = for_unit(unit);
  return u ? &u->text : nullptr;
}

std::optional<double> UserUnits::shown(const std::string& unit, double v) const {
  const UserUnit* u = for_unit(unit);
  if (!u) return std::nullopt;
  // With scale 1000 and offset 0, a value of 2500 becomes 2.5.
  const double shifted = (v - u->unit.offset) / u->unit.scale;
  if (!std::isfinite(shifted)) return std::nullopt;
  return shifted;
}

std::vector<AnswerQuantity> in_user_units(const std::vector<AnswerQuantity>& quantities, const UserUnits& user) {
  std::vector<AnswerQuantity> out = quantities;
  for (AnswerQuantity& q : out) {
    const std::string* to = user.shown_unit(q.unit);
    if (!to) continue;
    if (q.value.is_number()) {
      const std::optional<double> v = q.value.as_double();
      const std::optional<double> s = v && std::isfinite(*v) ? user.shown(q.unit, *v) : std::nullopt;
      if (!s) continue;
      q.value = Json::number(*s);
    } else if (q.value.is_array()) {
      const std::optional<std::vector<double>> values = finite_numbers(q.value.as_array());
      if (!values) continue;
      Json list = Json::array();
      for (double v : *values) list.push_back(Json::number(user.shown(q.unit, v).value_or(v)));
      q.value = std::move(list);
    } else {
      continue;
    }
    // The continues above skip this line, so a quantity whose value was not replaced keeps its old
    // unit.
    q.unit = *to;
  }
  return out;
}

}  // namespace qv::figures

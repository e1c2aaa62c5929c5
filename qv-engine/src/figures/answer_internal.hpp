// Private to the figure maker: the answer's named values and their texts, and the figure context
// every figure kind reads (the quantities, the followed outputs, the declared inputs and the
// request's own inputs).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "json/json.hpp"
#include "pack/pack.hpp"
#include "py/input_value.hpp"
#include "units/units.hpp"

namespace qv::figures {

// ---------------------------------------------------------------------------------------------
// Answer quantities and value texts

struct AnswerQuantity {
  std::string name;
  std::string unit;  // "" or "1" means none wherever a unit is written
  std::string description;
  Json value;
  // The unit the model names for a plain number (mL for V_eq_mL), which its labels write; "" when none.
  std::string customary_unit{};
};

// A followed output: the whole output `name`, or entry `entry` (0-based) of a list output.
struct OutputRef {
  std::string name;
  std::optional<std::uint64_t> entry;
  bool operator==(const OutputRef&) const = default;
};

std::vector<AnswerQuantity> answer_quantities(const Model& model, std::string_view key, const SolveResult& result);
// The quantities with the customary unit of each plain number the model names one for (mL for
// V_eq_mL), for the texts that write them as answers do; what figures decide by units reads the
// quantities without them.
std::vector<AnswerQuantity> with_customary_units(const Model& model, std::string_view key,
                                                std::vector<AnswerQuantity> quantities);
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
RequestInputs with_input_text(const RequestInputs& inputs, std::string_view name, const std::string& text);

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
  std::string customary_unit;  // of an input read as plain numbers, when the model names one
  // The unit a figure writes beside the input's values: its kind's, or for a plain number the
  // customary one.
  const std::string& shown_unit() const { return unit.empty() || unit == "1" ? customary_unit : unit; }
};

struct FigureContext {
  std::string primary_name;
  std::vector<AnswerQuantity> quantities;
  std::vector<OutputRef> targets;
  std::string answer_summary;  // in the units the user wrote the inputs in, customary ones written
  std::vector<InputSlot> input_slots;
  std::optional<std::string> first_shown_name;
  RequestInputs inputs;
  // The quantities in the units the user wrote the inputs in, for figures drawn from the answer
  // alone.
  std::vector<AnswerQuantity> shown_quantities;
};

// The context of a solved answer; nothing when the answer has no quantities.
std::optional<FigureContext> build_figure_context(const Model& model, std::string_view key,
                                                  const RequestInputs& inputs, const SolveResult& result);
// The one-line summary of the answer that figures write as their note.
std::string answer_summary(const std::vector<AnswerQuantity>& quantities, std::string_view primary,
                           const std::vector<OutputRef>& targets);
std::vector<InputSlot> input_slots_of(const Model& model, std::string_view key);
// The slot of the declared input `symbol`, or null.
const InputSlot* input_slot_named(const FigureContext& context, std::string_view symbol);
// A request input typed by its slot's declaration; nothing without a declared slot or when it
// does not type.
std::optional<InputValue> coerced_input(const FigureContext& context, const std::string& name, const RawInput& raw);
// " Your inputs: a = 1, b = 2." or "" for no inputs.
std::string inputs_suffix(const RequestInputs& inputs);
// " mol/L" after a value, or "" for a number without a unit (empty or "1").
std::string unit_part(std::string_view unit);

// ---------------------------------------------------------------------------------------------
// The user's units

// A value of a kind the user wrote an input in, moved from its SI unit into the user's unit, so
// that a figure's axes, marker and note speak the units the user speaks: `first` (the swept
// input's own unit) before the units of the inputs in request order. Only values in the coherent
// SI unit of their kind move; one given in a customary unit (kJ/mol) keeps it.
class UserUnits {
 public:
  UserUnits(const FigureContext& context, std::string_view first);
  bool empty() const { return units_.empty(); }
  // The unit a value in `unit` is shown in; null when it stays as it is.
  const std::string* shown_unit(const std::string& unit) const;
  std::optional<double> shown(const std::string& unit, double v) const;

 private:
  struct UserUnit {
    std::string text;
    UnitValue unit;
  };
  const UserUnit* for_unit(const std::string& unit) const;
  void add(std::string_view text);
  std::vector<UserUnit> units_;
};

// The answer's quantities with those of a kind the user wrote in the user's unit.
std::vector<AnswerQuantity> in_user_units(const std::vector<AnswerQuantity>& quantities, const UserUnits& user);

}  // namespace qv::figures

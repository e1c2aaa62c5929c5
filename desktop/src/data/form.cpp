// The editable form of a capability: one row per declared input, prefilled with the worked
// example of the model card.
#include <algorithm>

#include "data/data.hpp"
#include "model/model.hpp"

namespace desk {

namespace {

// The worked example's value and unit of one input; the kind's unit when the card gives none.
void prefill(FormRow& row, const CapData* card) {
  // Starts from an empty value and the kind's unit, so the row is complete even with no card or no
  // example for this key.
  row.value.clear();
  row.unit = row.kind_unit;
  if (card != nullptr) {
    auto it = card->example.find(row.key);
    if (it != card->example.end()) {
      row.value = it->second.first;
      // An empty unit in the example means it was not given. An entry of "298" and "" under a kind
      // measured in K leaves the unit as K.
      if (!it->second.second.empty()) row.unit = it->second.second;
    }
  }
  // The example copies are taken last, after the card has been applied, so a freshly built form
  // passes holds_worked_example until something is edited.
  row.example_value = row.value;
  row.example_unit = row.unit;
}

}  // namespace

std::string blanks_for_underscores(std::string_view id) {
  std::string text(id);
  for (char& c : text) {
    if (c == '_') c = ' ';
  }
  return text;
}

bool unit_counts(const FormRow& row) { return !row.kind_unit.empty() && row.kind_unit != "1"; }

// Values are compared as text, so "1.0" does not match "1". A form without rows matches as soon as
// its targets are equal.
bool holds_worked_example(const CapabilityForm& form) {
  if (form.target != form.example_target) return false;
  return std::all_of(form.rows.begin(), form.rows.end(), [](const FormRow& row) {
    return row.value == row.example_value && (!unit_counts(row) || row.unit == row.example_unit);
  });
}

std::string kind_unit(const qv::Model& model, std::string_view kind) {
  auto it = model.kinds.find(std::string(kind));
  return it == model.kinds.end() ? std::string() : it->second.unit;
}

// Relations are searched before procedures, so an id found in both gives the relation's form. An
// id found in neither gives nullopt.
std::optional<CapabilityForm> build_capability_form(const qv::Model& model, const CapData* card,
                                                    std::string_view id) {
  CapabilityForm form;
  form.capability_id = std::string(id);
  for (const qv::Relation& relation : model.relations) {
    if (relation.key != id) continue;
    for (const qv::SymbolSpec& symbol : relation.symbols) {
      FormRow row;
      row.key = symbol.name;
      row.kind_unit = kind_unit(model, symbol.kind);
      row.label = symbol.desc.empty() ? blanks_for_underscores(symbol.kind) : symbol.desc;
      row.input_type = "number";
      // An input that has a default in the model may be left blank.
      row.required = !symbol.default_value.has_value();
      prefill(row, card);
      form.rows.push_back(std::move(row));
    }
    // The left-hand side is the quantity to find unless the card names another one. The card's
    // choice is taken only if it is a symbol of this relation, so a stale name falls back to the
    // left-hand side.
    std::string target = relation.lhs;
    if (card != nullptr && card->target) {
      for (const qv::SymbolSpec& symbol : relation.symbols) {
        if (symbol.name == *card->target) target = *card->target;
      }
    }
    form.target = target;
    form.example_target = target;
    form.chooses_target = true;
    return form;
  }
  for (const qv::Procedure& procedure : model.procedures) {
    if (procedure.key != id) continue;
    for (const qv::InputSpec& input : procedure.inputs) {
      FormRow row;
      row.key = input.symbol;
      row.kind_unit = kind_unit(model, input.kind);
      row.label = input.meaning;
      // Number is spelled out so that it matches the "number" given to relation rows; other types
      // use their own word.
      row.input_type = input.type.tag() == qv::InputType::Number ? std::string("number") : input.type.word();
      row.choices = input.choices;
      row.required = input.required;
      prefill(row, card);
      form.rows.push_back(std::move(row));
    }
    // A procedure's form keeps chooses_target false and both targets empty, so a target on the
    // card has no effect here.
    return form;
  }
  return std::nullopt;
}

// If the card lacks the id, card(id) is null and the form is still built from the model, with
// empty values.
std::optional<CapabilityForm> capability_form_spec(std::string_view id) {
  chem::force_chemistry_model();
  return build_capability_form(chem::chemistry_model(), chemistry_card().card(id), id);
}

// Only procedures are searched, so a relation's id gives an empty view, as does an unknown symbol.
std::string_view customary_unit(std::string_view capability_id, std::string_view symbol) {
  if (const qv::Procedure* procedure = qv::find_procedure(chem::chemistry_model().procedures, capability_id)) {
    for (const qv::OutputSpec& output : procedure->outputs) {
      if (output.symbol == symbol) return output.customary_unit;
    }
  }
  return {};
}

}  // namespace desk

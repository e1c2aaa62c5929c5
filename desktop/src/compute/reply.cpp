// The desktop's reply from the engine's Answer text: value texts, the name-and-equation line, the
// assumptions and the explanation filled from the card's templates.
#include "compute/compute.hpp"
#include "explain/explain.hpp"

namespace desk {

namespace {

// One solved value on its way from the answer to the reply. The unit is kept as the engine wrote
// it, since the explanation templates need that form.
struct AnswerItem {
  std::string name;
  Json value;
  std::string unit;
};

const Json* member(const Json& object, std::string_view key) { return object.find(key); }

bool is_text(const Json* value) { return value != nullptr && value->is_string(); }

// A non-empty "values" array takes precedence; otherwise the single "value" gives one item. The
// element ["n", 2, "mol"] becomes name n, value 2, unit mol. An element of another shape still
// adds an item with the unreadable parts left at their defaults, so the items match the array in
// number and order.
std::vector<AnswerItem> answer_items(const Json& answer, const CapabilityForm& form) {
  std::vector<AnswerItem> items;
  const Json* values = member(answer, "values");
  if (values != nullptr && values->is_array() && !values->as_array().empty()) {
    for (const Json& element : values->as_array()) {
      AnswerItem item;
      if (element.is_array()) {
        const Json::Array& parts = element.as_array();
        if (!parts.empty() && parts[0].is_string()) item.name = parts[0].as_string();
        if (parts.size() >= 2) item.value = parts[1];
        if (parts.size() >= 3 && parts[2].is_string()) item.unit = parts[2].as_string();
      }
      items.push_back(std::move(item));
    }
    return items;
  }
  const Json* value = member(answer, "value");
  if (value != nullptr && !value->is_null()) {
    AnswerItem item;
    const Json* target = member(answer, "target");
    // A single value carries no name of its own: the answer's target names it, then the form's
    // target, then the plain word "value".
    if (is_text(target)) {
      item.name = target->as_string();
    } else if (form.target) {
      item.name = *form.target;
    } else {
      item.name = "value";
    }
    item.value = *value;
    if (const Json* unit = member(answer, "unit"); is_text(unit)) item.unit = unit->as_string();
    items.push_back(std::move(item));
  }
  return items;
}

std::string display_text(const Json& value) {
  if (value.is_null()) return "none";
  if (value.is_bool()) return value.as_bool() ? "true" : "false";
  if (std::optional<std::string> text = qv::json_display_text(value)) return *text;
  return value.dump();
}

// Unlike display_text, this gives a number exactly as the answer wrote it, with no shortening, and
// a string without its quotes. Other kinds fall back to their JSON text.
std::string exact_text(const Json& value) {
  if (value.is_number()) return value.number_text();
  if (value.is_string()) return value.as_string();
  return value.dump();
}

// The form's own label wins over the card's meaning for the same symbol, and the first match ends
// the search. A name found in neither gives an empty text.
std::string description(std::string_view name, const CapabilityForm& form, const CapData* card) {
  for (const FormRow& row : form.rows) {
    if (row.key == name) return row.label;
  }
  if (card != nullptr) {
    for (const CardOutput& output : card->outputs) {
      if (output.symbol == name) return output.meaning;
    }
  }
  return {};
}

}  // namespace

ComputeReply build_compute_reply(std::string_view answer_text, double elapsed_ms, std::string request_text,
                                 const CapabilityForm& form, const Json& explanation_inputs, const CapData* card,
                                 const Explain* explain) {
  qv::JsonParse parsed = qv::json_parse(answer_text);
  // An answer that cannot be parsed becomes null, in which no outcome is found, so the reply
  // reports an internal error.
  const Json answer = parsed.ok() ? *parsed.value : Json();
  ComputeReply reply;
  const Json* outcome = member(answer, "outcome");
  reply.outcome = is_text(outcome) ? outcome->as_string() : std::string(qv::outcome_word(qv::Outcome::InternalError));
  reply.solved = reply.outcome == qv::outcome_word(qv::Outcome::Solved);
  if (const Json* message = member(answer, "message"); is_text(message)) reply.message = message->as_string();
  reply.elapsed_ms = elapsed_ms;
  reply.request_json = std::move(request_text);
  // An unsolved reply ends here with its outcome, message, time and request; values, equation
  // line, assumptions and explanation are filled for a solved one only.
  if (!reply.solved) return reply;

  std::vector<AnswerItem> items = answer_items(answer, form);
  for (const AnswerItem& item : items) {
    ValueEntry entry;
    entry.symbol = item.name;
    entry.description = description(item.name, form, card);
    entry.display_text = display_text(item.value);
    entry.exact_text = exact_text(item.value);
    // The unit "1" marks a value without dimension and is not shown. Such a value, like one with
    // no unit at all, then gets the customary unit for this capability and symbol, if there is
    // one.
    entry.unit = item.unit == "1" ? std::string() : item.unit;
    if (entry.unit.empty()) entry.unit = std::string(customary_unit(form.capability_id, item.name));
    reply.values.push_back(std::move(entry));
  }

  const Json* name = member(answer, "name");
  const Json* equation = member(answer, "equation");
  std::string name_text = is_text(name) ? name->as_string() : std::string();
  std::string equation_text = is_text(equation) ? equation->as_string() : std::string();
  // When the equation merely repeats the name it is shown once. A name "Ideal gas" with the
  // equation "PV = nRT" gives "Ideal gas: PV = nRT".
  reply.equation_line = !equation_text.empty() && equation_text != name_text ? name_text + ": " + equation_text
                                                                               : name_text;

  if (const Json* assumptions = member(answer, "assumptions"); assumptions != nullptr && assumptions->is_array()) {
    for (const Json& a : assumptions->as_array()) {
      if (a.is_string()) reply.assumptions.push_back(a.as_string());
    }
  }

  if (explain != nullptr) {
    Json outputs = Json::object();
    for (const AnswerItem& item : items) {
      Json entry = Json::object();
      entry.set("value", item.value);
      // The template sees the engine's unit, including "1", and not the customary unit put into
      // the reply's values above.
      entry.set("unit", Json::string(item.unit));
      outputs.set(item.name, std::move(entry));
    }
    Json context = Json::object();
    context.set("inputs", explanation_inputs.is_object() ? explanation_inputs : Json::object());
    context.set("outputs", std::move(outputs));
    // The standard template is tried first. The short one is used only when the standard one is
    // absent, empty or cannot be filled, and if both fail the explanation stays unset.
    for (const std::optional<std::string>* templ : {&explain->standard, &explain->short_text}) {
      if (!*templ || (*templ)->empty()) continue;
      if (std::optional<std::string> text = qv::fill_explanation_template(**templ, context)) {
        reply.explanation = std::move(text);
        break;
      }
    }
  }
  return reply;
}

}  // namespace desk

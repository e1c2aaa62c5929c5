// The ask result: the one object the question reader returns, as a refusal, as a reading with what
// it still needs, or as a reading solved.
#include <algorithm>

#include "ask/ask_result_internal.hpp"
#include "ask/readings_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "text/text.hpp"

namespace qv::ask {

namespace {

// A refusal quotes an input as the solver received it ("P1='2e308 Pa'"); an input the reader
// rewrote is quoted as the question wrote it ("P1='2e308 torr'").
std::string quoting_written_inputs(std::string message, const Reading& reading) {
  // Both texts of an input come from raw_input_repr and are swapped by plain text search, so this
  // works only while the solver quotes its inputs in that same form. A message that quotes none of
  // the rewritten inputs comes back unchanged.
  for (const auto& [symbol, written] : reading.written) {
    const RawInput* sent = nullptr;
    for (const auto& [name, value] : reading.inputs)
      if (name == symbol) sent = &value;
    // A rewritten symbol that is not among the inputs has no sent form to search for.
    if (!sent) continue;
    const std::string from = symbol + "=" + raw_input_repr(*sent);
    const std::string to = symbol + "=" + raw_input_repr(RawInput::text(written));
    // The search goes on after the inserted text. Starting again at the same place would never end
    // where the new text contains the old one, as when both are equal.
    for (std::size_t at = message.find(from); at != std::string::npos; at = message.find(from, at + to.size()))
      message.replace(at, from.size(), to);
  }
  return message;
}

}  // namespace

AskReason needs_reason(std::vector<std::string> needs) {
  // The text must be built before the return, which moves the list away. Needs of "T" and "P" give
  // "it needs: T, P".
  std::string text = "it needs: " + text::join_texts(needs, ", ");
  return AskReason{ReasonKind::Needs, std::move(needs), 0, std::move(text)};
}

AskReason unplaced_reason(std::uint64_t count) {
  return AskReason{ReasonKind::Unplaced, {}, count, std::to_string(count) + " stated value(s) could not be placed"};
}

std::string incomplete_reading_message(std::string_view name, const std::vector<std::string>& reasons) {
  // The semicolon keeps the reasons apart, since a needs reason has commas of its own.
  return "This looks like " + std::string(name) + ", but the question could not be read completely (" +
         text::join_texts(reasons, "; ") + "). Check the inputs and solve it from the form.";
}

// Needs and unplaced values give at most one reason each, and every doubt gives its own. A doubt
// is classified by finding its exact text in the reading's other lists, so a doubt worded
// differently there stays a plain one.
std::vector<AskReason> reading_reasons(const Reading& reading) {
  std::vector<AskReason> reasons;
  if (!reading.needs.empty()) reasons.push_back(needs_reason(reading.needs));
  if (reading.unplaced > 0) reasons.push_back(unplaced_reason(reading.unplaced));
  for (const std::string& doubt : reading.doubts) {
    AskReason reason{ReasonKind::Doubt, {}, 0, doubt};
    // A doubt of the values of several inputs ("the question dilutes the mixture to 100.0 mL" of V_a
    // and V_b) names them all.
    for (const auto& [text, symbol] : reading.value_doubts) {
      if (text != doubt) continue;
      reason.kind = ReasonKind::ValueDoubt;
      // A symbol listed twice for the same doubt is named once, in the order of first mention.
      if (std::find(reason.symbols.begin(), reason.symbols.end(), symbol) == reason.symbols.end()) reason.symbols.push_back(symbol);
    }
    // A change of a value is of the change kind, with the input it concerns where one is named.
    if (std::find(reading.change_doubts.begin(), reading.change_doubts.end(), doubt) != reading.change_doubts.end())
      reason.kind = ReasonKind::Change;
    // This reads the final kind, so it must follow both steps above: a value doubt or a change
    // never gets the flag, even if its text is in the list.
    reason.any_value = reason.kind == ReasonKind::Doubt &&
                       std::find(reading.any_value_doubts.begin(), reading.any_value_doubts.end(), doubt) !=
                           reading.any_value_doubts.end();
    // Unlike the flag above, this one is set whatever the kind of the doubt.
    reason.other_substance = std::find(reading.other_substance.begin(), reading.other_substance.end(), doubt) !=
                             reading.other_substance.end();
    reasons.push_back(std::move(reason));
  }
  return reasons;
}

Json ask_failure(Outcome outcome, std::string_view message) { return ask_failure(outcome_word(outcome), message); }

Json ask_failure(std::string_view outcome, std::string_view message) {
  // The same keys are set for every failure, with an empty object for the inputs, so a reader
  // finds them even though nothing was read.
  Json result = Json::object();
  result.set("outcome", Json::string(std::string(outcome)));
  result.set("capability", Json());
  result.set("inputs", Json::object());
  result.set("target", Json());
  result.set("message", Json::string(std::string(message)));
  return result;
}

Json alternatives_json(const Model& model, const std::vector<std::string>& keys) {
  Json array = Json::array();
  for (const std::string& key : keys) {
    Json alternative = Json::object();
    alternative.set("capability", Json::string(key));
    alternative.set("name", Json::string(resolve_model_name(model, key).name));
    array.push_back(std::move(alternative));
  }
  return array;
}

// The entries common to both forms are set first. An incomplete reading then returns before the
// solver is called and has no "answer" entry; a complete one is solved, and its outcome and
// message come from the solver's result.
Json build_ask_answer(const Model& model, const Reading& reading, std::string_view how, const Json& alternatives) {
  const CapabilityName capability = resolve_model_name(model, reading.key);
  const bool formula = capability.kind == "formula";
  Json inputs = Json::object();
  for (const auto& [name, value] : reading.inputs) inputs.set(name, raw_input_to_json(value));
  Json request = Json::object();
  request.set("key", Json::string(reading.key));
  // The inputs are passed without a move because the result takes them over further down.
  request.set("inputs", inputs);
  // Only a formula's request carries a target, matching what the solver is given below.
  request.set("target", formula && reading.target ? Json::string(*reading.target) : Json());

  Json result = Json::object();
  result.set("capability", Json::string(reading.key));
  result.set("name", Json::string(capability.name));
  result.set("kind", Json::string(capability.kind));
  result.set("inputs", std::move(inputs));
  // The reading's target is reported here for every kind of capability, even where the request
  // leaves it out.
  optional_text_entry(result, "target", reading.target);
  result.set("request", std::move(request));
  result.set("reading", Json::string(std::string(how)));
  // The array test must come first, as it guards the call to as_array. An empty list leaves the
  // key out.
  if (alternatives.is_array() && !alternatives.as_array().empty()) result.set("alternatives", alternatives);

  if (!reading.complete()) {
    result.set("outcome", Json::string(std::string(outcome_word(Outcome::NeedsInput))));
    // Doubts and unplaced values do not appear in this list; in this object only the message tells
    // them.
    result.set("needs", words_to_json(reading.needs));
    std::vector<std::string> reasons;
    // The vector is a temporary that lives until the loop ends, so its texts can be moved out.
    for (AskReason& reason : reading_reasons(reading)) reasons.push_back(std::move(reason.text));
    result.set("message", Json::string(incomplete_reading_message(capability.name, reasons)));
    return result;
  }
  SolveResult solved;
  std::optional<std::string_view> target;
  // The target is a view of the reading's own string, which outlives the call.
  if (formula && reading.target) target = *reading.target;
  solve(solved, model, reading.key, reading.inputs, target);
  // This comes before answer_json, so that the answer too is built from the reworded message. A
  // solved result needs no rewording, as its message below is just the capability's name and a
  // full stop.
  if (solved.outcome != Outcome::Solved) solved.message = quoting_written_inputs(std::move(solved.message), reading);
  result.set("outcome", Json::string(std::string(outcome_word(solved.outcome))));
  result.set("message", Json::string(solved.outcome == Outcome::Solved ? capability.name + "." : solved.message));
  // A refusal by the solver carries an "answer" entry as well.
  result.set("answer", answer_json(solved));
  return result;
}

}  // namespace qv::ask

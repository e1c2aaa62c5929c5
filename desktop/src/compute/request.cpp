// The compute request of a form and its solve on the calling thread.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "compute/compute.hpp"
#include "compute/request_inputs_internal.hpp"
#include "explain/explain.hpp"
#include "py/py.hpp"
#include "text/text.hpp"
#include "units/units.hpp"

namespace desk {

namespace {

using qv::text::is_ascii_digit;

std::string trim(std::string_view text) { return std::string(qv::text::trim_white_space(text)); }

// A value typed with a unit after it ("2 mol"): the number and the unit as written; nothing for a
// value that is only a number, or no number at all.
std::optional<std::pair<std::string, std::string>> value_with_unit(std::string_view value) {
  // The text is split at its first white space, stepping by whole UTF-8 characters so that a space
  // outside ASCII is recognised too. For "2 mol" the scan stops at 1, giving "2" and "mol".
  std::size_t end = 0;
  while (end < value.size() && !qv::text::is_white_space(qv::text::decode_utf8_lenient_at(value, end).code_point))
    end += qv::text::decode_utf8_lenient_at(value, end).length;
  // Without any white space there is no separate unit. Callers pass trimmed text: a leading space
  // would stop the scan at 0 and hide the number.
  if (end == 0 || end >= value.size()) return std::nullopt;
  std::string number(value.substr(0, end));
  // A typographic minus is replaced by the ASCII one only to test whether the text is a number;
  // the pair returned keeps the number as it was typed.
  if (const std::size_t minus = qv::text::printed_minus_length(number)) number = "-" + number.substr(minus);
  if (!qv::read_decimal_float(number)) return std::nullopt;
  return std::make_pair(std::string(value.substr(0, end)), trim(value.substr(end)));
}

// Two unit texts for one value agree when they read as the same unit.
bool same_unit(std::string_view a, std::string_view b) {
  // Identical texts agree even when neither can be parsed as a unit. Otherwise both must parse,
  // and the offset is compared as well because two units can share dimension and scale but start
  // from different zeros.
  if (a == b) return true;
  const qv::UnitParse x = qv::parse_unit(a);
  const qv::UnitParse y = qv::parse_unit(b);
  return x.ok() && y.ok() && x.value->exponents == y.value->exponents && x.value->scale == y.value->scale &&
         x.value->offset == y.value->offset;
}

}  // namespace

// Gives the message for a value whose own unit disagrees with the unit field. "2 mol" beside "g"
// is a conflict; beside "mol" it is not, and with an empty unit field the typed unit simply
// stands. build_compute_request does not report conflicts, so compute_answer must ask here before
// it solves.
std::optional<std::string> value_unit_conflict(const FormRow& row) {
  if (!unit_counts(row)) return std::nullopt;
  const std::string unit = trim(row.unit);
  const std::optional<std::pair<std::string, std::string>> written = value_with_unit(trim(row.value));
  if (unit.empty() || !written || same_unit(written->second, unit)) return std::nullopt;
  return row.key + ": the value '" + trim(row.value) + "' has a unit of its own; write the number in the value "
         "field and its unit in the unit field (now '" + unit + "').";
}

// Turns a typed value into JSON for the explanation: boolean, whole number, decimal, or else the
// text unchanged. A boolean row holding something other than true or false goes on to the number
// tests.
Json classify(std::string_view v, std::string_view input_type) {
  if (input_type == "boolean") {
    if (qv::text::equals_ascii_ignoring_case(v, "true")) return Json::boolean(true);
    if (qv::text::equals_ascii_ignoring_case(v, "false")) return Json::boolean(false);
  }
  std::string_view rest = v;
  const bool negative = !rest.empty() && rest[0] == '-';
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) rest.remove_prefix(1);
  if (!rest.empty() && std::all_of(rest.begin(), rest.end(), is_ascii_digit)) {
    // JSON allows neither a plus sign nor leading zeros, so both are removed: "-007" becomes -7
    // and "000" becomes 0. Keeping the digits as a literal avoids rounding long integers through a
    // double.
    std::size_t first = rest.find_first_not_of('0');
    std::string digits = first == std::string_view::npos ? std::string("0") : std::string(rest.substr(first));
    if (negative) digits.insert(0, "-");
    if (auto number = Json::number_literal(digits)) return *number;
  }
  // Words such as "inf" and "nan" fail here and stay text. The character test is only a filter:
  // "1-2" passes it, and read_decimal_float decides.
  const bool number_like =
      !rest.empty() && (is_ascii_digit(rest[0]) || rest[0] == '.') &&
      rest.find_first_not_of("0123456789.+-eE") == std::string_view::npos;
  if (number_like) {
    std::optional<double> x = qv::read_decimal_float(v);
    if (x && std::isfinite(*x)) return Json::number(*x);
  }
  return Json::string(std::string(v));
}

// Builds two views of the same rows: the request text, where value and unit are joined into one
// string such as "2 mol", and the typed inputs, where they stay apart for the explanation
// templates. Blank rows are left out of both.
ComputeRequest build_compute_request(const CapabilityForm& form) {
  Json inputs = Json::object();
  Json typed = Json::object();
  for (const FormRow& row : form.rows) {
    // The target is the quantity to solve for, so a value still standing in its row must not be
    // sent as an input.
    if (form.target && *form.target == row.key) continue;
    std::string v = trim(row.value);
    if (v.empty()) continue;
    std::string u = unit_counts(row) ? trim(row.unit) : std::string();
    // "2 mol" typed in the value field beside the unit "mol": the unit once.
    if (!u.empty()) {
      // The shortened value serves both views: the request gets "2 mol" and not "2 mol mol", and
      // classify sees "2", which it can read as a number.
      if (const auto written = value_with_unit(v); written && same_unit(written->second, u)) v = written->first;
    }
    inputs.set(row.key, Json::string(u.empty() ? v : v + " " + u));
    Json entry = Json::object();
    entry.set("value", classify(v, row.input_type));
    entry.set("unit", Json::string(u));
    typed.set(row.key, std::move(entry));
  }
  Json request = Json::object();
  request.set("key", Json::string(form.capability_id));
  request.set("inputs", std::move(inputs));
  request.set("target", form.target ? Json::string(*form.target) : Json());
  return {request.dump(), std::move(typed)};
}

ComputeReply compute_answer(const ComputableModel& entry, const CapabilityForm& form) {
  const qv::Model& model = entry.model();
  ComputeRequest request = build_compute_request(form);
  const auto start = std::chrono::steady_clock::now();
  std::string answer_text;
  // The solve works from the parsed request text and not from the form, so the cache is keyed by
  // the same JSON that make_figures will parse from that text.
  qv::JsonParse parsed = qv::json_parse(request.request_json);
  std::optional<std::string> conflict;
  for (const FormRow& row : form.rows) {
    if (form.target && *form.target == row.key) continue;
    if ((conflict = value_unit_conflict(row))) break;
  }
  // Both failures are written as answer text, so build_compute_reply handles them like an engine
  // answer. Neither solves anything or touches the figure cache.
  if (conflict) {
    Json failure = Json::object();
    failure.set("outcome", Json::string(std::string(qv::outcome_word(qv::Outcome::InvalidInput))));
    failure.set("message", Json::string(*conflict));
    answer_text = failure.dump();
  } else if (!parsed.ok()) {
    Json failure = Json::object();
    failure.set("outcome", Json::string(std::string(qv::outcome_word(qv::Outcome::UnrecognizedFormat))));
    failure.set("message", Json::string("not a JSON request: " + parsed.error.text()));
    answer_text = failure.dump();
  } else {
    const Json& req = *parsed.value;
    qv::RequestInputs inputs = request_inputs(req.find("inputs"), SIZE_MAX);
    const Json* key = req.find("key");
    const Json* target = req.find("target");
    std::optional<std::string_view> target_text;
    if (target != nullptr && target->is_string()) target_text = target->as_string();
    qv::SolveResult result;
    // The counter is read before and after, so the difference is the work of this solve alone; it
    // is stored with the result for the figures.
    const std::uint64_t work_before = qv::work_count();
    qv::solve(result, model, key != nullptr && key->is_string() ? std::string_view(key->as_string()) : "", inputs,
              target_text);
    const std::uint64_t work_after = qv::work_count();
    qv::last_figure_cache().store(req, result, work_after - work_before);
    answer_text = qv::answer_json(result).dump();
  }
  // The time covers parsing, the conflict check, the solve and writing the answer, but not
  // building the request or filling the explanation.
  const double elapsed_ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const CapData* card = nullptr;
  const Explain* explain = nullptr;
  // Other models have no card here; the null pointers make the reply skip the card's descriptions
  // and the explanation.
  if (entry.id == kChemistryId) {
    card = chemistry_card().card(form.capability_id);
    explain = chemistry_card().explanation(form.capability_id);
  }
  return build_compute_reply(answer_text, elapsed_ms, std::move(request.request_json), form,
                             request.explanation_inputs, card, explain);
}

ComputeReply failure_reply() {
  ComputeReply reply;
  reply.outcome = std::string(qv::outcome_word(qv::Outcome::InternalError));
  reply.message = std::string(kStoppedMessage);
  return reply;
}

}  // namespace desk

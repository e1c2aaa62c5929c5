// Routing a question in words: the engine's reader chooses a capability and reads values from the
// question; the desktop turns its result into a route to open, or a failure with the closest
// capabilities.
#include <algorithm>
#include <cmath>

#include "ask/ask.hpp"
#include "engine/engine.hpp"
#include "model/model.hpp"
#include "search/search.hpp"
#include "search/white_space_internal.hpp"
#include "text/text.hpp"

namespace desk {

namespace {

constexpr std::size_t kMaxOffered = 6;
constexpr std::size_t kScoringLimit = 20;

using qv::text::is_ascii_digit;

// The length of the number at the front of `text`, or 0.
std::size_t leading_number(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t run_start = i;
  bool digit = false;
  while (i < text.size() && (is_ascii_digit(text[i]) || text[i] == '.')) {
    digit = digit || is_ascii_digit(text[i]);
    ++i;
  }
  if (i == run_start || !digit) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t exp_start = j;
    while (j < text.size() && is_ascii_digit(text[j])) ++j;
    if (j > exp_start) i = j;
  }
  return i;
}

std::string text_of(const Json* value) {
  return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

std::optional<qv::UnitValue> row_dimension(const FormRow& row) {
  if (!unit_counts(row)) return std::nullopt;
  qv::UnitParse parsed = qv::parse_unit(row.kind_unit);
  return parsed.ok() ? parsed.value : std::nullopt;
}

bool same_dimension(const qv::UnitValue& a, const qv::UnitValue& b) { return a.exponents == b.exponents; }

bool close_values(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fmax(std::fabs(a), std::fabs(b)); }

// A number the reader places on an input of a dimensioned kind is in SI (as the solver takes a bare
// number). When the question wrote it with a unit of that dimension, it is shown, and goes to the
// form, as written (M as mol/L), as the reader writes the values it places as text; otherwise with
// the kind's SI unit.
ReadInput placed_number(const CapabilityForm& form, std::string name, const Json& value,
                        std::span<const StatedValue> stated) {
  ReadInput input = read_input_from_json(name, value);
  const FormRow* row = nullptr;
  for (const FormRow& r : form.rows) {
    if (r.key == input.name) row = &r;
  }
  if (row == nullptr) return input;
  const std::optional<qv::UnitValue> dimension = row_dimension(*row);
  if (!dimension) return input;
  const std::optional<double> si = value.as_double();
  for (const StatedValue& s : stated) {
    if (!si || !s.placed || !(s.symbol.empty() || s.symbol == input.name) || !same_dimension(s.unit, *dimension)) continue;
    const double scaled = s.number * s.unit.scale;
    // A temperature difference takes no offset.
    if (close_values(scaled + s.unit.offset, *si) || close_values(scaled, *si)) {
      ReadInput written = s.input;
      written.name = std::move(input.name);
      return written;
    }
  }
  input.unit = row->kind_unit;
  return input;
}

// The numbers the reader judged values: those it placed and those plain but placed on none.
std::vector<StatedValue> stated_values(std::span<const qv::ask::StatedNumber> numbers) {
  std::vector<StatedValue> out;
  for (const qv::ask::StatedNumber& n : numbers) {
    if (n.use != qv::ask::NumberUse::Placed && n.use != qv::ask::NumberUse::Plain) continue;
    out.push_back(StatedValue{split_read_value({}, n.text), n.number, n.unit, n.use == qv::ask::NumberUse::Placed, n.symbol});
  }
  return out;
}

// ---- the steps of routing a question the reader read as one capability

// The capability's score in a keyword search of the question; 0 when it is not among the hits.
float routed_score(const SearchServices& engine, const std::string& question, const std::string& id) {
  qv::JsonParse scored = qv::json_parse(engine.search(question, kScoringLimit));
  if (!scored.ok() || !scored.value->is_array()) return 0.0f;
  for (const Json& item : scored.value->as_array()) {
    const Json* key = item.find("key");
    if (key == nullptr || !key->is_string() || key->as_string() != id) continue;
    const Json* score = item.find("score");
    if (score == nullptr || !score->is_number()) return 0.0f;
    const std::optional<double> d = score->as_double();
    return d ? static_cast<float>(*d) : 0.0f;
  }
  return 0.0f;
}

// The values the reader placed: the request's inputs, else the result's own.
std::vector<ReadInput> placed_inputs(const Json& result, const std::string& id, std::span<const StatedValue> stated) {
  const Json* request = result.find("request");
  const Json* inputs = request != nullptr ? request->find("inputs") : nullptr;
  if (inputs == nullptr || !inputs->is_object()) inputs = result.find("inputs");
  std::vector<ReadInput> read;
  if (inputs == nullptr || !inputs->is_object()) return read;
  const std::optional<CapabilityForm> form = capability_form_spec(id);
  for (const auto& [name, value] : inputs->as_object()) {
    read.push_back(value.is_number() && form ? placed_number(*form, name, value, stated) : read_input_from_json(name, value));
  }
  return read;
}

std::optional<std::string> request_target(const Json& result) {
  const Json* request = result.find("request");
  const Json* target = request != nullptr ? request->find("target") : nullptr;
  if (target == nullptr || !target->is_string()) return std::nullopt;
  return target->as_string();
}

// The reader's capabilities as hits, in its order.
std::vector<SearchHit> alternative_hits(const Json& result) {
  std::vector<SearchHit> hits;
  const Json* alternatives = result.find("alternatives");
  if (alternatives == nullptr || !alternatives->is_array()) return hits;
  for (const Json& item : alternatives->as_array()) {
    const Json* capability = item.find("capability");
    if (capability == nullptr || !capability->is_string()) continue;
    hits.push_back(make_hit(kChemistryId, capability->as_string(), text_of(item.find("name")), "", 0));
  }
  return hits;
}

// The other readings offered beside the routed one: without it and without repeats.
std::vector<SearchHit> offered_alternatives(const Json& result, const SearchHit& routed) {
  auto same = [](const SearchHit& a, const SearchHit& b) {
    return a.model_id == b.model_id && a.capability_id == b.capability_id;
  };
  std::vector<SearchHit> offered;
  for (SearchHit& hit : alternative_hits(result)) {
    const bool repeat = same(hit, routed) || std::any_of(offered.begin(), offered.end(),
                                                         [&](const SearchHit& kept) { return same(kept, hit); });
    if (!repeat) offered.push_back(std::move(hit));
  }
  if (offered.size() > kMaxOffered) offered.resize(kMaxOffered);
  return offered;
}

bool is_ambiguous(const Json& result) {
  const Json* outcome = result.find("outcome");
  return outcome != nullptr && outcome->is_string() && outcome->as_string() == qv::outcome_word(qv::Outcome::Ambiguous);
}

std::vector<std::string> text_items(const Json* list) {
  std::vector<std::string> texts;
  if (list == nullptr || !list->is_array()) return texts;
  for (const Json& item : list->as_array()) {
    if (item.is_string()) texts.push_back(item.as_string());
  }
  return texts;
}

AskRoute routed(const SearchServices& engine, const std::string& question, qv::ask::ReadAnswer read,
                const std::string& id) {
  const Json& result = read.result;
  AskRoute route;
  route.hit = make_hit(kChemistryId, id, text_of(result.find("name")), "", routed_score(engine, question, id));
  route.stated = stated_values(read.numbers);
  route.inputs = placed_inputs(result, id, route.stated);
  route.target = request_target(result);
  route.alternatives = offered_alternatives(result, route.hit);
  const Json* answer = result.find("answer");
  route.answered = !is_ambiguous(result) && answer != nullptr && !answer->is_null();
  route.message = text_of(result.find("message"));
  route.needs = text_items(result.find("needs"));
  route.name = text_of(result.find("name"));
  route.reasons = std::move(read.reasons);
  return route;
}

// A question the reader read as no capability: its alternatives, else the keyword search's hits.
AskFailure not_routed(const SearchServices& engine, const std::string& question, const Json& result) {
  AskFailure failure;
  failure.closest = alternative_hits(result);
  const std::string message = text_of(result.find("message"));
  failure.message = is_ambiguous(result) && !message.empty() ? message : std::string(kNotRead);
  if (failure.closest.empty()) failure.closest = keyword_search(engine, question, kMaxOffered);
  if (failure.closest.size() > kMaxOffered) failure.closest.resize(kMaxOffered);
  return failure;
}

}  // namespace

QuestionReader engine_question_reader() {
  return [](std::string_view question) { return qv::ask::read_question_with_reasons(question, chem::chemistry_model()); };
}

ReadInput split_read_value(std::string name, std::string_view text) {
  ReadInput input{std::move(name), {}, {}};
  const std::string_view trimmed = qv::text::trim_white_space(text);
  const std::size_t n = leading_number(trimmed);
  if (n > 0 && n < trimmed.size()) {
    if (qv::text::is_white_space(qv::text::decode_utf8_lenient_at(trimmed, n).code_point)) {
      const std::string_view rest = qv::text::trim_white_space(trimmed.substr(n));
      if (!rest.empty()) {
        input.value = std::string(trimmed.substr(0, n));
        input.unit = std::string(rest);
        return input;
      }
    }
  }
  input.value = std::string(trimmed);
  return input;
}

ReadInput read_input_from_json(std::string name, const Json& value) {
  switch (value.kind()) {
    case Json::Kind::String: return split_read_value(std::move(name), value.as_string());
    case Json::Kind::Number: return {std::move(name), value.number_text(), {}};
    case Json::Kind::Bool: return {std::move(name), value.as_bool() ? "true" : "false", {}};
    case Json::Kind::Null: return {std::move(name), {}, {}};
    case Json::Kind::Array: {
      std::string joined;
      bool first = true;
      for (const Json& item : value.as_array()) {
        if (item.is_array() || item.is_object()) return {std::move(name), value.dump(), {}};
        if (!first) joined += ", ";
        first = false;
        joined += item.is_string() ? item.as_string() : item.dump();
      }
      return {std::move(name), std::move(joined), {}};
    }
    case Json::Kind::Object: return {std::move(name), value.dump(), {}};
  }
  return {std::move(name), {}, {}};
}

std::vector<std::pair<const FormRow*, ReadInput>> place_by_dimension(std::span<const FormRow* const> open,
                                                                     std::span<const ReadInput> taken,
                                                                     std::span<const StatedValue> stated) {
  auto is_taken = [&](const StatedValue& s) {
    return std::any_of(taken.begin(), taken.end(), [&](const ReadInput& t) {
      return t.value == s.input.value && t.unit == s.input.unit;
    });
  };
  std::vector<std::pair<const FormRow*, ReadInput>> placed;
  for (const FormRow* row : open) {
    const std::optional<qv::UnitValue> dimension = row_dimension(*row);
    if (!dimension) continue;
    auto same = [&](const FormRow* other) {
      const std::optional<qv::UnitValue> d = row_dimension(*other);
      return d && same_dimension(*d, *dimension);
    };
    if (std::count_if(open.begin(), open.end(), same) != 1) continue;
    const StatedValue* only = nullptr;
    std::size_t count = 0;
    for (const StatedValue& s : stated) {
      if (!same_dimension(s.unit, *dimension) || is_taken(s)) continue;
      only = &s;
      ++count;
    }
    if (count != 1) continue;
    ReadInput input = only->input;
    input.name = row->key;
    placed.emplace_back(row, std::move(input));
  }
  return placed;
}

AskOutcome route_question(const SearchServices& engine, std::string_view question) {
  const std::string trimmed(qv::text::trim_white_space(question));
  if (trimmed.empty()) return AskFailure{std::string(kEmptyQuestion), {}};
  chem::force_chemistry_model();
  if (!engine.reader) return AskFailure{std::string(kReaderMissing), keyword_search(engine, trimmed, kMaxOffered)};
  qv::ask::ReadAnswer read = (*engine.reader)(trimmed);
  const Json* capability = read.result.find("capability");
  if (capability != nullptr && capability->is_string()) {
    const std::string id = capability->as_string();
    return routed(engine, trimmed, std::move(read), id);
  }
  return not_routed(engine, trimmed, read.result);
}

bool reason_names(const AskRoute& route, std::string_view symbol, bool needs_too) {
  using qv::ask::ReasonKind;
  return std::any_of(route.reasons.begin(), route.reasons.end(), [&](const qv::ask::AskReason& reason) {
    if (reason.kind != ReasonKind::ValueDoubt && !(needs_too && reason.kind == ReasonKind::Needs)) return false;
    return std::find(reason.symbols.begin(), reason.symbols.end(), symbol) != reason.symbols.end();
  });
}

std::string row_reason(const AskRoute& route, std::span<const std::string> placed_by_unit, std::string_view symbol) {
  using qv::ask::ReasonKind;
  if (std::find(placed_by_unit.begin(), placed_by_unit.end(), symbol) != placed_by_unit.end()) return {};
  std::vector<std::string> doubts;
  bool needed = false;
  for (const qv::ask::AskReason& reason : route.reasons) {
    if (std::find(reason.symbols.begin(), reason.symbols.end(), symbol) == reason.symbols.end()) continue;
    if (reason.kind == ReasonKind::ValueDoubt && std::find(doubts.begin(), doubts.end(), reason.text) == doubts.end()) {
      doubts.push_back(reason.text);
    }
    needed = needed || reason.kind == ReasonKind::Needs;
  }
  if (!doubts.empty()) return qv::text::join_texts(doubts, "; ");
  return needed ? "the question does not give " + std::string(symbol) : std::string();
}

std::string leading_change(const AskRoute& route) {
  const auto change = std::find_if(route.reasons.begin(), route.reasons.end(), [](const qv::ask::AskReason& reason) {
    return reason.kind == qv::ask::ReasonKind::Change;
  });
  return change == route.reasons.end() ? std::string() : change->text;
}

std::string readout_message(const AskRoute& route, std::span<const std::string> placed_by_unit) {
  if (route.reasons.empty()) return route.message;
  using qv::ask::ReasonKind;
  auto among = [](std::span<const std::string> texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  // The doubt that matters first: what changes a value or the conditions, then a value's own words,
  // then what is still missing, and last what the reader only did not know.
  std::vector<std::string> changes;
  std::vector<std::string> value_doubts;
  std::vector<std::string> still_empty;
  std::uint64_t unplaced = 0;
  std::vector<std::string> doubts;
  auto add_once = [&](std::vector<std::string>& to, const std::string& text) {
    if (!among(changes, text) && !among(value_doubts, text) && !among(doubts, text)) to.push_back(text);
  };
  for (const qv::ask::AskReason& reason : route.reasons) {
    switch (reason.kind) {
      case ReasonKind::Needs:
        for (const std::string& need : reason.symbols) {
          if (!among(placed_by_unit, need)) still_empty.push_back(need);
        }
        break;
      case ReasonKind::Unplaced: unplaced = reason.count; break;
      case ReasonKind::Change: add_once(changes, reason.text); break;
      case ReasonKind::ValueDoubt: add_once(value_doubts, reason.text); break;
      case ReasonKind::Doubt: add_once(doubts, reason.text); break;
    }
  }
  std::vector<std::string> reasons;
  if (!placed_by_unit.empty()) {
    reasons.push_back(qv::text::join_texts({placed_by_unit.begin(), placed_by_unit.end()}, ", ") +
                      (placed_by_unit.size() == 1 ? " placed by its unit" : " placed by their units"));
  }
  reasons.insert(reasons.end(), changes.begin(), changes.end());
  reasons.insert(reasons.end(), value_doubts.begin(), value_doubts.end());
  if (!still_empty.empty()) reasons.push_back(qv::ask::needs_reason(std::move(still_empty)).text);
  // Each value placed by its unit was one the reader counted as not placed.
  unplaced -= std::min<std::uint64_t>(unplaced, placed_by_unit.size());
  if (unplaced > 0) reasons.push_back(qv::ask::unplaced_reason(unplaced).text);
  reasons.insert(reasons.end(), doubts.begin(), doubts.end());
  return qv::ask::incomplete_reading_message(route.name, reasons);
}

}  // namespace desk

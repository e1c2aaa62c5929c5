// Routing a question in words: the engine's reader chooses a capability and reads values from the
// question; the desktop turns its result into a route to open, or a failure with the closest
// capabilities.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <map>
#include <mutex>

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

bool takes_other_substance(std::span<const qv::ask::AskReason> reasons) {
  return std::any_of(reasons.begin(), reasons.end(), [](const qv::ask::AskReason& r) { return r.other_substance; });
}

// Whether the reader doubts that the value it placed on `symbol` is that input's, or finds that the
// question changes that input in a way the capability does not take (a final dilution, a second
// addition): the form would then answer another question.
bool doubts_value_of(std::span<const qv::ask::AskReason> reasons, const std::string& symbol) {
  return std::any_of(reasons.begin(), reasons.end(), [&](const qv::ask::AskReason& r) {
    return (r.kind == qv::ask::ReasonKind::ValueDoubt || r.kind == qv::ask::ReasonKind::Change) &&
           std::find(r.symbols.begin(), r.symbols.end(), symbol) != r.symbols.end();
  });
}

// A change of a stated value or the conditions that the reader ties to no input ("diluted to the
// mark", "then concentrated to half its volume") may change any value of a quantity: it concerns
// every input of a kind with a unit that the reading placed. The inputs of no unit (a constant, a
// count) keep theirs.
void tie_changes_to_quantities(std::vector<qv::ask::AskReason>& reasons, const Json& result, const std::string& id) {
  const std::optional<CapabilityForm> form = capability_form_spec(id);
  const Json* inputs = result.find("inputs");
  if (!form || inputs == nullptr || !inputs->is_object()) return;
  for (qv::ask::AskReason& reason : reasons) {
    if (reason.kind != qv::ask::ReasonKind::Change || !reason.symbols.empty()) continue;
    for (const FormRow& row : form->rows) {
      if (unit_counts(row) && inputs->find(row.key) != nullptr) reason.symbols.push_back(row.key);
    }
  }
}

// Whether the capability gives a quantity of the kind the question's words ask for: any does where
// they tell none, or the model has no such capability.
bool gives_quantity(const std::optional<qv::ask::AskedQuantity>& asked, std::string_view capability) {
  if (!asked) return true;
  const qv::Model& model = chem::chemistry_model();
  const qv::Procedure* procedure = qv::find_procedure(model.procedures, capability);
  return procedure == nullptr || qv::ask::gives_asked_quantity(model, *procedure, *asked);
}

AskRoute routed(const SearchServices& engine, const std::string& question, qv::ask::ReadAnswer read,
                const std::string& id) {
  const Json& result = read.result;
  tie_changes_to_quantities(read.reasons, result, id);
  AskRoute route;
  route.hit = make_hit(kChemistryId, id, text_of(result.find("name")), "", routed_score(engine, question, id));
  route.asked = qv::ask::asked_quantity(question, chem::chemistry_model());
  const Json* answer = result.find("answer");
  // A capability that gives no quantity of the kind the question asks for answers another question.
  const bool gives_asked = gives_quantity(route.asked, id);
  route.answered = !is_ambiguous(result) && answer != nullptr && !answer->is_null() && gives_asked;
  // A reading of another substance than the question's, or of such a capability, holds none of its
  // values; of any other, the values the reader placed and does not doubt, nor finds changed, are the
  // question's.
  if (!takes_other_substance(read.reasons) && gives_asked) {
    route.stated = stated_values(read.numbers);
    route.inputs = placed_inputs(result, id, route.stated);
    std::erase_if(route.inputs, [&](const ReadInput& input) { return doubts_value_of(read.reasons, input.name); });
  }
  route.target = request_target(result);
  route.alternatives = offered_alternatives(result, route.hit);
  route.message = text_of(result.find("message"));
  route.needs = text_items(result.find("needs"));
  route.name = text_of(result.find("name"));
  route.reasons = std::move(read.reasons);
  route.numbers = std::move(read.numbers);
  route.question = question;
  return route;
}

bool same_hit(const SearchHit& a, const SearchHit& b) {
  return a.model_id == b.model_id && a.capability_id == b.capability_id;
}

// Whether the reading names a result of its capability that the question asks for.
bool names_asked_result(const Json& result) {
  const Json* target = result.find("target");
  return target != nullptr && target->is_string();
}

// Whether the question's last sentence is a question of yes or no, or of a choice between words: it
// opens with a verb ("Is CO2 a polar molecule?", "Is a solution of NaHCO3 acidic or basic?") and
// has no word that asks for a value.
bool yes_no_question(std::string_view question) {
  const std::size_t mark = question.rfind('?');
  if (mark == std::string_view::npos) return false;
  const std::size_t end_before = question.substr(0, mark).find_last_of(".!?;");
  const std::size_t start = end_before == std::string_view::npos ? 0 : end_before + 1;
  const std::string sentence = qv::text::ascii_lower_text(std::string(question.substr(start, mark - start)));
  std::vector<std::string> words;
  std::string word;
  for (const char c : sentence + " ") {
    if ((c >= 'a' && c <= 'z') || c == '\'') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  static constexpr std::string_view kOpening[] = {"is", "are", "was", "were", "does", "do", "did", "can", "could",
                                                   "will", "would", "should", "has", "have"};
  static constexpr std::string_view kAsking[] = {"what", "which", "how", "calculate", "find", "determine", "compute",
                                                  "estimate", "predict", "give", "state"};
  if (words.empty() || std::find(std::begin(kOpening), std::end(kOpening), words.front()) == std::end(kOpening)) {
    return false;
  }
  return std::none_of(words.begin(), words.end(), [](const std::string& w) {
    return std::find(std::begin(kAsking), std::end(kAsking), w) != std::end(kAsking);
  });
}

// What the question asks for, as its asking words tell it: nothing when they tell no quantity.
struct Asked {
  std::optional<qv::ask::AskedQuantity> quantity;
  // A question of yes or no asks for no result a reading does not name.
  bool yes_no = false;
  bool given_by(std::string_view capability) const { return gives_quantity(quantity, capability); }
  // "an amount", "pH", "the concentration of hydroxide"
  std::string what() const {
    if (!quantity) return {};
    if (!quantity->species.empty()) return "the concentration of " + quantity->species;
    std::string what = quantity->symbol;
    if (what.empty()) what = quantity->name;
    if (what.empty()) {
      what = quantity->kind;
      std::replace(what.begin(), what.end(), '_', ' ');
      what = (what.find_first_of("aeiou") == 0 ? "an " : "a ") + what;
    }
    return what;
  }
  // "the question asks for an amount, which it does not give"
  std::string refusal() const { return quantity ? "the question asks for " + what() + ", which it does not give" : ""; }
};

// How well a reading of the question gives what it asks: a reading of its own (the reader finds in it
// the words that ask for a result of its capability, and nothing of the question that the capability
// contradicts); one that names such a result though something of the question speaks against it,
// but takes no other substance; or none. A reading of a capability that gives no quantity of the
// kind the question asks for gives none, whatever result of it the reader found named ("How many mol
// are in 4.11 g of CH4?" is no reaction enthalpy of "kJ/mol").
enum class AskedFit : std::uint8_t { Own, Named, None };

// How many inputs the reading placed.
std::size_t placed_count(const Json& result) {
  const Json* inputs = result.find("inputs");
  return inputs != nullptr && inputs->is_object() ? inputs->as_object().size() : 0;
}

// A reading of another field: it places none of the question's values, and every value the question
// states with a unit is of a kind no input of the capability takes ("the boiling point of water at
// 0.50 atm" read as a boiling-point elevation), so its page can hold nothing the question gives.
bool of_another_field(const qv::ask::ReadAnswer& read, std::span<const qv::ask::StatedNumber> numbers,
                      std::string_view capability) {
  if (numbers.empty() || placed_count(read.result) > 0) return false;
  const std::optional<CapabilityForm> form = capability_form_spec(capability);
  if (!form) return false;
  return std::none_of(numbers.begin(), numbers.end(), [&](const qv::ask::StatedNumber& n) {
    return std::any_of(form->rows.begin(), form->rows.end(), [&](const FormRow& row) {
      const std::optional<qv::UnitValue> d = row_dimension(row);
      return d && same_dimension(n.unit, *d);
    });
  });
}

AskedFit asked_fit(const qv::ask::ReadAnswer& read, const Asked& asked, std::string_view capability,
                   std::span<const qv::ask::StatedNumber> numbers) {
  if (!read.asked_said || !names_asked_result(read.result) || takes_other_substance(read.reasons) ||
      !asked.given_by(capability) || of_another_field(read, numbers, capability)) {
    return AskedFit::None;
  }
  return read.fits ? AskedFit::Own : AskedFit::Named;
}

// How many inputs the reading still needs.
std::size_t needs_count(const Json& result) { return text_items(result.find("needs")).size(); }

// The kinds of the question's stated numbers that no input of the capability takes.
std::size_t untaken_kinds(const CapabilityForm& form, std::span<const qv::ask::StatedNumber> numbers) {
  std::vector<qv::UnitValue> unused;
  for (const qv::ask::StatedNumber& n : numbers) {
    const bool takes = std::any_of(form.rows.begin(), form.rows.end(), [&](const FormRow& row) {
      const std::optional<qv::UnitValue> d = row_dimension(row);
      return d && same_dimension(n.unit, *d);
    });
    const bool counted = std::any_of(unused.begin(), unused.end(), [&](const qv::UnitValue& d) { return same_dimension(n.unit, d); });
    if (!takes && !counted) unused.push_back(n.unit);
  }
  return unused.size();
}

// The inputs the reading still needs of a kind the question states no number of (a titration's
// volumes, of a question that gives a base's concentration alone).
std::size_t unstated_needs(const CapabilityForm& form, const qv::ask::ReadAnswer& read,
                           std::span<const qv::ask::StatedNumber> numbers) {
  auto stated = [&](const qv::UnitValue& d) {
    return std::any_of(numbers.begin(), numbers.end(), [&](const qv::ask::StatedNumber& n) { return same_dimension(n.unit, d); });
  };
  std::size_t count = 0;
  for (const std::string& need : text_items(read.result.find("needs"))) {
    for (const FormRow& row : form.rows) {
      const std::optional<qv::UnitValue> d = row_dimension(row);
      if (row.key == need && d && !stated(*d)) ++count;
    }
  }
  return count;
}

// How far a capability's inputs are from the quantities the question states: the kinds of its
// stated numbers no input of the capability takes, and the inputs the reading still needs of a kind
// the question states no number of. A question's own field is the capability nearest to it.
std::size_t field_distance(const qv::ask::ReadAnswer& read, std::span<const qv::ask::StatedNumber> numbers,
                           std::string_view capability) {
  const std::optional<CapabilityForm> form = capability_form_spec(capability);
  if (!form) return 0;
  return untaken_kinds(*form, numbers) + unstated_needs(*form, read, numbers);
}

// Whether the question's values are evidence of a reading that the reader did not choose as the
// question's (one opened in its place, or a link of the card): the question gives a value for at
// least as many of its page's rows (a row of a kind it states a number of, or one the reading filled)
// as the page needs inputs of kinds it states no number of. "What is ΔG° at 298 K for a reaction,
// when Kc for a different reaction is 4.0?" read as dG = dH - T dS gives the temperature alone, and
// the page needs an enthalpy and an entropy the question says nothing of.
bool held_by_values(const qv::ask::ReadAnswer& read, std::span<const qv::ask::StatedNumber> numbers,
                    std::string_view capability) {
  const std::optional<CapabilityForm> form = capability_form_spec(capability);
  if (!form) return true;
  const Json* inputs = read.result.find("inputs");
  std::size_t given = 0;
  for (const FormRow& row : form->rows) {
    const std::optional<qv::UnitValue> d = row_dimension(row);
    const bool stated = d && std::any_of(numbers.begin(), numbers.end(), [&](const qv::ask::StatedNumber& n) {
      return same_dimension(n.unit, *d);
    });
    const bool filled = inputs != nullptr && inputs->is_object() && inputs->find(row.key) != nullptr;
    if (stated || filled) ++given;
  }
  return given >= unstated_needs(*form, read, numbers);
}

// How a reading serves as a link of the "Not read" card, best first: one of the question's own; one
// that names the asked result though something of the question speaks against it; one whose
// capability gives a quantity of the kind the question asks for, or, of a question whose words tell
// no quantity, that names a result of its capability. None for a reading that takes another
// substance, for one that gives no quantity of the asked kind (a link gives the asked result), for
// one of another field (its page can take nothing the question gives), nor for one the question's
// values do not hold.
std::optional<int> link_rank(const qv::ask::ReadAnswer& read, const Asked& asked, std::string_view capability,
                             std::span<const qv::ask::StatedNumber> numbers) {
  if (takes_other_substance(read.reasons) || !asked.given_by(capability) || of_another_field(read, numbers, capability) ||
      !held_by_values(read, numbers, capability))
    return std::nullopt;
  // A page that takes none of the question's values is evidence of the question's own only where the
  // reading names the asked result and nothing of the question speaks against it ("the result is the
  // 'activation' one, which the question does not say"). Of a reading that names no result, the asked
  // kind is the evidence where words of the question name it: a species in brackets alone tells what a
  // capability must give, but no asked thing whose values the reader tells from another's ("[H3O+] in
  // the rainwater, when the pH of the vinegar is 2.40").
  const bool holds = placed_count(read.result) > 0;
  if (!names_asked_result(read.result)) {
    return asked.quantity && asked.quantity->worded && !asked.yes_no && holds ? std::optional<int>(2) : std::nullopt;
  }
  if (!read.asked_said) return asked.yes_no || !holds ? std::nullopt : std::optional<int>(2);
  if (!read.fits && !holds) return std::nullopt;
  return read.fits ? 0 : 1;
}

// The card's links: the readings that give the asked result, by their rank, then as a question opens
// on a reading (nearest the question's quantities, fewest inputs left to fill, most of its values
// read), then in the reader's order.
struct Link {
  SearchHit hit;
  int rank;
  std::size_t distance, needs, placed;
};

Link link_of(SearchHit hit, int rank, const qv::ask::ReadAnswer& read, std::span<const qv::ask::StatedNumber> numbers) {
  const std::size_t distance = field_distance(read, numbers, hit.capability_id);
  return Link{std::move(hit), rank, distance, needs_count(read.result), placed_count(read.result)};
}

std::vector<SearchHit> card_links(std::vector<Link> links) {
  std::stable_sort(links.begin(), links.end(), [](const Link& a, const Link& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.needs != b.needs ? a.needs < b.needs : a.placed > b.placed;
  });
  std::vector<SearchHit> hits;
  for (Link& link : links) {
    if (hits.size() == kMaxOffered) break;
    hits.push_back(std::move(link.hit));
  }
  return hits;
}

// The route of `read`, the reader's own reading of the offered reading `hit` of the question:
// `offered` the readings offered for the question, the reader's own first.
AskRoute reading_of(const SearchServices& engine, const std::string& question, qv::ask::ReadAnswer read,
                    const SearchHit& hit, std::span<const SearchHit> offered, std::vector<std::string> other_substances) {
  AskRoute route = routed(engine, question, std::move(read), hit.capability_id);
  route.other_substances = std::move(other_substances);
  if (route.hit.title.empty()) route.hit.title = hit.title;
  route.alternatives.clear();
  for (const SearchHit& other : offered) {
    if (!same_hit(other, hit)) route.alternatives.push_back(other);
  }
  return route;
}

// The readings offered for the route's question, the reader's own first.
std::vector<SearchHit> offered_readings(const AskRoute& route) {
  std::vector<SearchHit> offered = route.alternatives;
  offered.insert(route.chosen && !offered.empty() ? offered.begin() + 1 : offered.begin(), route.hit);
  return offered;
}

// The capabilities to read the question as besides the reader's choice: the readings it offers,
// then every other reading it made, in its order (a known strong base's own reading may rank below
// the four it offers).
std::vector<SearchHit> other_readings(const AskRoute& route, std::span<const std::string> readings) {
  std::vector<SearchHit> hits = route.alternatives;
  for (const std::string& key : readings) {
    const SearchHit hit = make_hit(kChemistryId, key, "", "", 0);
    if (same_hit(hit, route.hit) || std::any_of(hits.begin(), hits.end(), [&](const SearchHit& h) { return same_hit(h, hit); })) {
      continue;
    }
    hits.push_back(hit);
  }
  return hits;
}

// The reasons a question was not opened on any reading, each with the reading's name: first the
// substance each other reading that names the asked result takes, which tells why none gives it,
// then the reader's own reading's reasons, led by the quantity asked that it does not give.
std::string refusal_message(const AskRoute& route, std::span<const std::pair<std::string, std::string>> substances,
                            const Asked& asked) {
  std::vector<std::string> parts;
  for (const auto& [name, reason] : substances) parts.push_back(name + ": " + reason);
  std::vector<std::string> own;
  for (const qv::ask::AskReason& reason : route.reasons) own.push_back(reason.text);
  if (own.empty() && !route.message.empty()) own.push_back(route.message);
  // What it gives is not what the question asks, first.
  if (!asked.given_by(route.hit.capability_id)) own.insert(own.begin(), asked.refusal());
  if (!own.empty()) parts.push_back(route.name + ": " + qv::text::join_texts(own, "; "));
  return std::string(kNoReadingAsked) + (parts.empty() ? "" : " " + qv::text::join_texts(parts, ". ") + ".");
}

// A question the reader could not read whole opens on the reading that best gives what it asks:
// - a reading of its own (one that gives the asked result and that nothing of the question
//   contradicts) before one that only names the asked result and takes no other substance, and never
//   on one that names none or takes another substance;
// - of the same standing, the reader's own reading, unless it is of the question's own and another
//   of its own reads as many of the question's values, at least one, of a capability nearer the
//   quantities the question states (a known strong base's own page before a titration's, which
//   needs volumes the question does not speak of); of a better standing, the nearest, then the one
//   that leaves the fewest inputs to fill, then places the most, then comes first in the reader's
//   order;
// - never one that places fewer of the question's values than the reader's, nor one farther from
//   the quantities the question states; where the reader's own reading gives no asked result, only
//   one the question's values hold (else the card).
// Without any, the question is not read: the card gives the reasons and offers the readings, each
// opened as the reader reads it. A page that opens on another reading than the reader's computes at
// once only when that reading is whole and the reader left no choice to the user.
AskOutcome with_asked_result(const SearchServices& engine, AskRoute route, const qv::ask::ReadAnswer& read) {
  if (route.answered) return route;
  const Json& result = read.result;
  const Asked asking{route.asked, yes_no_question(route.question)};
  const AskedFit own = asked_fit(read, asking, route.hit.capability_id, route.numbers);
  const std::size_t own_needs = needs_count(result), own_placed = placed_count(result);
  if (own == AskedFit::Own && own_needs == 0) return route;
  const std::size_t own_distance = field_distance(read, route.numbers, route.hit.capability_id);
  struct Best {
    SearchHit hit;
    qv::ask::ReadAnswer read;
    AskedFit fit;
    std::size_t distance, needs, placed;
    bool before(AskedFit f, std::size_t d, std::size_t n, std::size_t p) const {
      if (fit != f) return fit < f;
      if (distance != d) return distance < d;
      return needs != n ? needs < n : placed >= p;
    }
  };
  std::optional<Best> best;
  std::vector<std::pair<std::string, std::string>> substances;
  std::vector<Link> links;
  if (takes_other_substance(read.reasons)) route.other_substances.push_back(route.hit.capability_id);
  if (const std::optional<int> rank = link_rank(read, asking, route.hit.capability_id, route.numbers)) {
    links.push_back(link_of(route.hit, *rank, read, route.numbers));
  }
  // Without the reader of one capability, only the reader's own reading is known.
  const std::vector<SearchHit> others = engine.reader_as ? other_readings(route, read.readings) : std::vector<SearchHit>{};
  for (const SearchHit& hit : others) {
    qv::ask::ReadAnswer other = (*engine.reader_as)(route.question, hit.capability_id);
    if (takes_other_substance(other.reasons)) route.other_substances.push_back(hit.capability_id);
    if (const std::optional<int> rank = link_rank(other, asking, hit.capability_id, route.numbers)) {
      links.push_back(link_of(hit, *rank, other, route.numbers));
    }
    const AskedFit fit = asked_fit(other, asking, hit.capability_id, route.numbers);
    if (fit == AskedFit::None) {
      for (const qv::ask::AskReason& reason : other.reasons) {
        if (reason.other_substance && names_asked_result(other.result)) {
          substances.emplace_back(text_of(other.result.find("name")), reason.text);
        }
      }
      continue;
    }
    const std::size_t needs = needs_count(other.result), placed = placed_count(other.result);
    if (placed < own_placed || fit > own) continue;
    // Never a capability farther from the question's quantities than the reader's; of the same
    // standing as the reader's own, only a reading of the question's own that reads as many of its
    // values, at least one, of a capability nearer them.
    const std::size_t distance = field_distance(other, route.numbers, hit.capability_id);
    if (distance > own_distance) continue;
    // In place of the card (the reader's own reading gives no asked result), only a reading the
    // question's values hold.
    if (own == AskedFit::None && !held_by_values(other, route.numbers, hit.capability_id)) continue;
    if (fit == own && (own != AskedFit::Own || placed == 0 || distance == own_distance)) continue;
    if (best && best->before(fit, distance, needs, placed)) continue;
    best = Best{hit, std::move(other), fit, distance, needs, placed};
  }
  // Without a better reading, the reader's own stays where it gives the asked result.
  if (!best && own != AskedFit::None) return route;
  if (!best) {
    AskFailure failure;
    failure.message = refusal_message(route, substances, asking);
    failure.closest = card_links(std::move(links));
    failure.question = route.question;
    failure.refused = std::move(route);
    return failure;
  }
  AskRoute asked = reading_of(engine, route.question, std::move(best->read), best->hit, offered_readings(route),
                              route.other_substances);
  if (is_ambiguous(result)) {
    // The reader asked the user to choose: its message stays, and the page waits.
    asked.answered = false;
    asked.reasons.clear();
    asked.message = route.message;
  }
  return asked;
}

// A question the reader read as no capability: the capabilities it left the user to choose among,
// else those of the keyword search's hits whose reading gives the asked result (each link opens as
// the reader reads the question for it).
AskFailure not_routed(const SearchServices& engine, const std::string& question, const Json& result) {
  AskFailure failure;
  failure.question = question;
  failure.closest = alternative_hits(result);
  const std::string message = text_of(result.find("message"));
  const bool choice = is_ambiguous(result) && !message.empty();
  failure.message = choice ? message : std::string(kNotRead);
  if (failure.closest.empty()) failure.closest = keyword_search(engine, question, kMaxOffered);
  if (failure.closest.size() > kMaxOffered) failure.closest.resize(kMaxOffered);
  if (choice || !engine.reader_as) return failure;
  const Asked asking{qv::ask::asked_quantity(question, chem::chemistry_model()), yes_no_question(question)};
  std::vector<Link> links;
  for (SearchHit& hit : failure.closest) {
    const qv::ask::ReadAnswer read = (*engine.reader_as)(question, hit.capability_id);
    if (const std::optional<int> rank = link_rank(read, asking, hit.capability_id, read.numbers)) {
      links.push_back(link_of(std::move(hit), *rank, read, read.numbers));
    }
  }
  failure.closest = card_links(std::move(links));
  return failure;
}

}  // namespace

QuestionReader engine_question_reader() {
  return [](std::string_view question) { return qv::ask::read_question_with_reasons(question, chem::chemistry_model()); };
}

CapabilityReader engine_capability_reader() {
  return [](std::string_view question, std::string_view capability) {
    // A question is read as each capability it offers when it is routed, and again as the one whose
    // link is opened: the last few readings are kept, per thread, since questions are also routed
    // on compute workers.
    struct Kept {
      std::string question, capability;
      qv::ask::ReadAnswer read;
    };
    constexpr std::size_t kKept = 16;
    thread_local std::deque<Kept> kept;
    for (const Kept& k : kept) {
      if (k.question == question && k.capability == capability) return k.read;
    }
    qv::ask::ReadAnswer read = qv::ask::read_question_as(question, chem::chemistry_model(), capability);
    if (kept.size() == kKept) kept.pop_front();
    kept.push_back(Kept{std::string(question), std::string(capability), read});
    return read;
  };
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

UnitPlacement place_by_dimension(std::span<const FormRow* const> open, std::span<const ReadInput> taken,
                                 std::span<const StatedValue> stated, std::span<const qv::ask::StatedNumber> numbers) {
  auto is_taken = [&](const StatedValue& s) {
    return std::any_of(taken.begin(), taken.end(), [&](const ReadInput& t) {
      return t.value == s.input.value && t.unit == s.input.unit;
    });
  };
  // Another number of the dimension that may be the row's: any but the value another row holds by
  // name.
  auto may_be_its = [&](const qv::ask::StatedNumber& n, const ReadInput& value, const FormRow& row) {
    const ReadInput input = split_read_value({}, n.text);
    if (input.value == value.value && input.unit == value.unit) return false;
    const bool held_by_name = n.use == qv::ask::NumberUse::Placed && n.symbol != row.key &&
                              std::any_of(taken.begin(), taken.end(), [&](const ReadInput& t) { return t.name == n.symbol; });
    return !held_by_name;
  };
  UnitPlacement placement;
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
    if (std::any_of(numbers.begin(), numbers.end(), [&](const qv::ask::StatedNumber& n) {
          return same_dimension(n.unit, *dimension) && may_be_its(n, input, *row);
        })) {
      placement.held.push_back(row->key);
      continue;
    }
    placement.placed.emplace_back(row, std::move(input));
  }
  return placement;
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
    // The reader's reading as it judged it, for the choice of the page to open.
    qv::ask::ReadAnswer kept{read.result, read.reasons, {}, read.fits, read.asked_said, read.readings};
    return with_asked_result(engine, routed(engine, trimmed, std::move(read), id), kept);
  }
  return not_routed(engine, trimmed, read.result);
}

std::optional<AskRoute> route_offered_reading(const SearchServices& engine, const AskRoute& from,
                                              std::string_view capability_id) {
  if (!engine.reader || !engine.reader_as) return std::nullopt;
  const std::vector<SearchHit> offered = offered_readings(from);
  const auto hit = std::find_if(offered.begin(), offered.end(), [&](const SearchHit& h) {
    return h.model_id == kChemistryId && h.capability_id == capability_id;
  });
  if (hit == offered.end()) return std::nullopt;
  if (hit == offered.begin() && from.chosen) {
    // The reader's own reading, routed as the question first was.
    AskOutcome again = route_question(engine, from.question);
    if (AskRoute* route = std::get_if<AskRoute>(&again); route != nullptr && same_hit(route->hit, *hit)) {
      return std::move(*route);
    }
  }
  AskRoute route = reading_of(engine, from.question, (*engine.reader_as)(from.question, capability_id), *hit, offered,
                              from.other_substances);
  route.chosen = true;
  return route;
}

bool reason_names(const AskRoute& route, std::string_view symbol, bool needs_too) {
  using qv::ask::ReasonKind;
  return std::any_of(route.reasons.begin(), route.reasons.end(), [&](const qv::ask::AskReason& reason) {
    if (reason.kind != ReasonKind::ValueDoubt && !(needs_too && reason.kind == ReasonKind::Needs)) return false;
    return std::find(reason.symbols.begin(), reason.symbols.end(), symbol) != reason.symbols.end();
  });
}

namespace {

bool among(std::span<const std::string> texts, std::string_view text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// "a", "a and b", "a, b and c".
std::string listed(std::span<const std::string> items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
    out += items[i];
  }
  return out;
}

// The doubts of the changes the reader found: all of them, or only those that name no input (which
// value they change, it cannot tell).
std::vector<std::string> change_texts(const AskRoute& route, bool unnamed_only) {
  std::vector<std::string> texts;
  for (const qv::ask::AskReason& reason : route.reasons) {
    if (reason.kind != qv::ask::ReasonKind::Change || (unnamed_only && !reason.symbols.empty())) continue;
    if (!among(texts, reason.text)) texts.push_back(reason.text);
  }
  return texts;
}

// The reader's doubts that name the input `symbol`.
std::vector<std::string> own_doubts(const AskRoute& route, std::string_view symbol) {
  using qv::ask::ReasonKind;
  std::vector<std::string> texts;
  for (const qv::ask::AskReason& reason : route.reasons) {
    if (reason.kind != ReasonKind::ValueDoubt && reason.kind != ReasonKind::Change) continue;
    if (among(reason.symbols, symbol) && !among(texts, reason.text)) texts.push_back(reason.text);
  }
  return texts;
}

std::string written_number(const qv::ask::StatedNumber& number) {
  return number.written.empty() ? number.text : number.written;
}

// The dimensions of the plain quantities (a volume, an amount, a pressure, a temperature, a mass, a
// time, a concentration, a molality): a number of one is never the value of a row without a unit.
bool of_plain_quantity(const qv::UnitValue& unit) {
  static const std::vector<qv::UnitValue> plain = [] {
    std::vector<qv::UnitValue> units;
    for (const char* text : {"m^3", "mol", "Pa", "K", "kg", "s", "mol/m^3", "mol/kg"}) {
      if (std::optional<qv::UnitValue> parsed = qv::parse_unit(text).value) units.push_back(*parsed);
    }
    return units;
  }();
  return std::any_of(plain.begin(), plain.end(), [&](const qv::UnitValue& u) { return same_dimension(u, unit); });
}

// Whether the number is of the row's kind: of its dimension; for a number row of no dimension, of
// a dimension that no row of the form has and no plain quantity has ("0.0020 s^-1" for a rate
// constant given as a bare number).
bool of_row_kind(const qv::ask::StatedNumber& number, const CapabilityForm& form, const FormRow& row) {
  if (const std::optional<qv::UnitValue> dimension = row_dimension(row)) return same_dimension(number.unit, *dimension);
  if (row.input_type != "number" || of_plain_quantity(number.unit)) return false;
  return std::none_of(form.rows.begin(), form.rows.end(), [&](const FormRow& other) {
    const std::optional<qv::UnitValue> d = row_dimension(other);
    return d && same_dimension(number.unit, *d);
  });
}

// The row another row of the form shows the number in: the reader placed it there, or the page by
// its unit; empty when none does.
std::string row_taking(const qv::ask::StatedNumber& number, const CapabilityForm& form,
                       std::span<const std::string> placed_by_unit, const FormRow& row) {
  if (number.use == qv::ask::NumberUse::Placed && !number.symbol.empty() && number.symbol != row.key) return number.symbol;
  if (number.use != qv::ask::NumberUse::Plain) return {};
  const ReadInput input = split_read_value({}, number.text);
  for (const FormRow& other : form.rows) {
    if (&other != &row && among(placed_by_unit, other.key) && other.value == input.value && other.unit == input.unit) {
      return other.key;
    }
  }
  return {};
}

// The unit the number is written in, as the form reads it: its own ("g", "°C"), or the one the
// reader writes it with where the form reads no other ("M" as "mol/L"); empty when the form reads
// the number in no unit of the scale it was written in ("torr").
std::string readable_unit(const qv::ask::StatedNumber& number, const qv::UnitValue& dimension) {
  for (const std::string_view text : {std::string_view(number.written), std::string_view(number.text)}) {
    if (text.empty()) continue;
    const std::string unit = split_read_value({}, text).unit;
    if (unit.empty()) continue;
    const std::optional<qv::UnitValue> read = qv::parse_unit(unit).value;
    if (read && same_dimension(*read, dimension) && close_values(read->scale, number.unit.scale) &&
        close_values(read->offset, number.unit.offset)) {
      return unit;
    }
  }
  return {};
}

// A number as a note on an empty row names it: as the question writes it, and where the row shows
// another unit ("500 g" on a row in kg, "23.8 torr" on a row in Pa), with its value in the unit the row
// shows beside it, so that typed into the row it means what the question says.
std::string noted_number(const qv::ask::StatedNumber& number, const FormRow& row) {
  std::string text = written_number(number);
  if (!unit_counts(row)) return text;
  const std::optional<qv::UnitValue> shown = qv::parse_unit(row.unit).value;
  if (!shown || !same_dimension(number.unit, *shown)) return text;
  if (close_values(shown->scale, number.unit.scale) && close_values(shown->offset, number.unit.offset)) return text;
  const double value = (number.number * number.unit.scale + number.unit.offset - shown->offset) / shown->scale;
  char digits[32];
  const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 10);
  if (written.ec != std::errc() || !std::isfinite(value)) return text;
  return text + " (" + std::string(digits, written.ptr) + " " + row.unit + ")";
}

// The numbers the reader set apart, as a note lists them: "350 K, which the reader doubts (why)", the
// why left out where the note already gives it; "10.0 g, which the reader could not place" for
// numbers it only could not place.
std::string set_apart_numbers(std::span<const std::string> doubted, std::span<const std::string> why,
                              std::span<const std::string> unplaced) {
  std::string out;
  if (!doubted.empty()) {
    out = listed(doubted) + ", which the reader doubts";
    if (!why.empty()) out += " (" + qv::text::join_texts({why.begin(), why.end()}, "; ") + ")";
  }
  if (!unplaced.empty()) {
    out += (out.empty() ? "" : ", and ") + listed(unplaced) + (doubted.empty() ? ", which the reader" : ", which it") +
           " could not place";
  }
  return out;
}

// What the question gives of the kind of a needed row left empty, with its numbers as the user wrote
// them: those no row took, which the reader could not tie to this row; those it set apart, with the
// doubt that did; those other rows took; or none ("the question does not give V"). A row of no kind
// a unit tells (a formula, a number no unit of the question fits) only has that the reader found no
// value for it. `said`: what the row's note already says.
std::string given_of_kind(const AskRoute& route, const CapabilityForm& form, std::span<const std::string> placed_by_unit,
                          const FormRow& row, std::span<const std::string> said) {
  std::vector<std::string> free, doubted, why, unplaced, taken, takers;
  for (const qv::ask::StatedNumber& n : route.numbers) {
    if (!of_row_kind(n, form, row)) continue;
    const std::string text = noted_number(n, row);
    const std::string taker = row_taking(n, form, placed_by_unit, row);
    if (!taker.empty()) {
      if (!among(taken, text)) taken.push_back(text), takers.push_back(taker);
    } else if (!n.reason.empty()) {
      if (!among(doubted, text)) doubted.push_back(text);
      if (!among(why, n.reason) && !among(said, n.reason)) why.push_back(n.reason);
    } else if (n.use == qv::ask::NumberUse::Doubted || n.use == qv::ask::NumberUse::Quoted) {
      if (!among(unplaced, text)) unplaced.push_back(text);
    } else if (!among(free, text)) {
      free.push_back(text);
    }
  }
  const std::string& symbol = row.key;
  const std::string apart = set_apart_numbers(doubted, why, unplaced);
  if (!free.empty()) {
    std::string note = "the question gives " + listed(free) + "; the reader could not tell " +
                       (free.size() == 1 ? "whether it is " : "which is ") + symbol;
    return apart.empty() ? note : note + "; it also gives " + apart;
  }
  if (!apart.empty()) return "the question gives " + apart + ", and no plain value for " + symbol;
  if (!taken.empty()) {
    return "the question gives " + listed(taken) + ", read as " + listed(takers) + ", and no other value for " + symbol;
  }
  if (!row_dimension(row)) return "the reader found no value for " + symbol + " in the question";
  return "the question does not give " + symbol;
}

// The other numbers of its kind the question gives beside the one a row placed by its unit holds,
// with the rows that hold them: "the question also gives 1.0 atm, read as P1"; empty when it gives
// none.
std::string also_given(const AskRoute& route, const CapabilityForm& form, std::span<const std::string> placed_by_unit,
                       const FormRow& row) {
  std::vector<std::string> others, takers;
  for (const qv::ask::StatedNumber& n : route.numbers) {
    const ReadInput input = split_read_value({}, n.text);
    if (!of_row_kind(n, form, row) || (input.value == row.value && input.unit == row.unit)) continue;
    const std::string text = written_number(n);
    if (among(others, text)) continue;
    others.push_back(text);
    if (std::string taker = row_taking(n, form, placed_by_unit, row); !taker.empty() && !among(takers, taker)) {
      takers.push_back(std::move(taker));
    }
  }
  if (others.empty()) return {};
  std::string note = "the question also gives " + listed(others);
  return takers.empty() ? note : note + ", read as " + listed(takers);
}

// The reader's doubts of the number a filled row holds: the question's number of that value and unit
// that the reader set apart or quoted.
std::vector<std::string> doubts_of_number(const AskRoute& route, const FormRow& row) {
  std::vector<std::string> texts;
  for (const qv::ask::StatedNumber& n : route.numbers) {
    if (n.reason.empty() || among(texts, n.reason)) continue;
    const ReadInput input = split_read_value({}, n.text);
    if (input.value == row.value && (!unit_counts(row) || input.unit == row.unit)) texts.push_back(n.reason);
  }
  return texts;
}

// The reader's doubts that may concern any value the question gives.
std::vector<std::string> any_value_texts(const AskRoute& route) {
  std::vector<std::string> texts;
  for (const qv::ask::AskReason& reason : route.reasons) {
    if (reason.any_value && !among(texts, reason.text)) texts.push_back(reason.text);
  }
  return texts;
}

// What a form that stands complete may still have wrong, when no row says so: the reader's doubts,
// and the numbers of the question no row holds.
std::vector<std::string> complete_form_doubts(const AskRoute& route, const CapabilityForm& form) {
  using qv::ask::ReasonKind;
  std::vector<std::string> texts;
  for (const qv::ask::AskReason& reason : route.reasons) {
    if (reason.kind != ReasonKind::Needs && reason.kind != ReasonKind::Unplaced && !among(texts, reason.text)) {
      texts.push_back(reason.text);
    }
  }
  std::vector<std::string> left;
  for (const qv::ask::StatedNumber& n : route.numbers) {
    const ReadInput input = split_read_value({}, n.text);
    const bool held = std::any_of(form.rows.begin(), form.rows.end(), [&](const FormRow& row) {
      if (row.value.empty()) return false;
      return (n.use == qv::ask::NumberUse::Placed && n.symbol == row.key) ||
             (row.value == input.value && (!unit_counts(row) || row.unit == input.unit));
    });
    if (!held && !among(left, written_number(n))) left.push_back(written_number(n));
  }
  if (!left.empty()) {
    texts.push_back("the question also gives " + listed(left) + ", which no row holds");
  } else {
    // Values the reader could not place that no unit tells ("x 2", a bare constant): its own count.
    for (const qv::ask::AskReason& reason : route.reasons) {
      if (reason.kind == ReasonKind::Unplaced) texts.push_back(reason.text);
    }
  }
  return texts;
}

// The unit the capability's worked example writes each input in, as the reader reads its question
// (a documented one: each number is the input whose value it gives): read once per capability.
std::string example_unit(std::string_view capability, const FormRow& row, const qv::UnitValue& dimension) {
  static std::mutex lock;
  static std::map<std::string, std::map<std::string, std::string>, std::less<>> units;
  const std::lock_guard<std::mutex> hold(lock);
  auto found = units.find(capability);
  if (found == units.end()) {
    std::map<std::string, std::string> of_inputs;
    const CapData* card = chemistry_card().card(capability);
    const std::optional<CapabilityForm> form = capability_form_spec(capability);
    if (card != nullptr && !card->question.empty() && form) {
      const qv::ask::ReadAnswer read = qv::ask::read_question_as(card->question, chem::chemistry_model(), capability);
      const Json* inputs = read.result.find("inputs");
      for (const FormRow& input : form->rows) {
        const Json* value = inputs != nullptr ? inputs->find(input.key) : nullptr;
        const std::optional<qv::UnitValue> kind = row_dimension(input);
        if (value == nullptr || !value->is_number() || !kind) continue;
        const double si = value->as_double().value_or(0.0);
        for (const qv::ask::StatedNumber& n : read.numbers) {
          if (n.use != qv::ask::NumberUse::Placed || !(n.symbol.empty() || n.symbol == input.key)) continue;
          const double scaled = n.number * n.unit.scale;
          if (!close_values(scaled + n.unit.offset, si) && !close_values(scaled, si)) continue;
          if (std::string unit = readable_unit(n, *kind); !unit.empty()) of_inputs.emplace(input.key, std::move(unit));
          break;
        }
      }
    }
    found = units.emplace(std::string(capability), std::move(of_inputs)).first;
  }
  const auto unit = found->second.find(row.key);
  if (unit == found->second.end()) return {};
  const std::optional<qv::UnitValue> read = qv::parse_unit(unit->second).value;
  return read && same_dimension(*read, dimension) ? unit->second : std::string();
}

}  // namespace

std::vector<std::string> row_notes(const AskRoute& route, const CapabilityForm& form,
                                   std::span<const std::string> placed_by_unit,
                                   std::span<const std::string> held_by_unit) {
  std::vector<std::string> notes(form.rows.size());
  auto is_target = [&](const FormRow& row) { return form.target && *form.target == row.key; };
  const auto first_row = std::find_if(form.rows.begin(), form.rows.end(), [&](const FormRow& row) { return !is_target(row); });
  // A reading of another substance, or of a capability that gives no quantity of the asked kind, holds
  // nothing of the question: every row says why.
  const Asked asking{route.asked};
  if (takes_other_substance(route.reasons) || !asking.given_by(form.capability_id)) {
    std::vector<std::string> parts;
    for (const qv::ask::AskReason& reason : route.reasons) {
      if (reason.other_substance && !among(parts, reason.text)) parts.push_back(reason.text);
    }
    if (parts.empty()) parts.push_back(asking.refusal());
    // Under every row: none holds a value of the question's.
    for (std::size_t i = 0; i < form.rows.size(); ++i) {
      if (!is_target(form.rows[i])) notes[i] = qv::text::join_texts(parts, "; ");
    }
    return notes;
  }
  const std::vector<std::string> changes = change_texts(route, true);
  const std::vector<std::string> any_value = any_value_texts(route);
  auto filled = [&](const FormRow& row) {
    return among(placed_by_unit, row.key) || std::any_of(route.inputs.begin(), route.inputs.end(),
                                                          [&](const ReadInput& input) { return input.name == row.key; });
  };
  bool first_empty = true;
  bool complete = true;
  for (std::size_t i = 0; i < form.rows.size(); ++i) {
    const FormRow& row = form.rows[i];
    std::vector<std::string> parts;
    const bool target = is_target(row);
    const bool needed = std::any_of(route.reasons.begin(), route.reasons.end(), [&](const qv::ask::AskReason& reason) {
      return reason.kind == qv::ask::ReasonKind::Needs && among(reason.symbols, row.key);
    });
    if (!target && !filled(row) && (row.required || needed)) {
      complete = false;
      if (first_empty) {
        first_empty = false;
        parts = change_texts(route, false);
      }
    }
    for (const std::string& doubt : own_doubts(route, row.key)) {
      if (!among(parts, doubt)) parts.push_back(doubt);
    }
    if (!target && filled(row)) {
      // A filled row carries every doubt that may concern its value: its number's own, a change, a
      // clause the reader does not know.
      for (const std::vector<std::string>& texts : {doubts_of_number(route, row), changes, any_value}) {
        for (const std::string& text : texts) {
          if (!among(parts, text)) parts.push_back(text);
        }
      }
      // A value placed by its unit beside other numbers of that unit: which they are.
      if (among(placed_by_unit, row.key)) {
        if (std::string also = also_given(route, form, placed_by_unit, row); !also.empty()) parts.push_back(std::move(also));
      }
    } else if (!target && (needed || among(held_by_unit, row.key)) && own_doubts(route, row.key).empty()) {
      parts.push_back(given_of_kind(route, form, placed_by_unit, row, parts));
    }
    notes[i] = qv::text::join_texts(parts, "; ");
  }
  // A form the question fills whole, of a reading the reader did not read whole, never stands without
  // a note: its first row says what may still be wrong.
  const bool silent = std::all_of(notes.begin(), notes.end(), [](const std::string& note) { return note.empty(); });
  if (complete && silent && !route.answered && !route.reasons.empty() && first_row != form.rows.end()) {
    notes[static_cast<std::size_t>(first_row - form.rows.begin())] = qv::text::join_texts(complete_form_doubts(route, form), "; ");
  }
  return notes;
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
  std::vector<std::string> reasons = changes;
  if (!placed_by_unit.empty()) {
    reasons.push_back(qv::text::join_texts({placed_by_unit.begin(), placed_by_unit.end()}, ", ") +
                      (placed_by_unit.size() == 1 ? " placed by its unit" : " placed by their units"));
  }
  reasons.insert(reasons.end(), value_doubts.begin(), value_doubts.end());
  if (!still_empty.empty()) reasons.push_back(qv::ask::needs_reason(std::move(still_empty)).text);
  // Each value placed by its unit was one the reader counted as not placed.
  unplaced -= std::min<std::uint64_t>(unplaced, placed_by_unit.size());
  if (unplaced > 0) reasons.push_back(qv::ask::unplaced_reason(unplaced).text);
  reasons.insert(reasons.end(), doubts.begin(), doubts.end());
  // A reading the user opened among those offered may give no quantity of the asked kind: the
  // question does not look like it.
  const Asked asking{route.asked};
  if (!asking.given_by(route.hit.capability_id)) {
    return "The question asks for " + asking.what() + ", which " + route.name + " does not give. Read as " + route.name +
           ", the question could not be read completely (" + qv::text::join_texts(reasons, "; ") +
           "). Check the inputs and solve it from the form.";
  }
  return qv::ask::incomplete_reading_message(route.name, reasons);
}

bool gives_asked(const AskRoute& route, std::string_view capability_id) {
  return Asked{route.asked}.given_by(capability_id);
}

std::vector<const SearchHit*> offered_hits(const AskRoute& route, std::string_view model_id,
                                           std::string_view capability_id) {
  std::vector<const SearchHit*> hits = other_hits(&route.hit, route.alternatives, model_id, capability_id);
  const Asked asking{route.asked};
  const auto other_substance = [&](const SearchHit* hit) { return among(route.other_substances, hit->capability_id); };
  std::stable_partition(hits.begin(), hits.end(), [&](const SearchHit* hit) { return !other_substance(hit); });
  std::stable_partition(hits.begin(), hits.end(), [&](const SearchHit* hit) {
    return !other_substance(hit) && asking.given_by(hit->capability_id);
  });
  return hits;
}

std::string empty_row_unit(const AskRoute& route, const CapabilityForm& form, const FormRow& row) {
  const std::optional<qv::UnitValue> dimension = row_dimension(row);
  if (!dimension) return {};
  // The numbers of the row's kind in the order its note names them: those no row took and the reader
  // set no reason on, those it set apart, those other rows took.
  std::vector<const qv::ask::StatedNumber*> free, apart, taken;
  for (const qv::ask::StatedNumber& n : route.numbers) {
    if (!same_dimension(n.unit, *dimension)) continue;
    if (!row_taking(n, form, {}, row).empty()) {
      taken.push_back(&n);
    } else if (!n.reason.empty() || n.use == qv::ask::NumberUse::Doubted || n.use == qv::ask::NumberUse::Quoted) {
      apart.push_back(&n);
    } else {
      free.push_back(&n);
    }
  }
  for (const std::vector<const qv::ask::StatedNumber*>* numbers : {&free, &apart, &taken}) {
    for (const qv::ask::StatedNumber* n : *numbers) {
      if (std::string unit = readable_unit(*n, *dimension); !unit.empty()) return unit;
    }
  }
  if (!free.empty() || !apart.empty() || !taken.empty()) return {};
  return example_unit(form.capability_id, row, *dimension);
}

}  // namespace desk

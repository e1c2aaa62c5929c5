// Finding capabilities: the keyword search through the engine's typo-tolerant search, named and
// placed by the catalogue, and the routing of a question in words to a capability with the values
// read from it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ask/ask.hpp"
#include "data/data.hpp"
#include "units/units.hpp"

namespace desk {

// ---------------------------------------------------------------------------------------------
// Engine services, as the desktop calls them: handed to the search and the router by their callers,
// so that a test passes fakes (and may leave the question reader out).

// The engine's search: a JSON array text of hits ({"key","name","topic","score"}), best first.
using CapabilitySearch = std::function<std::string(std::string_view query, std::size_t limit)>;
// The engine's question reader: one AskResult object, with the reasons of an incomplete reading's
// message.
using QuestionReader = std::function<qv::ask::ReadAnswer(std::string_view question)>;
// The engine's question reader asked for its reading of one named capability (an offered reading).
using CapabilityReader = std::function<qv::ask::ReadAnswer(std::string_view question, std::string_view capability)>;

// The engine's search and readers over the chemistry model.
CapabilitySearch engine_capability_search();
QuestionReader engine_question_reader();
CapabilityReader engine_capability_reader();

struct SearchServices {
  CapabilitySearch search = engine_capability_search();
  std::optional<QuestionReader> reader = engine_question_reader();  // absent only when left out
  std::optional<CapabilityReader> reader_as = engine_capability_reader();  // absent only when left out
};

inline constexpr std::string_view kReaderMissing = "The question reader is not available in this build.";

// ---------------------------------------------------------------------------------------------
// Keyword search

struct SearchHit {
  std::string capability_id;
  std::string title;
  std::string topic;
  std::string model_display;
  std::string_view model_id = kChemistryId;
  float score = 0.0f;
  bool operator==(const SearchHit&) const = default;
};

SearchHit make_hit(std::string_view model_id, std::string_view capability_id, std::string_view name,
                   std::string_view topic, float score);
SearchHit make_hit(const Catalogue& models, std::string_view model_id, std::string_view capability_id,
                   std::string_view name, std::string_view topic, float score);

// Higher score first; ties by model id, then capability id, byte order. Stable.
void sort_hits(std::vector<SearchHit>& hits);

// Hits of the query (leading white space removed), at most `limit`; a one-entry cache keyed by the
// query and the limit answers a repeated search without the engine. The cache is the process's,
// whatever search fills it: a caller that changes the search empties it.
std::vector<SearchHit> keyword_search(const SearchServices& engine, std::string_view query, std::size_t limit);
// Empties the cache.
void clear_search_cache();

// The front hit and then the rest, without every hit of (model id, capability id).
std::vector<const SearchHit*> other_hits(const SearchHit* front, const std::vector<SearchHit>& rest,
                                         std::string_view model_id, std::string_view capability_id);

// ---------------------------------------------------------------------------------------------
// Question routing

struct ReadInput {
  std::string name;
  std::string value;
  std::string unit;
  bool operator==(const ReadInput&) const = default;
};

// A number the question writes with a unit that the reader judged a value: `input` (without a name)
// as a form row takes it, the number and the unit as the question wrote them, and whether the reader
// placed it (on the input `symbol`, empty for a documented question) or only found it plain.
struct StatedValue {
  ReadInput input;
  double number = 0;
  qv::UnitValue unit;
  bool placed = false;
  std::string symbol;
};

struct AskRoute {
  SearchHit hit;
  // The values the reader placed and does not doubt are the input's; none for a reading the reader
  // marks as taking another substance than the question's.
  std::vector<ReadInput> inputs;
  // The numbers with a unit the reader judged values, in order: never a change, a bound, a sign in
  // words, the value of something else, nor one in a clause it quoted.
  std::vector<StatedValue> stated;
  std::vector<SearchHit> alternatives;
  std::string message;
  std::vector<std::string> needs;
  std::optional<std::string> target;
  bool answered = false;
  // The reader's name of the capability and the reasons its message joins (none when the message is
  // not an incomplete reading's), from which the routed page writes its own.
  std::string name;
  std::vector<qv::ask::AskReason> reasons;
  // Every number with a unit as the reader judged it for this reading, the doubted and quoted ones
  // too: what a row's note says the question gives.
  std::vector<qv::ask::StatedNumber> numbers;
  // The question as asked (trimmed), which an offered reading is read from again.
  std::string question;
  // The user's choice among the readings offered, not the reader's: the reader's own reading is then
  // the first of `alternatives`.
  bool chosen = false;
  // What the question's asking words ask for, when they tell a quantity.
  std::optional<qv::ask::AskedQuantity> asked = {};
  // The capabilities whose reading of the question, as routing read it, takes another kind of
  // substance than the question's: offered after every other.
  std::vector<std::string> other_substances = {};
};

// Whether the capability gives a quantity of the kind the route's question asks for (any does where
// its words tell none).
bool gives_asked(const AskRoute& route, std::string_view capability_id);

// The readings a page of the route offers beside the one it shows (`capability_id` of `model_id`),
// the route's own reading among them: those that give the quantity the question asks for first, then
// the others, then those that take another kind of substance than the question's, each group in the
// reader's order.
std::vector<const SearchHit*> offered_hits(const AskRoute& route, std::string_view model_id,
                                           std::string_view capability_id);

struct AskFailure {
  std::string message;
  // The card's links: the readings of the question that give the result it asks for (of its own
  // substance, of a capability that gives a quantity of the asked kind), those of the question's own
  // first, each opened as the reader reads the question for it; the capabilities the reader left the
  // user to choose among; none where no reading gives the asked result.
  std::vector<SearchHit> closest;
  // The reader's reading of a question it could not read whole, when no reading of the question's
  // own was found.
  std::optional<AskRoute> refused = {};
  // The question as asked (trimmed), which a link is read from again.
  std::string question = {};
};

using AskOutcome = std::variant<AskRoute, AskFailure>;

inline constexpr std::string_view kEmptyQuestion = "Type a question, e.g. one of the worked examples.";
// Before the reasons of a question no reading of its own reads.
inline constexpr std::string_view kNoReadingAsked =
    "No capability gives what this question asks for as the reader reads it.";
inline constexpr std::string_view kNotRead =
    "No model reads this question. Try other words, use a worked example's wording, or search on the left.";

// A read text's leading number and, after white space, its unit: "0.10 M" is 0.10 and M; "5kg"
// stays whole.
ReadInput split_read_value(std::string name, std::string_view text);
// A read value of any JSON kind as a ReadInput.
ReadInput read_input_from_json(std::string name, const Json& value);

// The question routed to the reader's reading. When the reader could not read it whole, the page
// opens on a reading of the question's own: one that gives the asked result and takes no other
// substance than the question's nor holds what the question contradicts, and, in place of a reader's
// reading that gives no asked result, for as many rows of whose page the question gives a value (of a
// kind it writes a number of, or filled) as the page needs inputs of kinds it writes no number of. The
// reader's reading is that unless another reading of the question's own leaves fewer inputs to fill
// (the reader's own reading then first among the alternatives); without any, the question is not
// read, with the reasons and the readings offered.
AskOutcome route_question(const SearchServices& engine, std::string_view question);

// The route of the offered reading `capability_id` of `from`'s question, as its link opens it: the
// reader's own reading of that capability, with the other readings offered beside it (the reader's
// first). The reader's choice routed again when it is that reading. None without the readers.
std::optional<AskRoute> route_offered_reading(const SearchServices& engine, const AskRoute& from,
                                              std::string_view capability_id);

// The stated values that go on rows by their dimension alone, and the rows left to the user that one
// would so take: an open row of a dimensioned kind takes a stated value when that value is the only
// one of the row's dimension not already `taken` (placed by name) and the row the only open one of
// it, unless the question gives another number of that dimension (among `numbers`, the reader's
// judgement of them all) that no other row holds by name: which of the two is the row's, the page
// cannot tell, and the row is `held` empty. The routed reading itself passes only the values the
// reader found plain and placed on none, and leaves out the rows its reasons doubt.
struct UnitPlacement {
  std::vector<std::pair<const FormRow*, ReadInput>> placed;
  std::vector<std::string> held;  // the keys of the rows held empty
};
UnitPlacement place_by_dimension(std::span<const FormRow* const> open, std::span<const ReadInput> taken,
                                 std::span<const StatedValue> stated, std::span<const qv::ask::StatedNumber> numbers);
inline AskRoute clone_ask_route(const AskRoute& route) { return route; }

// Whether a reason of the reader's is about the input `symbol`: a doubt of its value, or its need.
bool reason_names(const AskRoute& route, std::string_view symbol, bool needs_too);

// The notes under the rows of the routed reading's form (one per row, empty for none), from the
// reader's reasons and its judgement of the numbers, once the page has placed values on the inputs
// `placed_by_unit` by their units and held the rows `held_by_unit` empty:
// - a reading of another substance, or of a capability that gives no quantity of the kind the
//   question asks for, has only, under every row, why;
// - a row the reader doubts has its doubts;
// - a row filled from the question has every doubt that may concern its value: the reader's doubt of
//   its number, a change of a stated value or the conditions, a clause the reader does not know
//   (which value they concern, the reader cannot tell);
// - a row placed by its unit names the other numbers of its kind the question gives, and the rows
//   that hold them ("the question also gives 1.0 atm, read as P1");
// - a needed row left empty, and a row held empty, says what the question gives of its kind: that it gives none ("the
//   question does not give V"), the numbers it gives that no row took ("the question gives 1.0 atm
//   and 2.5 atm; the reader could not tell which is P1"), those the reader set apart with its
//   reason, or those other rows took; a row without a unit is offered no number of a plain quantity;
// - the first row left empty, where the page puts the focus, has every change first;
// - a form the question fills whole, of a reading not read whole, has under its first row the
//   reader's doubts and the numbers no row holds, when no row says anything else.
std::vector<std::string> row_notes(const AskRoute& route, const CapabilityForm& form,
                                   std::span<const std::string> placed_by_unit,
                                   std::span<const std::string> held_by_unit = {});

// The unit a row of a dimensioned kind left empty shows, so that a value typed as the question writes
// it means what it says: the unit of the numbers of its kind the question gives, as its note names
// them (those no row took first, then those set apart, then those other rows took); for a kind the
// question gives no number of, the unit the capability's worked example writes the input in. Only a
// unit the form reads with the very scale the number was written in: none for a number written in
// another ("23.8 torr", which the form reads in Pa), and none when neither tells one (the row then
// keeps the one it shows).
std::string empty_row_unit(const AskRoute& route, const CapabilityForm& form, const FormRow& row);

// The first doubt of the reader's about a clause that changes a value or the conditions; empty when
// it gave none.
std::string leading_change(const AskRoute& route);

// The reader's message for the page it routed to, written again from the reader's reasons once the
// page has placed values of the question on the inputs `placed_by_unit` by their units: the doubts
// of changes and conditions first, then which inputs were placed so, the doubts of values, the needed
// inputs still empty, the values still unplaced and the other doubts, each once. The reader's message
// as it is when the reader gave no reasons. Of a capability that gives no quantity of the kind the
// question asks for, the message never says the question looks like it: it leads with what the
// question asks for, which the capability does not give.
std::string readout_message(const AskRoute& route, std::span<const std::string> placed_by_unit);

}  // namespace desk

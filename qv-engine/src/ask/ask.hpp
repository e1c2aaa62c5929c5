// The question reader and the capability search.
//
// `read_question` reads a question in words against a model and answers with one AskResult
// object: the capability it read, the inputs it placed and the solved answer, or what is missing.
// `search_capabilities` ranks a model's capabilities for a typed query (typo-tolerant keyword
// search over a per-model index). Both rest on `tokenize_text`, which cuts a text into words,
// numbers, lists and single punctuation characters.
//
// Everything here is pure except the search-index cache, which is process-wide and locked; all
// functions may run on several threads at once. Scores are 32-bit floats throughout, so orders and
// ties come out the same on every machine. The reader's parts have one private header each
// (*_internal.hpp), among them the procedure reader's steps (procedure_reader_internal.hpp) and
// whose a stated value is (value_owners_internal.hpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json.hpp"
#include "pack/pack.hpp"
#include "units/units.hpp"

namespace qv::ask {

// ---------------------------------------------------------------------------------------------
// Tokens

enum class TokenKind : std::uint8_t { Word = 0, Number = 1, List = 2, Punct = 3 };

struct Token {
  std::string lower;    // lower-cased (a number list in parentheses: a copy of `written`)
  std::string written;  // as written, after the character rewrites
  double value;         // a number token's value; NaN for every other kind
  bool after_space;     // first of the text, or white space just before it
  TokenKind kind;
};

using Tokens = std::vector<Token>;

// The longest question the reader reads; a search reads the first kQueryChars characters of its
// query. In characters; an interface limits its boxes to them.
inline constexpr std::size_t kLongestQuestion = 2000;
inline constexpr std::size_t kQueryChars = 200;

Tokens tokenize_text(std::string_view text);

// ---------------------------------------------------------------------------------------------
// The capability search

// A model's search index (search_index_internal.hpp).
struct SearchIndex;

std::shared_ptr<const SearchIndex> build_search_index(const Model& model);
// The compact JSON array of at most `limit` hits ({key, name, kind, topic, score, snippet}).
std::string search_capabilities(const Model& model, std::string_view query, std::size_t limit);
// The same over an index the caller holds (a model loaded for one request is not cached).
std::string search_capabilities(const SearchIndex& index, std::string_view query, std::size_t limit);

// ---------------------------------------------------------------------------------------------
// The question reader

// The question reader's one entry: a question in words in, one AskResult object out. Never fails.
Json read_question(std::string_view question, const Model& model);

// Why a reading of a question was not solved: one reason of its NEEDS_INPUT message.
enum class ReasonKind : std::uint8_t {
  Needs,       // the inputs still missing, in `symbols`
  Unplaced,    // `count` stated values that went on no input
  ValueDoubt,  // the words of a value placed on, or set aside from, the inputs in `symbols`
  Change,      // a clause that changes a stated value or holds constant what the capability changes
  Doubt,       // anything else seen and not read
};

struct AskReason {
  ReasonKind kind;
  std::vector<std::string> symbols;
  std::uint64_t count = 0;
  std::string text;
  // A doubt that may concern the value of any input the question gives, which one the reader cannot
  // tell: a clause it does not know, a part or multiple of another value, a word that turns the
  // meaning.
  bool any_value = false;
  // The question is of another kind of substance than the capability takes (it names one, says a word
  // of one, or does not say the word of the capability's own kind): none of the reading's values is
  // the question's for this capability.
  bool other_substance = false;
};

AskReason needs_reason(std::vector<std::string> needs);
AskReason unplaced_reason(std::uint64_t count);
// The NEEDS_INPUT message of a reading of the capability named `name`: the texts of its reasons, in
// order, or of the reasons a caller gives in their place.
std::string incomplete_reading_message(std::string_view name, const std::vector<std::string>& reasons);

// What the reader made of one number the question writes with a unit of some dimension. The one
// judgement of what a number is: a caller that places values itself takes only the plain ones.
enum class NumberUse : std::uint8_t {
  Placed,   // the value of the input in `symbol`
  Plain,    // plainly a value of its own, which the words tie to no input (counted as not placed)
  Doubted,  // a change, a bound, a sign in words, the value of something else: set apart, with its reason
  Quoted,   // in a clause the reader quoted
};

struct StatedNumber {
  std::string text;  // as an input text: the number as written, a blank and the unit the reader
                     // reads (as written, M and mM as mol/L and mmol/L, a torr value in Pa)
  double number;     // the number as written
  UnitValue unit;    // the unit as written: number * scale (+ offset) is the value in SI
  NumberUse use;
  std::string symbol;  // the input of a placed number
  std::string written;  // the number and its unit exactly as the question wrote them ("760 torr")
  // Why the reader set the number apart or quoted it: the doubt that did, as among the reasons; empty
  // for a number it placed, found plain, or only could not place.
  std::string reason = {};
};

// The AskResult object with the reasons its message joins and the reader's judgement of every
// number with a unit, for a caller that writes its own text once it has placed values itself: the
// reasons are empty unless the object is a NEEDS_INPUT reading, the numbers are those of the
// reading the object reports (none for a documented question or a refusal).
struct ReadAnswer {
  Json result;
  std::vector<AskReason> reasons;
  std::vector<StatedNumber> numbers;
  // Whether the reading the object reports fits the question: it names a result its capability
  // gives as the question asks for it, and no condition or substance of the question contradicts
  // the capability. A documented question fits.
  bool fits = true;
  // Whether the reader found the words that ask for a result: without them, a result it names is
  // only one the question's words mention.
  bool asked_said = true;
  // Every capability the reader read the question as, in its order (the reported one among them),
  // for a caller that looks beyond the readings it offers.
  std::vector<std::string> readings = {};
};
ReadAnswer read_question_with_reasons(std::string_view question, const Model& model);
// The question read as the one capability `capability` names, as the reader reads it for that
// capability among others: what it placed, what it still needs, its doubts (those about the question
// as a whole among them) and its judgement of every number with a unit. Solved only when that reading
// is complete; the documented question of that capability when the question is one. A name the model
// does not hold is refused (OUT_OF_SCOPE). Never fails.
ReadAnswer read_question_as(std::string_view question, const Model& model, std::string_view capability);

// What a question asks for, as its asking words alone tell it: a quantity of one of the model's
// kinds ("How many mol", "the temperature at which", "How long", "What volume", "How much 1.50 M
// acid"), or one of no dimension by the symbol of an output of the model ("pH", "K", exactly as
// written) or by the words or form of such an output's meaning ("mole fraction", "k2/k1"). Nothing
// when its words tell none of these, or another ("the heat of vaporization" may be a molar one).
struct AskedQuantity {
  std::string kind;    // the model's kind; empty for one of no dimension
  std::string symbol;  // its symbol as written
  std::string name;    // its words, normalised and joined by blanks, or its form as written
  // Of a concentration, the species it is asked of where the words name one: one of water's ions by
  // its name ("hydroxide" of "[OH-]" and of "the hydroxide ion concentration"), another by its formula
  // in brackets ("A" of "[A]"). Empty for none.
  std::string species = {};
  // Whether words of the question name the quantity: not a species in brackets alone ("What is the
  // [OH-] in ..."), which has no noun the reader reads the asked thing from.
  bool worded = true;
};
std::optional<AskedQuantity> asked_quantity(std::string_view question, const Model& model);
// Whether an output of the procedure is the asked quantity: of its kind's dimension (an output in
// customary units, "dG_kJ" beside "dG", of that output's), and of the asked species where the output's
// meaning names one ("[H3O+]" is no hydroxide concentration); or of no dimension and of its symbol
// (less the digits of a state: K2 is a K), words or form.
bool gives_asked_quantity(const Model& model, const Procedure& procedure, const AskedQuantity& asked);

}  // namespace qv::ask

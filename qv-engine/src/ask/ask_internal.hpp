// The question reader's parts, shared by the files of this module (and its tests).
//
// Every reader of text here works on the same tokens and word forms: `normalize_token` brings a
// word to its one search form; `content_words` gives the normalised words that carry meaning. On
// top of them: the values written in a question (lists, units after a number), the records of a
// reading and of a documented question, the per-model search index with its typo-tolerant keyword
// search, and the word routines that place stated values on a capability's inputs and choose among
// readings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "ask/ask.hpp"
#include "coerce/coerce.hpp"
#include "engine/engine.hpp"
#include "json/json.hpp"
#include "pack/pack.hpp"
#include "units/units.hpp"

namespace qv::ask {

// ---------------------------------------------------------------------------------------------
// Tokens and word forms

inline constexpr std::size_t kTokenTextChars = 2000;  // characters read of one text
inline constexpr std::size_t kMaxTokens = 400;        // tokens made of one text

using WordSet = std::unordered_set<std::string>;

// The search form of one lower-cased word (Greek letters by name, a light plural rule).
std::string normalize_token(std::string_view word);
// The normalised words of a text without the stop words, in order, repeats kept.
std::vector<std::string> content_words(std::string_view text);
// The words of an output's declaration: its meaning's content words and its symbol's parts.
WordSet output_word_set(const OutputSpec& output);

extern const std::span<const std::string_view> STOP_WORDS;
bool is_stop_word(std::string_view word);
// General nouns that name values or collections without telling one quantity from another.
extern const std::span<const std::string_view> DATA_LIST_NOUNS;
bool is_data_list_noun(std::string_view word);

// The first n characters of a text (all of it when shorter).
std::string take_chars(std::string_view text, std::size_t n);
// Adds the word; true when the set already held it.
bool string_set_insert(WordSet& set, std::string word);

std::size_t char_count(std::string_view text);

// ---------------------------------------------------------------------------------------------
// Readings

// One capability's reading of a question.
struct Reading {
  std::string key;
  std::vector<std::pair<std::string, RawInput>> inputs;
  std::vector<std::string> needs;
  std::vector<std::string> doubts;
  std::optional<std::string> target;
  // Inputs placed as a text other than the question's own words ("760 torr" sent in pascals):
  // the symbol and the value as written, which a refusal quotes.
  std::vector<std::pair<std::string, std::string>> written;
  std::uint64_t unplaced = 0;
  float score = 0.0f;
  float agreement = 0.0f;

  // Only a complete reading is solved.
  bool complete() const { return needs.empty() && doubts.empty() && unplaced == 0; }
};

// Readings order: score descending, then key ascending by bytes.
bool reading_before(const Reading& a, const Reading& b);

// ---------------------------------------------------------------------------------------------
// Documented questions as templates

struct SlotMode {
  struct Number {
    bool integer = false;
  };
  struct Percent {};
  struct UnitText {
    std::string unit;
    bool negated = false;
  };
  struct Unit {
    std::string unit;
  };
  struct ListElement {
    std::size_t index = 0;
    bool integer = false;
  };
  struct List {};
  struct ListText {
    bool bracketed = false;
  };
  std::variant<Number, Percent, UnitText, Unit, ListElement, List, ListText> mode;
};

struct SlotSource {
  struct Given {
    Json value;  // supplied unchanged whenever the template matches
  };
  struct Stated {
    SlotMode mode;
    std::size_t position = 0;  // index into the template
  };
  std::variant<Given, Stated> source;
};

struct ExampleSlot {
  std::string input;
  SlotSource source;
};

struct DocumentedExample {
  Tokens template_tokens;
  std::vector<bool> unit_word_flags;  // one per template token
  std::string outcome;              // the pack's word, passed on as written
  std::string key;                  // empty unless the outcome is "SOLVED"
  std::vector<ExampleSlot> slots;   // empty unless the outcome is "SOLVED"
  std::optional<std::string> target;
};

// ---------------------------------------------------------------------------------------------
// Stated values

// A list written in a question ("[1, 2]", "(1, 2)", "[+5, .5,]"): a JSON array of numbers or such
// arrays, at most three levels deep and 2000 elements an array; nothing for anything else.
std::optional<RawInput> read_stated_value(std::string_view text);
bool stated_values_close(const Json& a, const Json& b);

struct UnitReading {
  std::string text;         // the unit as written, factors written apart kept apart by one blank
  std::size_t token_count;  // tokens after the number it covers (1 to kMaxUnitTokens)
  UnitValue unit;
};
inline constexpr std::size_t kMaxUnitTokens = 16;
// The longest run of at most 16 tokens after the number at `position` that reads as a unit. A
// blank ends the unit, except before a further factor with its own exponent ("M^-1 s^-1").
std::optional<UnitReading> read_unit_words(const Tokens& tokens, std::size_t position);
// A unit written in a question: what `parse_unit` reads, M (mM) for mol/L (mmol/L), as chemistry
// questions write molar concentrations, exponents written "s⁻¹" or "s-1", factors written apart
// ("L mol^-1 s^-1"), and the torr.
UnitParse parse_question_unit(std::string_view text);
// The number token and the unit read after it as one input text that `parse_unit` reads and that
// gives the same SI value: the unit as written, or in the unit reader's notation (M as mol/L, "s⁻¹"
// as "s^-1", a blank between factors as "*"), a torr value in Pa.
std::string stated_quantity_text(const Token& number, const UnitReading& unit);
// Whether the number at `position` is a digit of a unit's exponent: after "^", a superscript sign,
// or a minus sign written right after a unit name ("s-1", "mol-1"). Such a number is never a value.
bool unit_exponent_digit(const Tokens& tokens, std::size_t position);
// Whether a unit with an exponent is written after the number at `position` (after the unit read
// there, if any) that the unit reader could not read: the number's unit is then not known.
bool unread_unit_after(const Tokens& tokens, std::size_t position, const std::optional<UnitReading>& unit);
bool same_dimension(const UnitValue& a, const UnitValue& b);
bool is_dimensionless(const UnitValue& unit);
Json raw_input_to_json(const RawInput& input);

// ---------------------------------------------------------------------------------------------
// Documented questions

struct TokenRange {
  std::size_t start = 0;
  std::size_t end = 0;
};

using BoundInputs = std::vector<std::pair<std::string, RawInput>>;

// The question proper: courtesy and command words removed from the front (at least one token
// always stays after a removed phrase) and closing ".", "?", "!" from the end.
TokenRange strip_lead_in(const Tokens& tokens);
// A pack's documented-question record as a template: value positions become stated slots only
// when the record's checks confirm them. Nothing for a record that cannot serve.
std::optional<DocumentedExample> read_documented_examples(const Json& record, const Model& model);
// The values of the slots when the question has the example's words (values free in the slots).
std::optional<BoundInputs> match_documented_example(const DocumentedExample& example,
                                                    std::span<const Token> question);
// Whether two documented values state the same input value (numbers to one part in a million).
bool slot_values_equal(const Json& expected, const Json& found, bool formula);
// JSON equality with objects compared as sets of keys and numbers by their written digits.
bool json_same(const Json& a, const Json& b);

// ---------------------------------------------------------------------------------------------
// The search index

struct WeightedWords {
  float weight = 0.0f;
  WordSet words;
};

struct IndexEntry {
  std::string key;
  std::string name;
  std::string topic;
  std::vector<WeightedWords> fields;
  std::vector<std::string> texts;  // what a snippet may show, in order
  std::vector<WordSet> text_words;  // the content words of each text, so a search never re-reads them
  std::string description;         // the snippet when no text holds a matched word
  std::string_view kind;           // "formula" or "procedure"
};

struct NameWords {
  std::vector<std::string> words;  // sorted, each once
  float total = 0.0f;              // sum of their idf
};

using InputSignature = std::vector<std::pair<std::string, std::string>>;

struct SearchIndex {
  std::vector<IndexEntry> entries;  // formulas, then procedures, in model order
  std::vector<std::string> vocabulary;
  std::vector<DocumentedExample> documented;
  std::vector<NameWords> name_words;
  std::unordered_map<std::string, float> idf;
  WordSet input_symbols;
  std::map<InputSignature, std::vector<std::string>> procedures_by_signature;
};

// The sorted (type, kind) pairs of a procedure's inputs; an empty type reads as "number".
InputSignature input_signature(const std::vector<InputSpec>& inputs, bool required_only);
// The shared index of the model's current content, built on first use and cached.
std::shared_ptr<const SearchIndex> search_index(const Model& model);
std::uint64_t model_fingerprint(const Model& model);
// SipHash-1-3 with a zero key.
std::uint64_t siphash13(std::string_view bytes);

// ---------------------------------------------------------------------------------------------
// Keyword search

// The vocabulary words one typed word matches, with their match weights, best first.
using QueryWord = std::vector<std::pair<std::string, float>>;

struct SearchHit {
  std::size_t entry;
  float score;
};

// The hits with a score above zero, best first, ties by key.
std::vector<SearchHit> score_capabilities(const SearchIndex& index, const std::vector<QueryWord>& query);
QueryWord fuzzy_word_match(const std::vector<std::string>& vocabulary, std::string_view word, bool typing);

// ---------------------------------------------------------------------------------------------
// Asked quantity and question verbs

extern const std::span<const std::string_view> QUESTION_VERBS;

struct QuantityPhrase {
  std::vector<std::string> words;      // at most 8, lower-cased, apostrophes removed
  std::vector<std::string> qualifier;  // at most 6: the words of an "of ..." phrase after them
};

struct VerbRange {
  std::size_t verb;  // the last question verb, 0 when none
  std::size_t end;   // the first sentence end after it, or the token count
};

VerbRange last_question_verb(const Tokens& tokens);
QuantityPhrase quantity_phrase_words(const Tokens& tokens, std::size_t start, std::size_t end);
std::vector<std::string> asked_quantity_words(const Tokens& tokens);

// ---------------------------------------------------------------------------------------------
// Key words and data-list nouns

struct OutputWords {
  WordSet words;
  std::string symbol;
};

std::vector<std::string> asked_key_words(const std::vector<std::string>& words);
std::vector<std::size_t> output_named_by(const std::vector<OutputSpec>& outputs, std::string_view word);
struct SharedKeyWords {
  std::size_t count;
  std::string symbol;
};
std::optional<SharedKeyWords> first_output_with_word(std::span<const std::size_t> positions,
                                                     const std::vector<OutputWords>& outputs, std::string_view word,
                                                     const std::vector<std::string>& key_words);
// The key words of a capability name.
WordSet find_data_list_phrase(std::string_view text);
std::optional<std::string> data_list_subject(const std::vector<std::string>& words, const WordSet& excluded);
void add_key_word(WordSet& set, std::string_view word);

// ---------------------------------------------------------------------------------------------
// Slot scoring and value placement
//
// Each word routine exists once. The procedure reader knows some of them by what they give:
// an input's word set is `split_identifier_words`, a name's word set `find_data_list_phrase`, a
// distinctive word is added by `add_key_word`, the first unseen word is `data_list_subject`, the
// shared word count `count_shared_words`, a word's hyphen pieces `split_normalized_words(w, '-')`,
// a lexicon phrase's words `identifier_phrase_words`, and the open list, scalar and choice inputs
// the three input filters.

struct ContextWord {
  std::string word;
  float weight;
};

// The weighted words around the value at `position` whose own tokens run `extra` further.
std::vector<ContextWord> content_words_before(const Tokens& tokens, std::size_t position, std::size_t extra);
WordSet split_identifier_words(const InputSpec& input);
float overlap_score(const std::vector<ContextWord>& context, const WordSet& words,
                    const std::unordered_map<std::string, float>& factors);

struct SlotMatching {
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  std::vector<std::size_t> open_rows;
  std::vector<std::size_t> open_columns;
};
SlotMatching greedy_slot_matching(const std::vector<std::vector<float>>& scores, float ratio);

std::vector<const InputSpec*> list_input_filter(const std::vector<InputSpec>& inputs, const WordSet& filled);
std::vector<const InputSpec*> numeric_input_filter(const std::vector<InputSpec>& inputs, const WordSet& filled);
std::vector<const InputSpec*> choice_input_filter(const std::vector<InputSpec>& inputs, const WordSet& filled);

std::vector<std::string> split_hyphenated_words(const Tokens& tokens);
std::vector<std::string> identifier_phrase_words(std::string_view text);
bool is_alias(const std::vector<IndexEntry>& entries, std::size_t entry, const std::string& word);
std::size_t count_shared_words(const WordSet& a, const WordSet& b);
std::vector<std::string> words_not_in(const WordSet& a, const WordSet& b);
void add_split_words(WordSet& set, std::string_view text, char separator);
std::vector<std::string> split_normalized_words(std::string_view text, char separator);

// ---------------------------------------------------------------------------------------------
// Reading selection and capability names

// Positions of the readings that stand near `best` (within 1.2 of its score, or within 2 when they
// ask for the same quantity).
std::vector<std::size_t> near_best_readings(const std::vector<Reading>& readings, const Reading& best,
                                            const Model& model);
std::optional<std::vector<std::string>> input_description_words(const Model& model, const Reading& reading);
void keep_formula_readings(std::vector<Reading>& readings, const std::vector<Relation>& formulas);
struct CapabilityName {
  std::string name;
  std::string kind;  // "formula", "procedure", or empty when the key names neither
};
CapabilityName resolve_model_name(const Model& model, std::string_view key);
std::vector<std::string> ranked_keys(const std::vector<SearchHit>& ranked, std::size_t count,
                                     const SearchIndex& index);
// Removes "answer"; the last member takes its place.
std::optional<Json> take_answer_entry(Json& object);

// ---------------------------------------------------------------------------------------------
// Ask result entries

Json words_to_json(const std::vector<std::string>& texts);
void optional_text_entry(Json& object, std::string_view key, const std::optional<std::string>& text);
void si_entry(Json& object, const std::vector<std::pair<std::string, double>>& si);
void values_entry(Json& object, const std::vector<OutputValue>& values);
void assumptions_entry(Json& object, const std::vector<std::string>& texts);
RawInput clone_raw_input(const RawInput& input);

// ---------------------------------------------------------------------------------------------
// The asked output and the ask result

// The symbol of the output of `procedure` that the question's words ask for, if they single one out.
std::optional<std::string> find_asked_output(const Procedure& procedure, const Tokens& tokens);

// The failure form. The word form carries a documented question's outcome as the pack writes it.
Json ask_failure(Outcome outcome, std::string_view message);
Json ask_failure(std::string_view outcome, std::string_view message);
// The reading form: the request, then NEEDS_INPUT with what is missing, or the solved answer.
Json build_ask_answer(const Model& model, const Reading& reading, std::string_view how, const Json& alternatives);
Json alternatives_json(const Model& model, const std::vector<std::string>& keys);
BoundInputs clone_input_pairs(const BoundInputs& inputs);

// One procedure's reading of a question: the stated values placed on its typed inputs, what is
// still missing, the asked output, and a doubt for everything seen and not read.
Reading read_procedure_question(const SearchIndex& index, const Model& model, const Procedure& procedure,
                                const Tokens& tokens);

// The readings of the formula capabilities among the ranked hits, through the model's phrase
// lexicon; `notes` gets the doubts that concern the question as a whole.
std::vector<Reading> read_formula_candidates(const Model& model, const SearchIndex& index, const Tokens& tokens,
                                             const std::vector<SearchHit>& hits, std::vector<std::string>& notes);

}  // namespace qv::ask

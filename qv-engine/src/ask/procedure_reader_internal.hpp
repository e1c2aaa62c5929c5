// The procedure reader: a question read as a request to one procedure capability. Values written
// by symbol, lists and stated numbers are placed on the typed inputs; what the question asks for is
// compared with the capability's outputs; everything seen and not read becomes a doubt, so that an
// uncertain reading is never solved. `read` runs the steps in order over the one reading they build;
// each file of steps decides one thing, and whose a value is, value_owners.cpp decides for them all.
// The headers below are the word tests the steps share.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ask/clauses_internal.hpp"
#include "ask/harmless_words_internal.hpp"
#include "ask/process_verbs_internal.hpp"
#include "ask/question_words_internal.hpp"
#include "ask/readings_internal.hpp"
#include "ask/relative_numbers_internal.hpp"
#include "ask/search_index_internal.hpp"
#include "ask/slots_internal.hpp"
#include "ask/solute_words_internal.hpp"
#include "ask/state_words_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/value_evidence_internal.hpp"
#include "ask/value_owners_internal.hpp"
#include "ask/word_tables_internal.hpp"
#include "ask/words_internal.hpp"
#include "chars_internal.hpp"
#include "text/text.hpp"

namespace qv::ask {

enum class KindClass : std::uint8_t { Dimensioned, Dimensionless, Absent };

// A number the placement weighs, with the words around it.
struct StatedValue {
  std::size_t position;
  std::optional<UnitReading> unit;
  bool percent;
  std::vector<ContextWord> context;
  bool unit_unread = false;  // a unit is written after it that the unit reader cannot read
  // Its last token: its unit's, its "%" or itself.
  std::size_t last() const { return position + (percent ? 1 : unit ? unit->token_count : 0); }
};

// What every reading of one question shares, found once: the units read after its numbers, its
// relative numbers, the acids, bases and salts it names and its words.
struct QuestionFacts {
  explicit QuestionFacts(const Tokens& tokens);
  std::vector<bool> in_unit;  // tokens of a unit read after a number
  std::vector<std::optional<UnitValue>> unit_of;  // of a number, the unit read after it
  // Numbers that are a change, a multiple, a fraction or an expression term, not values.
  std::vector<std::optional<RelativeNumber>> relative;
  std::vector<Solute> solutes;  // the acids, bases and salts the question names
  WordSet question_words;
  bool qualified = false;  // a word changes what a value measures ("its gauge reads")
  VerbRange asking_verb;   // the last verb of a question
};

class ProcedureReader {
 public:
  ProcedureReader(const SearchIndex& index, const Model& model, const Procedure& procedure, const Tokens& tokens,
                  std::shared_ptr<const QuestionFacts> facts);
  Reading read();

 private:
  using StatedValues = std::vector<StatedValue>;
  using Inputs = std::vector<const InputSpec*>;
  using Roles = std::vector<std::optional<SubstanceRole>>;

  const SearchIndex& index_;
  const Model& model_;
  const Procedure& procedure_;
  const Tokens& tokens_;
  const std::shared_ptr<const QuestionFacts> facts_;
  std::vector<bool> used_;
  const std::vector<bool>& in_unit_;
  const std::vector<std::optional<UnitValue>>& unit_of_;
  std::vector<std::pair<std::string, std::string>> left_off_;  // another thing's value left off: its input, the doubt
  std::vector<bool> stated_;   // tokens of a placed value's statement: its name, linking words, number and unit
  std::vector<bool> doubted_;  // numbers set apart with a doubt of their own, or counted as not placed
  std::map<std::size_t, std::string> apart_;  // a number set apart with a doubt of its own: that doubt
  std::vector<std::size_t> cut_;  // numbers whose rest is not read ("0.2１", "1.8 x 10^-5.5")
  const std::vector<std::optional<RelativeNumber>>& relative_;
  const std::vector<Solute>& solutes_;
  std::map<std::string, RawInput> given_;
  std::map<std::string, std::pair<std::string, std::string>> rewritten_;  // symbol: (sent text, as written)
  std::map<std::size_t, std::string> placed_at_;  // number token: the input it was placed on
  std::vector<std::size_t> by_kind_;              // numbers placed by their unit alone
  ClauseFindings clauses_;
  std::vector<std::pair<std::size_t, RawInput>> lists_;
  const WordSet& question_words_;
  WordSet input_words_;  // the words of the capability's own inputs ("added"), which describe no change
  bool one_state_ = false;  // the capability takes no quantity in two states
  float rarity_ = 0.0f;
  mutable std::optional<CapabilityTerms> made_terms_;
  std::map<std::string, WordSet> result_words_;  // of each output, made once
  mutable std::optional<TokenSpan> asked_span_;   // found once
  mutable std::optional<OwnerSetting> owner_setting_;  // found once
  mutable std::map<const InputSpec*, WordSet> input_word_sets_;
  bool takes_solutes_ = false;                    // a capability of acids and bases
  mutable std::optional<bool> takes_formula_;  // a formula among its inputs, or counts of a formula unit
  bool result_named_in_part_ = false;  // the asking names the result without a word of its name
  std::optional<std::pair<std::string, UnitValue>> rate_unit_;  // the first rate constant read with a unit
  Reading reading_;

  // What every step shares (procedure_reader.cpp).
  const WordSet& input_words(const InputSpec& in) const;
  const OwnerSetting& owner_setting() const {
    if (!owner_setting_) owner_setting_ = qv::ask::owner_setting(tokens_, procedure_);
    return *owner_setting_;
  }
  // The same doubt twice says nothing more ("a list that is not a list of numbers" of three lists).
  void doubt(std::string text) {
    if (std::find(reading_.doubts.begin(), reading_.doubts.end(), text) == reading_.doubts.end())
      reading_.doubts.push_back(std::move(text));
  }
  void value_doubt(std::string text, const std::string& symbol);
  // The number at `q` is no value: set apart with the doubt `text`, which says why.
  void set_apart(std::size_t q, const std::string& text) {
    used_[q] = doubted_[q] = true;
    apart_.emplace(q, text);
  }
  void relative_doubt(const RelativeNumber& number, const std::string* symbol);
  const CapabilityTerms& terms() const;
  WordSet filled() const;
  KindClass kind_class(const InputSpec& input, const QuantityKind** kind = nullptr) const;
  bool unit_fits(const InputSpec& input, const std::optional<UnitReading>& unit) const;
  bool percent_after(std::size_t q) const { return q + 1 < tokens_.size() && tokens_[q + 1].written == "%"; }
  float idf(const std::string& word) const;
  RawInput quantity_input(const InputSpec& input, const Token& number, const UnitReading& unit);
  void unplace(std::size_t q);

  // Numbers that are no values, values written by symbol, and lists (reader_statements.cpp).
  void set_apart_cut_numbers();
  void doubt_numbers_of_another_script();
  void set_apart_logarithms();
  void symbol_statements();
  const InputSpec* concentration_of_ion(std::string_view ion) const;
  void level_statements();
  bool stated_in_terms_of_another(const InputSpec& input, std::size_t i, std::size_t v);
  bool stated_as_two_values(const InputSpec& input, std::size_t i, std::size_t v);
  std::optional<RawInput> with_evidence(const InputSpec& input, const ValuePhrase& phrase, RawInput value);
  bool rate_constant_unit(const InputSpec& input, const UnitValue& unit) const;
  std::optional<RawInput> statement_value(const InputSpec& input, std::size_t i, std::size_t v);
  void find_lists();
  std::vector<std::size_t> number_run(std::size_t p) const;
  void place_lists();

  // Stated numbers placed by their words, their owner and their unit, and kept only on plain words;
  // options and counts (reader_placement.cpp).
  void place_stated_numbers();
  bool compatible(const StatedValue& s, const InputSpec& input) const;
  OwnedValue score_by_owner(const StatedValue& s, const Inputs& open, const Roles& roles, std::vector<float>& row) const;
  void leave_off_others_values(const StatedValues& stated, const Inputs& open, SlotMatching& matching);
  void place_single_leftover(const StatedValues& stated, const Inputs& open,
                             const std::vector<std::vector<float>>& scores, SlotMatching& matching) const;
  void place_by_kind(const StatedValues& stated, const Inputs& open, const Roles& roles, SlotMatching& matching);
  bool second_state_at(const StatedValue& s, const std::string& kind) const;
  void set_apart_unowned_values(const StatedValues& stated, const Inputs& open, const Roles& roles,
                                const std::vector<OwnedValue>& owners, SlotMatching& matching);
  void mark_statement(const StatedValue& s, const InputSpec& in);
  RawInput number_value(const StatedValue& s, const InputSpec& in);
  bool plain_words(std::size_t q, std::size_t unit_tokens, bool from_to, const Inputs& fitting = {}) const;
  bool states_its_kind(std::size_t k, const Inputs& fitting) const;
  bool process_leads(std::size_t k, const std::string& kind) const;
  bool led_by_process(std::size_t q, const std::string& kind) const;
  bool from_value_before(std::size_t k) const;
  bool names_kind(const StatedValue& s, const InputSpec& input) const;
  void set_apart_relative_numbers(const StatedValues& stated, const Inputs& open, SlotMatching& matching);
  void set_apart_unplain_values(const StatedValues& stated, const Inputs& open, SlotMatching& matching);
  void choose_options();
  void count_of_the_named_base();
  void close_inputs();

  // What the question asks for (reader_asked.cpp).
  TokenSpan asked_span() const;
  TokenSpan asking_clause() const;
  std::size_t asked_verb_end(const TokenSpan& asked) const;
  const WordSet& result_word_set(const OutputSpec& out);
  void asked_target();
  bool second_state_asked(const OutputSpec& output) const;
  bool asks_by_symbol(const std::string& symbol) const;
  void asked_of_one_substance();
  bool titrant_asked(const std::string& piece) const;
  void one_substance_asked(const TokenSpan& asked);
  void asked_phrase();
  void agreement(const WordSet& asked);
  void head_words(const std::vector<std::string>& words);
  bool asks_its_result_by_name() const;
  std::optional<std::string> output_of_the_kind_asked() const;
  bool names_target_kind(const std::string& w) const;
  bool asked_participle_word(const std::string& w) const;
  bool asked_participle(std::size_t k) const;
  std::string asked_as_written(const std::string& normalized) const;
  bool head_names_result(const std::vector<std::string>& head) const;
  void qualifier_words(const std::vector<std::string>& words, const std::vector<std::string>& head);
  bool formula_asked(const std::string& piece) const;
  bool formula_taken(std::size_t k) const;

  // What the question says beside its values, and the judgement of each number (reader_doubts.cpp).
  void foreign_words();
  void siblings();
  void named_solute();
  void titrated_pair_named();
  void hydroxide_count_agrees();
  void half_cell_potential();
  void values_of_their_things();
  bool place_instead(const OwnerDoubt& doubt, const ThingName* named);
  std::string another_things_value(std::size_t q, const UnitReading& unit) const;
  void values_of_their_state();
  void account_for_clauses();
  void whole_question();
  void unplace_quoted();
  void unplace_described();
  void unplace_by_kind(const std::string& change);
  void values_before_a_change();
  void values_a_dilution_reaches();
  void concentrations_of_a_mixture();
  void judge_numbers();
  bool plain_unplaced(std::size_t q, const UnitReading& unit) const;
};

}  // namespace qv::ask

// Readings: what the question readers make of a question for one capability, the readers
// themselves, and the choice among their readings. The readers weigh words by the search index's
// statistics; they take the index as a whole, and only their own files include its header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/ask.hpp"
#include "coerce/coerce.hpp"
#include "json/json.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

struct SearchHit;  // search_index_internal.hpp

// ---------------------------------------------------------------------------------------------
// Readings

// One capability's reading of a question.
struct Reading {
  std::string key;
  std::vector<std::pair<std::string, RawInput>> inputs;
  std::vector<std::string> needs;
  std::vector<std::string> doubts;
  // The doubts about the value of one input (its words, not its kind): (the doubt, the input's symbol).
  std::vector<std::pair<std::string, std::string>> value_doubts;
  // The doubts of clauses that change a stated value or the conditions.
  std::vector<std::string> change_doubts;
  // The doubts that may concern any stated value (a clause not known, a part of another value).
  std::vector<std::string> any_value_doubts;
  // The doubts that the question is of another kind of substance than the capability takes: it names
  // one, says a word of one, or does not say the word that tells the capability's kind from another's.
  std::vector<std::string> other_substance;
  // What the reader made of each number written with a unit of some dimension, in the order of the
  // tokens the reading was made from.
  struct JudgedNumber {
    std::size_t position;
    NumberUse use;
    std::string symbol;
    std::string reason = {};  // the doubt that set it apart or quoted it
  };
  std::vector<JudgedNumber> numbers;
  std::optional<std::string> target;
  // Inputs placed as a text other than the question's own words ("760 torr" sent in pascals):
  // the symbol and the value as written, which a refusal quotes.
  std::vector<std::pair<std::string, std::string>> written;
  std::uint64_t unplaced = 0;
  float score = 0.0f;
  float agreement = 0.0f;
  // The question contradicts the capability: a condition holds what it changes, or it names no
  // result the capability gives as asked. Such a reading is no rival of one that fits.
  bool unfit = false;
  // The question's words that ask for a result were not found: the result named, if any, is a guess.
  bool asked_unsaid = false;
  // The doubts of the question as a whole among `doubts`: numbers that contradict the question's words.
  std::size_t contradictions = 0;
  // Whether every value was read and only the question's words contradict its numbers.
  bool only_contradicted() const {
    return contradictions > 0 && needs.empty() && unplaced == 0 && doubts.size() == contradictions;
  }

  // Only a complete reading is solved.
  bool complete() const { return needs.empty() && doubts.empty() && unplaced == 0; }
};

// Leaves out the unfit readings when a complete one that fits remains: they are no rivals in the choice.
void drop_unfit_readings(std::vector<Reading>& readings);

// Readings order: score descending, then key ascending by bytes.
bool reading_before(const Reading& a, const Reading& b);

// ---------------------------------------------------------------------------------------------
// The readers

// The symbol of the output of `procedure` that the question's words ask for, if they single one out.
std::optional<std::string> find_asked_output(const Procedure& procedure, const Tokens& tokens);

// One procedure's reading of a question: the stated values placed on its typed inputs, what is
// still missing, the asked output, and a doubt for everything seen and not read.
Reading read_procedure_question(const SearchIndex& index, const Model& model, const Procedure& procedure,
                                const Tokens& tokens);
// The same, for one of several readings of the question `tokens`: `facts`, what they share, is
// found by the first and kept for the rest.
struct QuestionFacts;
Reading read_procedure_question(const SearchIndex& index, const Model& model, const Procedure& procedure,
                                const Tokens& tokens, std::shared_ptr<const QuestionFacts>& facts);

// The readings of the formula capabilities among the ranked hits, through the model's phrase
// lexicon; `notes` gets the doubts that concern the question as a whole.
std::vector<Reading> read_formula_candidates(const Model& model, const SearchIndex& index, const Tokens& tokens,
                                             const std::vector<SearchHit>& hits, std::vector<std::string>& notes);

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

}  // namespace qv::ask

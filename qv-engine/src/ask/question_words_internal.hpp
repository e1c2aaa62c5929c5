// What a question asks for: the question verbs and the quantity phrase after them, and the key
// words and data-list nouns that tell a capability's outputs apart.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ask/ask.hpp"
#include "ask/words_internal.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

// ---------------------------------------------------------------------------------------------
// Asked quantity and question verbs

extern const std::span<const std::string_view> QUESTION_VERBS;

struct QuantityPhrase {
  std::vector<std::string> words;      // at most 8, lower-cased, apostrophes removed
  std::vector<std::string> qualifier;  // at most 6: the words of an "of ..." phrase after them
  std::size_t end = 0;                 // one past the last token read
};

struct VerbRange {
  std::size_t verb;  // the last question verb, 0 when none
  std::size_t end;   // the first sentence end after it, or the token count
};
struct TokenSpan {
  std::size_t first = 0;
  std::size_t end = 0;  // one past the last
};

// Whether the token is one of the question verbs ("what", "find", "calculate").
bool is_question_verb(const Token& t);
VerbRange last_question_verb(const Tokens& tokens);
// "How much heat does 50.0 g of water absorb", "How much heat does it release?": whether the word at
// `k` is the verb that closes the asking clause after its subject, saying what the asked quantity is
// rather than what the subject's values are. `asking`: the question verb's range, where the caller has it.
bool closes_asking_clause(const Tokens& tokens, std::size_t k, const VerbRange* asking = nullptr);
// Whether the token ends a sentence: ".", "?", "!" or ";".
bool is_sentence_end(const Token& t);
QuantityPhrase quantity_phrase_words(const Tokens& tokens, std::size_t start, std::size_t end);
// "[OH-]", "[H3O+]", "[HA]": brackets around a species' formula (a list token as written), which name
// its concentration.
bool species_in_brackets(std::string_view text);
// "[OH-]" says "hydroxide" and "[H3O+]" or "[H+]" "hydronium" as plainly as the words do; empty for
// any other text.
std::string_view ion_named_in_brackets(std::string_view text);
// The tokens of the sentence that asks for the result; empty when no question verb asks.
TokenSpan asking_sentence(const Tokens& tokens);
// Whether the asking words from `start` to `end` ask for a quantity per another ("How many moles of
// gas per litre", "How much heat is released per mole"): a ratio, of no kind its words name. A stated
// value's unit ("c = 0.129 J/(g·K)") says nothing of it: the words end at the first number.
bool asks_per(const Tokens& tokens, std::size_t start, std::size_t end);
// The head word of an output's meaning, normalised; nothing when the meaning names no quantity.
std::optional<std::string> meaning_head_word(std::string_view meaning);
std::vector<std::string> asked_quantity_words(const Tokens& tokens);

// ---------------------------------------------------------------------------------------------
// Key words and data-list nouns

std::vector<std::size_t> output_named_by(const std::vector<OutputSpec>& outputs, std::string_view word);
// The key words of a capability name.
WordSet find_data_list_phrase(std::string_view text);
std::optional<std::string> data_list_subject(const std::vector<std::string>& words, const WordSet& excluded);
void add_key_word(WordSet& set, std::string_view word);

}  // namespace qv::ask

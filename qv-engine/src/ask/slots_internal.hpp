// Slot scoring and value placement: the words around a stated value, scored against each input's
// words, and the matching of values to inputs.
//
// Each word routine exists once. The procedure reader knows some of them by what they give:
// an input's word set is `split_identifier_words`, a name's word set `find_data_list_phrase`, a
// distinctive word is added by `add_key_word`, the first unseen word is `data_list_subject`
// (question_words_internal.hpp), the shared word count `count_shared_words`, a word's hyphen pieces
// `split_normalized_words(w, '-')`, a lexicon phrase's words `identifier_phrase_words`, and the
// open list, scalar and choice inputs the three input filters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ask/ask.hpp"
#include "ask/question_words_internal.hpp"
#include "ask/words_internal.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

struct ContextWord {
  std::string word;
  float weight;
};

// A token that ends the walk of a value's context: a number, a list, ".", "?", "!", ";", "," or "and".
bool ends_context(const Token& t);
// The word tokens a value's context reads: up to six before it (nearest first) and three after its
// own tokens, each walk ending at a number, a list, a sentence or clause mark or "and".
struct ContextTokens {
  std::vector<std::size_t> before;
  std::vector<std::size_t> after;
};
ContextTokens context_tokens(const Tokens& tokens, std::size_t position, std::size_t extra);
// The weighted words around the value at `position` whose own tokens run `extra` further, but for
// the tokens of `skipped` and those `left_out` marks; unless `into_parentheses`, those after it end
// at a "(", which opens a statement of its own ("0.10 M HCN solution (Ka = 4.9e-10)").
std::vector<ContextWord> content_words_before(const Tokens& tokens, std::size_t position, std::size_t extra,
                                              TokenSpan skipped = {}, bool into_parentheses = true,
                                              const std::vector<bool>* left_out = nullptr);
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
// The input whose symbol is `symbol`; the input whose symbol a word is, in any case ("t2" for T2,
// "ΔG" for dG); the output whose symbol is `symbol`. None where there is none.
const InputSpec* input_with_symbol(const std::vector<InputSpec>& inputs, std::string_view symbol);
const InputSpec* input_named_by(const std::vector<InputSpec>& inputs, const Token& t);
const OutputSpec* output_with_symbol(const std::vector<OutputSpec>& outputs, std::string_view symbol);

std::vector<std::string> split_hyphenated_words(const Tokens& tokens);
std::vector<std::string> identifier_phrase_words(std::string_view text);
std::size_t count_shared_words(const WordSet& a, const WordSet& b);
std::vector<std::string> words_not_in(const WordSet& a, const WordSet& b);
std::vector<std::string> split_normalized_words(std::string_view text, char separator);

}  // namespace qv::ask

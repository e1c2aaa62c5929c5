// The word forms every reader of this module and the search share: `normalize_token` brings a
// word to its one search form; `content_words` gives the normalised words that carry meaning.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "pack/pack.hpp"

namespace qv::ask {

inline constexpr std::size_t kTokenTextChars = 2000;  // characters read of one text
inline constexpr std::size_t kMaxTokens = 400;        // tokens made of one text

using WordSet = std::unordered_set<std::string>;

// The search form of one lower-cased word (Greek letters by name, a light plural rule).
std::string normalize_token(std::string_view word);
// The normalised words of a text without the stop words, in order, repeats kept; as a set; added to
// a set.
std::vector<std::string> content_words(std::string_view text);
inline WordSet content_word_set(std::string_view text) {
  const std::vector<std::string> words = content_words(text);
  return WordSet(words.begin(), words.end());
}
inline void add_content_words(WordSet& set, std::string_view text) {
  for (std::string& w : content_words(text)) set.insert(std::move(w));
}
// A name with blanks for its underscores: "molar mass" of "molar_mass".
inline std::string underscores_as_spaces(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '_', ' ');
  return out;
}
// The words of an output's declaration: its meaning's content words and its symbol's parts.
WordSet output_word_set(const OutputSpec& output);

extern const std::span<const std::string_view> STOP_WORDS;
bool is_stop_word(std::string_view word);
// General nouns that name values or collections without telling one quantity from another.
extern const std::span<const std::string_view> DATA_LIST_NOUNS;
bool is_data_list_noun(std::string_view word);

}  // namespace qv::ask

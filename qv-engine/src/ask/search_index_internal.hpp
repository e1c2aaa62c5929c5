// The per-model search index (built once per model content and cached) and the typo-tolerant
// keyword search over it. The question readers read its word statistics too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ask/ask.hpp"
#include "ask/clauses_internal.hpp"
#include "ask/documented_internal.hpp"
#include "ask/words_internal.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

// ---------------------------------------------------------------------------------------------
// The index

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

// One field of one entry that holds a word.
struct WordPosting {
  std::uint32_t entry;
  float weight;  // the field's
};

struct SearchIndex {
  std::vector<IndexEntry> entries;  // formulas, then procedures, in model order
  std::vector<std::string> vocabulary;
  std::vector<DocumentedExample> documented;
  std::vector<NameWords> name_words;
  std::unordered_map<std::string, float> idf;
  // Each word's fields, by entry and then field order: a search looks a word up once, not once in
  // every field of every entry.
  std::unordered_map<std::string, std::vector<WordPosting>> postings;
  WordSet input_symbols;
  std::map<InputSignature, std::vector<std::string>> procedures_by_signature;
  // What each procedure declares of itself for the clause rule, its entry's words among them.
  std::unordered_map<std::string, CapabilityTerms> clause_terms;
};

// Whether the word is among the words of the entry's own fields.
bool is_alias(const std::vector<IndexEntry>& entries, std::size_t entry, const std::string& word);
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

}  // namespace qv::ask

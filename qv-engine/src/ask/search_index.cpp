// The per-model search index: each capability's words in weighted groups, word rarity, the sorted
// vocabulary for typo-tolerant matching, and the process-wide cache that shares one index per
// model content.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "ask/documented_internal.hpp"
#include "ask/search_index_internal.hpp"
#include "ask/words_internal.hpp"
#include "chars_internal.hpp"
#include "text/text.hpp"

namespace qv::ask {

namespace {

// Adds one group per call, even when the texts give no words. A word repeated within the texts
// counts once in its group, but the same word in two groups keeps both weights.
void add_weighted_words(std::vector<WeightedWords>& fields, float weight, const std::vector<std::string>& texts) {
  WeightedWords group;
  group.weight = weight;
  for (const std::string& text : texts)
    for (std::string& w : content_words(text)) group.words.insert(std::move(w));
  fields.push_back(std::move(group));
}

// Empty text becomes an empty list, so callers need no check of their own for a missing name or
// family.
std::vector<std::string> one_text(std::string_view text) {
  if (text.empty()) return {};
  return {std::string(text)};
}

// `a` is taken by value, so the caller's list stays as it was. Its texts come before those of `b`,
// an order that snippets depend on.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A word found in both the name and the key is held twice, at 4.0 and at 3.5. The equation goes
// into the texts and the description but into no weighted field, so its words alone add nothing to
// the postings.
IndexEntry formula_entry(const qv::Relation& r) {
  IndexEntry e;
  e.key = r.key;
  e.name = r.name;
  // The fallback label is for the topic alone; the weighted field below takes the family itself.
  e.topic = r.family.empty() ? "formulas" : underscores_as_spaces(r.family);
  add_weighted_words(e.fields, 4.0f, one_text(r.name));
  add_weighted_words(e.fields, 3.5f, one_text(underscores_as_spaces(r.key)));
  add_weighted_words(e.fields, 2.0f, one_text(underscores_as_spaces(r.family)));
  std::vector<std::string> symbols;
  for (const SymbolSpec& s : r.symbols) symbols.push_back(s.desc + " " + underscores_as_spaces(s.kind));
  add_weighted_words(e.fields, 1.5f, symbols);
  add_weighted_words(e.fields, 1.0f, r.examples);
  add_weighted_words(e.fields, 0.7f, r.assumptions);
  e.texts = joined(r.examples, {r.equation});
  e.description = r.equation;
  e.kind = "formula";
  return e;
}

// Weights fall from the name (4.0) to the method (0.7). Unlike a formula's equation, the method is
// both a weighted field and a text.
IndexEntry procedure_entry(const Procedure& p) {
  IndexEntry e;
  e.key = p.key;
  e.name = p.name;
  e.topic = p.topic.empty() ? "other" : underscores_as_spaces(p.topic);
  add_weighted_words(e.fields, 4.0f, one_text(p.name));
  add_weighted_words(e.fields, 3.5f, one_text(underscores_as_spaces(p.key)));
  add_weighted_words(e.fields, 3.0f, p.keywords);
  add_weighted_words(e.fields, 2.0f, one_text(underscores_as_spaces(p.topic)));
  std::vector<std::string> meanings;
  for (const InputSpec& in : p.inputs) meanings.push_back(in.meaning);
  for (const OutputSpec& out : p.outputs) meanings.push_back(out.meaning);
  add_weighted_words(e.fields, 1.5f, meanings);
  add_weighted_words(e.fields, 1.0f, joined(p.templates, p.questions));
  add_weighted_words(e.fields, 0.7f, one_text(p.method));
  e.texts = joined(joined(p.templates, p.questions), {p.method});
  e.description = p.method;
  e.kind = "procedure";
  return e;
}

// ---------------------------------------------------------------------------------------------
// SipHash-1-3

std::uint64_t rotl(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

// The order of these steps is part of the hash: each one reads words that the steps before it have
// already changed.
void sip_round(std::uint64_t& v0, std::uint64_t& v1, std::uint64_t& v2, std::uint64_t& v3) {
  v0 += v1, v1 = rotl(v1, 13), v1 ^= v0, v0 = rotl(v0, 32);
  v2 += v3, v3 = rotl(v3, 16), v3 ^= v2;
  v0 += v3, v3 = rotl(v3, 21), v3 ^= v0;
  v2 += v1, v1 = rotl(v1, 17), v1 ^= v2, v2 = rotl(v2, 32);
}

// The closing byte 0xFF cannot occur in valid UTF-8, so it marks where a text ends: "ab" then "c"
// gives other bytes than "a" then "bc".
void put_text(std::string& bytes, std::string_view text) {
  bytes += text;
  bytes.push_back('\xFF');
}

// Writes eight bytes, lowest first, whatever the machine's byte order; 258 becomes 02 01 and six
// zero bytes. The fixed width makes a separator unnecessary.
void put_count(std::string& bytes, std::uint64_t n) {
  for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
}

// ---------------------------------------------------------------------------------------------
// The cache

constexpr std::size_t kCacheEntries = 64;

// The model pointer serves only as an address to compare and is not followed, so an entry does not
// keep its model alive. The fingerprint tells apart different contents found at the same address.
struct CacheEntry {
  const Model* model;
  std::uint64_t fingerprint;
  std::shared_ptr<const SearchIndex> index;
};

// Hold the lock for any use of `entries` or `poisoned`.
struct IndexCache {
  std::mutex lock;
  std::vector<CacheEntry> entries;  // oldest first
  bool poisoned = false;            // a thread failed while holding the lock; never cleared
};

IndexCache& index_cache() {
  static IndexCache cache;
  return cache;
}

}  // namespace

std::uint64_t siphash13(std::string_view bytes) {
  std::uint64_t v0 = 0x736f6d6570736575ULL, v1 = 0x646f72616e646f6dULL;
  std::uint64_t v2 = 0x6c7967656e657261ULL, v3 = 0x7465646279746573ULL;
  const std::size_t n = bytes.size();
  const std::size_t whole = n - n % 8;
  for (std::size_t i = 0; i < whole; i += 8) {
    std::uint64_t m = 0;
    // The cast to unsigned char comes first because a negative char would otherwise be
    // sign-extended and set all the higher bits of the word.
    for (int k = 0; k < 8; ++k) m |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i + k])) << (8 * k);
    v3 ^= m;
    sip_round(v0, v1, v2, v3);
    v0 ^= m;
  }
  // The last block is mixed in even when no bytes are left over. For 11 bytes, `whole` is 8, the
  // three remaining bytes take shifts 0, 8 and 16, and the length 11 sits in the top byte, which a
  // tail of at most seven bytes cannot reach.
  std::uint64_t last = static_cast<std::uint64_t>(n & 0xFF) << 56;
  for (std::size_t k = 0; k < n % 8; ++k)
    last |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[whole + k])) << (8 * k);
  v3 ^= last;
  sip_round(v0, v1, v2, v3);
  v0 ^= last;
  v2 ^= 0xFF;
  for (int r = 0; r < 3; ++r) sip_round(v0, v1, v2, v3);
  return v0 ^ v1 ^ v2 ^ v3;
}

std::uint64_t model_fingerprint(const Model& model) {
  std::string bytes;
  put_text(bytes, model.model);
  put_text(bytes, model.version);
  put_count(bytes, model.forms.size());
  for (const qv::Relation& r : model.relations) put_text(bytes, r.key);
  for (const Procedure& p : model.procedures) {
    put_text(bytes, p.key);
    put_text(bytes, p.name);
    put_count(bytes, p.templates.size());
    put_count(bytes, p.inputs.size());
  }
  return siphash13(bytes);
}

// Sorting makes the order of the inputs irrelevant. Repeated pairs stay, so two inputs of the same
// type and kind differ from one.
InputSignature input_signature(const std::vector<InputSpec>& inputs, bool required_only) {
  InputSignature pairs;
  for (const InputSpec& in : inputs) {
    if (required_only && !in.required) continue;
    pairs.emplace_back(in.type.tag() == InputType::Number ? std::string("number") : in.type.word(), in.kind);
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}

// The order of the steps matters: the entries come first because later steps refer to them by
// position, and the idf must be complete before the name totals are summed.
std::shared_ptr<const SearchIndex> build_search_index(const Model& model) {
  auto index = std::make_shared<SearchIndex>();
  for (const qv::Relation& r : model.relations) index->entries.push_back(formula_entry(r));
  for (const Procedure& p : model.procedures) index->entries.push_back(procedure_entry(p));
  for (IndexEntry& e : index->entries) {
    for (const std::string& text : e.texts) {
      std::vector<std::string> words = content_words(text);
      e.text_words.emplace_back(std::make_move_iterator(words.begin()), std::make_move_iterator(words.end()));
    }
  }

  // Walking entries and then fields gives each word's postings the order the header promises.
  for (std::size_t i = 0; i < index->entries.size(); ++i)
    for (const WeightedWords& f : index->entries[i].fields)
      for (const std::string& w : f.words) index->postings[w].push_back({static_cast<std::uint32_t>(i), f.weight});

  std::unordered_map<std::string, std::uint32_t> df;
  for (const IndexEntry& e : index->entries) {
    // Merging an entry's fields first makes `df` count entries: a word in three fields of one
    // entry adds one.
    WordSet all;
    for (const WeightedWords& f : e.fields) all.insert(f.words.begin(), f.words.end());
    for (const std::string& w : all) ++df[w];
  }
  const float n = static_cast<float>(index->entries.empty() ? 1 : index->entries.size());
  for (const auto& [word, count] : df) {
    // With 100 entries, a word in one of them gets ln(101), about 4.62, and a word in all of them
    // ln(2), about 0.69. Adding 1 keeps the weight above zero even for a word that every entry
    // has.
    const float ratio = n / static_cast<float>(count);
    index->idf.emplace(word, std::log(ratio + 1.0f));
    index->vocabulary.push_back(word);
  }
  // The words come from an unordered map, so their order is arbitrary until this sort.
  std::sort(index->vocabulary.begin(), index->vocabulary.end());

  // Records that yield no example are skipped, so positions in `documented` need not match those
  // in `forms`.
  for (const Json& record : model.forms)
    if (std::optional<DocumentedExample> example = read_documented_examples(record, model))
      index->documented.push_back(std::move(*example));

  for (const qv::Relation& r : model.relations)
    for (const SymbolSpec& s : r.symbols) index->input_symbols.insert(text::lower_case(s.name));
  for (const Procedure& p : model.procedures)
    for (const InputSpec& in : p.inputs) index->input_symbols.insert(text::lower_case(in.symbol));

  // `name_words` runs parallel to `entries`. Repeats are removed before summing, so a word written
  // twice in a name counts once in its total.
  for (const IndexEntry& e : index->entries) {
    NameWords nw;
    nw.words = content_words(e.name);
    std::sort(nw.words.begin(), nw.words.end());
    nw.words.erase(std::unique(nw.words.begin(), nw.words.end()), nw.words.end());
    for (const std::string& w : nw.words) {
      const auto it = index->idf.find(w);
      if (it != index->idf.end()) nw.total += it->second;
    }
    index->name_words.push_back(std::move(nw));
  }

  for (std::size_t k = 0; k < model.procedures.size(); ++k) {
    const Procedure& p = model.procedures[k];
    CapabilityTerms terms = capability_terms(p, model);
    // Procedures were pushed after all the relations: with 40 relations, procedure 2 is entry 42.
    // Changing the push order above would break this offset.
    for (const WeightedWords& field : index->entries[model.relations.size() + k].fields)
      terms.entry_words.insert(field.words.begin(), field.words.end());
    index->clause_terms.emplace(p.key, std::move(terms));
  }
  for (const Procedure& p : model.procedures) {
    index->procedures_by_signature[input_signature(p.inputs, true)].push_back(p.key);
    InputSignature all = input_signature(p.inputs, false);
    // The marker pair keeps full signatures apart from required-only ones in the same map; without
    // it, a procedure whose inputs are all required would be listed twice under one key. It is
    // added after the sort, so a lookup must append it last too.
    all.emplace_back("*", "all");
    index->procedures_by_signature[all].push_back(p.key);
  }
  return index;
}

// The fingerprint is computed on every call, hits included, which is how a changed model is
// noticed. The shared pointer keeps an index alive for its holders after the cache drops it.
std::shared_ptr<const SearchIndex> search_index(const Model& model) {
  const std::uint64_t fingerprint = model_fingerprint(model);
  IndexCache& cache = index_cache();
  {
    std::lock_guard<std::mutex> guard(cache.lock);
    if (!cache.poisoned) {
      for (const CacheEntry& entry : cache.entries)
        if (entry.model == &model && entry.fingerprint == fingerprint) return entry.index;
    }
  }
  // Built outside the lock: two threads that miss at once both build, and both are cached.
  std::shared_ptr<const SearchIndex> index = build_search_index(model);
  std::lock_guard<std::mutex> guard(cache.lock);
  // Checked again because another thread may have set the flag while the lock was released for the
  // build.
  if (!cache.poisoned) {
    try {
      // Drops the entry inserted first; a hit does not move an entry, so a much-used index can be
      // dropped too.
      if (cache.entries.size() >= kCacheEntries) cache.entries.erase(cache.entries.begin());
      cache.entries.push_back(CacheEntry{&model, fingerprint, index});
    } catch (...) {
      // A cache left half-updated is never trusted again: every later call builds its own index.
      cache.poisoned = true;
      // This call fails although its index was built.
      throw;
    }
  }
  return index;
}

// Throws std::out_of_range when `entry` is not a position in `entries`. The match is exact, with
// no tolerance for typos.
bool is_alias(const std::vector<IndexEntry>& entries, std::size_t entry, const std::string& word) {
  const IndexEntry& e = entries.at(entry);
  return std::any_of(e.fields.begin(), e.fields.end(), [&](const WeightedWords& f) { return f.words.contains(word); });
}

}  // namespace qv::ask

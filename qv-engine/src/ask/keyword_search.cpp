// Typo-tolerant keyword search over a model's capabilities.
#include <algorithm>
#include <cmath>

#include "ask/search_index_internal.hpp"
#include "ask/words_internal.hpp"
#include "chars_internal.hpp"
#include "text/text.hpp"

namespace qv::ask {

namespace {

// The cap counts every word token kept from the query, stop words included, because stop words are
// dropped only afterwards. The parts of a hyphenated word do not count towards it.
constexpr std::size_t kQueryWords = 12;
constexpr std::size_t kMatchesPerWord = 40;
constexpr std::size_t kEditChars = 40;
constexpr std::size_t kSnippetChars = 160;

// A word without an entry gets 0, so it adds nothing to a score instead of failing.
float idf_of(const SearchIndex& index, const std::string& word) {
  const auto it = index.idf.find(word);
  return it == index.idf.end() ? 0.0f : it->second;
}

// Equal scores are ordered by key, so the same query lists its hits in the same order each time.
// Call it again whenever scores change.
void sort_hits(const SearchIndex& index, std::vector<SearchHit>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [&](const SearchHit& a, const SearchHit& b) {
    if (a.score != b.score) return a.score > b.score;
    return index.entries[a.entry].key < index.entries[b.entry].key;
  });
}

// Levenshtein distance of two character lists, or more than `limit` once every value of a row
// exceeds it.
std::size_t edit_distance(const std::u32string& a, const std::u32string& b, std::size_t limit) {
  // Two rows are enough: prev[j] is the distance between the first i - 1 characters of `a` and the
  // first j of `b`.
  std::vector<std::size_t> prev(b.size() + 1);
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) prev[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    std::size_t lowest = row[0];
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t substitute = prev[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      row[j] = std::min({prev[j] + 1, row[j - 1] + 1, substitute});
      lowest = std::min(lowest, row[j]);
    }
    // The lowest value of a row never falls in later rows, so the final distance must exceed the
    // limit too.
    if (lowest > limit) return limit + 1;
    std::swap(prev, row);
  }
  // The last swap left the finished row in `prev`. This also holds for an empty `a`, where the
  // answer is the size of `b`.
  return prev[b.size()];
}

// Decoding first makes one edit mean one character, not one byte of a multi-byte character.
std::u32string first_chars(std::string_view text, std::size_t n) {
  const std::vector<char32_t> c = decode_chars(text, n);
  return std::u32string(c.begin(), c.end());
}

// A hit as the search panel reads it.
Json hit_json(const IndexEntry& e, float score, const WordSet& matched) {
  Json hit = Json::object();
  hit.set("key", Json::string(e.key));
  hit.set("name", Json::string(e.name));
  hit.set("kind", Json::string(std::string(e.kind)));
  hit.set("topic", Json::string(e.topic));
  // Rounded for display only, since the hits are already sorted by the full score: 2.34567 is
  // shown as 2.346.
  hit.set("score", Json::number(std::round(static_cast<double>(score) * 1000.0) / 1000.0));
  // The description stays the snippet unless some text holds a matched word; the first such text
  // wins.
  const std::string* shown = &e.description;
  for (std::size_t k = 0; k < e.texts.size(); ++k) {
    const WordSet& words = e.text_words[k];
    if (std::any_of(matched.begin(), matched.end(), [&](const std::string& w) { return words.contains(w); })) {
      shown = &e.texts[k];
      break;
    }
  }
  std::string snippet = take_chars(*shown, kSnippetChars);
  // Sizes in bytes are compared, so the ellipsis appears only when characters were really cut off.
  if (snippet.size() < shown->size()) snippet += "\u2026";
  hit.set("snippet", Json::string(std::move(snippet)));
  return hit;
}

}  // namespace

// Each vocabulary word gets the weight of the first rule it meets: 1 for equality, then a prefix,
// then a small edit distance. "presure" has 7 characters, so two edits are allowed, and "pressure"
// at distance 1 gets 0.65. "moel" allows one edit and misses "mole", because swapped letters cost
// two.
QueryWord fuzzy_word_match(const std::vector<std::string>& vocabulary, std::string_view word, bool typing) {
  const std::size_t c = char_count(word);
  const float prefix = typing ? 0.85f : 0.7f;
  const std::size_t m = c < 7 ? 1 : 2;
  const std::u32string a = c >= 4 ? first_chars(word, kEditChars) : std::u32string();
  QueryWord matches;
  for (const std::string& v : vocabulary) {
    if (v == word) {
      matches.emplace_back(v, 1.0f);
      continue;
    }
    if (c <= 1) continue;
    const bool begins = v.size() > word.size() && std::string_view(v).starts_with(word);
    if (c <= 3) {
      // Two characters match as a prefix only while the word is still being typed; three do so at
      // any time. Neither length is tried for typos.
      if (begins && (c == 3 || typing)) matches.emplace_back(v, prefix);
      continue;
    }
    if (begins) {
      matches.emplace_back(v, prefix);
      continue;
    }
    // The difference in length is a lower bound of the edit distance, so this skips the costly
    // comparison without losing a match.
    const std::size_t vc = std::min(char_count(v), kEditChars);
    const std::size_t ac = a.size();
    if ((vc > ac ? vc - ac : ac - vc) > m) continue;
    const std::size_t d = edit_distance(a, first_chars(v, kEditChars), m);
    if (d <= m) matches.emplace_back(v, d <= 1 ? 0.65f : 0.5f);
  }
  std::sort(matches.begin(), matches.end(), [](const auto& x, const auto& y) {
    if (x.second != y.second) return x.second > y.second;
    return x.first < y.first;
  });
  // Cutting after the sort drops the weakest matches, so an exact match survives.
  if (matches.size() > kMatchesPerWord) matches.resize(kMatchesPerWord);
  return matches;
}

std::vector<SearchHit> score_capabilities(const SearchIndex& index, const std::vector<QueryWord>& query) {
  // An entry's score adds, for each query word, its best match in any of its fields.
  const std::size_t n = index.entries.size();
  std::vector<float> score(n, 0.0f), best(n);
  for (const QueryWord& q : query) {
    std::fill(best.begin(), best.end(), 0.0f);
    for (const auto& [w, ew] : q) {
      const auto found = index.postings.find(w);
      if (found == index.postings.end()) continue;
      const float idf = idf_of(index, w);
      for (const WordPosting& p : found->second) {
        const float s = p.weight * ew * idf;
        // Taking the maximum keeps an entry from gaining by holding many near matches of one query
        // word: matches worth 0.9 and 0.6 add 0.9, not 1.5.
        if (s > best[p.entry]) best[p.entry] = s;
      }
    }
    for (std::size_t i = 0; i < n; ++i) score[i] += best[i];
  }
  std::vector<SearchHit> hits;
  // Entries without a score are left out here, so later bonuses can reorder hits but never add
  // one.
  for (std::size_t i = 0; i < n; ++i)
    if (score[i] > 0.0f) hits.push_back({i, score[i]});
  sort_hits(index, hits);
  WordSet exact;
  for (const QueryWord& q : query)
    for (const auto& [w, ew] : q)
      if (ew >= 1.0f) exact.insert(w);
  if (!exact.empty()) {
    for (SearchHit& hit : hits) {
      const NameWords& nw = index.name_words[hit.entry];
      // Guards the division below when the name's words carry no weight.
      if (!(nw.total > 0.0f)) continue;
      float shared = 0.0f;
      for (const std::string& x : nw.words)
        if (exact.contains(x)) shared += idf_of(index, x);
      // The bonus grows with the share of the name that was matched exactly: a shared weight of 3
      // out of 6 adds 2.
      hit.score += 4.0f * shared / nw.total;
    }
    sort_hits(index, hits);
  }
  return hits;
}

std::string search_capabilities(const Model& model, std::string_view query, std::size_t limit) {
  // The local pointer keeps the index alive while the other overload works on a reference to it.
  const std::shared_ptr<const SearchIndex> index = search_index(model);
  return search_capabilities(*index, query, limit);
}

std::string search_capabilities(const SearchIndex& index_ref, std::string_view query, std::size_t limit) {
  const SearchIndex* index = &index_ref;
  const std::string q = take_chars(query, kQueryChars);
  bool typing = false;
  if (!q.empty()) {
    const std::vector<char32_t> chars = decode_chars(q, kQueryChars);
    // A query that does not end in white space is taken to end in an unfinished word.
    typing = !text::is_white_space(chars.back());
  }

  std::vector<std::string> typed;
  for (const Token& t : tokenize_text(q)) {
    if (t.kind != TokenKind::Word) continue;
    typed.push_back(without_apostrophes(t.lower));
    if (typed.size() == kQueryWords) break;
  }
  std::vector<QueryWord> words;
  for (std::size_t k = 0; k < typed.size(); ++k) {
    const std::string& word = typed[k];
    const bool last = typing && k + 1 == typed.size();
    // A stop word still being typed is kept, as it may be the start of a longer word.
    if (is_stop_word(word) && !last) continue;
    words.push_back(fuzzy_word_match(index->vocabulary, normalize_token(word), last));
    if (word.find('-') == std::string::npos) continue;
    // Each part becomes a query word of its own and adds to the score beside the whole word. Parts
    // are matched as finished words.
    for (std::string_view part : split_at(word, '-'))
      if (part.size() >= 2) words.push_back(fuzzy_word_match(index->vocabulary, normalize_token(part), false));
  }

  std::vector<SearchHit> hits = score_capabilities(*index, words);
  const std::string qt = text::lower_case(text::replace_invalid_utf8(text::trim_white_space(q)));
  std::string qt_key = qt;
  // Lets a typed name meet a key written with underscores: "ideal gas" becomes "ideal_gas".
  std::replace(qt_key.begin(), qt_key.end(), ' ', '_');
  const std::size_t qt_chars = char_count(qt);
  for (SearchHit& hit : hits) {
    const IndexEntry& e = index->entries[hit.entry];
    const std::vector<std::string>& nw = index->name_words[hit.entry].words;
    if (!nw.empty()) {
      float covered = 0.0f;
      for (const std::string& x : nw) {
        float best = 0.0f;
        for (const QueryWord& qw : words)
          for (const auto& [w, ew] : qw)
            if (w == x && ew > best) best = ew;
        covered += best;
      }
      // Unlike the earlier name bonus, this one counts near matches and ignores how rare a word
      // is: two name words matched at 1 and 0.65 add 3 * 1.65 / 2 = 2.475.
      hit.score += 3.0f * covered / static_cast<float>(nw.size());
    }
    if (!qt.empty()) {
      // The whole query equal to a key outweighs finding it inside a name, and a hit gets only one
      // of the two.
      if (text::lower_case(e.key) == qt_key) {
        hit.score += 10.0f;
      } else if (qt_chars >= 3 && text::lower_case(e.name).find(qt) != std::string::npos) {
        hit.score += 3.0f;
      }
    }
  }
  // The bonuses above changed the scores, so the order must be restored before the limit is
  // applied.
  sort_hits(*index, hits);

  // Holds the vocabulary words that matched, not the words as typed, so a misspelled query still
  // finds its snippet.
  WordSet matched;
  for (const QueryWord& qw : words)
    for (const auto& [w, ew] : qw) matched.insert(w);
  Json out = Json::array();
  for (std::size_t k = 0; k < std::min(limit, hits.size()); ++k) {
    out.push_back(hit_json(index->entries[hits[k].entry], hits[k].score, matched));
  }
  return out.dump();
}

}  // namespace qv::ask

// Readings: their order, the choice of the readings near the best one, capability names, and the
// members of the ask result that hold lists and optional texts.
#include <algorithm>
#include <cmath>

#include "ask/ask_result_internal.hpp"
#include "ask/question_words_internal.hpp"
#include "ask/readings_internal.hpp"
#include "ask/search_index_internal.hpp"
#include "ask/slots_internal.hpp"
#include "ask/words_internal.hpp"

namespace qv::ask {

// Ranks the readings of a question, thins them out, and supplies small lookups and JSON edits for
// the ask result. The functions share no state and work on their arguments alone. Two of the
// filters erase from the caller's vector, while near_best_readings returns positions into it, so
// those positions hold only until the vector is next filtered or sorted. Readings with equal
// scores fall back to the key, so their order does not depend on how they arrived.
bool reading_before(const Reading& a, const Reading& b) {
  if (a.score != b.score) return a.score > b.score;
  return a.key < b.key;
}

void drop_unfit_readings(std::vector<Reading>& readings) {
  // With no complete reading the best one's reasons are reported, the unfit one's included.
  if (std::none_of(readings.begin(), readings.end(), [](const Reading& r) { return r.complete() && !r.unfit; })) return;
  // Only `unfit` is tested, so a fitting reading that is still incomplete stays in the list.
  std::erase_if(readings, [](const Reading& r) { return r.unfit; });
}

// The words come from the meaning of the output that the reading's target names. A key that is no
// procedure, a missing target or a meaning without quantity words gives nullopt.
std::optional<std::vector<std::string>> input_description_words(const Model& model, const Reading& reading) {
  const Procedure* procedure = find_procedure(model.procedures, reading.key);
  if (!procedure || procedure->outputs.empty() || !reading.target) return std::nullopt;
  const OutputSpec* output = output_with_symbol(procedure->outputs, *reading.target);
  if (!output) return std::nullopt;
  const Tokens tokens = tokenize_text(output->meaning);
  std::vector<std::string> words = quantity_phrase_words(tokens, 0, tokens.size()).words;
  if (words.empty()) return std::nullopt;
  for (std::string& w : words) w = normalize_token(w);
  return words;
}

std::vector<std::size_t> near_best_readings(const std::vector<Reading>& readings, const Reading& best,
                                            const Model& model) {
  std::vector<std::size_t> near;
  // The outer optional tells whether the lookup was made, the inner whether it found words, so a
  // failed lookup is not repeated.
  std::optional<std::optional<std::vector<std::string>>> best_words;  // computed on first need
  for (std::size_t k = 0; k < readings.size(); ++k) {
    const Reading& r = readings[k];
    if (std::isnan(r.score) || std::isnan(best.score)) continue;
    // With a best score of 6.0, a reading at 5.5 enters here (6.6), one at 3.5 must also ask for
    // the same quantity (7.0 by the factor 2), and one at 2.5 is out (5.0).
    if (r.score * 1.2f >= best.score) {
      near.push_back(k);
      continue;
    }
    if (!(r.score * 2.0f >= best.score)) continue;
    if (r.target && best.target && *r.target == *best.target) {
      near.push_back(k);
      continue;
    }
    if (!best_words) best_words = input_description_words(model, best);
    if (!*best_words) continue;
    const std::optional<std::vector<std::string>> words = input_description_words(model, r);
    // Different symbols still match when their normalized words are equal in the same order.
    if (words && *words == **best_words) near.push_back(k);
  }
  return near;
}

// An empty `formulas` clears the list.
void keep_formula_readings(std::vector<Reading>& readings, const std::vector<Relation>& formulas) {
  std::erase_if(readings, [&](const Reading& r) {
    return std::none_of(formulas.begin(), formulas.end(), [&](const Relation& f) { return f.key == r.key; });
  });
}

CapabilityName resolve_model_name(const Model& model, std::string_view key) {
  // Relations are searched first, so a key found in both lists resolves as a formula.
  for (const Relation& r : model.relations)
    if (r.key == key) return {r.name, "formula"};
  for (const Procedure& p : model.procedures)
    if (p.key == key) return {p.name, "procedure"};
  return {};
}

std::vector<std::string> ranked_keys(const std::vector<SearchHit>& ranked, std::size_t count,
                                     const SearchIndex& index) {
  std::vector<std::string> keys;
  for (std::size_t k = 0; k < std::min(count, ranked.size()); ++k) keys.push_back(index.entries.at(ranked[k].entry).key);
  return keys;
}

// Removal does not keep member order: {a, answer, b, c} becomes {a, c, b}.
std::optional<Json> take_answer_entry(Json& object) {
  if (!object.is_object()) return std::nullopt;
  Json::Object& members = object.as_object();
  const auto it = std::find_if(members.begin(), members.end(), [](const Json::Member& m) { return m.first == "answer"; });
  if (it == members.end()) return std::nullopt;
  Json value = std::move(it->second);
  // The last member takes the removed one's place, as the result objects are kept.
  if (it != members.end() - 1) *it = std::move(members.back());
  members.pop_back();
  return value;
}

Json words_to_json(const std::vector<std::string>& texts) {
  Json array = Json::array();
  for (const std::string& t : texts) array.push_back(Json::string(t));
  return array;
}

// The key is set even without a text, then holding a default Json.
void optional_text_entry(Json& object, std::string_view key, const std::optional<std::string>& text) {
  object.set(key, text ? Json::string(*text) : Json());
}

}  // namespace qv::ask

// The search index, its cache, typo-tolerant word matching and the keyword search.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ask/search_index_internal.hpp"
#include "ask/words_internal.hpp"
#include "text/text.hpp"
#include "search_pack.hpp"

namespace qv::ask {
namespace {

// Sets only these four fields; the others keep their defaults, so the words in an index built from
// it come from nothing else unless a test adds templates.
Procedure procedure(std::string key, std::string name, std::string topic, std::vector<InputSpec> inputs = {}) {
  Procedure p;
  p.key = std::move(key);
  p.name = std::move(name);
  p.topic = std::move(topic);
  p.inputs = std::move(inputs);
  return p;
}

// An empty type counts as "number" when signatures are made, which ListsProceduresBySignature
// relies on.
InputSpec input(std::string symbol, std::string kind, std::string meaning, std::string type = "", bool required = true) {
  InputSpec in;
  in.symbol = std::move(symbol);
  in.kind = std::move(kind);
  in.meaning = std::move(meaning);
  in.type = std::move(type);
  in.required = required;
  return in;
}


// Keeps the order of the hits, so the position of a key is its rank. The text must be valid JSON
// and each hit must have a "key", since neither is checked here.
std::vector<std::string> keys_of(const std::string& hits_json) {
  std::vector<std::string> keys;
  // Held in a local so that the array walked below lives as long as the loop.
  const Json hits = *json_parse(hits_json).value;
  for (const Json& hit : hits.as_array()) keys.push_back(hit.find("key")->as_string());
  return keys;
}

TEST(SearchIndex, GroupsEachCapabilitysWords) {
  const auto index = build_search_index(search_pack());
  ASSERT_EQ(index->entries.size(), 9u);
  // Entries follow the pack's order with the formula ahead of the procedures, and the checks below
  // use fixed positions. Adding to the pack can shift them.
  const IndexEntry& formula = index->entries[0];
  EXPECT_EQ(formula.key, "gas_density_formula");
  EXPECT_EQ(formula.kind, "formula");
  EXPECT_EQ(formula.topic, "gas laws");
  // A formula has six fields and a procedure seven, so one index does not mean the same in both:
  // field 3 holds symbol descriptions here and the topic's words for a procedure.
  ASSERT_EQ(formula.fields.size(), 6u);
  EXPECT_TRUE(formula.fields[3].words.contains("molar"));  // symbol descriptions and kinds
  EXPECT_TRUE(formula.fields[3].words.contains("temperature"));
  EXPECT_EQ(formula.texts, (std::vector<std::string>{"density of air at 1 atm", "rho = P*M/(R*T)"}));
  EXPECT_EQ(formula.description, "rho = P*M/(R*T)");

  const IndexEntry& volume = index->entries[1];
  EXPECT_EQ(volume.key, "ideal_gas_volume");
  EXPECT_EQ(volume.kind, "procedure");
  const float weights[] = {4.0f, 3.5f, 3.0f, 2.0f, 1.5f, 1.0f, 0.7f};
  ASSERT_EQ(volume.fields.size(), 7u);
  for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(volume.fields[k].weight, weights[k]);
  EXPECT_EQ(volume.fields[1].words, (WordSet{"ideal", "gas", "volume"}));
  EXPECT_TRUE(volume.fields[2].words.empty());  // no keywords
  // Words are stored in a reduced form, such as "gase", and expectations must use that form and
  // not the dictionary word.
  EXPECT_EQ(volume.fields[3].words, (WordSet{"gase", "ideal", "gas", "law"}));
  EXPECT_EQ(volume.texts.size(), 2u);  // one template, no question, the method
  EXPECT_EQ(volume.description, "V = nRT/P");

  const IndexEntry& untopical = index->entries[7];
  // "other" is a label for display only. The topic field stays empty, so a search for that word
  // does not bring up every procedure without a topic.
  EXPECT_EQ(untopical.topic, "other");
  EXPECT_TRUE(untopical.fields[3].words.empty());
  EXPECT_TRUE(untopical.fields[2].words.contains("zebra"));

  EXPECT_TRUE(std::is_sorted(index->vocabulary.begin(), index->vocabulary.end()));
  EXPECT_EQ(index->vocabulary.size(), index->idf.size());
  EXPECT_TRUE(index->input_symbols.contains("c_analyte"));
  EXPECT_TRUE(index->input_symbols.contains("rho"));
  EXPECT_TRUE(index->input_symbols.contains("pka"));
  EXPECT_TRUE(index->documented.empty());
}

// A word's weight is log(N / n + 1), where N is the number of entries and n the number that hold
// the word. With three entries, "gas" is in all of them and gets log 2, about 0.69; "law" is in
// one and gets log 4, about 1.39. A word repeated within an entry counts once.
TEST(SearchIndex, WeighsRareWordsAboveCommonOnes) {
  Model m;
  m.procedures.push_back(procedure("ideal_gas_pressure", "Ideal gas law: pressure", "gases"));
  m.procedures.push_back(procedure("rate_of_gases", "Rate of gas effusion", "gases"));
  m.procedures.push_back(procedure("gas_density", "Gas density", "gases"));
  const auto index = build_search_index(m);
  EXPECT_EQ(index->idf.at("gas"), std::log(1.0f + 1.0f));
  EXPECT_EQ(index->idf.at("law"), std::log(3.0f / 1.0f + 1.0f));
  EXPECT_EQ(index->idf.at("rate"), std::log(3.0f + 1.0f));
  EXPECT_EQ(index->idf.at("effusion"), std::log(4.0f));
  const NameWords& nw = index->name_words[0];
  EXPECT_EQ(nw.words, (std::vector<std::string>{"gas", "ideal", "law", "pressure"}));
  float total = 0.0f;
  // Added in the same sorted order as the stored words: the totals are compared exactly, and float
  // sums can change with the order of adding.
  for (const char* w : {"gas", "ideal", "law", "pressure"}) total += index->idf.at(w);
  EXPECT_EQ(nw.total, total);

  const auto empty = build_search_index(Model{});
  EXPECT_TRUE(empty->entries.empty());
  EXPECT_TRUE(empty->vocabulary.empty());
}

// A signature is the sorted list of (type, kind) pairs, so the order in which a procedure declares
// its inputs does not matter. Each procedure is filed twice, under its required inputs and under
// all of them.
TEST(SearchIndex, ListsProceduresBySignature) {
  Model m;
  m.procedures.push_back(procedure("a", "A", "", {input("T", "temperature", "t"), input("f", "formula", "f", "text")}));
  m.procedures.push_back(procedure("b", "B", "", {input("f", "formula", "f", "text"), input("T", "temperature", "t", "number"),
                                                  input("x", "number", "x", "", false)}));
  const auto index = build_search_index(m);
  const InputSignature required = {{"number", "temperature"}, {"text", "formula"}};
  EXPECT_EQ(input_signature(m.procedures[0].inputs, false), required);
  EXPECT_EQ(index->procedures_by_signature.at(required), (std::vector<std::string>{"a", "b"}));
  InputSignature all_a = required;
  // The marker keeps the two lists apart even when, as for "a", no input is optional. It goes at
  // the end after sorting; sorted with the rest, "*" would come first.
  all_a.emplace_back("*", "all");
  EXPECT_EQ(index->procedures_by_signature.at(all_a), (std::vector<std::string>{"a"}));
  const InputSignature all_b = {{"number", "number"}, {"number", "temperature"}, {"text", "formula"}, {"*", "all"}};
  EXPECT_EQ(index->procedures_by_signature.at(all_b), (std::vector<std::string>{"b"}));
  // Four filings make three signatures, because "a" and "b" share the one of their required
  // inputs. The optional "x" shows only in the full list of "b".
  EXPECT_EQ(index->procedures_by_signature.size(), 3u);
}

TEST(SearchIndex, FingerprintsWithSipHash) {
  std::ifstream file(std::string(QV_TEST_DATA_DIR) + "/ask_reference.json");
  std::stringstream text;
  text << file.rdbuf();
  const Json doc = *json_parse(text.str()).value;
  // Each row holds the input bytes in hex and the expected hash as decimal text. Text is used
  // because a 64-bit value can exceed what a JSON number read as a double holds exactly.
  for (const Json& row : doc.find("siphash13")->as_array()) {
    const std::string& hex = row.as_array()[0].as_string();
    std::string bytes;
    // Two hex digits make one byte: "ff" is read as 255 and stored as the byte 0xFF.
    for (std::size_t k = 0; k < hex.size(); k += 2) bytes.push_back(static_cast<char>(std::stoi(hex.substr(k, 2), nullptr, 16)));
    EXPECT_EQ(std::to_string(siphash13(bytes)), row.as_array()[1].as_string()) << hex;
  }
  for (const Json& row : doc.find("lower")->as_array()) {
    EXPECT_EQ(qv::text::lower_case(row.as_array()[0].as_string()), row.as_array()[1].as_string());
  }

  Model m;
  m.model = "m";
  m.procedures.push_back(procedure("a", "A", "t"));
  const std::uint64_t before = model_fingerprint(m);
  m.procedures[0].topic = "other topic";  // not part of the fingerprint
  EXPECT_EQ(model_fingerprint(m), before);
  m.procedures[0].templates.push_back("x");
  EXPECT_NE(model_fingerprint(m), before);
}

TEST(SearchIndexCache, SharesOneIndexPerModelContent) {
  Model m;
  m.model = "cache test";
  m.procedures.push_back(procedure("a", "Alpha decay", ""));
  // Comparing shared pointers asks for the same object, not for equal contents. Holding this one
  // also keeps its address in use, so an index built later cannot land there and look like the old
  // one.
  const auto first = search_index(m);
  EXPECT_EQ(search_index(m), first);
  // The same Model object now has other content, so an index found by the object's address alone
  // would be stale here.
  m.procedures[0].templates.push_back("What is the alpha decay?");
  const auto second = search_index(m);
  EXPECT_NE(second, first);
  // Only "alpha" and "decay" remain of the template, as the stop words are dropped.
  EXPECT_EQ(second->entries[0].fields[5].words, (WordSet{"alpha", "decay"}));
  m.procedures[0].templates.clear();
  EXPECT_EQ(search_index(m), first);  // the old content's entry stays

  // 64 more models push the oldest entries out.
  std::deque<Model> others(64);
  // Each name differs, so each model takes an entry of its own. The model "m" was used before all
  // of them and is the one that must give way.
  for (std::size_t k = 0; k < others.size(); ++k) {
    others[k].model = "other " + std::to_string(k);
    search_index(others[k]);
  }
  const auto rebuilt = search_index(m);
  EXPECT_NE(rebuilt, first);
  EXPECT_EQ(search_index(m), rebuilt);
  // The most recent of the others must still be shared, even after "m" has been put back in.
  EXPECT_EQ(search_index(others.back()), search_index(others.back()));
}

TEST(SearchIndexCache, ServesThreadsThatMissAtOnce) {
  Model m;
  m.model = "threads";
  for (int k = 0; k < 20; ++k) m.procedures.push_back(procedure("p" + std::to_string(k), "Procedure number " + std::to_string(k), "t"));
  // Sized before any thread starts, so each thread writes only to its own slot and the vectors
  // never move; the test needs no lock.
  std::vector<std::shared_ptr<const SearchIndex>> got(4);
  std::vector<std::string> hits(4);
  std::vector<std::thread> threads;
  for (std::size_t k = 0; k < got.size(); ++k) {
    // The index is captured by value because the loop changes it while the threads run; the rest
    // is shared by reference and outlives them through the joins below.
    threads.emplace_back([&, k] {
      got[k] = search_index(m);
      hits[k] = search_capabilities(m, "procedure", 3);
    });
  }
  for (std::thread& t : threads) t.join();
  for (std::size_t k = 0; k < got.size(); ++k) {
    ASSERT_TRUE(got[k]);
    EXPECT_EQ(got[k]->entries.size(), 20u);
    // The threads are compared by results and not by pointer, since several may build an index
    // when they miss together. Only after the joins must repeated calls give one shared index.
    EXPECT_EQ(hits[k], hits[0]);
  }
  const auto later = search_index(m);
  EXPECT_EQ(search_index(m), later);
}

// An exact word weighs 1.0, a longer word starting with the query 0.85 while it is being typed and
// 0.7 once finished, a word one edit away 0.65 and one two edits away 0.5. "tempratur" lacks two
// letters of "temperature" and gets 0.5. "press" is both a prefix match and one edit from "pres",
// and keeps the higher weight. The order counts too: exact, then prefixes, then near words, which
// is why "pre" comes last for "pres".
TEST(FuzzyWordMatch, MatchesPrefixesAndNearWords) {
  const std::vector<std::string> vocabulary = {"ph", "phase", "pre", "pres", "press", "pressure", "presto",
                                               "temperature", "the", "theory", "volume", "\u00E9t\u00E9", "\u00E9tat"};
  struct Case {
    std::string word;
    bool typing;
    QueryWord matches;
  };
  const Case cases[] = {
      {"pres", true, {{"pres", 1.0f}, {"press", 0.85f}, {"pressure", 0.85f}, {"presto", 0.85f}, {"pre", 0.65f}}},
      {"pres", false, {{"pres", 1.0f}, {"press", 0.7f}, {"pressure", 0.7f}, {"presto", 0.7f}, {"pre", 0.65f}}},
      {"ph", true, {{"ph", 1.0f}, {"phase", 0.85f}}},
      {"ph", false, {{"ph", 1.0f}}},
      {"pre", false, {{"pre", 1.0f}, {"pres", 0.7f}, {"press", 0.7f}, {"pressure", 0.7f}, {"presto", 0.7f}}},
      {"p", true, {}},
      {"", true, {}},
      {"presure", false, {{"pressure", 0.65f}}},
      {"tempratur", false, {{"temperature", 0.5f}}},
      {"vlume", false, {{"volume", 0.65f}}},
      {"volxx", false, {}},  // five characters: one edit at most
      {"the", true, {{"the", 1.0f}, {"theory", 0.85f}}},
      {"\u00E9t\u00E9s", false, {{"\u00E9t\u00E9", 0.65f}}},
      {"\u00E9tas", false, {{"\u00E9tat", 0.65f}}},
  };
  for (const Case& c : cases) EXPECT_EQ(fuzzy_word_match(vocabulary, c.word, c.typing), c.matches) << c.word;

  std::vector<std::string> many;
  // Three-digit numbers keep the generated words in sorted order. All fifty start with "word", and
  // the limit of forty keeps the first ones, 100 to 139.
  for (int k = 0; k < 50; ++k) many.push_back("word" + std::to_string(100 + k));
  const QueryWord capped = fuzzy_word_match(many, "word", false);
  ASSERT_EQ(capped.size(), 40u);
  EXPECT_EQ(capped.front().first, "word100");
  EXPECT_EQ(capped.back().first, "word139");

  // Words longer than 40 characters are compared by their first 40.
  const std::string long_word(45, 'a');
  // Cut to forty letters the two words are equal, yet the match weighs 0.65 as a near word and not
  // 1.0, since the full words differ. Uncut they would be four edits apart.
  EXPECT_EQ(fuzzy_word_match({std::string(41, 'a') + "b"}, long_word, false),
            (QueryWord{{std::string(41, 'a') + "b", 0.65f}}));
}

TEST(ScoreCapabilities, AddsTheBestMatchOfEachQueryWord) {
  Model m;
  // Added before "a_rate" on purpose: with equal scores, order of insertion would put it first,
  // while the rule is key order.
  m.procedures.push_back(procedure("b_rate", "Reaction rate", ""));
  m.procedures.push_back(procedure("a_rate", "Reaction rate", ""));
  m.procedures.push_back(procedure("order", "Order of a reaction", ""));
  const auto index = build_search_index(m);
  const float idf_rate = index->idf.at("rate");
  const float idf_reaction = index->idf.at("reaction");
  const std::vector<SearchHit> hits = score_capabilities(*index, {{{"rate", 1.0f}}, {{"reaction", 0.5f}}});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(index->entries[hits[0].entry].key, "a_rate");  // equal scores: key order
  EXPECT_EQ(index->entries[hits[1].entry].key, "b_rate");
  EXPECT_EQ(index->entries[hits[2].entry].key, "order");
  // "rate" is in two of three entries, log 2.5 or about 0.916, and "reaction" in all, log 2 or
  // about 0.693. The name field weighs 4, so the base is 3.665 + 1.386 = 5.051. The name bonus is
  // 4 times the share of the name's weight matched exactly, 4 * 0.916 / 1.609 = 2.277, for a total
  // near 7.33. "reaction" matched at 0.5 and adds nothing to that share.
  const float base = 4.0f * 1.0f * idf_rate + 4.0f * 0.5f * idf_reaction;
  const float total = index->name_words[0].total;
  EXPECT_EQ(hits[0].score, base + 4.0f * idf_rate / total);
  EXPECT_EQ(hits[2].score, 4.0f * 0.5f * idf_reaction);  // no exact word in its name

  EXPECT_TRUE(score_capabilities(*index, {}).empty());
  // Entries that match no query word are left out, not listed with a score of zero.
  EXPECT_TRUE(score_capabilities(*index, {{{"absent", 1.0f}}}).empty());
}

TEST(SearchCapabilities, FindsTheIntendedCapabilityFirst) {
  const Model& pack = search_pack();
  struct Case {
    std::string query;
    std::string first;
  };
  const Case cases[] = {
      {"idael gas volum", "ideal_gas_volume"},
      {"titratoin", "titration_equivalence_volume"},
      {"ideal gas pressure", "ideal_gas_pressure"},
      {"ideal gas pres", "ideal_gas_pressure"},
      {"ideal gas temp", "ideal_gas_temperature"},
      {"half-life", "first_order_half_life"},
      {"half-lif", "first_order_half_life"},
      {"buffer", "buffer_ph"},
      {"BUFFER pH ", "buffer_ph"},
      {"Ideal  Gas Volume", "ideal_gas_volume"},
      {"the", "first_order_half_life"},  // a stop word being typed is a prefix of "thermal"
      {"gas density", "gas_density_formula"},
  };
  for (const Case& c : cases) {
    // The limit is above the pack's nine entries, so it cannot hide a hit. Only the first place is
    // fixed; the order after it may change without failing this test.
    const std::vector<std::string> keys = keys_of(search_capabilities(pack, c.query, 60));
    ASSERT_FALSE(keys.empty()) << c.query;
    EXPECT_EQ(keys[0], c.first) << c.query;
  }
}

TEST(SearchCapabilities, WritesHitsAsTheSearchPanelReadsThem) {
  const Model& pack = search_pack();
  EXPECT_EQ(search_capabilities(pack, "", 10), "[]");
  EXPECT_EQ(search_capabilities(pack, "   ", 10), "[]");
  EXPECT_EQ(search_capabilities(pack, "?! 42", 10), "[]");
  // The space at the end marks the last word as finished, so it is dropped as a stop word. Without
  // the space, "the" is still being typed and finds "thermal", as in the cases above.
  EXPECT_EQ(search_capabilities(pack, "the of ", 10), "[]");
  EXPECT_EQ(search_capabilities(pack, "titration", 0), "[]");
  EXPECT_EQ(search_capabilities(pack, "the ", 10), "[]");
  EXPECT_EQ(keys_of(search_capabilities(pack, "gas", 1)).size(), 1u);

  // Thirteen words: the thirteenth is not read.
  EXPECT_EQ(search_capabilities(pack, "qxzj qxzj qxzj qxzj qxzj qxzj qxzj qxzj qxzj qxzj qxzj qxzj titration", 5), "[]");
  // The counterpart to the line above: with one filler word fewer, "titration" is the twelfth word
  // and is still read.
  EXPECT_NE(search_capabilities(pack, "qxzj qxzj qxzj qxzj qxzj qxzj qxzj qxzj qxzj qxzj qxzj titration", 5), "[]");

  const Json hits = *json_parse(search_capabilities(pack, "zebra", 5)).value;
  ASSERT_EQ(hits.as_array().size(), 2u);
  const Json& exact = hits.as_array()[0];
  const Json& longer = hits.as_array()[1];
  std::vector<std::string> members;
  for (const auto& [name, value] : exact.as_object()) members.push_back(name);
  // The order of the members is part of the check, not only their names.
  EXPECT_EQ(members, (std::vector<std::string>{"key", "name", "kind", "topic", "score", "snippet"}));
  EXPECT_EQ(exact.find("key")->as_string(), "snippet_exact");  // equal scores: key order
  EXPECT_EQ(longer.find("key")->as_string(), "snippet_long");
  EXPECT_EQ(exact.find("score")->number_text(), longer.find("score")->number_text());
  EXPECT_EQ(exact.find("snippet")->as_string(), std::string(160, 'y'));
  // The ellipsis comes on top of the 160 characters, so a cut snippet is 161 characters long. A
  // text that just fits, as in the line above, gets none.
  EXPECT_EQ(longer.find("snippet")->as_string(), std::string(160, 'z') + "\u2026");
  EXPECT_EQ(exact.find("topic")->as_string(), "other");

  // The snippet is the first text holding a matched word; the method otherwise.
  const Json gas = *json_parse(search_capabilities(pack, "occupy", 1)).value;
  EXPECT_EQ(gas.as_array()[0].find("snippet")->as_string(),
            "What volume does 1.00 mol of an ideal gas occupy at 300 K and 1.00 atm?");

  // Scores have three decimals, and integral scores keep ".0".
  const Json typo = *json_parse(search_capabilities(pack, "idael gas volum", 3)).value;
  for (const Json& hit : typo.as_array()) {
    const std::string& text = hit.find("score")->number_text();
    ASSERT_NE(text.find('.'), std::string::npos) << text;
    EXPECT_LE(text.size() - text.find('.') - 1, 3u) << text;
  }
  EXPECT_EQ(typo.as_array()[1].find("score")->number_text(), "8.0");
}

TEST(SearchCapabilities, GivesEveryKeyBonusAndNameCoverage) {
  // The query naming a key gets +10 on top of the name coverage; the same words in another order
  // do not name the key.
  const Model& pack = search_pack();
  // Gives -1 for a key that is not among the hits, which throws the differences below far outside
  // their tolerance.
  const auto score = [&](std::string_view query, std::string_view key) {
    const Json hits = *json_parse(search_capabilities(pack, query, 60)).value;
    for (const Json& hit : hits.as_array())
      if (hit.find("key")->as_string() == key) return *hit.find("score")->as_double();
    return -1.0;
  };
  // Both queries hold the same words, so word scores and name coverage cancel and only the key
  // bonus is left. Each score is rounded to three decimals and may be off by 0.0005, so the
  // difference can be off by 0.001; the tolerance leaves room for that.
  EXPECT_NEAR(score("ideal gas volume", "ideal_gas_volume") - score("volume gas ideal", "ideal_gas_volume"), 10.0, 0.002);
  // "buffer" (six characters) is in the name "Buffer pH": +3 beyond the word scores.
  EXPECT_NEAR(score("buffer", "buffer_ph") - score("buffers", "buffer_ph"), 3.0, 0.002);
}

}  // namespace
}  // namespace qv::ask

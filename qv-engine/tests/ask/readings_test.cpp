// Readings: completeness and order, the choice of near-best readings, capability names, and the
// members of the ask result that hold lists and optional texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ask/ask_result_internal.hpp"
#include "ask/documented_internal.hpp"
#include "ask/readings_internal.hpp"
#include "ask/search_index_internal.hpp"

namespace qv::ask {
namespace {

// Sets only what ranking and target matching read. The other members keep their defaults, which
// count as complete.
Reading reading(std::string key, float score, std::optional<std::string> target = std::nullopt) {
  Reading r;
  r.key = std::move(key);
  r.score = score;
  r.target = std::move(target);
  return r;
}

// The meanings are chosen for the target comparisons below: "Ea" and "E_a" differ as symbols but
// both mean activation energy, while "A" and "B" share only the filler text "the value". Changing
// a meaning here changes which readings count as near the best.
Model model_with_outputs() {
  Model m;
  Relation f;
  f.key = "density_formula";
  f.name = "Density";
  m.relations.push_back(f);
  Procedure a;
  a.key = "arrhenius";
  a.name = "Activation energy";
  a.outputs = {{"Ea", "molar_energy", "activation energy", std::nullopt},
               {"A", "number", "the value", std::nullopt},
               {"k2", "rate", "rate constant at the second temperature", std::nullopt}};
  Procedure b;
  b.key = "two_point";
  b.name = "Two-point activation energy";
  b.outputs = {{"E_a", "molar_energy", "the activation energy of the reaction", std::nullopt},
               {"B", "number", "the value", std::nullopt}};
  Procedure c;
  c.key = "density_formula";  // a procedure sharing a formula's key: the formula wins
  c.name = "Density procedure";
  m.procedures = {a, b, c};
  return m;
}

TEST(ReadingRecord, IsCompleteOnlyWithoutGaps) {
  Reading r = reading("k", 1.0f);
  EXPECT_TRUE(r.complete());
  // Each gap is cleared before the next is set, so every check fails through one member alone.
  r.doubts.push_back("the question names no result");
  EXPECT_FALSE(r.complete());
  r.doubts.clear();
  r.needs.push_back("T");
  EXPECT_FALSE(r.complete());
  r.needs.clear();
  r.unplaced = 1;
  EXPECT_FALSE(r.complete());
}

// Four readings tie at 2.0, so the key alone orders them: "B" (0x42) precedes "a" (0x61), and a
// prefix precedes the longer key. Since std::sort is not stable, ties would have no fixed order
// without the key.
TEST(ReadingRecord, OrdersByScoreThenKeyBytes) {
  std::vector<Reading> readings = {reading("ab", 2.0f), reading("b", 3.0f), reading("a", 2.0f), reading("B", 2.0f),
                                   reading("abc", 2.0f)};
  std::sort(readings.begin(), readings.end(), reading_before);
  std::vector<std::string> keys;
  for (const Reading& r : readings) keys.push_back(r.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "B", "a", "ab", "abc"}));
}

// A slot's value is either read from the question at a token position or fixed by the example.
// Here "0.1" is token 5 and its unit "M" token 6, which is why flag 6 is set; the flags run
// parallel to the template tokens and must have the same length.
TEST(DocumentedExampleRecord, HoldsSlotsByMode) {
  DocumentedExample e;
  e.template_tokens = tokenize_text("What is the pH of 0.1 M HCl");
  e.unit_word_flags.assign(e.template_tokens.size(), false);
  e.unit_word_flags[6] = true;
  e.outcome = "SOLVED";
  e.key = "ph_strong_acid";
  e.slots.push_back({"c", SlotSource{SlotSource::Stated{SlotMode{SlotMode::Unit{"M"}}, 5}}});
  e.slots.push_back({"formula", SlotSource{SlotSource::Given{Json::string("HCl")}}});
  const auto& stated = std::get<SlotSource::Stated>(e.slots[0].source.source);
  EXPECT_EQ(e.template_tokens[stated.position].written, "0.1");
  EXPECT_EQ(std::get<SlotMode::Unit>(stated.mode.mode).unit, "M");
  EXPECT_EQ(std::get<SlotSource::Given>(e.slots[1].source.source).value.as_string(), "HCl");
  EXPECT_FALSE(e.target);
}

// A reading stays if 1.2 times its score reaches the best, whatever its target. Otherwise "within
// 2" means a factor of two, not a difference, and the target must also agree by symbol or by the
// words of its meaning: 6.0 x 2 = 12 reaches 10, but 4.9 x 2 = 9.8 does not. A score that is not a
// number fails both comparisons.
TEST(NearBestReadings, KeepsReadingsCloseToTheBest) {
  const Model m = model_with_outputs();
  const Reading best = reading("arrhenius", 10.0f, "Ea");
  const std::vector<Reading> readings = {
      best,
      reading("x", 8.4f),                    // 8.4 x 1.2 >= 10
      reading("y", 6.0f, "Ea"),              // within 2, same target
      reading("two_point", 6.0f, "E_a"),     // within 2, same target words
      reading("two_point", 6.0f, "B"),       // within 2, other words
      reading("z", 6.0f),                    // within 2 but no target
      reading("y", 4.9f, "Ea"),              // beyond 2
      reading("nan", std::numeric_limits<float>::quiet_NaN(), "Ea"),
      reading("density_formula", 9.0f),
  };
  // The result holds positions in input order, not by score: the 9.0 reading comes last because it
  // stands last. "y" is in no model list, so its match rests on the symbol alone, while
  // "two_point" needs the model's meanings.
  EXPECT_EQ(near_best_readings(readings, best, m), (std::vector<std::size_t>{0, 1, 2, 3, 8}));

  // Targets whose meanings hold only filler words never match by words.
  const Reading best_a = reading("arrhenius", 10.0f, "A");
  // 6.0 x 1.2 = 7.2 misses 10, so only a word match could keep this reading; two empty word lists
  // must not count as equal.
  EXPECT_EQ(near_best_readings({reading("two_point", 6.0f, "B")}, best_a, m), std::vector<std::size_t>{});
  // A best score that is not a number keeps nothing.
  EXPECT_TRUE(near_best_readings(readings, reading("q", std::nanf("")), m).empty());
}

TEST(NearBestReadings, ComparesInSinglePrecision) {
  // 8.333333f x 1.2f rounds to 10.0f in single precision; with 1.2 in double it stays below 10.
  const Model m;
  const float score = 8.333333f;
  // These two guards prove that the chosen score tells the precisions apart. Were either to fail,
  // the check below would pass or fail for another reason.
  ASSERT_EQ(score * 1.2f, 10.0f);
  ASSERT_LT(static_cast<double>(score) * 1.2, 10.0);
  // Neither reading has a target, so only the 1.2 rule can keep this one, and an empty model is
  // enough.
  EXPECT_EQ(near_best_readings({reading("a", score)}, reading("b", 10.0f), m), std::vector<std::size_t>{0});
}

// The words are those of the target's meaning up to its first preposition: "rate constant at the
// second temperature" gives "rate constant".
TEST(InputDescriptionWords, NameTheTargetsQuantity) {
  const Model m = model_with_outputs();
  EXPECT_EQ(input_description_words(m, reading("arrhenius", 1, "Ea")), (std::vector<std::string>{"activation", "energy"}));
  EXPECT_EQ(input_description_words(m, reading("arrhenius", 1, "k2")), (std::vector<std::string>{"rate", "constant"}));
  // No words is an absent value, not an empty list. It covers a meaning of filler only, a reading
  // without a target, an unknown target or key, and a key whose capability lists no such output.
  EXPECT_FALSE(input_description_words(m, reading("arrhenius", 1, "A")));
  EXPECT_FALSE(input_description_words(m, reading("arrhenius", 1)));
  EXPECT_FALSE(input_description_words(m, reading("arrhenius", 1, "nope")));
  EXPECT_FALSE(input_description_words(m, reading("missing", 1, "Ea")));
  EXPECT_FALSE(input_description_words(m, reading("density_formula", 1, "rho")));
}

TEST(CapabilityNames, ResolveFormulasBeforeProcedures) {
  const Model m = model_with_outputs();
  const CapabilityName formula = resolve_model_name(m, "density_formula");
  EXPECT_EQ(formula.name, "Density");
  EXPECT_EQ(formula.kind, "formula");
  const CapabilityName procedure = resolve_model_name(m, "two_point");
  EXPECT_EQ(procedure.name, "Two-point activation energy");
  EXPECT_EQ(procedure.kind, "procedure");
  // Keys are compared with case, and an unknown key gives an empty name and kind.
  const CapabilityName none = resolve_model_name(m, "Two_point");
  EXPECT_EQ(none.name, "");
  EXPECT_EQ(none.kind, "");

  std::vector<Reading> readings = {reading("arrhenius", 3), reading("density_formula", 2), reading("x", 1),
                                   reading("density_formula", 0.5f)};
  // Filters in place and keeps order and repeats: both density readings survive, so the second is
  // the one scored 0.5.
  keep_formula_readings(readings, m.relations);
  ASSERT_EQ(readings.size(), 2u);
  EXPECT_EQ(readings[1].score, 0.5f);
  keep_formula_readings(readings, {});
  EXPECT_TRUE(readings.empty());

  const auto index = build_search_index(m);
  // Hits refer to index entries by number, with the formula first and the procedures after it: 0
  // is "density_formula", 1 "arrhenius" and 2 "two_point". The keys follow the ranking, and a
  // limit beyond the hits is harmless.
  const std::vector<SearchHit> ranked = {{2, 3.0f}, {0, 2.0f}, {1, 1.0f}};
  EXPECT_EQ(ranked_keys(ranked, 2, *index), (std::vector<std::string>{"two_point", "density_formula"}));
  EXPECT_EQ(ranked_keys(ranked, 9, *index).size(), 3u);
  EXPECT_TRUE(ranked_keys(ranked, 0, *index).empty());
}

// Removal fills the gap with the last member and does not shift the rest, so {"answer","x","y"}
// becomes {"y","x"}. An answer that is already last simply goes. A null answer still counts as
// found, unlike a missing one, and a value that is no object stays untouched.
TEST(TakeAnswerEntry, MovesTheLastMemberIntoItsPlace) {
  const auto take = [](std::string_view text) {
    Json object = *json_parse(text).value;
    std::optional<Json> answer = take_answer_entry(object);
    return std::make_pair(answer ? answer->dump() : std::string("none"), object.dump());
  };
  EXPECT_EQ(take(R"({"answer":1,"x":2,"y":3})"), std::make_pair(std::string("1"), std::string(R"({"y":3,"x":2})")));
  EXPECT_EQ(take(R"({"outcome":"SOLVED","message":"","answer":{"a":[1]},"alternatives":[]})"),
            std::make_pair(std::string(R"({"a":[1]})"), std::string(R"({"outcome":"SOLVED","message":"","alternatives":[]})")));
  EXPECT_EQ(take(R"({"x":1,"answer":null})"), std::make_pair(std::string("null"), std::string(R"({"x":1})")));
  EXPECT_EQ(take(R"({"answer":true})"), std::make_pair(std::string("true"), std::string("{}")));
  EXPECT_EQ(take(R"({"x":1})"), std::make_pair(std::string("none"), std::string(R"({"x":1})")));
  EXPECT_EQ(take(R"([1])"), std::make_pair(std::string("none"), std::string("[1]")));
}

TEST(AnswerEntries, WriteListsAndOptionalTexts) {
  Json answer = Json::object();
  answer.set("outcome", Json::string("SOLVED"));
  // Even without a text this call must claim the member's place: "unit" is printed before
  // "solved_for" although its text arrives last.
  optional_text_entry(answer, "unit", std::nullopt);
  optional_text_entry(answer, "solved_for", std::string("pH"));
  optional_text_entry(answer, "unit", std::string("K"));  // a present key keeps its place
  EXPECT_EQ(answer.dump(), R"({"outcome":"SOLVED","unit":"K","solved_for":"pH"})");
  EXPECT_EQ(words_to_json({}).dump(), "[]");
  EXPECT_EQ(words_to_json({"a", "\"b\""}).dump(), R"(["a","\"b\""])");
}

// Builds the same answer by hand, member by member, and compares the printed texts, so a change of
// order, name or nesting on either side shows up.
TEST(AnswerEntries, AgreeWithTheSolversAnswerAndItsMemberOrder) {
  SolveResult r;
  r.outcome = Outcome::Solved;
  r.message = "ok";
  r.value = 2.0;
  r.unit = "mol";
  r.solved_for = "n";
  // The value that is not a number passes through Json::number on both sides, so the test demands
  // that they agree without fixing how it is printed.
  r.si = {{"n", 2.0}, {"m", std::nan("")}};
  r.values = {{"n", Json::number(2.0), "mol"}, {"xs", *json_parse("[1,2]").value, ""}};
  r.target = "n";
  r.phrase = "amount";
  r.assumptions = {"ideal gas"};
  r.name = "Moles";
  r.equation = "n = m/M";
  const Json answer = answer_json(r);
  std::vector<std::string> members;
  for (const auto& [name, value] : answer.as_object()) members.push_back(name);
  EXPECT_EQ(members, (std::vector<std::string>{"outcome", "message", "value", "unit", "solved_for", "si", "values", "target",
                                               "phrase", "assumptions", "name", "equation"}));

  // Members print in the order they are set, so these calls must follow the member list above.
  Json written = Json::object();
  written.set("outcome", Json::string(std::string(outcome_word(r.outcome))));
  written.set("message", Json::string(r.message));
  written.set("value", Json::number(*r.value));
  optional_text_entry(written, "unit", r.unit);
  optional_text_entry(written, "solved_for", r.solved_for);
  Json si = Json::array();
  // Each entry of "si" is a [name, number] pair, and each entry of "values" a [name, value, unit]
  // triple whose value may itself be a list and whose unit may be an empty text.
  for (const auto& [name, x] : r.si) si.push_back(Json::array({Json::string(name), Json::number(x)}));
  written.set("si", std::move(si));
  Json values = Json::array();
  for (const OutputValue& v : r.values) values.push_back(Json::array({Json::string(v.name), v.value, Json::string(v.unit)}));
  written.set("values", std::move(values));
  optional_text_entry(written, "target", r.target);
  written.set("phrase", Json::string(r.phrase));
  written.set("assumptions", words_to_json(r.assumptions));
  written.set("name", Json::string(r.name));
  written.set("equation", Json::string(r.equation));
  EXPECT_EQ(written.dump(), answer.dump());

  // Without a unit the member stays, as null; without solved_for it is left out.
  SolveResult bare;
  // A missing value also stays as null, while the empty lists and texts are left out. The twin
  // above writes every member, so it can match only a result with all of them filled.
  bare.outcome = Outcome::Solved;
  EXPECT_EQ(answer_json(bare).dump(), R"({"outcome":"SOLVED","message":"","value":null,"unit":null})");
}

}  // namespace
}  // namespace qv::ask

// Placing stated values on inputs: context words, input words, overlap scores and the matching.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ask/search_index_internal.hpp"
#include "ask/slots_internal.hpp"
#include "ask/words_internal.hpp"

namespace qv::ask {
namespace {

using Words = std::vector<std::string>;

// Flattens the words into standard pairs that compare with ==. Order and duplicates are kept, so
// the cases below fix the order of the words as well as their weights.
std::vector<std::pair<std::string, float>> pairs(const std::vector<ContextWord>& words) {
  std::vector<std::pair<std::string, float>> out;
  for (const ContextWord& w : words) out.emplace_back(w.word, w.weight);
  return out;
}

// Gives the first token written exactly like this. A value that is absent yields tokens.size(),
// one past the end, so each case's value must be spelled as its text spells it.
std::size_t position_of(const Tokens& tokens, std::string_view written) {
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (tokens[k].written == written) return k;
  return tokens.size();
}

// Weights depend on distance counted in tokens, stop words included. Before the value, the two
// nearest places weigh 1.0 and the next four 0.8. In the gas volume case "sample" is 2 tokens away
// (1.0), "volume" 5 and "gas" 6 (0.8), while "molar" at 7 is dropped. After it, a word directly
// following weighs 1.5 and a later one 0.5. A comma or an earlier number ends the look back, but a
// colon does not.
TEST(ContentWordsBefore, WeighsTheWordsAroundAValue) {
  struct Case {
    std::string text;
    std::string value;
    // Tokens after the value that belong to it, such as its unit. They are passed over first: in
    // "mass 5 g mass" with extra 1, the second "mass" counts as directly following and gets 1.5.
    std::size_t extra;
    // Words before the value come first, nearest first, then those after it. The pieces of one
    // hyphenated word keep their written order, so "half" precedes "life".
    std::vector<std::pair<std::string, float>> words;
  };
  const Case cases[] = {
      {"300 K is the temperature", "300", 1, {{"temperature", 0.5f}}},
      {"mass, 5 g", "5", 1, {}},
      {"between 2.0 and 3.0 moles", "3.0", 0, {{"mole", 1.5f}}},
      {"k1 = 1e-3 at T1 = 300 K and k2 = 2e-3", "300", 1, {{"t1", 1.0f}}},
      {"the initial molar gas volume of the sample is 5 L of solution", "5", 1, {{"sample", 1.0f}, {"volume", 0.8f}, {"gas", 0.8f}, {"solution", 0.5f}}},
      {"a half-life of 10 s", "10", 1, {{"half", 1.0f}, {"life", 1.0f}}},
      {"mass 5 g mass", "5", 1, {{"mass", 1.0f}, {"mass", 1.5f}}},
      {"rate 5 of initial reactant amount", "5", 0, {{"rate", 1.0f}, {"initial", 0.5f}, {"reactant", 0.5f}}},
      {"rate: 5 (per second)", "5", 0, {{"rate", 1.0f}, {"second", 0.5f}}},
      {"it's 5", "5", 0, {}},
      {"one two three four five six seven 5", "5", 0,
       {{"seven", 1.0f}, {"six", 1.0f}, {"five", 0.8f}, {"four", 0.8f}, {"three", 0.8f}, {"two", 0.8f}}},
  };
  for (const Case& c : cases) {
    const Tokens tokens = tokenize_text(c.text);
    EXPECT_EQ(pairs(content_words_before(tokens, position_of(tokens, c.value), c.extra)), c.words) << c.text;
  }
}

// The meaning loses its stop words ("of", "the") and plurals are folded, so "Solutes" gives
// "solute". "upper" occurs in both sources and is held once, and a trailing underscore adds no
// empty word.
TEST(SplitIdentifierWords, JoinsMeaningAndSymbolPieces) {
  InputSpec n;
  n.symbol = "n_upper";
  n.meaning = "principal quantum number of the upper level";
  EXPECT_EQ(split_identifier_words(n), (WordSet{"principal", "quantum", "number", "upper", "level", "n"}));
  InputSpec f;
  f.symbol = "formula_Solutes_";
  f.meaning = "";
  EXPECT_EQ(split_identifier_words(f), (WordSet{"formula", "solute"}));
  InputSpec of;
  of.symbol = "of";  // symbol pieces are not stop words
  EXPECT_EQ(split_identifier_words(of), WordSet{"of"});
}

TEST(OverlapScore, CountsEachSharedWordOnce) {
  // "mass" stands twice on purpose: its first entry, 1.0, is the one that counts, not the heavier
  // 1.5.
  const std::vector<ContextWord> context = {{"mass", 1.0f}, {"gas", 0.8f}, {"mass", 1.5f}, {"rare", 1.0f}, {"odd", 1.0f}};
  const WordSet words = {"mass", "rare", "odd", "gas"};
  const std::unordered_map<std::string, float> factors = {
      {"mass", 2.0f}, {"gas", 0.1f}, {"odd", std::numeric_limits<float>::quiet_NaN()}};
  // mass 1.0 x 2.0, gas 0.8 x 0.5 (raised), rare 1.0 x 1.0 (no factor), odd 1.0 x 0.5 (NaN factor).
  EXPECT_EQ(overlap_score(context, words, factors), 1.0f * 2.0f + 0.8f * 0.5f + 1.0f * 1.0f + 1.0f * 0.5f);
  // With no factors every shared word keeps its plain weight, which is the same as a factor of 1.
  EXPECT_EQ(overlap_score(context, words, {}), 1.0f + 0.8f + 1.0f + 1.0f);
  EXPECT_EQ(overlap_score({}, words, factors), 0.0f);
  EXPECT_EQ(overlap_score(context, {}, factors), 0.0f);
  EXPECT_EQ(overlap_score(context, {"volume"}, factors), 0.0f);
}

// A pair needs a positive score that is at least ratio times the best other score in its row and
// in its column. In the first case 2.5 x 1.25 = 3.125 exceeds 3, so nothing is placed. NaN neither
// wins nor competes.
TEST(GreedySlotMatching, AcceptsOnlyClearWinners) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;
  using Open = std::vector<std::size_t>;
  struct Case {
    // Rows are stated values and columns are inputs. Two empty rows are two values with no input
    // to go to, so both stay open.
    std::vector<std::vector<float>> scores;
    float ratio;
    Pairs pairs;
    Open rows, columns;
  };
  const Case cases[] = {
      {{{3, 0}, {2.5f, 2.5f}}, 1.25f, {}, {0, 1}, {0, 1}},
      {{{3, 1}, {1, 2}}, 1.5f, {{0, 0}, {1, 1}}, {}, {}},
      {{{0, -1}, {0, 2}}, 1.5f, {{1, 1}}, {0}, {0}},
      {{{3, 2}}, 1.5f, {{0, 0}}, {}, {1}},            // exactly ratio x the other: accepted
      {{{2.9f, 2}}, 1.5f, {}, {0}, {0, 1}},             // the row is ambiguous
      {{{3}, {2.5f}}, 1.25f, {}, {0, 1}, {0}},          // two values compete for one input
      {{{2, 2}, {2, 2}}, 1.0f, {{0, 0}, {1, 1}}, {}, {}},  // ties: first in row-major order
      {{{nan, 3}, {1, nan}}, 1.5f, {{0, 1}, {1, 0}}, {}, {}},
      // A blocked column still counts as the competitor of its row.
      {{{0.5f, 4, 0}, {3, 3.5f, 0}, {0, 0, 1}}, 1.25f, {{2, 2}}, {0, 1}, {0, 1}},
      {{{4, 0.5f}, {0.5f, 3}}, 1.25f, {{0, 0}, {1, 1}}, {}, {}},
      {{}, 1.5f, {}, {}, {}},
      {{{}, {}}, 1.5f, {}, {0, 1}, {}},
  };
  for (const Case& c : cases) {
    const SlotMatching m = greedy_slot_matching(c.scores, c.ratio);
    EXPECT_EQ(m.pairs, c.pairs);
    EXPECT_EQ(m.open_rows, c.rows);
    EXPECT_EQ(m.open_columns, c.columns);
  }
}

// An empty type counts as numeric, and the "text" input s4 is offered by none of the three
// filters.
TEST(InputFilters, OfferOpenInputsByType) {
  std::vector<InputSpec> inputs(6);
  const char* types[] = {"vector", "", "integer", "choice", "text", "matrix"};
  for (std::size_t k = 0; k < inputs.size(); ++k) {
    inputs[k].symbol = "s" + std::to_string(k);
    inputs[k].type = types[k];
  }
  const auto symbols = [](const std::vector<const InputSpec*>& specs) {
    std::vector<std::string> out;
    for (const InputSpec* s : specs) out.push_back(s->symbol);
    return out;
  };
  EXPECT_EQ(symbols(list_input_filter(inputs, {})), (Words{"s0", "s5"}));
  // The second argument lists symbols that are already filled, and these are not offered again.
  EXPECT_EQ(symbols(list_input_filter(inputs, {"s0"})), (Words{"s5"}));
  EXPECT_EQ(symbols(numeric_input_filter(inputs, {})), (Words{"s1", "s2"}));
  EXPECT_EQ(symbols(numeric_input_filter(inputs, {"s2"})), (Words{"s1"}));
  EXPECT_EQ(symbols(choice_input_filter(inputs, {})), (Words{"s3"}));
}

TEST(WordRoutines, SplitAndCompareWords) {
  EXPECT_EQ(split_hyphenated_words(tokenize_text("Half-life of don't 5 [x] CO2-rich")),
            (Words{"half", "life", "of", "dont", "co2", "rich"}));
  EXPECT_EQ(identifier_phrase_words("molar_mass"), (Words{"molar", "mass"}));
  EXPECT_EQ(identifier_phrase_words("Half-Lives__of"), (Words{"half", "lives", "of"}));

  EXPECT_EQ(count_shared_words({"a", "b", "c"}, {"b", "c", "d"}), 2u);
  EXPECT_EQ(count_shared_words({"a"}, {}), 0u);
  // "how" goes as well, although the second list does not hold it.
  Words rest = words_not_in({"how", "mass", "gas"}, {"gas"});
  EXPECT_EQ(rest, Words{"mass"});

  // Unlike identifier_phrase_words, which keeps "lives", this one folds plurals, and it keeps the
  // empty piece after a trailing separator.
  EXPECT_EQ(split_normalized_words("half-lives-", '-'), (Words{"half", "live", ""}));

  Model m;
  Procedure p;
  p.key = "ideal_gas";
  p.name = "Ideal gas";
  // The only procedure, so it is entry 0 in the lookups below.
  m.procedures.push_back(p);
  const auto index = build_search_index(m);
  EXPECT_TRUE(is_alias(index->entries, 0, "ideal"));
  EXPECT_FALSE(is_alias(index->entries, 0, "liquid"));
}

}  // namespace
}  // namespace qv::ask

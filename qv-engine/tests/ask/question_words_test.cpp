// The asked quantity of a question and the key words that relate it to a procedure's outputs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/question_words_internal.hpp"
#include "ask/words_internal.hpp"

namespace qv::ask {
namespace {

using Words = std::vector<std::string>;

// Positions are token indices, and punctuation marks count as tokens. In "Find x, then determine
// the yield. Done" the comma is token 2, so "determine" is 4 and the full stop is 7.
TEST(LastQuestionVerb, FindsTheLastVerbAndItsSentenceEnd) {
  struct Case {
    std::string text;
    // `end` is the index of the mark that closes the sentence, or the token count when no mark
    // follows. Without a verb, `verb` falls back to 0, so the range starts at the first token.
    std::size_t verb, end;
  };
  const Case cases[] = {
      {"", 0, 0},
      {"What is the pH?", 0, 4},
      {"Find x, then determine the yield. Done", 4, 7},
      {"k = 5. What is k", 4, 7},
      {"no verb here; at all", 0, 3},
      {"What? What!", 2, 3},
      {"WHAT is it", 0, 3},
      {"what-ever is it", 0, 3},  // a hyphenated word is not a verb
  };
  for (const Case& c : cases) {
    const VerbRange r = last_question_verb(tokenize_text(c.text));
    EXPECT_EQ(r.verb, c.verb) << c.text;
    EXPECT_EQ(r.end, c.end) << c.text;
  }
}

// The eight-word cases pin the cap on `words`: with "of" right after w8 the qualifier is still
// read, but a ninth word ends the reading before "of" is reached. An "of" met before any quantity
// word opens no qualifier and is kept as a word, as in "the value of x".
TEST(QuantityPhraseWords, TakesTheQuantityAndItsQualifier) {
  struct Case {
    std::string text;
    Words words, qualifier;
  };
  const Case cases[] = {
      {"is the pH of a buffer that is 0.10 M acetic acid?", {"ph"}, {"buffer"}},
      {"is the activation energy?", {"activation", "energy"}, {}},
      {"is the value of x?", {"of", "x"}, {}},
      {"is 5% of 80?", {"of"}, {}},
      {"pH of 0.1 M HCl", {"ph"}, {}},
      {"is the solution's molar mass in grams", {"solutions", "molar", "mass"}, {"grams"}},
      {"' total w1 w2 w3 w4 w5 w6 w7 w8 w9", {"w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8"}, {}},
      {"w1 w2 w3 w4 w5 w6 w7 w8 of the iron bar", {"w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8"}, {"iron", "bar"}},
      {"w1 w2 w3 w4 w5 w6 w7 w8 w9 of iron", {"w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8"}, {}},
      {"mass of a b c d e f g h", {"mass"}, {"b", "c", "d", "e", "f", "g"}},
      {"mass for the sample at 5 K", {"mass"}, {"sample"}},
      {"mass of [1, 2]", {"mass"}, {}},
      {"= mass", {}, {}},
      {"", {}, {}},
  };
  for (const Case& c : cases) {
    const Tokens t = tokenize_text(c.text);
    const QuantityPhrase p = quantity_phrase_words(t, 0, t.size());
    EXPECT_EQ(p.words, c.words) << c.text;
    EXPECT_EQ(p.qualifier, c.qualifier) << c.text;
  }
  const Tokens t = tokenize_text("the mass of iron");
  // A start at or past the end, or past the last token, must give an empty phrase and not read out
  // of range.
  EXPECT_TRUE(quantity_phrase_words(t, 3, 2).words.empty());
  EXPECT_TRUE(quantity_phrase_words(t, 9, 99).words.empty());
  EXPECT_EQ(quantity_phrase_words(t, 0, 99).qualifier, Words{"iron"});  // the end is clamped
  // The end is exclusive: tokens 0 and 1 are "the mass", so "of iron" is never seen.
  EXPECT_EQ(quantity_phrase_words(t, 0, 2).words, Words{"mass"});
}

// The words come from the last verb's sentence, or from the first sentence when there is no verb,
// and the qualifier is left out: "buffer" is missing from the first answer. An empty list means
// that no quantity is named, as in a yes-or-no question.
TEST(AskedQuantityWords, ReadsWhatTheQuestionAsksFor) {
  const std::pair<std::string, Words> cases[] = {
      {"What is the pH of a buffer that is 0.10 M acetic acid?", {"ph"}},
      {"k1 = 1e-3 s^-1 at T1 = 300 K and k2 = 2e-3 s^-1 at T2 = 320 K. What is the activation energy?",
       {"activation", "energy"}},
      {"Find x, then determine the yield.", {"yield"}},
      {"Is the reaction spontaneous?", {}},
      {"pH of 0.1 M HCl", {"ph"}},
      {"Molar mass of CO2. It is heavy", {"molar", "mass"}},
      {"5 moles of gas", {}},
      {"", {}},
      {"What?", {}},
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(asked_quantity_words(tokenize_text(text)), words) << text;
}

TEST(KeyWords, DropStopWordsAndDataListNouns) {
  WordSet set;
  add_key_word(set, "values");
  add_key_word(set, "the");
  add_key_word(set, "titrations");
  // The plural is stored in the singular, so both forms of a word meet as one key.
  EXPECT_EQ(set, WordSet{"titration"});

  // Key words come back as a set without order; "data" and "set" drop out, and a hyphenated word
  // gives one key for each of its parts.
  EXPECT_EQ(find_data_list_phrase("Mean and standard deviation of a data set"), (WordSet{"mean", "standard", "deviation"}));
  EXPECT_EQ(find_data_list_phrase("pH of a half-life"), (WordSet{"half", "life"}));  // "ph" is short
  EXPECT_TRUE(find_data_list_phrase("").empty());

  const Words words = {"ph", "data", "the", "mass", "acid"};
  // The subject is the first word, in the order given, that is a key word and is not in the second
  // argument: "ph", "data" and "the" are passed over, then "mass" is taken unless it is excluded.
  EXPECT_EQ(data_list_subject(words, {}), "mass");
  EXPECT_EQ(data_list_subject(words, {"mass"}), "acid");
  EXPECT_FALSE(data_list_subject({}, {}));
  EXPECT_FALSE(data_list_subject({"ph", "set"}, {}));
}

// Output 4 is the control: its kind is "mass" and its symbol "masses", yet "mass" does not find
// it, so neither the kind nor part of a symbol piece counts. Output 0 is found through "mass"
// before "of", output 3 through the piece before the underscore.
TEST(OutputsNamedByWords, UseTheMeaningsHeadOrASymbolPiece) {
  const std::vector<OutputSpec> outputs = {
      {"M", "molar_mass", "molar mass of the compound", std::nullopt},
      {"n_upper", "number", "upper level", std::nullopt},
      {"E_photon", "energy", "", std::nullopt},
      {"mass_total", "mass", "the value", std::nullopt},
      {"masses", "mass", "the values", std::nullopt},
  };
  EXPECT_EQ(output_named_by(outputs, "mass"), (std::vector<std::size_t>{0, 3}));
  EXPECT_EQ(output_named_by(outputs, "upper"), (std::vector<std::size_t>{1}));
  EXPECT_EQ(output_named_by(outputs, "level"), (std::vector<std::size_t>{1}));
  EXPECT_EQ(output_named_by(outputs, "photon"), (std::vector<std::size_t>{2}));
  EXPECT_TRUE(output_named_by(outputs, "volume").empty());
}

}  // namespace
}  // namespace qv::ask

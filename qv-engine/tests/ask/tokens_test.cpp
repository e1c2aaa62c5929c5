// Tokens and word forms: the cut of a text and the search form of a word.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ask/chars_internal.hpp"
#include "ask/question_words_internal.hpp"
#include "ask/words_internal.hpp"

namespace qv::ask {
namespace {

// A token as "kind:written", the kind as w, n, l or p; a number also shows its value.
std::string show(const Token& t) {
  // Indexed by the number of the kind, so the letters must stand in the order of TokenKind: word,
  // number, list, punctuation. A kind added or moved there needs the same change here.
  static const char kinds[] = {'w', 'n', 'l', 'p'};
  std::string s(1, kinds[static_cast<int>(t.kind)]);
  s += ":" + t.written;
  if (t.kind == TokenKind::Number) {
    char buf[40];
    // Seventeen significant digits tell any two doubles apart, so the stored value is shown and
    // not a rounded one: ".3" comes out as 0.29999999999999999. The longest such text, with its
    // sign and exponent, fits well within the 40 bytes.
    std::snprintf(buf, sizeof buf, "=%.17g", t.value);
    s += buf;
  }
  // The first token of a text has no mark, though no space stands before it: "5kg" gives "n:5=5"
  // and then "w:kg~".
  if (!t.after_space) s += "~";  // glued to the character before
  return s;
}

std::vector<std::string> shown(std::string_view text) {
  std::vector<std::string> out;
  for (const Token& t : tokenize_text(text)) out.push_back(show(t));
  return out;
}

TEST(Tokenize, CutsTextsIntoKinds) {
  struct Case {
    std::string text;
    std::vector<std::string> tokens;
  };
  // Three choices recur in these rows. A bracket of two or more numbers becomes one list token
  // with its spacing made even, while "(5)" and "(1,)" fall apart into punctuation and numbers. A
  // sign joins the number after a space, a bracket or "=", but not straight after a word or
  // number: "3 -5" is two numbers, "3-5" has a dash between them. An exponent counts only if no
  // letter follows its digits, so "2e5x" is 2 and the word "e5x".
  const Case cases[] = {
      {"", {}},
      {" \t\n\u2003 ", {}},
      {"(1, 2,3)", {"l:(1, 2, 3)"}},
      {"(5)", {"p:(", "n:5=5~", "p:)~"}},
      {"(1,)", {"p:(", "n:1=1~", "p:,~", "p:)~"}},
      {"(a, 2)", {"p:(", "w:a~", "p:,~", "n:2=2", "p:)~"}},
      {"((1,2))", {"p:(", "l:(1, 2)~", "p:)~"}},
      {"( +1 , -2.5e3 )", {"l:(+1, -2.5e3)"}},
      {"(1, 2e)", {"p:(", "n:1=1~", "p:,~", "n:2=2", "w:e~", "p:)~"}},
      {"[N2O4]", {"l:[N2O4]"}},
      {"[x", {"p:[", "w:x~"}},
      {"[[1, 2], [3]] m", {"l:[[1, 2], [3]]", "w:m"}},
      {"x=-5", {"w:x", "p:=~", "n:-5=-5~"}},
      {"3-5", {"n:3=3", "p:-~", "n:5=5~"}},
      {"3 -5", {"n:3=3", "n:-5=-5"}},
      {"-.5", {"n:-.5=-0.5"}},
      {"a+.5", {"w:a", "p:+~", "n:.5=0.5~"}},
      {"(+2", {"p:(", "n:+2=2~"}},
      {"1.5e-3", {"n:1.5e-3=0.0015"}},
      {"2e5x", {"n:2=2", "w:e5x~"}},
      {"2e5", {"n:2e5=200000"}},
      {"2E+5 m", {"n:2E+5=200000", "w:m"}},
      {"2e-x", {"n:2=2", "w:e-x~"}},
      {"2e5\u00E9", {"n:2=2", "w:e5\u00E9~"}},
      {"1.2.3", {"n:1.2=1.2", "n:.3=0.29999999999999999~"}},
      {"1,000", {"n:1=1", "p:,~", "n:000=0~"}},
      {"5.", {"n:5=5", "p:.~"}},
      {"5kg", {"n:5=5", "w:kg~"}},
      {"H2O, CO2-rich, half-life, don't", {"w:H2O", "p:,~", "w:CO2-rich", "p:,~", "w:half-life", "p:,~", "w:don't"}},
      {"x-2", {"w:x", "p:-~", "n:2=2~"}},
      {"it'", {"w:it", "p:'~"}},
      {"_k1", {"w:_k1"}},
      {"\u2265 5", {"p:>", "p:=~", "n:5=5"}},
      {"5\u00D710^3", {"n:5=5", "p:*~", "n:10=10~", "p:^~", "n:3=3~"}},
      {"a\u2212b \u2013 c", {"w:a-b", "p:-", "w:c"}},
      {"2\u22121", {"n:2=2", "p:-~", "n:1=1~"}},
      {"\u201Cq\u201D \u2018s\u2019", {"p:\"", "w:q~", "p:\"~", "p:'", "w:s~", "p:'~"}},
      {"5\u00A0kg", {"n:5=5", "w:kg"}},
      {"\u00E9t\u00E9 \u03BC \u0394H", {"w:\u00E9t\u00E9", "w:\u03BC", "w:\u0394H"}},
      {"x\u0663 \u0663", {"w:x\u0663", "p:\u0663"}},
      {"\u00BD", {"p:\u00BD"}},
      {"20 \u00B0C", {"n:20=20", "p:\u00B0", "w:C~"}},
      {"1e999", {"n:1e999=inf"}},
      // Characters shown as nothing are never part of a word, the Hangul fillers (letters) neither;
      // beside a number they are left out, inside one they stay for the reader to refuse it.
      {"1\u31640.0 L", {"n:1=1", "p:\u3164~", "n:0.0=0~", "w:L"}},
      {"0.5\u00AD M \u200B2", {"n:0.5=0.5", "w:M", "n:2=2"}},
      {"6.8\u2060e-4 -\u200D5", {"n:6.8=6.7999999999999998", "p:\u2060~", "w:e~", "p:-~", "n:4=4~", "p:-", "p:\u200D~",
                                  "n:5=5~"}},
      {"wa\u200Bter", {"w:wa", "p:\u200B~", "w:ter~"}},
      {"H\uFFA0Cl", {"w:H", "p:\uFFA0~", "w:Cl~"}},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.text), c.tokens) << c.text;
}

TEST(Tokenize, LowersWordsAndKeepsWrittenText) {
  const Tokens t = tokenize_text("What is \u0394H\u00B0 of CO2 \u039F\u0394\u039F\u03A3 [N2O4] (1,2)");
  // The degree sign is a token of its own, which puts CO2 at index 5 and makes nine in all. The
  // size is asserted because the lines below index up to 8.
  ASSERT_EQ(t.size(), 9u);
  EXPECT_EQ(t[0].lower, "what");
  EXPECT_EQ(t[0].written, "What");
  EXPECT_EQ(t[2].lower, "\u03B4h");
  EXPECT_EQ(t[5].lower, "co2");
  EXPECT_EQ(t[6].lower, "\u03BF\u03B4\u03BF\u03C2");  // final sigma at the end of a word
  EXPECT_EQ(t[7].lower, "[n2o4]");
  EXPECT_EQ(t[7].written, "[N2O4]");
  // A list has its spacing made even in this form too: "(1,2)" is read as "(1, 2)".
  EXPECT_EQ(t[8].lower, "(1, 2)");
  // Tokens that are not numbers hold NaN as their value. NaN is unequal even to itself, so an
  // equality check could not show this.
  EXPECT_TRUE(std::isnan(t[0].value));
  EXPECT_TRUE(std::isnan(t[8].value));
}

TEST(Tokenize, StopsAtItsLimits) {
  std::string long_text(2500, 'a');
  long_text[1999] = ' ';  // the 2000th character ends the first word
  // The 1999 letters and the space use up the 2000 characters that are read; the 500 letters
  // behind them are dropped and form no second word.
  const Tokens cut = tokenize_text(long_text);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].written.size(), 1999u);

  std::string words;
  // 450 words of two characters make 900 characters, far below the limit on length, so what stops
  // the cut here is the limit of 400 tokens.
  for (int i = 0; i < 450; ++i) words += "w ";
  EXPECT_EQ(tokenize_text(words).size(), 400u);

  // Characters, not bytes, are counted: 1999 two-byte letters and a space leave one more word out.
  std::string wide;
  // With the space these make exactly 2000 characters, in 3999 bytes, so the "x" is the 2001st
  // character and is left out.
  for (int i = 0; i < 1999; ++i) wide += "\u00E9";
  wide += " x";
  const Tokens w = tokenize_text(wide);
  ASSERT_EQ(w.size(), 1u);

  // A bracket that never closes within reach is punctuation, and the scan does not run away.
  std::string open = std::string(300, '[') + "x";
  // The 301 characters can give at most 301 tokens, under the limit of 400, so the "x" at the end
  // must still be reached.
  const Tokens o = tokenize_text(open);
  EXPECT_EQ(o.front().written, "[");
  EXPECT_EQ(o.back().written, "x");

  // Malformed UTF-8 reads as replacement characters.
  const Tokens bad = tokenize_text(std::string("a\xFF\xC0" "b", 4));
  // The letter a, one replacement character for each of the two bad bytes, and the letter b. The
  // literal above is written in two pieces because "\xC0b" would be read as one longer hex escape.
  ASSERT_EQ(bad.size(), 4u);
  EXPECT_EQ(bad[1].written, "\uFFFD");
}

TEST(NormalizeToken, GivesTheSearchForm) {
  // A Greek letter is spelled out only when it is the whole word, so two of them stay as they are.
  // A plural loses its ending by rule and not by dictionary: "quantities" gives "quantity" but
  // "species" gives "specy", which does no harm as long as both sides of a comparison pass through
  // here. Words of three characters and those ending in "ss", "us" or "is" keep their s, and
  // "times" is an exception. Case is left alone.
  const std::pair<std::string, std::string> cases[] = {
      {"\u03BC", "mu"},         {"\u00B5", "mu"},       {"\u0394", "delta"},    {"\u03B4", "delta"},
      {"\u03C3", "sigma"},      {"\u03C0", "pi"},       {"\u03BB", "lambda"},   {"\u03B1", "alpha"},
      {"\u03B2", "beta"},       {"\u03C1", "rho"},      {"\u03B8", "theta"},    {"\u03C9", "omega"},
      {"\u03BC\u03BC", "\u03BC\u03BC"},
      {"times", "times"},       {"gas", "gas"},         {"dies", "die"},        {"ies", "ies"},
      {"species", "specy"},     {"series", "sery"},     {"ions", "ion"},        {"moles", "mole"},
      {"gases", "gase"},        {"mass", "mass"},       {"radius", "radius"},   {"basis", "basis"},
      {"quantities", "quantity"}, {"pies", "pie"},     {"\u00E9t\u00E9s", "\u00E9t\u00E9"},
      {"\u00E9ts", "\u00E9ts"},  // three characters, though four bytes
      {"Moles", "Mole"},        {"", ""},
  };
  for (const auto& [word, form] : cases) EXPECT_EQ(normalize_token(word), form) << word;
}

TEST(ContentWords, KeepsTheMeaningfulWords) {
  // A hyphenated word gives itself and then its parts, each in its search form. Stop words are
  // dropped from the parts but the whole stays: "the-end" leaves "the-end" and "end", while
  // "of-it" leaves only itself. Repeated words are kept, in the order written, and numbers and
  // lists give nothing.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {}},
      {"What is the pH?", {"ph"}},
      {"Given the values", {}},
      {"Half-lives of the isotopes", {"half-live", "half", "live", "isotope"}},
      {"What's the what's", {}},
      {"the-end of-it", {"the-end", "end", "of-it"}},
      {"Moles, moles and 5 MOLES", {"mole", "mole", "mole"}},
      {"\u0394 G \u03BC", {"delta", "g", "mu"}},
      {"[1, 2] (3, 4) 5", {}},
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(content_words(text), words) << text;
}

TEST(WordTables, HoldTheirWords) {
  // The sizes and the sampled position pin the tables, so adding, removing or moving a word there
  // may call for a change here as well.
  EXPECT_EQ(STOP_WORDS.size(), 112u);
  EXPECT_EQ(STOP_WORDS[104], "what's");
  EXPECT_TRUE(is_stop_word("did"));
  EXPECT_EQ(DATA_LIST_NOUNS.size(), 26u);
  EXPECT_EQ(QUESTION_VERBS.size(), 14u);
  EXPECT_TRUE(is_stop_word("answer"));
  // The lookup compares the word as given, so a caller must pass it in lower case.
  EXPECT_FALSE(is_stop_word("Answer"));
  EXPECT_TRUE(is_data_list_noun("measurement"));
  EXPECT_FALSE(is_data_list_noun("values"));
}

TEST(TakeChars, CountsCharacters) {
  EXPECT_EQ(take_chars("abc", 2), "ab");
  EXPECT_EQ(take_chars("abc", 5), "abc");
  // Two characters are four bytes here; a count of bytes would have given back a single letter.
  EXPECT_EQ(take_chars("\u00E9\u00E9\u00E9", 2), "\u00E9\u00E9");
  EXPECT_EQ(take_chars("", 3), "");
}

}  // namespace
}  // namespace qv::ask

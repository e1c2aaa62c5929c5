// Numbers that are a change, a multiple, a fraction of another value or a term of an expression,
// and the inputs that may take them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ask/relative_numbers_internal.hpp"

namespace qv::ask {
namespace {

// The relation and the quoted words of the number whose written text is `number` in `text`.
struct Found {
  // Empty when the reader took the number as an ordinary value, and also when the number was not
  // found, a case in which relation_of() has already recorded a failure.
  std::optional<RelativeKind> relation;
  // Joined from tokens and not cut from the text, so spellings can differ: a question with "2 ×
  // 300 K" is quoted as "2 * 300 K".
  std::string quote;
  bool downward = false;
};

// Looks a number up by its written form, sign included, so the term in "T1 -60 K" is asked for as
// "-60" and not "60". Only the first token with that spelling is looked at; a text that repeats a
// number can be checked only at its first place.
Found relation_of(const std::string& text, const std::string& number) {
  const Tokens tokens = tokenize_text(text);
  // One slot per token, at the same index; an empty slot means that the token is not a relative
  // number.
  const auto relative = relative_numbers(tokens);
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Number || tokens[k].written != number) continue;
    // The number is there but is a plain value. No failure is recorded, since this is the result
    // that ValuesStayValues asks for.
    if (!relative[k]) return {};
    return {relative[k]->relation, quoted_tokens(tokens, relative[k]->first, relative[k]->last), relative[k]->downward};
  }
  // Without this failure, a number that the tokenizer spelled differently would come back with an
  // empty relation and pass ValuesStayValues by accident.
  ADD_FAILURE() << "no number " << number << " in " << text;
  return {};
}

// Each case fixes three things at once: the relation, the exact span of words quoted with the
// number, and the direction. Where two numbers belong to one phrase, as in "60 s + 30 s", both are
// looked up and must give the same quote.
TEST(RelativeNumbers, ChangesMultiplesFractionsAndTermsAreTold) {
  struct Case {
    std::string text;
    std::string number;
    RelativeKind relation;
    std::string quote;
    // True only for changes worded as a fall: "goes down", "lower", "drop". The number itself
    // stays unsigned, so this flag is the only trace of the direction.
    bool downward;
  };
  const Case cases[] = {
      {"the temperature is raised by 60 K.", "60", RelativeKind::Change, "raised by 60 K", false},
      {"the pressure goes down by 20 kPa", "20", RelativeKind::Change, "goes down by 20 kPa", true},
      {"T2 is 30 K lower than T1", "30", RelativeKind::Change, "30 K lower", true},
      {"What is k at 10 degrees higher?", "10", RelativeKind::Change, "10 degrees higher", false},
      {"an increase in temperature of 20 K", "20", RelativeKind::Change, "increase in temperature of 20 K", false},
      {"after another 30 s", "30", RelativeKind::Change, "another 30 s", false},
      {"after adding 200 mL of water", "200", RelativeKind::Change, "adding 200 mL", false},
      {"200 mL of water is added", "200", RelativeKind::Change, "200 mL of water is added", false},
      {"the temperature rises 20 K", "20", RelativeKind::Change, "rises 20 K", false},
      {"it is diluted by a factor of 5", "5", RelativeKind::Multiple, "by a factor of 5", false},
      {"diluted 5-fold", "5", RelativeKind::Multiple, "5-fold", false},
      {"effuses 1.25 times as fast", "1.25", RelativeKind::Multiple, "1.25 times", false},
      {"T2 is 150 % of T1", "150", RelativeKind::Fraction, "150 % of", false},
      // The value a fraction is of is quoted with it, and is no value of its own either.
      {"filled to 80% of 2.0 atm.", "80", RelativeKind::Fraction, "80% of 2.0 atm", false},
      {"filled to 80% of 2.0 atm.", "2.0", RelativeKind::Fraction, "80% of 2.0 atm", false},
      {"80 percent of the 2.0 atm", "2.0", RelativeKind::Fraction, "80 percent of the 2.0 atm", false},
      {"T2 = T1 + 60 K", "60", RelativeKind::Expression, "T1 + 60 K", false},
      {"t = 60 s + 30 s", "60", RelativeKind::Expression, "60 s + 30 s", false},
      {"t = 60 s + 30 s", "30", RelativeKind::Expression, "60 s + 30 s", false},
      {"T2 = 2 \u00D7 300 K", "2", RelativeKind::Expression, "2 * 300 K", false},
      {"T2 = 600 K / 2", "2", RelativeKind::Expression, "600 K / 2", false},
      {"T2 = T1 -60 K", "-60", RelativeKind::Expression, "T1 -60 K", false},
      {"twice 300 K", "300", RelativeKind::Expression, "twice 300 K", false},
      {"3 times 300 K", "300", RelativeKind::Expression, "3 times 300 K", false},
      {"T2 - T1 = 60 K", "60", RelativeKind::Expression, "T2 - T1 = 60 K", false},
      {"a 60 K drop in temperature", "60", RelativeKind::Change, "60 K drop", true},
  };
  for (const Case& c : cases) {
    const Found found = relation_of(c.text, c.number);
    // An assertion and not an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(found.relation) << c.text;
    EXPECT_EQ(*found.relation, c.relation) << c.text;
    EXPECT_EQ(found.quote, c.quote) << c.text;
    EXPECT_EQ(found.downward, c.downward) << c.text;
  }
}

// Near misses of the phrases above. "raised to 360 K" gives the end value where "raised by 60 K"
// gives a change; "85 % yield" has no "of" and a value after it; the "1" of "1/s" belongs to a
// unit and makes no quotient of 0.050. The sign in "T1 = -10" follows "=", so it belongs to the
// number, while in "T1 -60 K" it follows an operand and makes a term.
TEST(RelativeNumbers, ValuesStayValues) {
  struct Case {
    std::string text;
    std::string number;
  };
  const Case cases[] = {
      {"the temperature is raised to 360 K", "360"},
      {"increased from 300 K to 360 K", "300"},
      {"T1 = -10 \u00B0C", "-10"},
      {"x=-5", "-5"},
      {"a pre-exponential factor of 1.0e13 s^-1", "1.0e13"},
      {"a composition by mass of C 40.0", "40.0"},
      {"with Cl- 0.10 M", "0.10"},
      {"k = 0.050 1/s", "0.050"},
      {"0.5 mol/L", "0.5"},
      {"85 % yield", "85"},
      {"the temperature drops from 25.0 \u00B0C to 21.5 \u00B0C", "25.0"},
      {"Heating 100. g of CaCO3", "100"},
      {"made by dissolving 20.0 g of NaOH", "20.0"},
  };
  for (const Case& c : cases) EXPECT_FALSE(relation_of(c.text, c.number).relation) << c.text;
}

// Whether an input may be filled from a relative number depends on the input's meaning, the
// relation and the direction, and, where there is text, on the quantity that the text says is
// changing.
TEST(RelativeNumbers, InputsTakeChangesOfTheirOwnSense) {
  const auto input = [](std::string symbol, std::string kind, std::string meaning) {
    InputSpec in;
    in.symbol = std::move(symbol);
    in.kind = std::move(kind);
    in.meaning = std::move(meaning);
    return in;
  };
  // The two differ only in the last field, the direction. Their token span is 0 to 0 and they are
  // used with an empty token list, so no words of a question can sway the first group of checks.
  const RelativeNumber up{RelativeKind::Change, 0, 0, false, false};
  const RelativeNumber down{RelativeKind::Change, 0, 0, false, true};
  const InputSpec depression = input("dT", "temperature_difference", "freezing-point depression");
  const InputSpec moles = input("dn", "number", "change in moles of gas (products - reactants)");
  const InputSpec added = input("V_b", "volume", "volume of base added");
  const InputSpec final_temperature = input("T2", "temperature", "final temperature");
  const InputSpec ratio = input("ratio", "number", "rate of the unknown gas / rate of the known gas");
  const Tokens kNone;
  // A depression is by its meaning a fall, so it takes the downward change as its positive amount
  // and refuses a rise.
  EXPECT_TRUE(input_takes_relative(kNone, depression, down));
  EXPECT_FALSE(input_takes_relative(kNone, depression, up));
  // The opposite sense: this difference counts up from reactants to products. The number of a fall
  // is written without a sign, so taking it here would turn a loss of moles into a gain.
  EXPECT_TRUE(input_takes_relative(kNone, moles, up));
  EXPECT_FALSE(input_takes_relative(kNone, moles, down));
  EXPECT_TRUE(input_takes_relative(kNone, added, up));
  // An end value takes no change in either direction: the 60 in "raised by 60 K" is not the
  // temperature reached.
  EXPECT_FALSE(input_takes_relative(kNone, final_temperature, up));
  EXPECT_FALSE(input_takes_relative(kNone, final_temperature, down));
  // A quotient of two rates is itself a multiple, so "1.25 times" can fill it. A term of an
  // expression cannot, and a multiple cannot fill a temperature.
  EXPECT_TRUE(input_takes_relative(kNone, ratio, RelativeNumber{RelativeKind::Multiple, 0, 0}));
  EXPECT_FALSE(input_takes_relative(kNone, ratio, RelativeNumber{RelativeKind::Expression, 0, 0}));
  EXPECT_FALSE(input_takes_relative(kNone, final_temperature, RelativeNumber{RelativeKind::Multiple, 0, 0}));

  // The words between the verb and "by" name what changes: the input's own quantity, or another.
  const auto takes = [&](const std::string& text) {
    // Runs the whole path from text to decision for the first relative number found. If there is
    // none, the result is false but a failure is recorded too, so the negative checks below cannot
    // pass merely because the change went unread.
    const Tokens tokens = tokenize_text(text);
    const auto relative = relative_numbers(tokens);
    for (std::size_t k = 0; k < tokens.size(); ++k)
      if (relative[k]) return input_takes_relative(tokens, depression, *relative[k]);
    ADD_FAILURE() << "no change in " << text;
    return false;
  };
  EXPECT_TRUE(takes("the solution lowers its freezing point by 0.40 K"));
  EXPECT_TRUE(takes("it lowers the freezing point by 0.40 K"));
  // The direction is right here and in the next line but the quantity is another one; in the last
  // line the quantity is right and the direction is wrong.
  EXPECT_FALSE(takes("the solution lowers its boiling point by 0.40 K"));
  EXPECT_FALSE(takes("the solution lowers its vapor pressure by 0.40 K"));
  EXPECT_FALSE(takes("the solution raises its freezing point by 0.40 K"));
}

TEST(RelativeNumbers, SignLikeCharactersBeforeADigitAreReported) {
  // The tokens are "T1", "=", the heavy minus and "10", so the number stands at index 3. The
  // assertion on its spelling guards that fixed index before the doubt is checked.
  const Tokens heavy = tokenize_text("T1 = \u279610 \u00B0C");
  ASSERT_EQ(heavy[3].written, "10");
  EXPECT_EQ(unread_sign_doubt(heavy, 3), "the character '\u2796' before 10 is not read as a sign");
  // A sign written apart from its number after "=", but not a minus between two operands.
  const Tokens apart = tokenize_text("T1 = - 10 \u00B0C");
  ASSERT_EQ(apart[3].written, "10");
  EXPECT_EQ(unread_sign_doubt(apart, 3), "the character '-' before 10 is not read as a sign");
  // Here the number is at index 5, after "T", "=", "300", "K" and "-". The minus has an operand on
  // its left, so it is a subtraction that was read and leaves no doubt.
  const Tokens difference = tokenize_text("T = 300 K - 10 K");
  ASSERT_EQ(difference[5].written, "10");
  EXPECT_FALSE(unread_sign_doubt(difference, 5));
  // A sign parted from its number by a comma, and a tilde, which may be "about" or a minus, are
  // quoted; a comma between two values is no sign's.
  const std::pair<std::string, std::optional<std::string>> quoted[] = {
      {"dS = -,198.7 J/(mol*K)", "the sign of '-,198.7' is parted from its number"},
      {"dS = \u2212,198.7 J/(mol*K)", "the sign of '-,198.7' is parted from its number"},
      {"dH = - ,41.2 kJ/mol", "the sign of '- ,41.2' is parted from its number"},
      {"dH = ~92.2 kJ/mol", "the question writes '~92.2', where '~' may mean 'about' or a minus sign"},
      {"dH = ~-92.2 kJ/mol", "the question writes '~-92.2', where '~' may mean 'about' or a minus sign"},
      {"dH = \u223C 92.2 kJ/mol", "the question writes '\u223C 92.2', where '\u223C' may mean 'about' or a minus sign"},
      {"values 2.0,-3.0 and 4.0", std::nullopt},
      {"at 25 \u00B0C, 1.0 atm", std::nullopt},
      // Anything parted or doubled before a number, or a mark glued in front of its digits.
      {"dH = -, 92.2 kJ/mol", "the sign of '-, 92.2' is parted from its number"},
      {"dH = --,92.2 kJ/mol", "the sign of '--,92.2' is parted from its number"},
      {"dH = +-,92.2 kJ/mol", "the sign of '+-,92.2' is parted from its number"},
      {"dH = \u2212-,92.2 kJ/mol", "the sign of '--,92.2' is parted from its number"},
      {"dH = -,,92.2 kJ/mol", "the sign of '-,,92.2' is parted from its number"},
      {"dH = -;92.2 kJ/mol", "the sign of '-;92.2' is parted from its number"},
      {"dH = (-, 92.2 kJ/mol)", "the sign of '-, 92.2' is parted from its number"},
      {"dH = - -92.2 kJ/mol", "the sign of '- -92.2' is doubled"},
      {"pH of ,05 M HCl", "the reader does not read ',05' as a number: a mark stands before its digits"},
      {"P = ,5 atm", "the reader does not read ',5' as a number: a mark stands before its digits"},
      {"P =,5 atm", "the reader does not read ',5' as a number: a mark stands before its digits"},
      {"P = .,5 atm", "the reader does not read '.,5' as a number: a mark stands before its digits"},
      {"T = \u201425.0 \u00B0C", "the character '\u2014' before 25.0 is not read as a sign"},
      {"0.10 M Cl-, 0.20 M Na+", std::nullopt},
      {"3-5 g of salt", std::nullopt},
      {"P = .5 atm", std::nullopt},
  };
  for (const auto& [text, doubt] : quoted) {
    const Tokens tokens = tokenize_text(text);
    std::optional<std::string> found;
    // Asks about every token and stops at the first doubt, so a text is judged by its earliest
    // one. For the rows with nullopt this means that no token at all, number or not, may raise a
    // doubt.
    for (std::size_t k = 0; k < tokens.size() && !found; ++k) found = unread_sign_doubt(tokens, k);
    // Compares the whole optional, so a missing doubt and an unexpected one both fail. Quotes show
    // a printed minus as "-", while the tilde operator and the em dash keep their own character.
    EXPECT_EQ(found, doubt) << text;
  }
  // The printed dashes are minus signs of the number itself; the em dash, which sets words apart, is
  // none (above).
  for (const char* dash : {"\u2010", "\u2011", "\u2012", "\u2013", "\u2212", "\uFE63", "\uFF0D"}) {
    const Tokens tokens = tokenize_text(std::string("T1 = ") + dash + "10 \u00B0C");
    // Guards the index used below. The dash and the digits must form one token at index 2, unlike
    // the heavy minus above, which stays a token of its own and moves the number to index 3.
    ASSERT_GE(tokens.size(), 3u) << dash;
    EXPECT_EQ(tokens[2].written, "-10") << dash;
    EXPECT_EQ(tokens[2].value, -10.0) << dash;
  }
}

}  // namespace
}  // namespace qv::ask

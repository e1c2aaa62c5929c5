// What a value is written with and what a question asks about: the statement's words before a value,
// an opening "For X,", the words right after it, a container, a thing marked as another, and whether
// an owner is the thing asked about.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ask/ask.hpp"
#include "ask/question_words_internal.hpp"
#include "ask/stated_values_internal.hpp"
#include "ask/value_owners_internal.hpp"

namespace qv::ask {
namespace {

// The number written `number` in `question` and the owner found for it ("" when none).
struct ThingOwnerCase {
  // The rows mix statements, questions and bracketed asides, and each is tokenized whole, so the
  // lookup has to pick the right thing out of everything around the number.
  const char* question;
  // Compared with a token's written form and not with its value, so it must be spelled as the
  // tokenizer cuts it: "50.0" is found where "50" would not be.
  const char* number;
  // The form thing_text gives, which need not be the question's own words: "A 50.0 g copper block"
  // is expected as "the copper block", and "Copper's" as "copper".
  const char* owner;
};

// Takes the first number token spelled as asked, works out where its statement begins and where
// its unit ends, and leaves the choice of owner to thing_of_value. Later numbers with the same
// spelling are not looked at, so a row's number should be unique in its question or be the first
// of its kind.
std::optional<ThingName> thing_owner_of(const Tokens& tokens, std::string_view number) {
  for (std::size_t q = 0; q < tokens.size(); ++q) {
    if (tokens[q].kind != TokenKind::Number || tokens[q].written != number) continue;
    std::size_t statement = q;
    // In "Ka = 1.0e-6" the statement begins at the symbol, two tokens before the number; without
    // "=" or ":" it begins at the number itself. The test q >= 2 comes first because q is unsigned
    // and q - 1 or q - 2 would wrap round near the start.
    if (q >= 2 && (tokens[q - 1].written == "=" || tokens[q - 1].written == ":")) statement = q - 2;
    const std::optional<UnitReading> unit = read_unit_words(tokens, q);
    // The last argument is one past the value: q + 1 for a bare number, and further by as many
    // tokens as the unit takes, so that a unit of one token gives q + 2.
    return thing_of_value(tokens, statement, q, q + 1 + (unit ? unit->token_count : 0));
  }
  // Without this failure a misspelled number would pass unnoticed in the rows that expect no
  // owner, since both come back as nullopt.
  ADD_FAILURE() << "no number " << number;
  return std::nullopt;
}

TEST(ThingNames, AValueIsOfTheThingItsWordsName) {
  // Some sentences stand here twice with different numbers, so that two values of one sentence are
  // seen to go to different things: 50.0 to the sample of seawater and 1.75 to the NaCl. The flask
  // rows do the reverse, moving one value about while its owner stays the same.
  const ThingOwnerCase cases[] = {
      {"The specific heat of copper is 0.385 J/(g·°C).", "0.385", "copper"},
      {"Copper's specific heat is 0.385 J/(g·°C).", "0.385", "copper"},
      {"Iron has c = 0.449 J/(g·°C).", "0.449", "iron"},
      {"(ethanol: c = 2.44 J/(g·°C))", "2.44", "ethanol"},
      {"For copper, c = 0.385 J/(g·°C).", "0.385", "copper"},
      {"(For HX, Ka = 1.0e-6.)", "1.0e-6", "HX"},
      {"Use c = 0.449 J/(g·°C) for iron.", "0.449", "iron"},
      {"Given that aluminium has c = 0.897 J/(g·°C), how much heat is needed?", "0.897", "aluminium"},
      {"How much heat is needed to warm 50.0 g of water?", "50.0", "water"},
      {"A 50.0 g copper block is heated.", "50.0", "the copper block"},
      {"A 50.0 g sample of seawater contains 1.75 g of NaCl.", "50.0", "the sample of seawater"},
      {"A 50.0 g sample of seawater contains 1.75 g of NaCl.", "1.75", "NaCl"},
      {"The number of electrons transferred in the aluminium cell is 3.", "3", "the aluminium cell"},
      {"The argon is initially at 1.00 atm.", "1.00", "the argon"},
      {"A sealed steel can holds nitrogen at 2.20 atm.", "2.20", "nitrogen"},
      {"The krypton in the next cylinder has a pressure of 2.00 atm.", "2.00", "the krypton"},
      {"If a second gas is brought to 760 mmHg, what is its volume?", "760", "the second gas"},
      {"The mole fraction of O2 in air is 0.21.", "0.21", "O2"},
      {"What is the pH of a 0.10 M HF solution?", "0.10", "the HF solution"},
      {"A flask of mass 120.0 g contains 36.0 g of H2O.", "120.0", "the flask"},
      {"36.0 g of H2O is poured into a flask of mass 120.0 g.", "120.0", "the flask"},
      {"How many molecules are in a flask of mass 120.0 g that contains 36.0 g of H2O?", "120.0", "the flask"},
      {"What is the molarity in a 250.0 mL volumetric flask of mass 80.0 g?", "80.0", "the volumetric flask"},
      // Nothing names a thing: a quantity, a symbol's own words, a verb before the value.
      {"The temperature is 300 K.", "300", ""},
      {"A student records P1 = 250 kPa for a gas.", "250", "the gas"},
      {"Neon, a noble gas, fills 125 mL at 380 K.", "125", ""},
      {"50.0 g of water is warmed from 20.0 °C to 80.0 °C.", "20.0", ""},
      {"The temperature goes from 21.0 °C to 29.9 °C for 0.100 mol of salt.", "29.9", ""},
      {"100. g of solution in an insulated cup (c = 3.93 J/(g·°C))", "3.93", ""},
  };
  for (const ThingOwnerCase& c : cases) {
    const Tokens tokens = tokenize_text(c.question);
    const std::optional<ThingName> owner = thing_owner_of(tokens, c.number);
    // No owner is turned into the empty text, which is what the rows of the last group expect.
    const std::string found = owner ? thing_text(tokens, *owner) : std::string();
    EXPECT_EQ(found, c.owner) << c.question << " / " << c.number;
  }
}

// Looks for the thing from the last question verb on, so statements written before that verb do
// not supply it. Gives nullopt when the text has no question verb.
std::optional<ThingName> thing_asked_of(const Tokens& tokens) {
  const VerbRange range = last_question_verb(tokens);
  // The range alone does not prove that a verb was found, so the token it points at is tested. The
  // test for an empty list must stay in front, as there would be no token to index.
  if (tokens.empty() || !is_question_verb(tokens[range.verb])) return std::nullopt;
  return asked_thing(tokens, TokenSpan{range.verb, range.end});
}

// The thing asked about, and whether each owner written in the question is that thing.
struct SameThingCase {
  const char* question;
  const char* number;
  // The answer same_thing must give for the owner of the number and the thing asked about.
  bool same;
};

TEST(ThingNames, AnOwnerIsTheThingAskedAboutOnlyByItsNameOrAWordThatPointsBack) {
  // Several rows differ in one detail only. "dye B" is not "dye A", since the labels disagree, but
  // "the dye" is, since it has no label to disagree with. H2O and water share no word and still
  // count as one thing.
  const SameThingCase cases[] = {
      {"The specific heat of copper is 0.385 J/(g·°C). How much heat is needed to warm 50.0 g of water?", "0.385", false},
      {"The specific heat of H2O is 4.184 J/(g·°C). How much heat is needed to warm 50.0 g of water?", "4.184", true},
      {"The zinc-copper cell has n = 2. What is ΔG° of the zinc-copper cell?", "2", true},
      {"The silver cell has E° = 0.46 V. What is ΔG° of the zinc-copper cell?", "0.46", false},
      {"The molar absorptivity of dye B is 2.10e4 L/(mol·cm). What is the absorbance of dye A?", "2.10e4", false},
      {"The molar absorptivity of the dye is 2.10e4 L/(mol·cm). What is the absorbance of dye A?", "2.10e4", true},
      {"What is the half-life of this first-order reaction, if the rate constant of reaction B is 0.040 s^-1?", "0.040",
       false},
      {"What is the half-life of this first-order reaction? (A second reaction has k = 0.025 s^-1.)", "0.025", false},
      {"A sample of neon occupies 4.00 L. What is the pressure of the neon?", "4.00", true},
      {"The argon is initially at 1.00 atm. What is the pressure of the neon?", "1.00", false},
      {"For NaCl, i = 2. What is the osmotic pressure of a 0.30 M glucose solution?", "2", false},
      {"For glucose, i = 1. What is the osmotic pressure of a 0.30 M glucose solution?", "1", true},
      // The vessel the asked thing is in, told by its label; the thing written before the asked
      // quantity's noun, as the question named it before.
      {"Flask A holds 2.00 L of N2 at 1.00 atm. What is the pressure in flask B?", "1.00", false},
      {"Methyl orange (ε = 2.7e4 L/(mol·cm)) gives A = 0.54 for bromocresol green. What is the bromocresol green "
       "concentration?",
       "2.7e4", false},
      {"Bromocresol green has ε = 4.0e4 L/(mol·cm). What is the bromocresol green concentration?", "4.0e4", true},
  };
  for (const SameThingCase& c : cases) {
    const Tokens tokens = tokenize_text(c.question);
    const std::optional<ThingName> owner = thing_owner_of(tokens, c.number);
    const std::optional<ThingName> asked = thing_asked_of(tokens);
    // Both names are dereferenced below, so the test has to stop here if either is missing; the
    // rows after that one are then not run.
    ASSERT_TRUE(owner && asked) << c.question;
    EXPECT_EQ(same_thing(*owner, *asked), c.same) << c.question << " / " << thing_text(tokens, *owner) << " / "
                                                   << thing_text(tokens, *asked);
  }
}

}  // namespace
}  // namespace qv::ask

// The acids, bases and salts a question names, and the doubt of a capability that takes another
// kind of solute: names and formulas, salts by their two ions or "the sodium salt of", the owner
// of a constant, and the words that tell one kind of solute from another.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ask/ask.hpp"
#include "ask/solute_words_internal.hpp"
#include "ask/words_internal.hpp"

namespace qv::ask {
namespace {

struct Named {
  const char* text;
  SoluteClass kind;
  bool strong;
  int count;
  SaltNature nature;
  bool owns_constant;
};

TEST(SoluteWords, AcidsBasesAndSaltsByNameAndFormula) {
  const Named cases[] = {
      {"0.10 M HCl", SoluteClass::Acid, true, 1, SaltNature::Unknown, false},
      {"0.10 M formic acid", SoluteClass::Acid, false, 1, SaltNature::Unknown, false},
      {"0.050 M sulfuric acid", SoluteClass::Acid, true, 2, SaltNature::Unknown, false},
      {"0.10 M H3PO4", SoluteClass::Acid, false, 3, SaltNature::Unknown, false},
      {"0.027 M barium hydroxide", SoluteClass::Base, true, 2, SaltNature::Unknown, false},
      {"0.03 M Ba(OH)2", SoluteClass::Base, true, 2, SaltNature::Unknown, false},
      {"0.03 M NaOH", SoluteClass::Base, true, 1, SaltNature::Unknown, false},
      {"0.2 M methylamine", SoluteClass::Base, false, 1, SaltNature::Unknown, false},
      {"0.14 M sodium benzoate", SoluteClass::Salt, false, 1, SaltNature::Basic, false},
      {"0.14 M calcium acetate", SoluteClass::Salt, false, 2, SaltNature::Basic, false},
      {"0.1 M ammonium chloride", SoluteClass::Salt, false, 1, SaltNature::Acidic, false},
      {"0.1 M ammonium acetate", SoluteClass::Salt, false, 1, SaltNature::BothReact, false},
      {"0.1 M NH4Cl", SoluteClass::Salt, false, 1, SaltNature::Acidic, false},
      {"0.1 M (NH4)2SO4", SoluteClass::Salt, false, 1, SaltNature::Acidic, false},
      {"0.1 M (CH3)3N", SoluteClass::Base, false, 1, SaltNature::Unknown, false},
      {"0.1 M CH3COONa", SoluteClass::Salt, false, 1, SaltNature::Basic, false},
      {"0.1 M NaF", SoluteClass::Salt, false, 1, SaltNature::Basic, false},
      {"0.1 M KCN", SoluteClass::Salt, false, 1, SaltNature::Basic, false},
      {"0.1 M potassium chloroacetate", SoluteClass::Salt, false, 1, SaltNature::Basic, false},
      {"the sodium salt of benzoic acid", SoluteClass::Salt, false, 1, SaltNature::Basic, false},
      {"the Ka of benzoic acid", SoluteClass::Acid, false, 1, SaltNature::Unknown, true},
      {"Ka for acetic acid", SoluteClass::Acid, false, 1, SaltNature::Unknown, true},
  };
  for (const Named& c : cases) {
    const std::vector<Solute> found = named_solutes(tokenize_text(c.text));
    ASSERT_EQ(found.size(), 1u) << c.text;
    EXPECT_EQ(found[0].kind, c.kind) << c.text;
    EXPECT_EQ(found[0].strong, c.strong) << c.text;
    EXPECT_EQ(found[0].count, c.count) << c.text;
    if (c.kind == SoluteClass::Salt) {
      EXPECT_EQ(found[0].nature, c.nature) << c.text;
    }
    EXPECT_EQ(found[0].owns_constant, c.owns_constant) << c.text;
  }
  // Words that only look like formulas or names of ions name nothing: a constant's symbol, a unit,
  // an element alone.
  for (const char* text : {"Ka = 1.8e-5", "Kb 1.8e-5", "0.10 M", "sodium metal", "a strong acid", "NaN"})
    EXPECT_TRUE(named_solutes(tokenize_text(text)).empty()) << text;
}

TEST(SoluteWords, ACapabilityTakesTheKindOfSoluteItsNameSays) {
  struct Case {
    const char* question;
    const char* capability;
    const char* doubt;  // a part of the doubt, or null for none
  };
  const Case cases[] = {
      {"What is the pH of 0.10 M HCl?", "pH of a strong monoprotic acid", nullptr},
      {"What is the pH of 0.10 M formic acid?", "pH of a strong monoprotic acid",
       "the question names 'formic acid', a weak acid, and this capability takes a strong monoprotic acid"},
      {"What is the pH of 0.14 M sodium benzoate? Ka of benzoic acid = 6.3e-5.", "pH of a salt of a weak acid", nullptr},
      {"What is the pH of 0.14 M sodium benzoate? Ka of benzoic acid = 6.3e-5.", "pH of a weak acid",
       "the question names 'sodium benzoate', a salt, and this capability takes a weak acid"},
      {"What is the pH of 0.14 M calcium acetate?", "pH of a salt of a weak acid", "a salt of two anions to a cation"},
      {"What is the pH of 0.1 M ammonium acetate?", "pH of a salt of a weak acid", "both react with water"},
      {"c = 0.03 M for the strong base NaOH. Find the pH.", "pH of a strong monoprotic acid", "'NaOH', a strong base"},
      {"What is the pH of 10 mM HCl?", "pH from the hydroxide concentration",
       "and this capability takes the hydroxide ion concentration"},
      {"What is the pH of a solution with [OH-] = 1.0e-4 M?", "pH from the hydroxide concentration", nullptr},
      {"Ka of CH3COOH is 1.8e-5. What is the pH of 0.35 M hypobromous acid?", "pH of a weak acid",
       "the question gives a constant of 'CH3COOH', not of 'hypobromous acid'"},
      {"Ka of CH3COOH is 1.8e-5. What is the pH of 0.35 M sodium acetate?", "pH of a salt of a weak acid", nullptr},
      {"What is the pH of 0.76 M of the acid? Kb of its conjugate base is 7.1e-11.", "pH of a weak acid",
       "the question says 'conjugate', which this capability does not take"},
      {"What is the pH of 0.5 M of a weak base? Ka = 1.0e-5.", "pH of a weak acid", "the question says 'base'"},
      {"What is the pH of 0.10 M formic acid?", "Half-life of a first-order reaction", nullptr},
  };
  for (const Case& c : cases) {
    // The capability's own words: here its name's, as the reader adds its inputs' and outputs'.
    const std::vector<std::string> name_words = content_words(c.capability);
    const WordSet own(name_words.begin(), name_words.end());
    const std::optional<SoluteDoubt> d = solute_doubt(tokenize_text(c.question), c.capability, own);
    if (!c.doubt) {
      EXPECT_FALSE(d) << c.question << " / " << c.capability << ": " << (d ? d->text : "");
      continue;
    }
    ASSERT_TRUE(d) << c.question << " / " << c.capability;
    EXPECT_NE(d->text.find(c.doubt), std::string::npos) << c.question << " / " << c.capability << ": " << d->text;
  }
}

TEST(SoluteWords, LogarithmsAreNoValuesOfTheirQuantity) {
  const Tokens tokens = tokenize_text("The pKa is 4.76, the pOH 3.2, the Ka 1.8e-5 and the pH 2.9.");
  std::vector<std::string> logs;
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (names_a_logarithm(tokens, k)) logs.push_back(tokens[k].written);
  EXPECT_EQ(logs, (std::vector<std::string>{"pKa", "pOH", "pH"}));
}

}  // namespace
}  // namespace qv::ask

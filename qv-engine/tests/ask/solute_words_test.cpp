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

// One phrase and the single solute it must yield. A phrase that yields none or two fails before
// its fields are compared.
struct Named {
  const char* text;
  SoluteClass kind;
  // True just for acids and bases known to be strong. False does not mean weak: salts and
  // substances of unknown kind, such as HIO4, carry it too.
  bool strong;
  // Protons of an acid (sulfuric 2, H3PO4 3) or hydroxides of a base (Ba(OH)2 2). For a salt it is
  // the number of basic anions to a cation: calcium acetate has 2, so a 0.14 M solution holds 0.28
  // M acetate. It is no formula subscript, since AlCl3 and Cu(NO3)2, whose anions do not count as
  // basic, stay at 1.
  int count;
  // What the two ions of a salt do in water. The cation can outrank the anion: zinc with acetate
  // is AcidicCation although acetate is basic, and ammonium with carbonate is BothReact, not
  // Polyprotic. An anion that still holds a hydrogen gives HydrogenAnion, whether it has one such
  // hydrogen (Na2HPO4) or two (dihydrogen phosphate).
  SaltNature nature;
  // Whether the text ties a Ka or Kb to this solute, either directly ("Ka of benzoic acid") or
  // across the constant's value ("Ka = 4.5e-4 for HNO2"). A number followed by "for" is not
  // enough: "after 4.5 minutes for HNO2" gives false.
  bool owns_constant;
};

// Names and formulas are read by different rules. A name made of a cation and an anion is a salt
// even where an ion's nature is not known, so sodium permanganate is a Salt of Unknown nature. A
// formula must be recognised as a whole, so KMnO4 is of Unknown class. Changing one path must not
// blur that difference, because the doubts in the next test word the two cases differently.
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
      // Salts no capability takes, each with what it is.
      {"0.10 M aluminum chloride", SoluteClass::Salt, false, 1, SaltNature::AcidicCation, false},
      {"0.10 M iron(III) nitrate", SoluteClass::Salt, false, 1, SaltNature::AcidicCation, false},
      {"0.10 M zinc nitrate", SoluteClass::Salt, false, 1, SaltNature::AcidicCation, false},
      {"0.10 M sodium permanganate", SoluteClass::Salt, false, 1, SaltNature::Unknown, false},
      {"0.10 M sodium carbonate", SoluteClass::Salt, false, 1, SaltNature::Polyprotic, false},
      {"0.10 M Na2CO3", SoluteClass::Salt, false, 1, SaltNature::Polyprotic, false},
      {"0.10 M Na3PO4", SoluteClass::Salt, false, 1, SaltNature::Polyprotic, false},
      {"0.10 M sodium bicarbonate", SoluteClass::Salt, false, 1, SaltNature::HydrogenAnion, false},
      {"0.10 M potassium hydrogen phthalate", SoluteClass::Salt, false, 1, SaltNature::HydrogenAnion, false},
      {"0.10 M sodium dihydrogen phosphate", SoluteClass::Salt, false, 1, SaltNature::HydrogenAnion, false},
      {"0.10 M NaHSO4", SoluteClass::Salt, false, 1, SaltNature::HydrogenAnion, false},
      {"0.10 M the sodium salt of oxalic acid", SoluteClass::Salt, false, 1, SaltNature::Polyprotic, false},
      {"0.10 M the zinc salt of acetic acid", SoluteClass::Salt, false, 1, SaltNature::AcidicCation, false},
      {"0.10 M NaHS", SoluteClass::Salt, false, 1, SaltNature::HydrogenAnion, false},
      {"0.10 M Na2HPO4", SoluteClass::Salt, false, 1, SaltNature::HydrogenAnion, false},
      // Formulas the tables lack are substances of unknown kind.
      {"0.10 M HIO4", SoluteClass::Unknown, false, 1, SaltNature::Unknown, false},
      {"0.10 M KMnO4", SoluteClass::Unknown, false, 1, SaltNature::Unknown, false},
      {"0.10 M C6H5NH3Cl", SoluteClass::Unknown, false, 1, SaltNature::Unknown, false},
      {"0.10 M NaOBz", SoluteClass::Unknown, false, 1, SaltNature::Unknown, false},
      {"0.10 M EtCOONa", SoluteClass::Unknown, false, 1, SaltNature::Unknown, false},
      {"0.10 M ceric formate", SoluteClass::Salt, false, 1, SaltNature::Unknown, false},
      {"0.10 M baking soda", SoluteClass::Salt, false, 1, SaltNature::HydrogenAnion, false},
      {"0.10 M ammonium carbonate", SoluteClass::Salt, false, 1, SaltNature::BothReact, false},
      {"0.10 M hydrofluoric-acid", SoluteClass::Acid, false, 1, SaltNature::Unknown, false},
      {"For carbonic acid, Ka2 = 4.7e-11", SoluteClass::Acid, false, 2, SaltNature::Unknown, true},
      {"given Ka = 4.5e-4 for HNO2", SoluteClass::Acid, false, 1, SaltNature::Unknown, true},
      {"a Kb of 1.8 \u00D7 10^-5 for ammonia", SoluteClass::Base, false, 1, SaltNature::Unknown, true},
      {"after 4.5 minutes for HNO2", SoluteClass::Acid, false, 1, SaltNature::Unknown, false},
      {"0.10 M Cu(NO3)2", SoluteClass::Salt, false, 1, SaltNature::AcidicCation, false},
      {"0.10 M AlCl3", SoluteClass::Salt, false, 1, SaltNature::AcidicCation, false},
  };
  for (const Named& c : cases) {
    const std::vector<Solute> found = named_solutes(tokenize_text(c.text));
    // Exactly one, so that a phrase is not counted twice: "the sodium salt of benzoic acid" must
    // give the salt alone and not the acid as well. The assertion also guards found[0] below, and
    // when it fails the remaining rows are not run.
    ASSERT_EQ(found.size(), 1u) << c.text;
    EXPECT_EQ(found[0].kind, c.kind) << c.text;
    EXPECT_EQ(found[0].strong, c.strong) << c.text;
    EXPECT_EQ(found[0].count, c.count) << c.text;
    // Nature has a meaning for salts only. The Unknown written in the rows of acids, bases and
    // unknown substances is a filler and is not compared.
    if (c.kind == SoluteClass::Salt) {
      EXPECT_EQ(found[0].nature, c.nature) << c.text;
    }
    EXPECT_EQ(found[0].owns_constant, c.owns_constant) << c.text;
  }
  // Words that only look like formulas or names of ions name nothing: a constant's symbol, a unit,
  // an element alone.
  for (const char* text : {"Ka = 1.8e-5", "Kb 1.8e-5", "0.10 M", "sodium metal", "a strong acid", "NaN", "in H2O",
                           "[H3O+]", "IN THE FLASK", "an organic acid", "a monoprotic acid", "iron(III)"})
    EXPECT_TRUE(named_solutes(tokenize_text(text)).empty()) << text;
}

// The kind of solute a capability takes is read from its name and held against the solutes found
// in the question, the owners of its constants and telling words such as "base" or "conjugate". A
// name that says no kind of solute, like that of the half-life capability, raises no doubt,
// whatever the question names.
TEST(SoluteWords, ACapabilityTakesTheKindOfSoluteItsNameSays) {
  struct Case {
    // Two substances in one question are no conflict when they belong to one system. Acetic acid
    // with sodium acetate is a conjugate pair and can share Ka = 1.8e-5, and "acetic acid
    // (CH3COOH)" is one substance written twice. Acetic acid with sodium formate is two systems,
    // so the same Ka could belong to either and the row expects a doubt.
    const char* question;
    // The name decides what counts as a match. A titration of a strong acid with a strong base
    // accepts HCl with NaOH but doubts HSCN, while the one for a weak acid accepts acetic acid
    // with the same NaOH. "pH from the hydroxide concentration" takes an ion's concentration, so
    // 10 mM HCl is doubted and a stated [OH-] is not.
    const char* capability;
    const char* doubt;  // a part of the doubt, or null for none
  };
  // A constant must fit the solute's own equilibrium. The Ka of CH3COOH serves sodium acetate, its
  // conjugate, but not hypobromous acid. Carbonate takes up one proton to become HCO3-, so it
  // needs Ka2: with Kw = 1.0e-14, 4.7e-11 gives Kb = 2.1e-4, whereas the first constant, 4.3e-7,
  // would give 2.3e-8. That is why Na2CO3 passes with Ka2 alone and is doubted with a plain Ka, or
  // when Ka1 is given beside Ka2.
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
      // Positive evidence: an acid of unknown strength, a salt of unknown nature and a constant of
      // another or an unknown species agree with no capability.
      {"What is the pH of a 0.10 M periodic acid solution?", "pH of a strong monoprotic acid",
       "the question names 'periodic acid', an acid this reader does not know"},
      {"What is the pH of 0.10 M iodous acid? Ka = 8.9e-8.", "pH of a weak acid",
       "'iodous acid', an acid this reader does not know, and this capability takes a weak acid"},
      {"What is the pH of 0.10 M aluminum chloride? Ka = 1.4e-5.", "pH of a salt of a weak acid",
       "'aluminum chloride', a salt of a metal ion that is itself an acid"},
      {"What is the pH of 0.10 M sodium permanganate? Ka = 1.0e-5.", "pH of a salt of a weak acid",
       "'sodium permanganate', a salt whose ions this reader does not know"},
      {"What is the pH of 0.10 M Na2CO3? Ka of carbonic acid = 4.3e-7.", "pH of a salt of a weak acid",
       "'Na2CO3', a salt of the anion of a polyprotic acid"},
      {"What is the pH of 0.10 M Na2CO3? Ka2 of carbonic acid = 4.7e-11.", "pH of a salt of a weak acid", nullptr},
      {"What is the pH of 0.10 M Na2CO3? Ka1 = 4.3e-7 and the Ka2 of carbonic acid is 4.7e-11.",
       "pH of a salt of a weak acid", "a salt of the anion of a polyprotic acid"},
      {"What is the pH of 0.10 M NaHS? Ka1 = 9.1e-08 and Ka2 = 1.2e-13.", "pH of a diprotic acid",
       "'NaHS', a salt of a hydrogen anion, which is both an acid and a base"},
      {"What is the pH of 0.10 M HIO4?", "pH of a strong monoprotic acid", "'HIO4', a substance this reader does not know"},
      {"What is the pH of 0.10 M sodium bicarbonate? Ka = 4.3e-7.", "pH of a salt of a weak acid",
       "a salt of a hydrogen anion"},
      {"What is the pH of 0.10 M ammonia? Kb for methylamine is 4.4e-4.", "pH of a weak base",
       "the question gives a constant of 'methylamine', not of 'ammonia'"},
      {"What is the pH of 0.10 M NH3? Kb of trimethylamine is 6.4e-5.", "pH of a weak base",
       "the question gives a constant of 'trimethylamine', not of 'NH3'"},
      {"What is the pH of 0.10 M ammonia? Kb of quinoline is 6.3e-10.", "pH of a weak base",
       "the question gives a constant of 'quinoline', which this reader does not know"},
      {"What is the pH of 0.10 M acetic acid? Ka of HCO3- is 4.7e-11.", "pH of a weak acid",
       "the question gives a constant of 'HCO3', not of 'acetic acid'"},
      {"What is the pH of 0.10 M of the acid? Ka of HSCN is 0.13.", "pH of a weak acid",
       "the question gives a constant of 'HSCN', which this reader does not know"},
      {"What is the pH of 0.10 M methylamine? Kb of CH3NH2 is 4.4e-4.", "pH of a weak base", nullptr},
      {"What is the pH of 0.10 M acetic acid? The Ka of the acid is 1.8e-5.", "pH of a weak acid", nullptr},
      {"For aspirin, Ka = 3.0e-4. Find the pH of a 0.025 M formic acid solution.", "pH of a weak acid",
       "the question gives a constant of 'aspirin', which this reader does not know"},
      {"The Ka value of vitamin C is 8.0e-5. What is the pH of 0.02 M hydrofluoric acid?", "pH of a weak acid",
       "the question gives a constant of 'vitamin C', which this reader does not know"},
      {"The acid in vinegar has Ka = 1.8e-5. Find the pH of a 0.050 M solution of formic acid.", "pH of a weak acid",
       "the question gives a constant of 'acid in vinegar', which this reader does not know"},
      {"Hypochlorous acid, the weak acid in bleach, has Ka = 3.0e-8. What is the pH of 0.75 M of it?",
       "pH of a weak acid", nullptr},
      {"For CH3COOH, Ka = 1.8e-5. What is the pH of 0.05 M lithium acetate?", "pH of a salt of a weak acid", nullptr},
      // A capability of strong acids needs a known strong acid or the words "strong acid".
      {"50.0 mL of 0.100 M HSCN is titrated with 0.100 M NaOH. What is the pH after 20.0 mL?",
       "pH during a strong acid - strong base titration", "the question names no acid this reader knows to be strong"},
      {"What is the pH of a 0.010 M solution of a strong acid?", "pH of a strong monoprotic acid", nullptr},
      {"50.0 mL of 0.100 M HCl is titrated with 0.100 M NaOH. What is the pH after 20.0 mL?",
       "pH during a strong acid - strong base titration", nullptr},
      {"What is the pH of 0.35 M ammonium carbonate? Ka2 of carbonic acid is 4.8e-11.", "pH of a salt of a weak acid",
       "'ammonium carbonate', a salt whose two ions both react with water"},
      // Two solutes of unrelated systems: the constant may be either's.
      {"What is the pH of 0.10 M ammonia if methylamine's Kb is 4.4e-4?", "pH of a weak base",
       "the question names both 'ammonia' and 'methylamine's'"},
      {"What is the pH of 0.10 M acetic acid? Formic acid has Ka = 1.8e-4.", "pH of a weak acid",
       "the question gives a constant of 'Formic acid', not of 'acetic acid'"},
      {"A buffer is 0.10 M acetic acid and 0.10 M sodium formate with Ka = 1.8e-5. What is its pH?", "Buffer pH",
       "the question names both 'acetic acid' and 'sodium formate'"},
      {"A buffer is 0.10 M acetic acid and 0.10 M sodium acetate with Ka = 1.8e-5. What is its pH?", "Buffer pH",
       nullptr},
      {"What is the pH of 0.10 M acetic acid (CH3COOH)? Ka = 1.8e-5.", "pH of a weak acid", nullptr},
      {"25.0 mL of 0.10 M acetic acid is titrated with 0.10 M NaOH. Ka = 1.8e-5. What is the pH after 10.0 mL?",
       "pH during a weak acid - strong base titration", nullptr},
  };
  for (const Case& c : cases) {
    // The capability's own words: here its name's, as the reader adds its inputs' and outputs'.
    const std::vector<std::string> name_words = content_words(c.capability);
    // The set tells which words the capability itself uses. "pH of a weak acid" holds neither
    // "base" nor "conjugate", and the rows whose questions use those words expect a doubt that
    // names them.
    const WordSet own(name_words.begin(), name_words.end());
    const Tokens tokens = tokenize_text(c.question);
    // The solutes come from the same tokens that are passed beside them, so both arguments
    // describe one splitting of the question. An empty result means the capability may be offered.
    const std::optional<SoluteDoubt> d = solute_doubt(tokens, named_solutes(tokens), c.capability, own);
    // A null doubt is the claim that nothing is objected to. These rows matter as much as the
    // others, since a check that doubted every question would pass all the rest of the table.
    if (!c.doubt) {
      EXPECT_FALSE(d) << c.question << " / " << c.capability << ": " << (d ? d->text : "");
      // Leaves before the search below, because std::string::find must not be given a null
      // pointer.
      continue;
    }
    // Stops the test when no doubt came back, since the next line reads the text through the
    // optional.
    ASSERT_TRUE(d) << c.question << " / " << c.capability;
    // Looks for a part of the message, so a row can fix just the words that matter to it, such as
    // "both react with water". The whole message is printed on failure.
    EXPECT_NE(d->text.find(c.doubt), std::string::npos) << c.question << " / " << c.capability << ": " << d->text;
  }
}

// A pKa must not be taken for a Ka: 4.76 stands for 10^-4.76, about 1.7e-5, and used directly as
// the constant it would be wrong by more than five powers of ten. The Ka in the same sentence is
// the counterexample, a quantity given as itself.
TEST(SoluteWords, LogarithmsAreNoValuesOfTheirQuantity) {
  const Tokens tokens = tokenize_text("The pKa is 4.76, the pOH 3.2, the Ka 1.8e-5 and the pH 2.9.");
  std::vector<std::string> logs;
  // Each token is asked about, not just the three expected ones, so a number, a comma or the plain
  // "Ka" wrongly taken for a logarithm would show up as an extra entry.
  for (std::size_t k = 0; k < tokens.size(); ++k)
    if (names_a_logarithm(tokens, k)) logs.push_back(tokens[k].written);
  // Compares the spelling as written, with its capitals, in the order of the sentence.
  EXPECT_EQ(logs, (std::vector<std::string>{"pKa", "pOH", "pH"}));
}

}  // namespace
}  // namespace qv::ask

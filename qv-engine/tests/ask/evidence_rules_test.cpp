// The evidence a reading needs before it is solved, as one table: each phrase of a question and the
// doubt it gives (or none). The doubts' wordings are written once here, so that rewording one is one
// edit of this file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ask/readings_internal.hpp"
#include "search_pack.hpp"

namespace qv::ask {
namespace {

// Each builder below returns one complete doubt, which expect_doubts compares with the reader's
// text by plain string equality, so quotes, commas and spaces all count. The words argument must
// be the span exactly as the reader quotes it: not_plain("T2", "T2 > 360 K") gives "the question
// does not plainly state the value of T2 ('T2 > 360 K'); give T2".
std::string not_plain(const std::string& symbol, const std::string& words) {
  return "the question does not plainly state the value of " + symbol + " ('" + words + "'); give " + symbol;
}
// The symbol is the one whose value is still wanted, not the one the change starts from: "rises by
// 60 K" after T1 = 300 K is a change of T2.
std::string change_of(const std::string& symbol, const std::string& words) {
  return "the question gives a change of " + symbol + " ('" + words + "'), not its value; give " + symbol;
}
// Takes no symbol, because the doubt falls on a whole clause. The quote leaves out the joining
// word and enclosing brackets: ", but half of the gas leaks out" is quoted from "half", and
// "(gauge)" as "gauge".
std::string clause_says(const std::string& words) {
  return "the question says '" + words + "', which changes a stated value or the conditions";
}
// For words the reader cannot place at all, where clause_says is for words it recognises as
// changing something. The same sentence is written out in procedure_reader_test.cpp for 'Take 7',
// so a rewording has to reach that table too.
std::string unknown_words(const std::string& words) {
  return "the reader does not know what '" + words + "' says about the values";
}
// The kind is a quantity word such as "volume", not a symbol such as V1. It need not occur in the
// question: "rigid container" alone gives the kind "volume".
std::string holds_constant(const std::string& kind, const std::string& words) {
  return "the question holds the " + kind + " constant ('" + words + "'), which this capability changes";
}

// The state is the one the symbol belongs to, not the one the words name: "the final temperature"
// written for T1 takes "first". The words come before the symbol here, unlike in not_plain, and
// since all arguments are strings a swapped pair still compiles.
std::string names_state(const std::string& words, const std::string& symbol, const std::string& state) {
  return "the question names '" + words + "' for " + symbol + ", a value of the " + state + " state";
}
// For a symbol without a state of its own, such as V of the ideal gas, so there is no state
// argument to pass.
std::string one_state(const std::string& words, const std::string& symbol) {
  return "the question names '" + words + "' for " + symbol + ", which this capability takes in one state only";
}
// The arguments follow the order in which the question names the symbols. The word "state" is
// written after a_state only, so the text reads "a value of the first state, to T2, of the
// second".
std::string ties(const std::string& a, const std::string& a_state, const std::string& b, const std::string& b_state,
                 const std::string& words) {
  return "the question ties " + a + ", a value of the " + a_state + " state, to " + b + ", of the " + b_state + " ('" +
         words + "')";
}
// The first argument is where the change starts in the question, so a is the second-state symbol:
// goes_back("T2", "T1", ...) for "from T2 = 300 K to T1 = 360 K".
std::string goes_back(const std::string& a, const std::string& b, const std::string& words) {
  return "the question goes from " + a + " to " + b + " ('" + words + "'), from the second state to the first";
}
// Here a bracketed phrase keeps its brackets inside the quotes, unlike in clause_says. The meaning
// is the wording expected for the symbol, such as "initial volume" for V1.
std::string describes(const std::string& symbol, const std::string& words, const std::string& meaning) {
  return "the question describes " + symbol + " as '" + words + "', not as its " + meaning;
}
// The quote runs from the symbol to the word that multiplies and stops there: "n = 2.0 mol per
// flask" is quoted as "n = 2.0 mol per".
std::string multiple(const std::string& words, const std::string& symbol) {
  return "the question says '" + words + "', which makes " + symbol + " a multiple or a sum of values";
}
std::string surroundings(const std::string& symbol, const std::string& words) {
  return "the question states " + symbol + " of the surroundings ('" + words + "'), not of what it asks about";
}

// Reads the question for one procedure chosen by key, with no search or ranking in between, so a
// failing case points at the reading rules and not at which capability was found.
Reading read_in_clause_pack(std::string_view key, std::string_view question) {
  const Model& model = clause_pack();
  const auto index = build_search_index(model);
  const Procedure* procedure = find_procedure(model.procedures, key);
  // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and cannot
  // stand in a function that returns a Reading. The next line then keeps the null pointer from
  // being dereferenced, and the recorded failure still fails the test.
  EXPECT_TRUE(procedure) << key;
  if (!procedure) return {};
  return read_procedure_question(*index, model, *procedure, tokenize_text(question));
}

struct Case {
  std::string key;
  std::string question;
  std::string doubt;  // empty: the reading is complete
};

// Runs every row even after one fails, since only non-fatal checks are used; each message
// therefore carries the question to tell the rows apart.
void expect_doubts(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const Reading r = read_in_clause_pack(c.key, c.question);
    // A complete reading is the whole expectation here. The needs and the unplaced count are
    // printed beside the doubts, so that a failure with no doubt at all can still be traced.
    if (c.doubt.empty()) {
      EXPECT_TRUE(r.complete()) << c.question << "\n doubts: " << ::testing::PrintToString(r.doubts)
                                << "\n needs: " << ::testing::PrintToString(r.needs) << "\n unplaced: " << r.unplaced;
      continue;
    }
    // Checked apart from the text: a doubt that is listed but leaves the reading complete would
    // not keep the question from being solved.
    EXPECT_FALSE(r.complete()) << c.question;
    // The wanted doubt may stand anywhere in the list and others may stand beside it, so a row
    // does not show that its doubt is the only one.
    EXPECT_NE(std::find(r.doubts.begin(), r.doubts.end(), c.doubt), r.doubts.end())
        << c.question << "\n wanted: " << c.doubt << "\n doubts: " << ::testing::PrintToString(r.doubts);
  }
}

// The keys cover two shapes of input. Boyle and Charles have symbols in a first and a second state
// (P1 and P2, T1 and T2), which the state rules need; the ideal gas and Gibbs rows use each symbol
// once.
const std::string kBoyle = "boyle_final_volume";
const std::string kCharles = "charles_final_volume";
const std::string kIdeal = "ideal_gas_pressure";
const std::string kGibbs = "gibbs_free_energy";

TEST(EvidenceRules, ANumbersOwnPhrase) {
  // "By" gives a change and "to" gives a value. With V1 = 4.0 L and T1 = 300 K, a rise by 60 K
  // means T2 = 360 K and a volume of 4.0 * 360 / 300 = 4.8 L; taking 60 K itself as T2 would give
  // 0.8 L. The row "raised to 360 K" must therefore stay complete.
  expect_doubts({
      {kCharles, "V1 = 4.0 L, T1 = 300 K, T2 > 360 K. Find the final volume.", not_plain("T2", "T2 > 360 K")},
      {kCharles, "V1 = 4.0 L, T1 = minus 10 K, T2 = 360 K. Find the final volume.", not_plain("T1", "T1 = minus 10 K")},
      {kCharles, "V1 = 4.0 L, T1 = 300 K, T2 = 300 K doubled. Find the final volume.", not_plain("T2", "300 K doubled")},
      {kGibbs, "dH = 92.2 kJ/mol released, dS = -198.7 J/mol/K, T = 298 K. What is the Gibbs free energy change?",
       not_plain("dH", "92.2 kJ/mol released")},
      {kBoyle, "P1 = 1.0 atm, V1 = 4.0 L, P2 = 2.0 atm gauge. Find the final volume.", not_plain("P2", "2.0 atm gauge")},
      {kCharles, "V1 = 4.0 L, T1 = 300 K, and the temperature rises by 60 K. Find the final volume.",
       change_of("T2", "rises by 60 K")},
      // Every verb of the generated table reads alike.
      {kCharles, "V1 = 4.0 L, T1 = 300 K, and the temperature soars by 60 K. Find the final volume.",
       change_of("T2", "soars by 60 K")},
      {kCharles, "V1 = 4.0 L, T1 = 300 K, and the temperature sank by 60 K. Find the final volume.",
       change_of("T2", "sank by 60 K")},
      // Plain statements.
      {kCharles, "V1 = 4.0 L, T1 = 300 K, and the temperature is raised to 360 K. Find the final volume.", ""},
      {kIdeal, "The amount of gas is 2.0 mol as given by the meter, V = 10 L and T = 300 K. What is the pressure of the gas?",
       ""},
  });
}

TEST(EvidenceRules, EveryClauseIsAccountedFor) {
  // These rows state every input, so without the clause check they would be solved with numbers
  // the clause has overturned: if half of 2.0 mol leaks out, the pressure is half of what n = 2.0
  // mol gives. The same word can fall under another rule by its punctuation: "2.0 atm gauge"
  // belongs to the number's phrase and gives not_plain, while "(gauge)" is a clause of its own.
  expect_doubts({
      {kBoyle, "P1 = 1.0 atm, V1 = 4.0 L, P2 = 2.0 atm, and then the pressure is doubled again. Find the final volume.",
       clause_says("the pressure is doubled again")},
      {kIdeal, "n = 2.0 mol, V = 10.0 L, T = 300 K, but half of the gas leaks out. What is the pressure of the gas?",
       clause_says("half of the gas leaks out")},
      {kBoyle, "P1 = 1.0 atm, V1 = 4.0 L, P2 = 2.0 atm (gauge). Find the final volume.", clause_says("gauge")},
      {kGibbs, "The reaction releases dH = 92.2 kJ/mol, dS = -198.7 J/mol/K, T = 298 K. What is the Gibbs free energy change?",
       clause_says("The reaction releases dH = 92.2 kJ/mol")},
      {kGibbs, "dH = 92.2 kJ/mol, exothermic, dS = -198.7 J/mol/K, T = 298 K. What is the Gibbs free energy change?",
       clause_says("exothermic")},
      {kIdeal, "n = 2.0 mol, V = 10.0 L, T = 300 K, while some of the gas escapes. What is the pressure of the gas?",
       clause_says("some of the gas escapes")},
      {kIdeal, "n = 2.0 mol, V = 10.0 L, T = 300 K; the flask is then shaken. What is the pressure of the gas?",
       unknown_words("the flask is then shaken")},
      // Words that change nothing: a place, a substance, a verb that states.
      {kIdeal, "A flask of helium holds n = 2.0 mol at T = 300 K in V = 10.0 L. What is the pressure of the gas?", ""},
      {kIdeal, "n = 2.0 mol of CO2, V = 10.0 L and T = 300 K, measured in the laboratory. What is the pressure of the gas?",
       ""},
  });
}

TEST(EvidenceRules, ConditionsAgreeOrContradict) {
  // A condition is judged against the procedure being read, not by itself: "constant temperature"
  // agrees with Boyle and contradicts Charles. The quote begins at the quantity or condition word,
  // so "the volume is kept constant" loses its article.
  expect_doubts({
      {kCharles, "V1 = 2.0 L, T1 = 300 K, T2 = 360 K at constant pressure. Find the final volume.", ""},
      {kCharles, "V1 = 2.0 L, T1 = 300 K, T2 = 360 K, with the pressure and amount held constant. Find the final volume.", ""},
      {kBoyle, "P1 = 1.0 atm, V1 = 4.0 L, P2 = 2.0 atm at constant temperature in a sealed syringe. Find the final volume.",
       ""},
      {kCharles, "V1 = 2.0 L, T1 = 300 K, T2 = 360 K at constant temperature. Find the final volume.",
       holds_constant("temperature", "constant temperature")},
      {kCharles, "V1 = 2.0 L, T1 = 300 K, T2 = 360 K in a rigid container. Find the final volume.",
       holds_constant("volume", "rigid container")},
      {kBoyle, "P1 = 1.0 atm, V1 = 4.0 L, P2 = 2.0 atm, and the volume is kept constant. Find the final volume.",
       holds_constant("volume", "volume is kept constant")},
  });
}

TEST(EvidenceRules, TheWordsAroundAValueAgreeWithTheStateAndQuantityOfItsSymbol) {
  // Swapped states matter because each value still has a fitting unit. For "heated from T2 = 300 K
  // to T1 = 360 K" with V1 = 2.0 L, the symbols as written give 2.0 * 300 / 360 = 1.67 L, a gas
  // that shrinks on heating, while the wording means 2.4 L. State words on a one-state symbol are
  // doubted where the question names both states; "the final temperature is T = 300 K" alone
  // passes.
  expect_doubts({
      // A state named against the symbol, before or after it, or in an opening phrase.
      {kCharles, "V1 = 2.0 L, T1 = 300 K is the final temperature and T2 = 360 K. Find the final volume.",
       names_state("the final temperature", "T1", "first")},
      {kCharles, "V1 = 2.0 L, T2 = 360 K, which was the starting temperature, and T1 = 300 K. Find the final volume.",
       names_state("the starting temperature", "T2", "second")},
      {kBoyle, "P1 = 1.0 atm at the end, V1 = 4.0 L and P2 = 2.0 atm. Find the final volume.",
       names_state("at the end", "P1", "first")},
      {kBoyle, "V1 = 4.0 L and P2 = 2.0 atm; before the change, P2 = 1.0 atm. Find the final volume.",
       names_state("before", "P2", "second")},
      // A state of a quantity the capability takes once, in a question that names both states.
      {kIdeal, "n = 2.0 mol, the final volume is V = 10.0 L and the initial temperature is T = 300 K. What is the "
               "pressure of the gas?",
       one_state("the final volume", "V")},
      // Two states tied in one statement; a change from the second state to the first.
      {kCharles, "V1 = 2.0 L at T2 = 360 K, and T1 = 300 K. Find the final volume.",
       ties("V1", "first", "T2", "second", "V1 = 2.0 L at T2 = 360 K")},
      {kCharles, "V1 = 2.0 L, T2 and T1 are 360 K and 300 K, where V1 was measured at T2. Find the final volume.",
       ties("V1", "first", "T2", "second", "V1 was measured at T2")},
      {kCharles, "V1 = 2.0 L, and the gas is heated from T2 = 300 K to T1 = 360 K. Find the final volume.",
       goes_back("T2", "T1", "T2 = 300 K to T1 = 360 K")},
      // Other matter, a multiple or a sum, the surroundings.
      {kCharles, "V1 = 2.0 L (the volume of water used), T1 = 300 K, T2 = 360 K. Find the final volume.",
       describes("V1", "(the volume of water used)", "initial volume")},
      {kIdeal, "n = 2.0 mol each of helium and neon, V = 10.0 L, T = 300 K. What is the pressure of the gas?",
       multiple("n = 2.0 mol each", "n")},
      {kIdeal, "n = 2.0 mol per flask, V = 10.0 L, T = 300 K. What is the pressure of the gas?",
       multiple("n = 2.0 mol per", "n")},
      {kIdeal, "n = 2.0 mol, V = 10.0 L; the surrounding air is at T = 300 K. What is the pressure of the gas?",
       surroundings("T", "surrounding air is at T = 300 K")},
      {kIdeal, "n = 2.0 mol, V = 10.0 L, T = 300 K outside the flask. What is the pressure of the gas?",
       surroundings("T", "T = 300 K outside the flask")},
      // Words that agree: the symbol's own state, a change from the first state to the second, the
      // state words of a quantity named once, a condition on the surroundings.
      {kCharles, "V1 = 2.0 L is the initial volume, T1 = 300 K the starting temperature and T2 = 360 K is the final "
                 "temperature. Find the final volume.",
       ""},
      {kCharles, "At the start, V1 = 2.0 L; the gas is heated from T1 = 300 K to T2 = 360 K. Find the final volume.",
       ""},
      {kIdeal, "n = 2.0 mol, V = 10.0 L and the final temperature is T = 300 K. What is the pressure of the gas?", ""},
      {kBoyle, "P1 = 1.0 atm, V1 = 4.0 L, P2 = 2.0 atm at a constant external temperature. Find the final volume.", ""},
  });
}

TEST(EvidenceRules, HarmlessWordsByKind) {
  // Both prefixes state every input their procedure needs, so what a row tests is the words added
  // around them. They end without punctuation, which lets a row choose whether its words join the
  // last value's phrase (" of propanol") or open a clause (", a sample of xenon").
  const std::string charles = "V1 = 2.0 L, T1 = 300 K, T2 = 360 K";
  const std::string ideal = "n = 2.0 mol, V = 10.0 L, T = 300 K";
  // Harmless words must not hide others beside them: a student who records is accepted, but the
  // chemist who doubles the pressure in the next clause is still doubted. The number word "three"
  // passes in "three significant figures" and not in "three flasks"; with no comma before it, that
  // phrase is quoted together with T2 = 360 K.
  expect_doubts({
      // Substances: an element by name, a name by its ending, a description.
      {kIdeal, ideal + ", a sample of xenon. What is the pressure of the gas?", ""},
      {kIdeal, ideal + " of sodium hydrogen carbonate vapour. What is the pressure of the gas?", ""},
      {kIdeal, ideal + " of hypochlorous acid vapour. What is the pressure of the gas?", ""},
      {kIdeal, ideal + " of propanol. What is the pressure of the gas?", ""},
      {kIdeal, ideal + " of a weak diprotic acid. What is the pressure of the gas?", ""},
      // People and what they do to record.
      {kCharles, "A technician records " + charles + ". Find the final volume.", ""},
      {kCharles, "In the lab, a student notes " + charles + ". Find the final volume.", ""},
      // Requests about the answer.
      {kCharles, charles + ". Find the final volume. Give your answer in mL.", ""},
      {kCharles, charles + ". Find the final volume to 3 significant figures.", ""},
      {kCharles, charles + ". Find the final volume to three significant figures and show your working.", ""},
      // Time and order, apparatus and settings, openers and courtesy.
      {kCharles, "Meanwhile, " + charles + " at constant pressure. Find the final volume.", ""},
      // "later" opening its clause says when; before "than" it compares.
      {kCharles, "V1 = 2.0 L at T1 = 300 K; later, T2 = 360 K. Find the final volume.", ""},
      {kCharles, "V1 = 2.0 L at T1 = 300 K. Later the temperature is T2 = 360 K. Find the final volume.", ""},
      {kCharles, "V1 = 2.0 L, T1 = 300 K, and later than that T2 = 360 K. Find the final volume.",
       clause_says("later than that T2 = 360 K")},
      {kCharles, "In a syringe on the bench, " + charles + ". Find the final volume.", ""},
      {kCharles, "Problem 3: " + charles + ". Find the final volume. Thanks!", ""},
      {kCharles, "Quick question: " + charles + ". Find the final volume.", ""},
      // A word of a generated class stays a doubt beside harmless words.
      {kCharles, "A student records " + charles + ", and the chemist doubles the pressure. Find the final volume.",
       clause_says("the chemist doubles the pressure")},
      {kIdeal, ideal + ", and a technician adds more of the acid. What is the pressure of the gas?",
       clause_says("a technician adds more of the acid")},
      // Where a count in words is no rounding, or a word is no harmless kind, the reader asks.
      {kCharles, charles + " with three flasks. Find the final volume.", unknown_words("T2 = 360 K with three flasks")},
  });
}

}  // namespace
}  // namespace qv::ask

/*
 * Tests the path from typed analysis text to a formula string. parse_percentages turns the text
 * into an ordered dict of percentages or masses in grams, percentage_steps reads the same text for
 * the rounding uncertainty of each figure, and formula_from_counts joins symbols and counts into a
 * formula. Dicts are compared through their repr, which fixes key order and number type together.
 * Refusals are compared with their whole message, because the order in which the rules apply
 * decides which one the user sees.
 */
#include <gtest/gtest.h>

#include <string>

#include "toolkit/composition.hpp"

namespace chem {
namespace {

TEST(ParsePercentages, ReadsPairsInOrder) {
  struct Case {
    const char* text;
    const char* expected;  // repr of the dict
  };
  // Separators are optional, so C40H60 splits at the symbols, and leading zeros are dropped.
  // Letter case keeps the element Mg apart from the unit mg: 'Mg 24 mg' reads as 0.024 g of
  // magnesium.
  const Case cases[] = {
      {"C 40.0, H 6.71, O 53.3", "{'C': 40.0, 'H': 6.71, 'O': 53.3}"},
      {"C: 40.0; H=6.71 and O 53.3", "{'C': 40.0, 'H': 6.71, 'O': 53.3}"},
      {"Fe 69.94 O 30.06", "{'Fe': 69.94, 'O': 30.06}"},
      {"  C40H60  ", "{'C': 40.0, 'H': 60.0}"},
      {"C 007, H 93", "{'C': 7.0, 'H': 93.0}"},
      {"C: 40.0%, H: 6.71%, O: 53.3%", "{'C': 40.0, 'H': 6.71, 'O': 53.3}"},
      // Masses in g as written, in mg read in g; a full stop may end the text.
      {"C 2.40 g, H 0.403 g, O 3.20 g", "{'C': 2.4, 'H': 0.403, 'O': 3.2}"},
      {"C 2.40g, H 0.403g.", "{'C': 2.4, 'H': 0.403}"},
      {"C 2400 mg, H 403 mg", "{'C': 2.4, 'H': 0.403}"},
      {"Mg 24 mg, O 16 mg", "{'Mg': 0.024, 'O': 0.016}"},
      {"C 40.0, H 6.71, O 53.3.", "{'C': 40.0, 'H': 6.71, 'O': 53.3}"},
  };
  for (const auto& c : cases) {
    Py r = call(parse_percentages, c.text);
    ASSERT_TRUE(r.ok()) << c.text << " " << qv::pyerror_debug_text(r.error());
    EXPECT_EQ(qv::py_repr(r.value()), c.expected) << c.text;
  }
}

// Pairs are taken from left to right, and for each one a repeated symbol is refused before a zero
// value is.
TEST(ParsePercentages, RefusalsInTheirOrder) {
  const PyError too_few =
      PyError::value("give at least two elements with their percentages, e.g. 'C 40.0, H 6.71, O 53.3'");
  const PyError positive = PyError::value("every percentage must be positive");
  struct Case {
    const char* text;
    PyError error;
  };
  // Full names such as Carbon form no pair, so two of them count as zero elements and give the
  // too-few message, not the unread-text one.
  const Case cases[] = {
      {"C 40", too_few},
      {"", too_few},
      {"Carbon 40, Hydrogen 60", too_few},
      {"C 40%", too_few},
      {"C 40 H 7 C 53", PyError::value("C is given twice")},
      {"C 0, H 100", positive},
      {"C 50, H 0, H 50", positive},  // the first H fails before the second is reached
      {"C 50, H 0.0", positive},
      {"Xy 50, H 50", PyError::value("'Xy' is not an element symbol or name")},
      {"C 50, Q 50", PyError::value("'Q' is not an element symbol or name")},
      {"H 10, H 0", PyError::value("H is given twice")},  // the duplicate before the sign
  };
  for (const auto& c : cases) {
    Py r = call(parse_percentages, c.text);
    ASSERT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.error(), c.error) << c.text;
  }
  // An argument that is not text is a Type error, while bad text is a Value error.
  EXPECT_EQ(call(parse_percentages, 40).error(), PyError::type("a str is required"));
}

// Text the reader cannot take whole is refused by name: skipping it would read another compound.
TEST(ParsePercentages, RefusesTextLeftUnread) {
  const std::string hint = "give each element as its symbol and percentage, e.g. 'C 40.0, H 6.71, O 53.3'";
  struct Case {
    const char* text;
    std::string message;
  };
  // Reading 'C 40,0' as C 40 with a stray 0 would silently change the figure, so a comma between
  // digits gets its own message. A sign is reported ahead of the element count: 'C -40, H 60' has
  // one readable pair, yet the message is about the sign. Other leftovers are quoted as they
  // stand, as with 1e3, where 1 is read and 'e3' remains.
  const Case cases[] = {
      {"C 40,0, H 6,71, O 53,3", "could not read '40,0': the decimal separator is a point"},
      {"C -40, H 60", "could not read '-40': a percentage is written without a sign"},
      {"C 40, H +6.5", "could not read '+6.5': a percentage is written without a sign"},
      {"C 40, H \u22126.5", "could not read '\u22126.5': a percentage is written without a sign"},
      {"Na:20=O 80", "could not read '=': " + hint},
      {"C 12.5.5, H 3", "could not read '.5': " + hint},
      {"Carbon 40, C 50, H 50", "could not read 'Carbon 40': " + hint},
      {"C 1e3, H 5", "could not read 'e3': " + hint},
      {"C 40.0, H 6.71, O 53.3, N", "could not read 'N': " + hint},
      {"C 2.4 kg, H 0.4 kg", "could not read 'kg': " + hint},
      {"C 2.4 gram, H 0.4 gram", "could not read 'gram': " + hint},
      {"C 40.. H 6.71", "could not read '..': " + hint},
      {"C 2.40 g, H 6.71", "give every element as a percentage or every element as a mass in g or mg"},
  };
  for (const auto& c : cases) {
    Py r = call(parse_percentages, c.text);
    ASSERT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.error(), PyError::value(c.message)) << c.text;
  }
}

TEST(PercentageSteps, HalfAUnitInTheLastDigit) {
  Py r = call(percentage_steps, "C 40, H 6.71, O 53.3");
  ASSERT_TRUE(r.ok()) << qv::pyerror_debug_text(r.error());
  // 40 is written to whole units, so its step is 1 / 2 = 0.5; 6.71 is written to hundredths,
  // giving 0.01 / 2 = 0.005.
  EXPECT_EQ(qv::py_repr(r.value()), "{'C': 0.5, 'H': 0.005, 'O': 0.05}");
  // Masses: the step in g.
  Py masses = call(percentage_steps, "C 2.40 g, H 403 mg");
  ASSERT_TRUE(masses.ok()) << qv::pyerror_debug_text(masses.error());
  // The trailing zero of 2.40 counts as a written digit, which a parsed float would have lost. For
  // 403 mg the step is 0.5 mg, converted to 0.0005 g.
  EXPECT_EQ(qv::py_repr(masses.value()), "{'C': 0.005, 'H': 0.0005}");
}

TEST(FormulaFromCounts, OrderCountsAndSkips) {
  struct Case {
    Py order;
    Py counts;
    const char* expected;
  };
  // A count that is zero, None or absent drops the symbol, and a count equal to 1 is left
  // unwritten. Hence 1.0 disappears while 2.0 is printed as it is, giving CH2.0.
  const Case cases[] = {
      {list_of({"C", "H", "O"}), dict_of({{"C", 6}, {"H", 12}, {"O", 6}}), "C6H12O6"},
      {list_of({"C", "H", "O"}), dict_of({{"C", 1}, {"H", 4}}), "CH4"},
      {list_of({"O", "C"}), dict_of({{"C", 1}, {"O", 2}}), "O2C"},  // the order argument's order
      {list_of({"C", "H"}), dict_of({{"C", 0}, {"H", 2}}), "H2"},
      {list_of({"C", "H"}), dict_of({{"C", Py()}, {"H", 2}}), "H2"},
      {list_of({"C", "H"}), dict_of({{"C", 1.0}, {"H", 2.0}}), "CH2.0"},
      {list_of({"N", "a"}), dict_of({{"N", 1}}), "N"},
      {list_of({}), dict_of({{"C", 6}}), ""},
      {Py("CO"), dict_of({{"C", 1}, {"O", 2}}), "CO2"},  // any iterable of symbols
  };
  for (const auto& c : cases) {
    Py r = call(formula_from_counts, c.order, c.counts);
    ASSERT_TRUE(r.ok()) << qv::py_repr(c.counts.value()) << " " << qv::pyerror_debug_text(r.error());
    EXPECT_EQ(r.value().str(), c.expected) << qv::py_repr(c.counts.value());
  }
  // A counts value without get(), a symbol that is not text, an order that does not iterate.
  EXPECT_FALSE(call(formula_from_counts, list_of({"C"}), list_of({1})).ok());
  // The count 2 is found under the integer key 1, so the failure comes from using that key as
  // text. Only the error kind is compared here.
  EXPECT_EQ(call(formula_from_counts, list_of({1}), dict_of({{1, 2}})).error().kind, qv::PyErrorKind::Type);
  EXPECT_EQ(call(formula_from_counts, 5, dict_of({})).error(), PyError::type("object is not iterable"));
}

}  // namespace
}  // namespace chem

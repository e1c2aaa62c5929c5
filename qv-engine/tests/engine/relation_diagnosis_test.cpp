/*
 * Compares the sentences built from a solver outcome with their full expected text, number format
 * included. An outcome names a symbol; the symbol list supplies its description and sign rule, and
 * the model supplies the unit of its kind. Any change of wording in diagnose_inputs must therefore
 * be repeated here.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/relations_internal.hpp"
#include "relation_pack.hpp"

namespace qv {
namespace {

using C = CandidateOutcome;
using test::relation_model;

SymbolSpec symbol(std::string name, std::string kind, std::string sign, std::string desc = "") {
  SymbolSpec s;
  s.name = std::move(name);
  s.kind = std::move(kind);
  s.sign = std::move(sign);
  s.desc = std::move(desc);
  return s;
}

// T has no description, so messages name it by its kind. q reaches the fallbacks: its kind is
// written with a space for the underscore, and its sign word is not a known one.
const std::vector<SymbolSpec> kSymbols = {
    symbol("T", "temperature", "positive"),
    symbol("n", "amount", "nonnegative", "amount of gas"),
    symbol("x", "dimensionless", "any", "root"),
    symbol("q", "charge_density", "weird"),
};

// Ends the messages that blame the inputs together rather than a single one. The leading space is
// needed because the text is appended right after a full stop.
constexpr const char* kCannotHold = " These inputs cannot all hold at once: check each value and its unit.";

TEST(RelationDiagnosis, EveryOutcomeHasItsSentence) {
  // n has no entry here, so its message must build -0.25 mol from the value and the unit of its
  // kind.
  const std::unordered_map<std::string, std::string> shown = {{"T", "-5 K"}};
  struct Case {
    C outcome;
    std::string message;
  };
  // Exponents are rounded down, not to the nearest: -320.4 shows as 1e-321 and 350.7 as 1e350. A
  // TargetViolation with two values shows the first, -1.23456 cut to four significant digits as
  // -1.235, while Ambiguous lists both values and their count.
  const Case cases[] = {
      {C{C::InputViolation{-5.0, "T"}}, "temperature (T) must be greater than zero, but it was given as -5 K. Check this input."},
      {C{C::InputViolation{-0.25, "n"}},
       "amount of gas (n) must be zero or more, but it was given as -0.25 mol. Check this input."},
      {C{C::TargetViolation{"n", {-1.23456, -7.0}}},
       std::string("with these inputs, amount of gas (n) would come out as -1.235 mol, which is impossible: it must be "
                   "zero or more.") + kCannotHold},
      {C{C::NoRealValue{"x"}},
       std::string("with these inputs, no real value of root (x) satisfies the formula (it would need, for example, the "
                   "square root or logarithm of a negative number, or a division by zero).") + kCannotHold},
      {C{C::Ambiguous{"x", {2.0, 1.0 / 3.0}}},
       "these inputs allow 2 values of root (x): 2, 0.3333. The formula alone cannot choose between them; use a "
       "capability or a condition that tells them apart."},
      {C{C::OutOfRange{-320.4, "n"}},
       "with these inputs, amount of gas (n) comes out at about 1e-321 mol, smaller than the smallest number this "
       "program can represent (about 1e-308): it is effectively zero."},
      {C{C::OutOfRange{400.2, "x"}},
       "with these inputs, root (x) comes out at about 1e400, larger than the largest number this program can "
       "represent (about 1e308)."},
      {C{C::Cancellation{"T"}},
       "with these inputs temperature (T) cannot be computed reliably: nearly equal quantities cancel in the formula "
       "and no digit of the result survives in double precision. Check each value and its unit."},
      {C{C::OutOfRangeViolation{-1.0, 350.7, "n"}},
       std::string("with these inputs, amount of gas (n) would come out at about -1e350 mol, which is impossible: it "
                   "must be zero or more.") + kCannotHold},
      {C{C::OutOfRangeViolation{1.0, 350.7, "T"}},
       std::string("with these inputs, temperature (T) would come out at about 1e350 K, which is impossible: it "
                   "must be greater than zero.") + kCannotHold},
      // An unknown sign word and a kind the model lacks: "valid", no unit.
      {C{C::TargetViolation{"q", {3.0}}},
       std::string("with these inputs, charge density (q) would come out as 3, which is impossible: it must be "
                   "valid.") + kCannotHold},
  };
  for (const Case& c : cases) {
    std::optional<std::string> message = diagnose_inputs(kSymbols, relation_model(), c.outcome, shown);
    ASSERT_TRUE(message) << c.message;
    EXPECT_EQ(*message, c.message);
  }
}

// The result is empty rather than a partial sentence: zz is no symbol, t differs from T in case,
// an empty value list leaves nothing to quote, and Found is a success.
TEST(RelationDiagnosis, NoMessageWithoutASymbolOrValues) {
  const std::unordered_map<std::string, std::string> none;
  EXPECT_FALSE(diagnose_inputs(kSymbols, relation_model(), C{C::NoRealValue{"zz"}}, none));
  EXPECT_FALSE(diagnose_inputs(kSymbols, relation_model(), C{C::InputViolation{1.0, "t"}}, none));
  EXPECT_FALSE(diagnose_inputs(kSymbols, relation_model(), C{C::TargetViolation{"n", {}}}, none));
  EXPECT_FALSE(diagnose_inputs(kSymbols, relation_model(), C{C::Ambiguous{"x", {}}}, none));
  EXPECT_FALSE(diagnose_inputs(kSymbols, relation_model(), C{C::Found{1.0, 0.0}}, none));
}

// Four significant digits are kept, so 101325 needs an exponent and becomes 1.013e+05; an empty
// unit adds no trailing space.
TEST(RelationDiagnosis, ValueText) {
  EXPECT_EQ(value_text("K", -5.0), "-5 K");
  EXPECT_EQ(value_text("", 1.0 / 3.0), "0.3333");
  EXPECT_EQ(value_text("Pa", 101325.0), "1.013e+05 Pa");
  EXPECT_EQ(value_text("m", 1e-7), "1e-07 m");
}

}  // namespace
}  // namespace qv

/*
 * Drives solve() on relations, formulas that can be solved for whichever quantity is left open,
 * and compares the SolveResult with exact texts and hand-computed numbers. run() turns a JSON
 * object into an ordered input list, hands it with an optional target to solve() on the shared
 * relation_model(), and returns the result. That result starts out holding leftovers, so a solve()
 * that filled it in without resetting it would fail the checks. The tests go from refusals,
 * through target lookup, defaults and requirements, to results withheld for units or lost
 * precision. The last one loads a small pack of its own instead of the shared model.
 */
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "relation_pack.hpp"

namespace qv {
namespace {

using test::relation_model;

// The inputs of a JSON object, in its key order.
RequestInputs inputs_of(const char* object) {
  RequestInputs inputs;
  // Copied into a local because the temporary returned by json_parse is gone after this statement,
  // while the loop still walks the members. The value is dereferenced unchecked, so a caller must
  // pass valid JSON with an object at the top.
  const Json parsed = *json_parse(object).value;
  for (const auto& [name, value] : parsed.as_object()) inputs.emplace_back(name, json_to_input(value));
  return inputs;
}

// Runs one call from a JSON literal. Without a target, solve() has to work out for itself which
// quantity is wanted.
SolveResult run(std::string_view key, const char* inputs, std::optional<std::string_view> target = std::nullopt) {
  SolveResult r;
  r.outcome = Outcome::UnrecognizedFormat;  // never a solver outcome: shows the result replaced
  // The refusal cases expect an empty list and the solved cases an exact one, so appending to old
  // assumptions would show up in both.
  r.assumptions.push_back("stale");
  solve(r, relation_model(), key, inputs_of(inputs), target);
  return r;
}

// The R of p*V = n*R*T in J/(mol K). The expected pressures and volumes are computed from it, so
// it must agree with the model's constant to within the tolerances used below.
constexpr double kR = 8.314462618;

// Messages are compared in full, so their wording, the order in which quantities are listed and
// the number format are all fixed here. A change to any sentence or to a quantity's description in
// the model needs the matching row changed too.
TEST(RelationSolve, RefusalsAndTheirSentences) {
  struct Case {
    const char* key;
    const char* inputs;
    std::optional<std::string_view> target;
    const char* outcome;
    const char* message;
  };
  // Some rows rest on arithmetic. For the quadratic, 1, -3, 2 factors into (x - 1)(x - 2), hence
  // two roots; 1, 0, 1 has no real root; 1, 3, 2 has -1 and -2, both barred where x must be
  // positive. For growth, 1000 / ln 10 is 434.29, so the exponent reads 434, and -434.29 rounds
  // down to -435. In the difference rows the gap shrinks from 1e-11 through 2e-13 and 2e-14 to
  // 2e-15, and the answer goes from three certain digits to two and then to none worth showing.
  const Case cases[] = {
      {"ideal_gas", R"({"P": 1})", std::nullopt, "INVALID_INPUT",
       "'P' is not an input of ideal_gas. It takes: p (pressure, Pa), V (volume, m^3), n (amount, mol), "
       "T (temperature, K)."},
      {"ideal_gas", R"({"p": "1 kg"})", std::nullopt, "INVALID_INPUT",
       "p is a pressure: its unit must be like Pa, not 'kg'."},
      {"ideal_gas", R"({"p": "one bar"})", std::nullopt, "INVALID_INPUT",
       "cannot read p='one bar': give a number and a unit of pressure (e.g. '3 Pa')."},
      {"ideal_gas", R"({"p": "1 bar"})", "heat", "INVALID_INPUT",
       "target 'heat' is not a quantity of ideal_gas. It has: p (pressure, Pa), V (volume, m^3), n (amount, mol), "
       "T (temperature, K)."},
      {"ideal_gas", R"({"p": "1 bar", "V": 1, "T": 300})", "pressure", "INVALID_INPUT",
       "p is given as an input and asked for as the target."},
      {"ideal_gas", R"({"p": "1 bar", "V": 1, "T": 300, "n": 1})", std::nullopt, "INVALID_INPUT",
       "every quantity of ideal_gas is given; leave out the one to compute (or pass target=)."},
      // Two open quantities, p (the left-hand side) among them: p is the target and n is missing.
      {"ideal_gas", R"({"V": "1 L", "T": "300 K"})", std::nullopt, "NEEDS_INPUT",
       "ideal_gas needs n (amount of gas, mol). Example: solve('ideal_gas', V='... m^3', n='... mol', T='... K')."},
      // Two open quantities, neither of them the left-hand side: no target.
      {"ideal_gas", R"({"p": "1 bar", "V": "1 L"})", std::nullopt, "NEEDS_INPUT",
       "ideal_gas needs n (amount of gas, mol), T (temperature, K). Example: solve('ideal_gas', V='... m^3', "
       "n='... mol', T='... K')."},
      {"ideal_gas", R"({"p": "1 bar", "V": "1 L"})", "T", "NEEDS_INPUT",
       "ideal_gas needs n (amount of gas, mol). Example: solve('ideal_gas', p='... Pa', V='... m^3', n='... mol')."},
      {"ideal_gas", R"({"p": "1 atm", "T": "-5 K", "V": "24.8 L"})", std::nullopt, "INVALID_INPUT",
       "Ideal gas law: temperature (T) must be greater than zero, but it was given as -5 K. Check this input."},
      {"ideal_gas", R"({"p": "1 atm", "T": -5.5, "V": "24.8 L"})", std::nullopt, "INVALID_INPUT",
       "Ideal gas law: temperature (T) must be greater than zero, but it was given as -5.5 K. Check this input."},
      {"quadratic", R"({"a": 1, "b": -3, "c": 2})", std::nullopt, "AMBIGUOUS",
       "Quadratic: these inputs allow 2 values of root (x): 2, 1. The formula alone cannot choose between them; use a "
       "capability or a condition that tells them apart."},
      {"quadratic", R"({"a": 1, "b": 0, "c": 1})", std::nullopt, "INVALID_INPUT",
       "Quadratic: with these inputs, no real value of root (x) satisfies the formula (it would need, for example, the "
       "square root or logarithm of a negative number, or a division by zero). These inputs cannot all hold at once: "
       "check each value and its unit."},
      {"quadratic_positive", R"({"a": 1, "b": 3, "c": 2})", std::nullopt, "INVALID_INPUT",
       "Quadratic with a positive root: with these inputs, root (x) would come out as -1, which is impossible: it must "
       "be greater than zero. These inputs cannot all hold at once: check each value and its unit."},
      {"growth", R"({"k": 1000})", std::nullopt, "OUT_OF_SCOPE",
       "Growth: with these inputs, growth factor (y) comes out at about 1e434, larger than the largest number this "
       "program can represent (about 1e308)."},
      {"growth", R"({"k": -1000})", std::nullopt, "OUT_OF_SCOPE",
       "Growth: with these inputs, growth factor (y) comes out at about 1e-435, smaller than the smallest number this "
       "program can represent (about 1e-308): it is effectively zero."},
      {"loss", R"({"k": 1000})", std::nullopt, "INVALID_INPUT",
       "Loss: with these inputs, amount (y) would come out at about -1e434 mol, which is impossible: it must be zero "
       "or more. These inputs cannot all hold at once: check each value and its unit."},
      {"log_gap", R"({"a": 1e-20, "b": 1e-20})", std::nullopt, "OUT_OF_SCOPE",
       "Log gap: with these inputs dimensionless (y) cannot be computed reliably: nearly equal quantities cancel in "
       "the formula and no digit of the result survives in double precision. Check each value and its unit."},
      // Relative error about 1.1e-4: three certain digits.
      {"difference", R"({"a": "1.00000000001 m", "b": "1 m"})", std::nullopt, "OUT_OF_SCOPE",
       "Difference: with these inputs only about 3 significant digits of difference (d) are certain (nearly equal "
       "quantities cancel in the formula): difference ≈ 1e-11 m. Give the inputs with more significant digits, or "
       "check that they are not almost equal by mistake."},
      // Relative error about 4e-3 (n = 2) and about 0.05 (n = 1).
      {"difference", R"({"a": 1.0000000000002, "b": 1})", std::nullopt, "OUT_OF_SCOPE",
       "Difference: with these inputs only about 2 significant digits of difference (d) are certain (nearly equal "
       "quantities cancel in the formula): difference ≈ 2.00062e-13 m. Give the inputs with more significant digits, "
       "or check that they are not almost equal by mistake."},
      {"difference", R"({"a": 1.00000000000002, "b": 1})", std::nullopt, "OUT_OF_SCOPE",
       "Difference: with these inputs difference (d) cannot be computed reliably: nearly equal quantities cancel in "
       "the formula. Give the inputs with more significant digits, or check that they are not almost equal by "
       "mistake."},
      // Relative error about 0.5: not one digit.
      {"difference", R"({"a": "1.000000000000002 m", "b": "1 m"})", std::nullopt, "OUT_OF_SCOPE",
       "Difference: with these inputs difference (d) cannot be computed reliably: nearly equal quantities cancel in "
       "the formula. Give the inputs with more significant digits, or check that they are not almost equal by "
       "mistake."},
      {"far_form", R"({"x": 3})", std::nullopt, "INVALID_INPUT",
       "Far form: with these inputs, no real value of dimensionless (y) satisfies the formula (it would need, for "
       "example, the square root or logarithm of a negative number, or a division by zero). These inputs cannot all "
       "hold at once: check each value and its unit."},
  };
  for (const Case& c : cases) {
    SolveResult r = run(c.key, c.inputs, c.target);
    EXPECT_EQ(outcome_word(r.outcome), c.outcome) << c.key << " " << c.inputs;
    EXPECT_EQ(r.message, c.message) << c.key << " " << c.inputs;
    // A refusal leaves value, unit and target unset even when the inputs were read and a root was
    // computed. A rejected number can therefore appear in the message but not in the fields.
    EXPECT_FALSE(r.value);
    EXPECT_FALSE(r.unit);
    EXPECT_FALSE(r.target);
    // Also catches the leftover assumption that run() planted.
    EXPECT_TRUE(r.given.empty() && r.assumptions.empty() && r.phrase.empty() && r.name.empty());
    // Refusals after the root search carry the target and the inputs; earlier ones do not.
    const bool after_search = std::string_view(c.message).starts_with(test::relation_named(c.key).name + ": ");
    // The two stages are told apart by how the message opens. Later refusals begin with the
    // display name and a colon, as in 'Ideal gas law: temperature...', while earlier ones use the
    // key, as in 'ideal_gas needs n', or start with the input itself.
    EXPECT_EQ(r.solved_for.has_value(), after_search) << c.message;
    EXPECT_EQ(!r.si.empty(), after_search) << c.message;
  }
}

// The inputs convert to 1 mol, 26.85 + 273.15 = 300 K and 0.0248 m^3, so p = 8.314462618 * 300 /
// 0.0248, about 100578.18 Pa. With p the one open quantity, no target has to be named.
TEST(RelationSolve, ARootAnswersWithItsDescription) {
  SolveResult r = run("ideal_gas", R"({"n": 1, "T": "26.85 degC", "V": "24.8 L"})");
  EXPECT_EQ(outcome_word(r.outcome), "SOLVED");
  EXPECT_EQ(r.message, "");
  ASSERT_TRUE(r.value);
  EXPECT_NEAR(*r.value, kR * 300.0 / 0.0248, 1e-9);
  // The 48 characters end right after the decimal point, which pins the key order and the whole
  // part without depending on the last digits of the division.
  EXPECT_EQ(answer_json(r).dump().substr(0, 48), R"({"outcome":"SOLVED","message":"","value":100578.)");
  EXPECT_EQ(r.unit, "Pa");
  EXPECT_EQ(r.solved_for, "p");
  EXPECT_EQ(r.target, "p");
  EXPECT_EQ(r.phrase, "pressure");
  EXPECT_EQ(r.name, "Ideal gas law");
  EXPECT_EQ(r.equation, "p*V = n*R*T");
  EXPECT_EQ(r.assumptions, std::vector<std::string>{"ideal gas"});
  // The list of several outputs stays empty for a relation, which answers with a single value.
  EXPECT_TRUE(r.values.empty());
  ASSERT_EQ(r.si.size(), 3u);
  // The SI inputs keep the order of the request (n, T, V), not the order in which the relation
  // lists its quantities (p, V, n, T).
  EXPECT_EQ(r.si[0], (std::pair<std::string, double>{"n", 1.0}));
  EXPECT_EQ(r.si[1].first, "T");
  EXPECT_NEAR(r.si[1].second, 300.0, 1e-12);
  // Compared exactly, so the expected value is written as the same product the unit conversion
  // forms; the literal 0.0248 could differ in its last bit. The temperature above needs a
  // tolerance because an offset is added to it.
  EXPECT_EQ(r.si[2], (std::pair<std::string, double>{"V", 24.8 * 0.001}));
  ASSERT_EQ(r.given.size(), 3u);
  EXPECT_EQ(r.given[0].name, "n");
  EXPECT_EQ(r.given[0].unit, "mol");
  // A bare number is shown with the SI unit it was taken to be in, while an input that came with a
  // unit keeps the user's own text.
  EXPECT_EQ(r.given[0].text, "1 mol");
  EXPECT_EQ(r.given[1].text, "26.85 degC");
  EXPECT_EQ(r.given[2].text, "24.8 L");
}

TEST(RelationSolve, TargetsResolveFromTheUsersWords) {
  // By kind, by label phrase, by description, by kind and role.
  const char* inputs = R"({"temperature": "300 K", "volume": "1 m^3", "amount of gas": 2})";
  // The spelling ' Pressure ' shows that case and outer blanks are ignored, and 'pressure/' that
  // an empty role is accepted. Each form must lead to p = 2 * R * 300 / 1.
  for (std::string_view target : {"p", "pressure", "gas pressure", " Pressure ", "pressure/", "pressure/plain"}) {
    SolveResult r = run("ideal_gas", inputs, target);
    EXPECT_EQ(outcome_word(r.outcome), "SOLVED") << target << r.message;
    EXPECT_EQ(r.target, "p");
    ASSERT_TRUE(r.value);
    EXPECT_NEAR(*r.value, 2 * kR * 300.0, 1e-9);
  }
  // A role that does not fit the quantity refuses the target; it is not dropped in favour of the
  // kind alone.
  EXPECT_EQ(outcome_word(run("ideal_gas", inputs, "pressure/absolute").outcome), "INVALID_INPUT");

  // The target asked for overrides the left-hand side and the single open quantity.
  SolveResult volume = run("ideal_gas", R"({"p": "2 Pa", "n": 1, "T": 1})", "volume");
  // From p = 2, n = 1 and T = 1 the volume is R / 2.
  EXPECT_EQ(outcome_word(volume.outcome), "SOLVED");
  ASSERT_TRUE(volume.value);
  // Doubles near 4.157 lie about 8.9e-16 apart, so this tolerance admits a difference of one step
  // at most.
  EXPECT_NEAR(*volume.value, kR / 2, 1e-15);

  // A later input for the same symbol replaces the earlier value but keeps its place.
  SolveResult twice = run("ohm", R"({"I": "1 A", "R": "5 ohm", "current": "2 A"})");
  // 'I' and 'current' name the same symbol. The later 2 A counts, giving 2 * 5 = 10 V where the
  // first value would have given 5.
  EXPECT_EQ(twice.value, 10.0);
  ASSERT_EQ(twice.si.size(), 2u);
  EXPECT_EQ(twice.si[0], (std::pair<std::string, double>{"I", 2.0}));
  EXPECT_EQ(twice.given[0].text, "2 A");
}

TEST(RelationSolve, DefaultsFillOpenQuantities) {
  // p defaults to 1 atm (no assumption text), T to 25 degC; n's default has a unit that does not
  // read and is skipped, so n stays open and becomes the target.
  SolveResult r = run("gas_room", R"({"V": "24.8 L"})");
  EXPECT_EQ(outcome_word(r.outcome), "SOLVED") << r.message;
  EXPECT_EQ(r.target, "n");
  ASSERT_TRUE(r.value);
  // About 1.014 mol, from 101325 Pa, 0.0248 m^3 and 298.15 K.
  EXPECT_NEAR(*r.value, 101325.0 * 0.0248 / (kR * 298.15), 1e-12);
  // The relation's own assumption comes first, then one entry for each default that was used. As
  // p's default has no text, it is announced as 'default p'.
  EXPECT_EQ(r.assumptions, (std::vector<std::string>{"ideal gas", "default p", "room temperature"}));
  ASSERT_EQ(r.si.size(), 3u);
  EXPECT_EQ(r.si[0].first, "V");
  EXPECT_EQ(r.si[1], (std::pair<std::string, double>{"p", 101325.0}));
  EXPECT_EQ(r.si[2].first, "T");
  EXPECT_NEAR(r.si[2].second, 298.15, 1e-12);
  ASSERT_EQ(r.given.size(), 3u);
  // The prefix stands alone because p's default has no text to follow it. Defaults come after the
  // given inputs in this list, just as they do in si.
  EXPECT_EQ(r.given[1].text, "default: ");
  EXPECT_EQ(r.given[2].text, "default: room temperature");

  // The target takes no default, and a given value replaces it.
  SolveResult target = run("gas_room", R"({"V": "24.8 L", "n": 1, "T": "300 K"})", "p");
  // Had p taken its default of 1 atm, it would have been a known quantity instead of the one to
  // compute.
  EXPECT_EQ(outcome_word(target.outcome), "SOLVED");
  ASSERT_TRUE(target.value);
  EXPECT_NEAR(*target.value, kR * 300.0 / 0.0248, 1e-9);
  // No default was used here, so none is listed.
  EXPECT_EQ(target.assumptions, std::vector<std::string>{"ideal gas"});

  // Nothing given: p and T come from defaults, n and V stay open and neither is the lhs.
  SolveResult open = run("gas_room", "{}");
  EXPECT_EQ(outcome_word(open.outcome), "NEEDS_INPUT");
  // The example is written as if the left-hand side p were the target. It therefore names T too,
  // although a default already covers it and T is not among the missing quantities.
  EXPECT_EQ(open.message, "gas_room needs V (volume, m^3), n (amount of gas, mol). Example: solve('gas_room', "
                          "V='... m^3', n='... mol', T='... K').");
}

TEST(RelationSolve, RequirementsJoinTheAssumptions) {
  SolveResult r = run("ohm", R"({"I": "2 A", "R": "5 ohm"})");
  EXPECT_EQ(outcome_word(r.outcome), "SOLVED");
  EXPECT_EQ(r.value, 10.0);
  EXPECT_EQ(r.unit, "V");
  // A requirement of the relation is not tested against the inputs; it is written out as a
  // sentence after the ordinary assumptions, so the user can see what the answer depends on.
  EXPECT_EQ(r.assumptions,
            (std::vector<std::string>{"ohmic conductor", "the situation is: electric circuit, steady current"}));
  SolveResult resistance = run("ohm", R"({"V": "10 kV", "I": "2 mA"})");
  ASSERT_TRUE(resistance.value);
  // 10000 V / 0.002 A is 5e6 ohm. Doubles of that size are about 9.3e-10 apart, so the tolerance
  // leaves room for rounding in the two prefix conversions and the division.
  EXPECT_NEAR(*resistance.value, 5e6, 1e-8);
}

// The numbers alone would give 10 V, but the value is withheld. Unlike the refusals above, this
// result keeps its unit, target, phrase and given inputs, so a caller must look at the outcome and
// not take a filled-in unit as a sign of success.
TEST(RelationSolve, AFormulaWithInconsistentUnitsIsNeverShown) {
  SolveResult r = run("ohm_unchecked", R"({"I": "2 A", "R": "5 ohm"})");
  EXPECT_EQ(outcome_word(r.outcome), "INTERNAL_ERROR");
  EXPECT_EQ(r.message, "Ohm's law, units unchecked: the units of this formula are not consistent, so its result is "
                       "not shown.");
  EXPECT_FALSE(r.value);
  EXPECT_EQ(r.unit, "V");
  EXPECT_EQ(r.target, "V");
  EXPECT_EQ(r.phrase, "voltage");
  EXPECT_EQ(r.given.size(), 2u);
}

TEST(RelationSolve, AnUncertainZeroIsAnExactAnswer) {
  // 1 + 2^-50 - 1 is below its own error bound: the answer is 0, and 0 has no relative error.
  SolveResult r = run("difference", R"({"a": 1.0000000000000009, "b": 1})");
  EXPECT_EQ(outcome_word(r.outcome), "SOLVED") << r.message;
  // Exactly zero, not the tiny raw difference: what lies below the error bound is not reported as
  // a number.
  EXPECT_EQ(r.value, 0.0);
  // A relative error of 1e-5 or less is shown.
  SolveResult small = run("difference", R"({"a": "1.0001 m", "b": "1 m"})");
  // The refused gap of 1e-11 had a relative error near 1e-4. At the same absolute error a gap of
  // 1e-4 has one near 1e-11, far inside the limit.
  EXPECT_EQ(outcome_word(small.outcome), "SOLVED");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The pack gives both symbols the kind 'widget' but declares no kinds. Loading accepts this, so
// the defect surfaces when solving: y = x would give 1, yet there is no unit to give it in.
TEST(RelationSolve, ASymbolWithoutADeclaredKindIsAPackDefect) {
  PackLoad load = load_pack(R"({"kinds": {}, "relations": [{"key": "w", "name": "W", "lhs": "y", "order": ["x", "y"],
    "symbols": {"x": {"kind": "widget"}, "y": {"kind": "widget"}}, "forms": {"y": [{"form": {"s": "x"},
    "terms": [], "bounded_terms": []}]}, "residual_terms": [], "residual_bounded": []}]})");
  // Stops the test on a load error, since the model is dereferenced right after.
  ASSERT_TRUE(load.ok()) << load.error;
  SolveResult r;
  solve(r, *load.model, "w", {{"x", RawInput::integer(1)}}, std::nullopt);
  EXPECT_EQ(outcome_word(r.outcome), "INTERNAL_ERROR");
  // The messages that list the quantities still read: the unit is left empty.
  solve(r, *load.model, "w", {}, std::nullopt);
  // The second call reuses r, so the message must replace the one left by the first. With nothing
  // given, the left-hand side y becomes the target and x is reported missing; the empty unit
  // leaves the gap after the comma and after the dots.
  EXPECT_EQ(r.message, "w needs x (widget, ). Example: solve('w', x='... ').");
}

}  // namespace
}  // namespace qv

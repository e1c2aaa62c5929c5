/*
 * Tests solve() on procedures, the capabilities computed either by a native function or by
 * formulas held in the pack. In most tests a FakeNative stands behind the model: its answer
 * callback writes the outcome, and it records the key, the converted inputs and the number of
 * calls. A request is thus followed from raw JSON values through typing, the missing-input check
 * and the whole-number check to the native call, then through the residual gate to the JSON
 * answer. The formula tests use no native function and build small packs to reach conditions,
 * outputs and equations. Each fake is declared before its model, which calls it through a pointer,
 * so it outlives the model.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "test_pack.hpp"

namespace qv {
namespace {

using test::FakeNative;
using test::test_model;

// Reads one JSON value, so a text input needs its own quotes inside the literal: "300" is a number
// and "\"300 K\"" a string. The parse result is not checked, so the literal must be valid JSON.
RawInput in(const char* json) { return json_to_input(*json_parse(json).value); }

// Inputs are a list of pairs, not a map, so a test can fix their order and repeat a name.
SolveResult run(const Model& model, std::string_view key, RequestInputs inputs,
                std::optional<std::string_view> target = std::nullopt) {
  SolveResult r;
  r.outcome = Outcome::UnrecognizedFormat;  // never a solver outcome: shows the result replaced
  // Refusals must come back with an empty given list and solved answers with exact counts, so this
  // entry would be noticed if solve() kept it.
  r.given.push_back(SolvedValue{"stale", "", 0.0, ""});
  solve(r, model, key, inputs, target);
  return r;
}

// A complete, valid set for activation_energy: plain numbers for the rate constants and texts with
// units for the temperatures. Tests that use it reach the native function.
RequestInputs activation_inputs() {
  return {{"k1", in("0.001")}, {"T1", in("\"300 K\"")}, {"k2", in("0.005")}, {"T2", in("\"320 K\"")}};
}

// Comparing the whole dump also fixes the order of the keys and shows which ones are left out.
std::string answer(const SolveResult& r) { return answer_json(r).dump(); }

TEST(Solve, UnknownCapability) {
  FakeNative fake;
  Model m = test_model(&fake);
  SolveResult r = run(m, "nope", {{"x", in("1")}}, "x");
  EXPECT_EQ(answer(r), R"({"outcome":"INVALID_INPUT","message":"unknown capability 'nope'","value":null,"unit":null})");
  EXPECT_TRUE(r.given.empty());
  // Keys are matched with their case, so a capital letter makes the key unknown.
  EXPECT_EQ(run(m, "Activation_energy", {}).message, "unknown capability 'Activation_energy'");
  // An unknown key is refused before anything reaches the native function.
  EXPECT_EQ(fake.calls, 0);
}

TEST(Solve, SolvedAnswerHasEveryKeyInOrder) {
  FakeNative fake;
  fake.answer = [](NativeOutcome& o) {
    // The number after the outputs is the residual, the native function's own measure of how well
    // its answer fits; 0.0 is a perfect fit.
    o.result = NativeOutcome::Solved{{{"Ea", Json::number(52000.0)}, {"Ea_kJ", Json::number(52.0)}, {"extra", Json::string("x")}}, 0.0};
  };
  Model m = test_model(&fake);
  // A target has no effect on a procedure: the answer still names its primary output, Ea.
  SolveResult r = run(m, "activation_energy", activation_inputs(), "ignored");
  // Outputs keep the order in which the native function wrote them. One without a unit gets an
  // empty text, and a text output such as 'extra' is passed on as text.
  EXPECT_EQ(answer(r),
            R"({"outcome":"SOLVED","message":"","value":52000.0,"unit":"J/mol","solved_for":"Ea",)"
            R"("si":[["k1",0.001],["T1",300.0],["k2",0.005],["T2",320.0]],)"
            R"("values":[["Ea",52000.0,"J/mol"],["Ea_kJ",52.0,""],["extra","x",""]],)"
            R"("target":"Ea","phrase":"activation energy","assumptions":["k1, k2 > 0","Ea independent of T"],)"
            R"("name":"Activation energy from two rate constants","equation":"two-point Arrhenius equation solved for Ea"})");
  EXPECT_EQ(fake.calls, 1);
  EXPECT_EQ(fake.key, "activation_energy");
  ASSERT_EQ(fake.inputs.size(), 4u);
  // The native function receives converted numbers, so '320 K' arrives as 320.0 and it never has
  // to read units.
  EXPECT_EQ(std::get<InputNumber>(fake.inputs.at("T2")).value, 320.0);
  ASSERT_EQ(r.given.size(), 4u);
  EXPECT_EQ(r.given[1].name, "T1");
  EXPECT_EQ(r.given[1].unit, "K");
  EXPECT_EQ(r.given[1].value, 300.0);
  EXPECT_EQ(r.given[0].unit, "");
}

TEST(Solve, ResidualGate) {
  struct Case {
    double residual;
    bool passes;
  };
  // The next double above the limit, which shows that 1e-9 itself still passes and nothing larger
  // does.
  const double above = std::nextafter(1e-9, 1.0);
  // NaN must fail, so the gate has to accept small residuals rather than reject large ones: a test
  // of the form 'residual > limit' is false for NaN and would let it through. The residual is
  // compared with its sign, which is why -1.0 passes, yet negative infinity is refused although it
  // is below the limit.
  const Case cases[] = {{0.0, true},
                        {1e-9, true},
                        {std::nextafter(1e-9, 0.0), true},
                        {above, false},
                        {1.0, false},
                        {std::numeric_limits<double>::infinity(), false},
                        {-std::numeric_limits<double>::infinity(), false},
                        {std::numeric_limits<double>::quiet_NaN(), false},
                        {-1.0, true}};
  for (const Case& c : cases) {
    FakeNative fake;
    fake.answer = [&](NativeOutcome& o) {
      o.result = NativeOutcome::Solved{{{"Ea", Json::number(1.5)}, {"Ea_kJ", Json::number(0.0015)}}, c.residual};
    };
    Model m = test_model(&fake);
    SolveResult r = run(m, "activation_energy", activation_inputs());
    SCOPED_TRACE(c.residual);
    if (c.passes) {
      EXPECT_EQ(outcome_word(r.outcome), "SOLVED");
      EXPECT_EQ(r.value, 1.5);
      EXPECT_EQ(r.values.size(), 2u);
      continue;
    }
    EXPECT_EQ(outcome_word(r.outcome), "INTERNAL_ERROR");
    EXPECT_EQ(r.message, "I computed a value but it did not pass the checks, so I am not showing it.");
    EXPECT_FALSE(r.value);
    // The whole output list goes along with the primary value; otherwise the rejected number could
    // still be read there.
    EXPECT_TRUE(r.values.empty());
    // The description of the capability stays; the outputs are gone.
    EXPECT_EQ(answer(r),
              R"({"outcome":"INTERNAL_ERROR","message":"I computed a value but it did not pass the checks, so I am not showing it.",)"
              R"("value":null,"unit":"J/mol","solved_for":"Ea","si":[["k1",0.001],["T1",300.0],["k2",0.005],["T2",320.0]],)"
              R"("target":"Ea","phrase":"activation energy","assumptions":["k1, k2 > 0","Ea independent of T"],)"
              R"("name":"Activation energy from two rate constants","equation":"two-point Arrhenius equation solved for Ea"})");
    EXPECT_EQ(r.given.size(), 4u);
  }
}

TEST(Solve, NativeRejectionsAndDefects) {
  FakeNative fake;
  Model m = test_model(&fake);

  // The native function gives a bare clause. The engine puts the capability's name in front and a
  // full stop after it, so native texts should have neither.
  fake.answer = [](NativeOutcome& o) { o.result = NativeOutcome::Rejected{"the two temperatures must differ"}; };
  SolveResult rejected = run(m, "activation_energy", activation_inputs());
  EXPECT_EQ(answer(rejected),
            R"({"outcome":"INVALID_INPUT","message":"Activation energy from two rate constants: the two temperatures must differ.",)"
            R"("value":null,"unit":null,"solved_for":"Ea","si":[["k1",0.001],["T1",300.0],["k2",0.005],["T2",320.0]]})");
  // A rejection keeps solved_for and the SI inputs but drops the given list and the unit, whereas
  // a failed residual keeps the full description.
  EXPECT_TRUE(rejected.given.empty());

  // Three different causes must end in this same text: a native function that declines, one that
  // writes nothing, and a model with no native function at all.
  const std::string defect =
      R"({"outcome":"INTERNAL_ERROR","message":"Internal error: this is a defect in the engine, not a property of )"
      R"(your question. Please report it with the question.","value":null,"unit":null})";
  // Setting a new answer takes effect at once, because the model calls the fake through the
  // pointer it was built with.
  fake.answer = [](NativeOutcome& o) { o.result = NativeOutcome::Declined{}; };
  EXPECT_EQ(answer(run(m, "activation_energy", activation_inputs())), defect);
  fake.answer = [](NativeOutcome&) {};  // writes nothing: the function did not know the key
  EXPECT_EQ(answer(run(m, "activation_energy", activation_inputs())), defect);

  Model without_native = test_model(nullptr);
  EXPECT_EQ(answer(run(without_native, "activation_energy", activation_inputs())), defect);
}

TEST(Solve, PrimaryValueAndPhrase) {
  FakeNative fake;
  Model m = test_model(&fake);
  struct Case {
    std::vector<OutputEntry> outputs;
    std::string value;
  };
  // The primary output lnK is found by name, not by position: in the first row K = 2.0 comes first
  // and 0.5 is still the value. If the first lnK entry is not a usable double the value is null,
  // even when a later lnK would do. The integer 3 is written as 3.0.
  const Case cases[] = {
      {{{"K", Json::number(2.0)}, {"lnK", Json::number(0.5)}}, "0.5"},
      {{{"K", Json::number(2.0)}}, "null"},                                  // no entry for the primary
      {{{"lnK", Json::string("big")}, {"lnK", Json::number(1.0)}}, "null"},  // the first entry counts
      {{{"lnK", *Json::number_literal("1e400")}}, "null"},                   // beyond the double range
      {{{"lnK", Json::integer(3)}}, "3.0"},
  };
  for (const Case& c : cases) {
    fake.answer = [&](NativeOutcome& o) { o.result = NativeOutcome::Solved{c.outputs, 0.0}; };
    SolveResult r = run(m, "equilibrium_k", {{"dT", in("5")}});
    // A primary value that cannot be shown does not change the outcome, so a caller has to expect
    // SOLVED together with a null value.
    EXPECT_EQ(outcome_word(r.outcome), "SOLVED");
    EXPECT_EQ(answer_json(r).find("value")->dump(), c.value);
    // Outputs are neither merged nor filtered; both entries for lnK stay in the list.
    EXPECT_EQ(r.values.size(), c.outputs.size());
    EXPECT_EQ(r.phrase, "equilibrium constant");  // the first declared output's meaning
    EXPECT_EQ(r.solved_for, "lnK");
    EXPECT_EQ(r.unit, "");
    EXPECT_NE(answer(r).find(R"("message":"","value":)"), std::string::npos);
  }
}

TEST(Solve, InputRefusalsAndTheirOrder) {
  FakeNative fake;
  Model m = test_model(&fake);
  struct Case {
    const char* key;
    RequestInputs inputs;
    const char* outcome;
    const char* message;
  };
  // Inputs are handled in request order and the first refusal wins, while missing inputs are
  // reported after the given ones have been read. The offending value is echoed in its own
  // notation: null appears as None, and texts and object keys in single quotes. In the NEEDS_INPUT
  // row the missing symbols come first, then their meanings in the same order.
  const Case cases[] = {
      {"activation_energy", {{"zz", in("1")}, {"T1", in("\"abc\"")}}, "INVALID_INPUT",
       "'zz' is not an input of activation_energy. It takes: k1 (rate constant at T1), T1 (temperature 1), "
       "k2 (rate constant at T2), T2 (temperature 2)."},
      // An earlier refusal ends the call before a later undeclared name is seen.
      {"activation_energy", {{"T1", in("\"abc\"")}, {"zz", in("1")}}, "INVALID_INPUT",
       "cannot read T1='abc': give a number and a unit of temperature (e.g. '3 K')."},
      {"activation_energy", {{"T1", in("\"300 furlongs\"")}}, "INVALID_INPUT",
       "cannot read T1='300 furlongs': give a number and a unit of temperature (e.g. '3 K')."},
      {"activation_energy", {{"T1", in("[300]")}}, "INVALID_INPUT",
       "cannot read T1=[300]: give a number and a unit of temperature (e.g. '3 K')."},
      {"equilibrium_k", {{"V", in("\"5 m\"")}}, "INVALID_INPUT",
       "V is a volume: its unit must be like m^3, not 'm'."},
      {"activation_energy", {{"k1", in("\"two\"")}}, "INVALID_INPUT", "k1='two' is not a number."},
      {"activation_energy", {{"k1", in("null")}}, "INVALID_INPUT", "k1=None is not a number."},
      {"activation_energy", {{"k1", in("\"1/0\"")}}, "INVALID_INPUT", "k1='1/0' is not a number."},
      {"activation_energy", {{"k1", in("{\"value\": 1}")}}, "INVALID_INPUT", "k1={'value': 1} is not a number."},
      {"activation_energy", {{"k1", in("1")}, {"T1", in("300")}}, "NEEDS_INPUT",
       "activation_energy needs k2, T2 (rate constant at T2; temperature 2). Example: "
       "solve('activation_energy', k1=0.001, T1='300 K', k2=0.005, T2='320 K')."},
      {"typed_inputs", {{"formula", in("\"\"")}}, "INVALID_INPUT", nullptr},  // coerce's own message
      {"typed_inputs", {{"moles", in("5")}}, "INVALID_INPUT", "moles: expected a vector, got 5."},
      {"formula_only", {{"x", in("1")}, {"label", in("\"a\"")}}, "INVALID_INPUT",
       "label: a text input is not supported by this build."},
  };
  for (const Case& c : cases) {
    SolveResult r = run(m, c.key, c.inputs);
    SCOPED_TRACE(c.key);
    EXPECT_EQ(outcome_word(r.outcome), c.outcome);
    // The row with a null message is checked separately below, against the text that coerce_input
    // itself returns.
    if (c.message) {
      EXPECT_EQ(r.message, c.message);
    }
    // None of these refusals gets as far as describing the capability, so the inputs already read
    // before the failing one are not reported either.
    EXPECT_FALSE(r.solved_for);
    EXPECT_TRUE(r.si.empty());
    EXPECT_FALSE(r.unit);
  }
  EXPECT_EQ(fake.calls, 0);

  // A refusal by input typing ends with a full stop after its own text.
  InputSpec formula_spec = m.procedures[2].inputs[0];
  // Typing the same input directly yields the text to compare with. This relies on typed_inputs
  // being the third procedure of the test pack, with formula as its first input.
  CoerceResultOf<InputValue> direct = coerce_input(formula_spec, in("\"\""));
  ASSERT_FALSE(direct.ok());
  ASSERT_TRUE(direct.failure().message);
  EXPECT_EQ(run(m, "typed_inputs", {{"formula", in("\"\"")}}).message, *direct.failure().message + ".");
}

TEST(Solve, QuantitiesAndPlainNumbersInSi) {
  FakeNative fake;
  // Solved without outputs: the rows look at the converted inputs, not at the answer.
  fake.answer = [](NativeOutcome& o) { o.result = NativeOutcome::Solved{{}, 0.0}; };
  Model m = test_model(&fake);
  struct Case {
    const char* symbol;
    const char* value;
    double si;
  };
  // An offset unit depends on the kind: 10 degC as a difference is 10, while 300 degC as a
  // temperature becomes 573.15 further down. Blanks are dropped between groups of three digits,
  // also on both sides of a fraction, so '3 000 / 1 500' is 2. A fraction may produce infinity,
  // although the word 'inf' alone is refused below.
  const Case cases[] = {
      {"dT", "\"10 degC\"", 10.0},       // a difference is not shifted
      {"dT", "300", 300.0},
      {"dT", "\"  2.5e1 K \"", 25.0},
      {"V", "\"2 L\"", 0.002},
      {"V", "\"5\"", 5.0},               // a bare number is in the kind's SI unit
      {"n", "\"3/4\"", 0.75},            // n is a plain number (its kind is not in the table)
      {"w", "\"1 000\"", 1000.0},       // a blank between digit groups of three
      {"w", "\"12 345 678\"", 12345678.0},
      {"w", "\"1 000.5\"", 1000.5},
      {"w", "\"-2 500\"", -2500.0},
      {"w", "\"1\\u202f000\"", 1000.0},
      {"w", "\"3 000 / 1 500\"", 2.0},
      {"w", "\"\\u00a0-4\\u2003\"", -4.0},
      {"w", "true", 1.0},
      {"w", "false", 0.0},
      {"w", "\"1e3\"", 1000.0},
      {"w", "\" 6 / 4 \"", 1.5},
      {"w", "\"inf/2\"", std::numeric_limits<double>::infinity()},
      {"w", "2.5", 2.5},
  };
  for (const Case& c : cases) {
    // The leading dT satisfies the required input. In the rows that test dT itself, the second
    // entry replaces the first, so the last SI entry is the tested symbol in either case.
    SolveResult r = run(m, "equilibrium_k", {{"dT", in("1")}, {c.symbol, in(c.value)}});
    SCOPED_TRACE(std::string(c.symbol) + "=" + c.value);
    // The outcome is deliberately not checked: n = 0.75 is refused later for not being a whole
    // number, but its converted value is already in the list.
    ASSERT_FALSE(r.si.empty()) << r.message;
    EXPECT_EQ(r.si.back().first, c.symbol);
    EXPECT_EQ(r.si.back().second, c.si);
  }
  SolveResult t = run(m, "activation_energy", {{"T1", in("\"300 degC\"")}, {"T2", in("\"26.85 °C\"")}, {"k1", in("1")}, {"k2", in("2")}});
  ASSERT_EQ(t.si.size(), 4u);
  // 300 + 273.15 is compared exactly; the next value, 26.85 + 273.15, gets a tolerance for the
  // rounding of the sum.
  EXPECT_EQ(t.si[0].second, 573.15);
  EXPECT_NEAR(t.si[1].second, 300.0, 1e-9);

  // The grouping rule is strict. '1  000' has two blanks, '1234 567' starts with four digits, '1
  // 0000' ends with four, and '1 2/4' would become 12/4 if the blank were dropped. Decimal commas
  // and underscores are refused as well, not reinterpreted.
  const char* not_numbers[] = {"\"inf\"", "\"nan\"", "\"two\"", "\"1,5\"", "\"1_000\"", "\"1/0\"", "\"\"",
                               "\"3 µ\"", "\"x/2\"", "null", "[1]", "\"1e\"",
                               // Any other blank would glue two numbers into a different one.
                               "\"1.8e-5 1\"", "\"5 5\"", "\"1 0\"", "\"2.5 e3\"", "\"1e 5\"", "\"1  000\"",
                               "\"1234 567\"", "\"1 0000\"", "\"- 5\"", "\"1 000.5 6\"", "\"1 2/4\""};
  for (const char* v : not_numbers) {
    EXPECT_EQ(outcome_word(run(m, "equilibrium_k", {{"dT", in("1")}, {"w", in(v)}}).outcome), "INVALID_INPUT") << v;
  }
}

TEST(Solve, RepeatedNameKeepsFirstPlaceAndLastValue) {
  FakeNative fake;
  Model m = test_model(&fake);
  SolveResult r = run(m, "activation_energy",
                      {{"k1", in("1")}, {"T1", in("300")}, {"k2", in("2")}, {"T2", in("320")}, {"k1", in("7")}});
  // Five entries for four names: the repeated k1 keeps its place at the front and takes the later
  // value 7. The same value must reach the native function, or the answer would list inputs it was
  // not computed from.
  ASSERT_EQ(r.si.size(), 4u);
  EXPECT_EQ(r.si[0], (std::pair<std::string, double>{"k1", 7.0}));
  EXPECT_EQ(std::get<InputNumber>(fake.inputs.at("k1")).value, 7.0);
}

TEST(Solve, WholeNumbersAfterRequiredInputs) {
  FakeNative fake;
  Model m = test_model(&fake);
  SolveResult r = run(m, "equilibrium_k", {{"n", in("2.5")}, {"dT", in("1")}});
  // The inputs were read successfully, so this refusal carries solved_for and the SI values,
  // unlike a refusal while typing them.
  EXPECT_EQ(answer(r), R"({"outcome":"INVALID_INPUT","message":"Equilibrium constant: n must be a whole number.",)"
                       R"("value":null,"unit":null,"solved_for":"lnK","si":[["n",2.5],["dT",1.0]]})");
  // 'nan/1' is accepted as a number and is stopped here, because NaN is not whole.
  EXPECT_EQ(run(m, "equilibrium_k", {{"n", in("\"nan/1\"")}, {"dT", in("1")}}).message,
            "Equilibrium constant: n must be a whole number.");
  // Missing inputs are reported before whole numbers are checked.
  EXPECT_EQ(outcome_word(run(m, "equilibrium_k", {{"n", in("2.5")}}).outcome), "NEEDS_INPUT");
  // Negative whole numbers pass.
  EXPECT_EQ(outcome_word(run(m, "equilibrium_k", {{"n", in("-3")}, {"dT", in("1")}}).outcome), "SOLVED");
  // 1e300 is whole but far beyond the 64-bit integers, so the check must work on the double itself
  // and not convert it first.
  EXPECT_EQ(outcome_word(run(m, "equilibrium_k", {{"n", in("\"1e300\"")}, {"dT", in("1")}}).outcome), "SOLVED");
  // Of the five calls, the three refused ones never reach the fake; the two solved ones do.
  EXPECT_EQ(fake.calls, 3 - 1);
}

TEST(Solve, TypedInputsReachTheNativeFunction) {
  FakeNative fake;
  fake.answer = [](NativeOutcome& o) { o.result = NativeOutcome::Solved{{{"M", Json::number(0.018)}}, 0.0}; };
  Model m = test_model(&fake);
  // One input of each sort: a mass with a unit, a formula, an integer and a text with a fixed
  // meaning. Each must arrive in its own variant type, as std::get throws on any other.
  SolveResult r = run(m, "typed_inputs",
                      {{"m", in("\"5 g\"")}, {"formula", in("\"H2O\"")}, {"charge", in("2")}, {"side", in("\"anion\"")}});
  ASSERT_EQ(outcome_word(r.outcome), "SOLVED") << r.message;
  EXPECT_EQ(r.unit, "kg");
  ASSERT_EQ(fake.inputs.size(), 4u);
  EXPECT_EQ(std::get<InputText>(fake.inputs.at("formula")).value, "H2O");
  EXPECT_EQ(std::get<InputInteger>(fake.inputs.at("charge")).value, 2);
  EXPECT_EQ(std::get<InputText>(fake.inputs.at("side")).value, "anion");
  EXPECT_EQ(std::get<InputNumber>(fake.inputs.at("m")).value, 0.005);
  EXPECT_FALSE(fake.inputs.contains("moles"));  // optional and not given
  // Numbers first in request order, then the text inputs.
  ASSERT_EQ(r.given.size(), 3u);
  EXPECT_EQ(r.given[0].name, "m");
  EXPECT_EQ(r.given[0].unit, "kg");
  EXPECT_EQ(r.si, (std::vector<std::pair<std::string, double>>{{"m", 0.005}}));
  // Either order of the two text entries is accepted. Their value is NaN because a text has no SI
  // number, so code that reads given must not compute with it unchecked.
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_TRUE(std::isnan(r.given[i].value));
    EXPECT_EQ(r.given[i].unit, "");
    EXPECT_TRUE((r.given[i].name == "formula" && r.given[i].text == "H2O") ||
                (r.given[i].name == "side" && r.given[i].text == "anion"));
  }
}

// JSON has no way to write infinity, so null stands in its place. The inputs come from fractions
// such as 'inf/2', which are accepted as numbers, and the answer is still solved.
TEST(Solve, NonFiniteSiIsWrittenAsNull) {
  FakeNative fake;
  Model m = test_model(&fake);
  SolveResult r = run(m, "activation_energy",
                      {{"k1", in("\"inf/2\"")}, {"T1", in("300")}, {"k2", in("\"-inf/1\"")}, {"T2", in("320")}});
  ASSERT_EQ(outcome_word(r.outcome), "SOLVED");
  EXPECT_NE(answer(r).find(R"("si":[["k1",null],["T1",300.0],["k2",null],["T2",320.0]])"), std::string::npos);
}

TEST(Solve, FirstRecordOfAKeyAnswers) {
  FakeNative fake;
  Model m = test_model(&fake);
  EXPECT_EQ(run(m, "activation_energy", activation_inputs()).name, "Activation energy from two rate constants");
}

TEST(Solve, FormulaProcedures) {
  Model m = test_model(nullptr);
  SolveResult r = run(m, "formula_only", {{"x", in("4")}});
  // With x = 4 the outputs are y = 8 and r = 2, computed without a native function. An empty
  // assumptions list leaves its key out of the answer altogether.
  EXPECT_EQ(answer(r), R"({"outcome":"SOLVED","message":"","value":8.0,"unit":"m","solved_for":"y","si":[["x",4.0]],)"
                       R"("values":[["y",8.0,"m"],["r",2.0,""]],"target":"y","phrase":"twice x",)"
                       R"("name":"Formula capability","equation":"y = 2x"})");
  // Twice -0.0 is -0.0, and the answer must not show the sign.
  EXPECT_EQ(run(m, "formula_only", {{"x", in("-0.0")}}).values[0].value.dump(), "0.0");
  EXPECT_EQ(answer(run(m, "formula_only", {{"x", in("7")}})),
            R"({"outcome":"INVALID_INPUT","message":"Formula capability: the condition x != 7 does not hold for these inputs.",)"
            R"("value":null,"unit":null,"solved_for":"y","si":[["x",7.0]]})");
  // x = -4 meets the condition x != 7, so it is an output that fails here; the message names the
  // output r and not the input.
  EXPECT_EQ(run(m, "formula_only", {{"x", in("-4")}}).message,
            "Formula capability: r has no real value for these inputs.");
  EXPECT_EQ(outcome_word(run(m, "formula_only", {{"x", in("\"nan/1\"")}}).outcome), "INVALID_INPUT");  // NaN never holds
  // Infinity does satisfy x != 7, so it gets past the condition and ends as an internal error
  // instead of a refusal.
  EXPECT_EQ(outcome_word(run(m, "formula_only", {{"x", in("\"inf/1\"")}}).outcome), "INTERNAL_ERROR");
}

// Formula procedures with conditions of every operator, effectively-zero outputs, failing
// evaluations and equations that do or do not hold.
TEST(Solve, FormulaConditionsAndChecks) {
  // Builds a pack with a single procedure from text fragments. Its one condition compares x itself
  // with zero by the given operator; outputs and equations must be complete JSON arrays.
  auto pack = [](const std::string& op, const std::string& outputs, const std::string& equations) {
    return R"({"kinds": {}, "relations": [], "procedures": [{"key": "p", "name": "P", "primary": "y",
      "inputs": [{"symbol": "x", "kind": "number", "meaning": "x"}],
      "conditions": [{"text": "cond", "diff": {"s": "x"}, "op": ")" + op + R"("}],
      "outputs": )" + outputs + R"(, "equations": )" + equations + "}]}";
  };
  const std::string twice = R"([{"symbol": "y", "kind": "number", "expr": {"*": [{"n": 2}, {"s": "x"}]}}])";
  struct Cond {
    const char* op;
    double x;
    bool holds;
  };
  // The ordering operators are tried on both sides of zero and at zero. For '!=' a difference of
  // 1e-12 still counts as zero and 1e-11 does not. '==' at 0 and an empty operator are expected
  // not to hold, so an operator outside the first five blocks the answer rather than letting it
  // pass unchecked.
  const Cond conds[] = {{">", 1, true},    {">", 0, false},     {"<", -1, true},     {"<", 0, false},
                        {">=", 0, true},   {">=", -1, false},   {"<=", 0, true},     {"<=", 1, false},
                        {"!=", 1e-11, true}, {"!=", 1e-12, false}, {"==", 0, false}, {"", 1, false}};
  for (const Cond& c : conds) {
    PackLoad load = load_pack(pack(c.op, twice, "[]"));
    ASSERT_TRUE(load.ok()) << load.error;
    SolveResult r = run(*load.model, "p", {{"x", RawInput::floating(c.x)}});
    EXPECT_EQ(outcome_word(r.outcome), c.holds ? "SOLVED" : "INVALID_INPUT") << c.op << " " << c.x;
  }

  struct Run {
    std::string outputs;
    std::string equations;
    double x;
    std::string outcome;
    std::string message;
  };
  // y = 10^(-400 x). For x = 1 this is 1e-400, too small for a double, so the message must get its
  // exponent from an estimate instead of from the value. For x = 1e20 the exponent is -4e22, while
  // 64-bit integers end near 9.2e18.
  const std::string tiny = R"([{"symbol": "y", "kind": "number", "expr": {"^": [{"n": 10}, {"*": [{"n": -400}, {"s": "x"}]}]}}])";
  // The equations are evaluated after the outputs, as a cross-check: with x = 3, y is 6, which
  // agrees with 2x and not with 3x = 9. The NaN row gets its term from 0 * exp(1000), zero times
  // infinity. The last two rows have an output without an expression and one that uses an unknown
  // symbol, both faults of the pack and not of the request. A result too small to represent is
  // INVALID_INPUT for a procedure, while a relation reports OUT_OF_SCOPE.
  const Run runs[] = {
      {twice, R"([{"lhs": {"s": "y"}, "rhs": {"*": [{"n": 2}, {"s": "x"}]}}])", 3, "SOLVED", ""},
      {twice, R"([{"lhs": {"s": "y"}, "rhs": {"*": [{"n": 3}, {"s": "x"}]}}])", 3, "INTERNAL_ERROR",
       "I computed a value but it did not pass the checks, so I am not showing it."},
      {twice, R"([{"lhs": {"s": "y"}, "rhs": {"f": "log", "a": [{"n": 0}]}}])", 3, "INTERNAL_ERROR",
       "I computed a value but it did not pass the checks, so I am not showing it."},
      // A side that does not evaluate fails the check.
      {twice, R"([{"lhs": {"s": "y"}, "rhs": {"s": "unknown"}}])", 3, "INTERNAL_ERROR",
       "I computed a value but it did not pass the checks, so I am not showing it."},
      // A NaN term is passed over; the other equations decide.
      {twice, R"([{"lhs": {"s": "y"}, "rhs": {"+": [{"s": "y"}, {"*": [{"n": 0}, {"f": "exp", "a": [{"n": 1000}]}]}]}},
                  {"lhs": {"s": "y"}, "rhs": {"*": [{"n": 2}, {"s": "x"}]}}])", 3, "SOLVED", ""},
      {tiny, "[]", 1, "INVALID_INPUT",
       "P: with these inputs, y comes out at about 1e-400, smaller than the smallest number this program can "
       "represent (about 1e-308): it is effectively zero."},
      // An estimate beyond the 64-bit integers keeps every digit instead of wrapping.
      {tiny, "[]", 1e20, "INVALID_INPUT",
       "P: with these inputs, y comes out at about 1e-40000000000000000000000, smaller than the smallest number "
       "this program can represent (about 1e-308): it is effectively zero."},
      {R"([{"symbol": "y", "kind": "number"}])", "[]", 1, "INTERNAL_ERROR",
       "Internal error: this is a defect in the engine, not a property of your question. Please report it with the question."},
      {R"([{"symbol": "y", "kind": "number", "expr": {"s": "q"}}])", "[]", 1, "INTERNAL_ERROR",
       "Internal error: this is a defect in the engine, not a property of your question. Please report it with the question."},
  };
  for (const Run& c : runs) {
    // The operator is '>' and x is positive in each row, so the condition holds and the outcome
    // depends on the outputs and equations.
    PackLoad load = load_pack(pack(">", c.outputs, c.equations));
    ASSERT_TRUE(load.ok()) << load.error;
    SolveResult r = run(*load.model, "p", {{"x", RawInput::floating(c.x)}});
    EXPECT_EQ(outcome_word(r.outcome), c.outcome) << c.outputs << c.equations << r.message;
    EXPECT_EQ(r.message, c.message);
  }
}

TEST(Solve, AKeyThatNamesOnlyARelationTakesTheRelationPath) {
  const char* pack = R"({"kinds": {}, "relations": [{"key": "r", "symbols": {}, "forms": {}, "residual_terms": [], "residual_bounded": []}],
    "procedures": [{"key": "both", "name": "Procedure", "native": true, "primary": "y"}]})";
  PackLoad load = load_pack(pack);
  ASSERT_TRUE(load.ok()) << load.error;
  // This sentence comes from the relation path: a relation without symbols has no open quantity,
  // so it counts as fully given. The key 'q' is neither a procedure nor a relation and is unknown.
  EXPECT_EQ(run(*load.model, "r", {}).message,
            "every quantity of r is given; leave out the one to compute (or pass target=).");
  EXPECT_EQ(run(*load.model, "q", {}).message, "unknown capability 'q'");
}

TEST(Solve, SolveFailureHasOnlyOutcomeAndMessage) {
  SolveResult r = solve_failure(Outcome::NeedsInput, "m");
  // value and unit are written as null even when unset, so a reader can count on these four keys;
  // the others are left out.
  EXPECT_EQ(answer(r), R"({"outcome":"NEEDS_INPUT","message":"m","value":null,"unit":null})");
  EXPECT_TRUE(r.given.empty() && r.si.empty() && r.values.empty() && r.assumptions.empty());
}

// Every outcome reaches an Answer as its upper-case word.
TEST(Solve, OutcomesAreWrittenAsTheirWords) {
  // Nothing ties this list to the enumeration, so a new outcome needs its own row here.
  const std::pair<Outcome, const char*> words[] = {
      {Outcome::Solved, "SOLVED"},         {Outcome::InvalidInput, "INVALID_INPUT"},
      {Outcome::NeedsInput, "NEEDS_INPUT"}, {Outcome::OutOfScope, "OUT_OF_SCOPE"},
      {Outcome::InternalError, "INTERNAL_ERROR"}, {Outcome::Ambiguous, "AMBIGUOUS"},
      {Outcome::UnrecognizedFormat, "UNRECOGNIZED_FORMAT"}};
  for (const auto& [outcome, word] : words) {
    EXPECT_EQ(outcome_word(outcome), word);
    // Checks the word inside the JSON as well, so that both ways of reading an outcome agree.
    EXPECT_EQ(answer_json(solve_failure(outcome, "")).find("outcome")->as_string(), word);
  }
}

}  // namespace
}  // namespace qv

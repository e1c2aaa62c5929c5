// Documented questions: the lead-in stripped from a question, templates learnt from a record and
// confirmed by its checks, and questions matched against them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "ask/documented_internal.hpp"
#include "ask/readings_internal.hpp"
#include "ask/stated_values_internal.hpp"

namespace qv::ask {
namespace {

// Exercises documented questions in both directions: a JSON record becomes template tokens and
// slots through read_documented_examples, and a hand-built example turns a question's tokens into
// bound inputs through match_documented_example. Further tests cover the steps around these:
// stripping the lead-in, comparing slot values, and reading units and rewriting them for the
// solver. They are mostly tables whose rows stand alone and print their own text on failure.
// Malformed JSON in a row is reported by parse as a test failure, after which the row goes on with
// a default Json.
Json parse(std::string_view text) {
  JsonParse parsed = json_parse(text);
  EXPECT_TRUE(parsed.ok()) << parsed.error.text() << " in " << text;
  return parsed.ok() ? std::move(*parsed.value) : Json();
}

// The range is half-open, and the tokens are compared in their written spelling, so letter case
// counts.
std::vector<std::string> written(const Tokens& tokens, TokenRange range) {
  std::vector<std::string> out;
  for (std::size_t k = range.start; k < range.end; ++k) out.push_back(tokens[k].written);
  return out;
}

TEST(StripLeadIn, RemovesCourtesyAndCommandWordsAndClosingMarks) {
  struct Case {
    std::string question;
    std::vector<std::string> kept;
  };
  // Lead-in phrases come off one after another: "Work out" and then "what's the" leave "mass".
  // "what is" with nothing after it stays whole, whereas "find." is emptied. Courtesy words go
  // only at the front, so the closing "please" and its comma are kept, and "half-life" is one
  // token.
  const Case cases[] = {
      {"please can you find the pH?", {"pH"}},
      {"what is", {"what", "is"}},
      {"find.", {}},
      {"What is the pH?!", {"pH"}},
      {". ? .", {}},
      {"Tell me the mass", {"mass"}},
      {"Work out what's the mass", {"mass"}},
      {"the mass, please", {"mass", ",", "please"}},
      {"Could you determine the half-life of it", {"half-life", "of", "it"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    const Tokens tokens = tokenize_text(c.question);
    EXPECT_EQ(written(tokens, strip_lead_in(tokens)), c.kept) << c.question;
  }
}

TEST(StripLeadIn, OnlyLeadingPhrasesAndTrailingMarksGo) {
  const Tokens tokens = tokenize_text("A gas. What is the volume?");
  const TokenRange range = strip_lead_in(tokens);
  // The result is one contiguous range, so the "What is the" of the second sentence, which lies
  // inside it, cannot be cut out. Only the closing "?" goes, which moves the end back by one.
  EXPECT_EQ(range.start, 0u);
  EXPECT_EQ(range.end, tokens.size() - 1);
}

std::optional<DocumentedExample> read(std::string_view record) { return read_documented_examples(parse(record), Model{}); }

// The pointer reaches into the example, which must outlive it. Null means either that the slot has
// another source, which is not reported here, or that there is no slot of that name, which is
// recorded as a failure.
const SlotSource::Stated* stated(const DocumentedExample& example, std::string_view input) {
  for (const ExampleSlot& s : example.slots)
    if (s.input == input) return std::get_if<SlotSource::Stated>(&s.source.source);
  ADD_FAILURE() << "no slot " << input;
  return nullptr;
}

TEST(DocumentedExamples, SlotsAreLearntFromTheRecordAndItsChecks) {
  // 0.10 M is 100 mol/m^3, which is how the number in the question is found to be c = 100.0. Each
  // check changes one number: 0.10 to 0.20 while c goes to 200, then 2.87 to 2.95 while pH
  // follows, so both slots are confirmed.
  const auto example = read(R"({"q":"A 0.10 M solution of a weak acid has a pH of 2.87. What are Ka and pKa?",
    "outcome":"SOLVED","key":"ka_from_ph","inputs":{"c":100.0,"pH":2.87},
    "checks":[{"q":"A 0.20 M solution of a weak acid has a pH of 2.87. What are Ka and pKa?","inputs":{"c":200.0,"pH":2.87}},
              {"q":"A 0.10 M solution of a weak acid has a pH of 2.95. What are Ka and pKa?","inputs":{"c":100.0,"pH":2.95}}]})");
  ASSERT_TRUE(example);
  EXPECT_EQ(example->key, "ka_from_ph");
  ASSERT_EQ(example->slots.size(), 2u);
  const auto* c = stated(*example, "c");
  const auto* ph = stated(*example, "pH");
  ASSERT_TRUE(c && ph);
  // Positions count tokens from zero: "A" is 0, "0.10" is 1 and the unit "M" is 2, the index
  // flagged below.
  EXPECT_EQ(c->position, 1u);
  ASSERT_TRUE(std::holds_alternative<SlotMode::Unit>(c->mode.mode));
  EXPECT_EQ(std::get<SlotMode::Unit>(c->mode.mode).unit, "M");
  EXPECT_TRUE(example->unit_word_flags[2]) << "the M after the concentration is a unit word";
  // The pH value has no unit after it, so no second token may be flagged.
  EXPECT_EQ(std::count(example->unit_word_flags.begin(), example->unit_word_flags.end(), true), 1);
  ASSERT_TRUE(std::holds_alternative<SlotMode::Number>(ph->mode.mode));
  EXPECT_FALSE(std::get<SlotMode::Number>(ph->mode.mode).integer);
}

TEST(DocumentedExamples, OnlyValuesWrittenOnceAndConfirmedBecomeSlots) {
  struct Case {
    std::string record;
    std::vector<std::string> stated;  // the inputs that get stated slots
  };
  // Where checks are given, a slot stays stated only if a check changes just that position and the
  // same input follows. In the case with T = 400, the text goes from 2.0 to 3.0 while n stays 2.0,
  // which refutes n; the next check moves 300 to 310 together with T and confirms T. In the last
  // case the first two checks are skipped, so nothing confirms n and only T is left.
  const Case cases[] = {
      // The same number twice: neither position is a slot.
      {R"({"q":"2.0 mol of gas fill 2.0 L at 300 K.","outcome":"SOLVED","key":"k","inputs":{"n":2.0,"V":0.002,"T":300}})",
       {"T"}},
      // Without checks every uniquely found value stays; with an empty checks array none does.
      {R"({"q":"2.0 mol of gas at 300 K.","outcome":"SOLVED","key":"k","inputs":{"n":2.0,"T":300}})", {"n", "T"}},
      {R"({"q":"2.0 mol of gas at 300 K.","outcome":"SOLVED","key":"k","inputs":{"n":2.0,"T":300},"checks":[]})", {}},
      // The exponent after "^" is never a value position.
      {R"({"q":"k is 2 s^-1 at 300 K.","outcome":"SOLVED","key":"k","inputs":{"k":2,"x":-1},"checks":[
          {"q":"k is 3 s^-1 at 300 K.","inputs":{"k":3,"x":-1}}]})", {"k"}},
      // A check that changes a word that is no input confirms and refutes nothing.
      {R"({"q":"Ksp of Pb(NO3)2 is 4.0 at 300 K.","outcome":"SOLVED","key":"k","inputs":{"Ksp":4.0,"T":300},"checks":[
          {"q":"Ksp of Pb(NO3)3 is 4.0 at 300 K.","inputs":{"Ksp":4.0,"T":300}},
          {"q":"Ksp of Pb(NO3)2 is 5.0 at 300 K.","inputs":{"Ksp":5.0,"T":300}}]})", {"Ksp"}},
      // A check whose request changes another input than the one written refutes the slot.
      {R"({"q":"2.0 mol of gas at 300 K.","outcome":"SOLVED","key":"k","inputs":{"n":2.0,"T":300},"checks":[
          {"q":"3.0 mol of gas at 300 K.","inputs":{"n":2.0,"T":400}},
          {"q":"2.0 mol of gas at 310 K.","inputs":{"n":2.0,"T":310}}]})", {"T"}},
      // A check with another token count or two changed positions is skipped.
      {R"({"q":"2.0 mol of gas at 300 K.","outcome":"SOLVED","key":"k","inputs":{"n":2.0,"T":300},"checks":[
          {"q":"3.0 mol of a gas at 300 K.","inputs":{"n":3.0,"T":300}},
          {"q":"3.0 mol of gas at 310 K.","inputs":{"n":3.0,"T":310}},
          {"q":"2.0 mol of gas at 310 K.","inputs":{"n":2.0,"T":310}}]})", {"T"}},
  };
  for (const Case& c : cases) {
    const auto example = read(c.record);
    ASSERT_TRUE(example) << c.record;
    std::vector<std::string> found;
    // A slot can also hold a given value that is not read from the question; such slots are left
    // out of the comparison.
    for (const ExampleSlot& s : example->slots)
      if (std::holds_alternative<SlotSource::Stated>(s.source.source)) found.push_back(s.input);
    EXPECT_EQ(found, c.stated) << c.record;
  }
}

TEST(DocumentedExamples, ModesOfStatedValues) {
  // Values are matched after conversion: 40.0 % is 40.0 / 100 = 0.4, and 2 g is 0.002 kg.
  const auto percent = read(R"({"q":"The yield is 40.0 % of 2 g","outcome":"SOLVED","key":"k","inputs":{"y":0.4,"m":0.002}})");
  ASSERT_TRUE(percent);
  EXPECT_TRUE(std::holds_alternative<SlotMode::Percent>(stated(*percent, "y")->mode.mode));
  EXPECT_TRUE(std::holds_alternative<SlotMode::Unit>(stated(*percent, "m")->mode.mode));

  // The input is a string here, so the slot keeps number and unit as text instead of converting to
  // SI. The signs in the question and the input agree, hence not negated.
  const auto text = read(R"({"q":"dH is 5 kJ/mol here","outcome":"SOLVED","key":"k","inputs":{"dH":"5 kJ/mol"}})");
  ASSERT_TRUE(text);
  const auto& unit_text = std::get<SlotMode::UnitText>(stated(*text, "dH")->mode.mode);
  EXPECT_EQ(unit_text.unit, "kJ/mol");
  EXPECT_FALSE(unit_text.negated);

  // The type of the input decides the mode: an array gives List and a string gives ListText. The
  // string "4, 5" has no brackets although the question writes them, so bracketed is false.
  const auto lists = read(R"({"q":"moles [1, 2, 3] and values [4, 5]","outcome":"SOLVED","key":"k",
                              "inputs":{"moles":[1,2,3],"values":"4, 5"}})");
  ASSERT_TRUE(lists);
  EXPECT_TRUE(std::holds_alternative<SlotMode::List>(stated(*lists, "moles")->mode.mode));
  EXPECT_FALSE(std::get<SlotMode::ListText>(stated(*lists, "values")->mode.mode).bracketed);

  // 7 does not stand alone in the question but is found inside the list, at index 1 counted from
  // zero. It is written without a decimal point, hence integer.
  const auto element = read(R"({"q":"points [1, 7, 3]","outcome":"SOLVED","key":"k","inputs":{"b":7}})");
  ASSERT_TRUE(element);
  const auto& e = std::get<SlotMode::ListElement>(stated(*element, "b")->mode.mode);
  EXPECT_EQ(e.index, 1u);
  EXPECT_TRUE(e.integer);
}

TEST(DocumentedExamples, RecordsThatCannotServeAndRecordsWithoutKey) {
  // The question must be present and a string, and a SOLVED record also needs a key and an object
  // of inputs; each record here breaks one of these rules.
  EXPECT_FALSE(read(R"({"outcome":"SOLVED","key":"k","inputs":{}})"));
  EXPECT_FALSE(read(R"({"q":7})"));
  EXPECT_FALSE(read(R"({"q":"a","outcome":"SOLVED","inputs":{}})"));
  EXPECT_FALSE(read(R"({"q":"a","outcome":"SOLVED","key":"k","inputs":[]})"));
  // The refused record is still learnt as a template, but its key "ph" and its input c are
  // dropped. Stripping the lead-in and the question mark leaves the single token "pH".
  const auto refused = read(R"({"q":"What is the pH?","outcome":"NEEDS_INPUT","key":"ph","inputs":{"c":1}})");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->outcome, "NEEDS_INPUT");
  EXPECT_EQ(refused->key, "");
  EXPECT_TRUE(refused->slots.empty());
  EXPECT_EQ(refused->template_tokens.size(), 1u);
  const auto no_outcome = read(R"({"q":"What is the pH?"})");
  ASSERT_TRUE(no_outcome);
  EXPECT_EQ(no_outcome->outcome, "");
}

// Builds an example directly, so that the matching tests do not depend on what the record reader
// learns. The question is tokenized as it stands, without stripping a lead-in, and slot positions
// and unit_words index those tokens. The flags need one entry for each token, and every index in
// unit_words must be below that count.
DocumentedExample example_with(std::string_view question, std::vector<ExampleSlot> slots,
                               std::vector<std::size_t> unit_words = {}) {
  DocumentedExample e;
  e.template_tokens = tokenize_text(question);
  e.unit_word_flags.assign(e.template_tokens.size(), false);
  for (std::size_t k : unit_words) e.unit_word_flags[k] = true;
  e.outcome = "SOLVED";
  e.key = "k";
  e.slots = std::move(slots);
  return e;
}

template <class Mode>
ExampleSlot at(std::string name, std::size_t position, Mode mode) {
  // The variant type is taken from SlotMode itself, so one helper accepts any of its modes.
  SlotMode slot_mode{decltype(SlotMode::mode)(std::move(mode))};
  return ExampleSlot{std::move(name), SlotSource{SlotSource::Stated{std::move(slot_mode), position}}};
}

// The bound values as one JSON text, or "none".
std::string bound(const DocumentedExample& e, std::string_view question) {
  const Tokens tokens = tokenize_text(question);
  std::optional<BoundInputs> values = match_documented_example(e, tokens);
  // No match is kept apart from a match that binds nothing: an example without slots that fits the
  // question gives "{}", not "none".
  if (!values) return "none";
  Json object = Json::object();
  for (const auto& [name, value] : *values) object.set(name, raw_input_to_json(value));
  return object.dump();
}

TEST(MatchDocumentedExample, ReadsEachModeAndRefusesOtherWords) {
  // The given slot has no position in the question; its value H2O is bound whatever the question
  // says, as long as the words match.
  const auto number = example_with("Mass is 2.0 g", {at("m", 2, SlotMode::Number{}),
                                                     ExampleSlot{"f", SlotSource{SlotSource::Given{Json::string("H2O")}}}});
  const auto whole = example_with("n is 2 here", {at("n", 2, SlotMode::Number{true})});
  const auto percent = example_with("yield 15 %", {at("y", 1, SlotMode::Percent{})});
  // The unit is part of the match: 0.25 M binds 0.25 * 1000 = 250.0, but "m" in place of "M" is
  // refused.
  const auto unit = example_with("c is 0.10 M here", {at("c", 2, SlotMode::Unit{"M"})}, {3});
  // The sign is flipped on the way out: 5 becomes "-5 kJ/mol" and -5 becomes "5 kJ/mol". A written
  // plus is dropped first, so +5 gives the same text as 5.
  const auto negated = example_with("dH 5 now", {at("dH", 1, SlotMode::UnitText{"kJ/mol", true})});
  const auto plain_text = example_with("dH 5 now", {at("dH", 1, SlotMode::UnitText{"", false})});
  // Only the element at index 1 may vary. The other elements and the length must equal the
  // template's, so [4, 9, 3] and [1, 9] are both refused.
  const auto element = example_with("pts [1, 2, 3] ok", {at("b", 1, SlotMode::ListElement{1, false})});
  const auto list = example_with("pts [1, 2, 3] ok", {at("v", 1, SlotMode::List{})});
  // The list is returned as written, inner blanks included, whereas List above returns a JSON
  // array.
  const auto list_text = example_with("pts [1, 2, 3] ok", {at("v", 1, SlotMode::ListText{true})});
  // A list without a slot is fixed text compared by its values: different spacing still matches, a
  // different number does not.
  const auto fixed = example_with("pts [1, 2, 3] ok", {});
  struct Case {
    const DocumentedExample* example;
    std::string question;
    std::string expected;
  };
  // For the whole-number slot 9e15 is accepted and 1e16 refused; a double represents every integer
  // only up to 2^53, about 9.007e15. 2.5 is refused there because it is not whole.
  const Case cases[] = {
      {&number, "Mass is 3.5 g", R"({"m":3.5,"f":"H2O"})"},
      {&number, "mass IS 3.5 g", R"({"m":3.5,"f":"H2O"})"},
      {&number, "MASS is 3.5 g", "none"},  // a capital after the first letter keeps its case
      {&number, "Mass is 3.5 G", "none"},  // a short word keeps its case
      {&number, "Mass is 3.5 g now", "none"},
      {&number, "Mass is three g", "none"},
      {&whole, "n is 7 here", R"({"n":7})"},
      {&whole, "n is 2.5 here", "none"},
      {&whole, "n is 1e16 here", "none"},
      {&whole, "n is 9e15 here", R"({"n":9000000000000000})"},
      {&percent, "yield 15 %", R"({"y":0.15})"},
      {&unit, "c is 0.25 M here", R"({"c":250.0})"},
      {&unit, "c is 0.25 m here", "none"},
      {&negated, "dH 5 now", R"({"dH":"-5 kJ/mol"})"},
      {&negated, "dH -5 now", R"({"dH":"5 kJ/mol"})"},
      {&negated, "dH +5 now", R"({"dH":"-5 kJ/mol"})"},
      {&plain_text, "dH 2.50 now", R"({"dH":"2.50"})"},
      {&element, "pts [1, 9, 3] ok", R"({"b":9.0})"},
      {&element, "pts [4, 9, 3] ok", "none"},
      {&element, "pts [1, 9] ok", "none"},
      {&list, "pts [4,5] ok", R"({"v":[4,5]})"},
      {&list, "pts [[4,5]] ok", "none"},
      {&list_text, "pts [ 4, 5 ] ok", R"({"v":"[ 4, 5 ]"})"},
      {&fixed, "pts [1,2, 3] ok", "{}"},
      {&fixed, "pts [1, 2, 4] ok", "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(bound(*c.example, c.question), c.expected) << c.question;
}

TEST(SlotValuesEqual, ComparesStatedValuesAsTheyAreWritten) {
  struct Case {
    std::string expected;
    std::string found;
    bool formula;
    bool equal;
  };
  // Numbers are equal within a small relative tolerance: 100.0001 differs from 100.0 by 1e-6 and
  // passes, 100.001 by 1e-5 and fails. A list equals its text form with or without brackets, but
  // the number 1 does not equal the string "1". Quantity texts compare by number and unit, so 5
  // and 5.0 kJ/mol agree while kJ/mol and J/mol do not. The rows with the formula flag hold their
  // value under "si", with the same tolerance.
  const Case cases[] = {
      {R"("1, 2, 3")", R"("[1,2,3]")", false, true},
      {"100.0", "100.0001", false, true},
      {"100.0", "100.001", false, false},
      {"1", "1.0", false, true},
      {"1", R"("1")", false, false},
      {R"({"si":1.0})", R"({"si":1.0000001})", true, true},
      {R"({"si":1.0})", R"({"si":1.00001})", true, false},
      {R"({"si":"1"})", R"({"si":1})", true, false},
      {R"("5 kJ/mol")", R"("5.0 kJ/mol")", false, true},
      {R"("5 kJ/mol")", R"("5 J/mol")", false, false},
      {R"("CaF2")", R"("CaF2")", false, true},
      {R"("CaF2")", R"("CaCl2")", false, false},
      {R"("1, 2")", "[1, 2]", false, true},
      {"[1, 2]", R"("[1, 2.0000001]")", false, true},
      {"[1, 2]", "[1, 2, 3]", false, false},
      {R"({"a":1,"b":2})", R"({"b":2,"a":1})", false, true},
      {"true", "true", false, true},
      {"null", "false", false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(slot_values_equal(parse(c.expected), parse(c.found), c.formula), c.equal)
        << c.expected << " vs " << c.found;
}

TEST(QuestionUnits, ChemistsMolarAndTorrAndTheClosingDecimalPoint) {
  struct Case {
    std::string text;
    double scale;
  };
  // The scale converts to SI: 1 M is 1000 mol/m^3, so 1 mM is 1, and a torr is 101325 / 760, about
  // 133.32 Pa.
  const Case units[] = {{"M", 1000.0}, {"mM", 1.0}, {"M/s", 1000.0}, {"torr", 101325.0 / 760.0}, {"Torr", 101325.0 / 760.0},
                        {"mol/L", 1000.0}};
  for (const Case& c : units) {
    const UnitParse parsed = parse_question_unit(c.text);
    ASSERT_TRUE(parsed.ok()) << c.text;
    EXPECT_DOUBLE_EQ(parsed.value->scale, c.scale) << c.text;
  }
  // The molar M is not a prefix or a stem for other letters, so these must fail and not be read as
  // some multiple of it.
  EXPECT_FALSE(parse_question_unit("MM").ok());
  EXPECT_FALSE(parse_question_unit("Mx").ok());

  struct Reading {
    std::string text;
    std::size_t position;
    std::string unit;  // empty: none read
    std::size_t tokens;
  };
  // The last column counts the tokens after the number that belong to the unit. The closing point
  // is a token of its own, so "200. g" takes 2 and "0.10 M" takes 1. The point needs a blank after
  // it, which is why "200.g" reads nothing.
  const Reading readings[] = {
      {"200. g of NH4NO3", 0, "g", 2},    // the point shows significant figures
      {"500. mL", 0, "mL", 2},
      {"it is 200. Then", 2, "", 0},      // a sentence end, no unit after it
      {"2.5. g", 0, "", 0},               // a point after a fraction closes a sentence
      {"200.g", 0, "", 0},
      {"0.10 M HCl", 0, "M", 1},
      // The next sentence's first word is no unit: a symbol statement, or a capital that a sentence
      // goes on after; a capital that closes the clause can only be a unit.
      {"n = 2. T = 298 K", 2, "", 0},
      {"it is 2. A 2.0 L flask", 2, "", 0},
      {"it is 2. m = 5 kg", 2, "", 0},
      {"x = 2. K: 5", 2, "", 0},
      {"cooled to 300. K.", 2, "K", 2},
      {"at 300. K, then", 1, "K", 2},
      {"at 300. K", 1, "K", 2},
      {"T1 = 300. K and T2 = 350. K", 2, "K", 2},  // "and" goes on with the clause
      {"it is 2. And then", 2, "", 0},
  };
  for (const Reading& r : readings) {
    const Tokens tokens = tokenize_text(r.text);
    const std::optional<UnitReading> unit = read_unit_words(tokens, r.position);
    // No unit is compared as an empty text with zero tokens, so one row format serves both
    // outcomes.
    EXPECT_EQ(unit ? unit->text : "", r.unit) << r.text;
    EXPECT_EQ(unit ? unit->token_count : 0, r.tokens) << r.text;
  }
}

TEST(QuestionUnits, StatedQuantitiesReachTheSolverAsTextsTheUnitReaderReads) {
  struct Case {
    std::string text;  // a number and its unit, as a question writes them
    std::string input;
  };
  // M is written out as mol/L, in brackets where more follows: 5 M^-1 must become (mol/L)^-1,
  // since without them the exponent would apply to the litre alone. Torr is converted into the
  // number itself: 750 * 101325 / 760 = 99991.776... Pa. Factors separated by blanks or raised
  // dots are joined by "*", and s-1 and superscript exponents become s^-1. The digits of a number
  // are otherwise kept, as in 0.0020, except that a closing point is dropped.
  const Case cases[] = {
      {"0.10 M", "0.10 mol/L"},
      {"100 mM", "100 mmol/L"},
      {"0.0020 M/s", "0.0020 (mol/L)/s"},
      {"5 M^-1", "5 (mol/L)^-1"},
      {"750 torr", "99991.77631578947 Pa"},
      {"760 Torr", "101325.0 Pa"},
      {"1e308 torr", "1.3157894736842105e+305 atm"},  // in Pa it would overflow
      {"2e308 torr", "2e308 Pa"},                      // beyond any float as written
      {"200. g", "200 g"},
      {"2.0 mol/L", "2.0 mol/L"},
      {"25 \u00B0C", "25 \u00B0C"},
      // Rate-constant units as textbooks write them, in the unit reader's notation.
      {"0.050 M^-1 s^-1", "0.050 (mol/L)^-1*s^-1"},
      {"0.050 M-1 s-1", "0.050 (mol/L)^-1*s^-1"},
      {"0.50 L mol^-1 s^-1", "0.50 L*mol^-1*s^-1"},
      {"0.50 L\u00B7mol\u207B\u00B9\u00B7s\u207B\u00B9", "0.50 L*mol^-1*s^-1"},
      {"0.50 L mol-1 s-1", "0.50 L*mol^-1*s^-1"},
      {"0.040 s\u207B\u00B9", "0.040 s^-1"},
      {"0.040 min^-1", "0.040 min^-1"},
      {"0.040 s-1", "0.040 s^-1"},
      {"2.0e-3 M s^-1", "2.0e-3 (mol/L)*s^-1"},
      {"8.314 J mol-1 K-1", "8.314 J*mol^-1*K^-1"},
      {"3 m\u00B2", "3 m\u00B2"},
  };
  for (const Case& c : cases) {
    const Tokens tokens = tokenize_text(c.text);
    const std::optional<UnitReading> unit = read_unit_words(tokens, 0);
    ASSERT_TRUE(unit) << c.text;
    // The number is token 0 in every row, the same position that read_unit_words was given.
    const std::string input = stated_quantity_text(tokens[0], *unit);
    EXPECT_EQ(input, c.input) << c.text;
    // The solver's reading of the text is the question's: the same SI value.
    const std::size_t blank = input.find(' ');
    // Everything after the first blank is taken as one unit, so the rewritten unit text may not be
    // split from its number by anything but that blank.
    const UnitParse solver = parse_unit(input.substr(blank + 1));
    ASSERT_TRUE(solver.ok()) << input;
    // The dimensions are checked in every row, including those whose value is too large for the
    // comparison below.
    EXPECT_EQ(solver.value->exponents, unit->unit.exponents) << c.text;
    const double number = std::strtod(input.substr(0, blank).c_str(), nullptr);
    // Skips the two rows whose SI value is not finite: 2e308 is already beyond a double, and 1e308
    // torr exceeds it once multiplied by 133.32. For these the text and the dimensions are the
    // whole check.
    if (std::isfinite(tokens[0].value * unit->unit.scale)) {
      // Exact equality, not nearness: the rewritten number has to carry enough digits to give the
      // same double again. The offset matters for the Celsius row, where 25 becomes 25 + 273.15 on
      // both sides.
      EXPECT_EQ(number * solver.value->scale + solver.value->offset, tokens[0].value * unit->unit.scale + unit->unit.offset)
          << c.text;
    }
  }
}

}  // namespace
}  // namespace qv::ask

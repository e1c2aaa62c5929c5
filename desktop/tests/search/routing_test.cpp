// Question routing against a fake reader: routes, failures, read values and their messages.
#include "fakes.hpp"

namespace desk {
namespace {

using Routing = FakeEngine;

TEST(ReadValues, SplittingTable) {
  struct Case {
    const char* text;
    const char* value;
    const char* unit;
  };
  const Case cases[] = {
      {"0.10 M", "0.10", "M"},
      {"-1.5e-3 mol/L", "-1.5e-3", "mol/L"},
      {"5kg", "5kg", ""},
      {"5", "5", ""},
      {"e5 m", "e5 m", ""},
      {"1e m", "1e m", ""},
      {"  +2.5E+2   kJ / mol ", "+2.5E+2", "kJ / mol"},
      {". m", ". m", ""},
      {"5 ", "5", ""},
      {"298.15\xe2\x80\x83K", "298.15", "K"},  // an em space separates too
      {"", "", ""},
  };
  for (const Case& c : cases) {
    ReadInput input = split_read_value("n", c.text);
    EXPECT_EQ(input.value, c.value) << c.text;
    EXPECT_EQ(input.unit, c.unit) << c.text;
  }
}

TEST(ReadValues, JsonKinds) {
  const std::pair<const char*, const char*> cases[] = {
      {"298.15", "298.15"}, {"[1,2,3]", "1, 2, 3"}, {R"(["H2","O2"])", "H2, O2"}, {"true", "true"},
      {"null", ""},         {R"([1,[2]])", "[1,[2]]"}, {R"({"a":1})", "{\"a\":1}"}, {R"([null,false,"x"])", "null, false, x"},
  };
  for (const auto& [json, value] : cases) {
    ReadInput input = read_input_from_json("n", parse(json));
    EXPECT_EQ(input.value, value) << json;
    EXPECT_EQ(input.unit, "") << json;
  }
}

TEST_F(Routing, BlankQuestionIsRefusedWithoutTheReader) {
  AskOutcome outcome = route_question(engine, " \t\n ");
  ASSERT_TRUE(std::holds_alternative<AskFailure>(outcome));
  EXPECT_EQ(std::get<AskFailure>(outcome).message, "Type a question, e.g. one of the worked examples.");
  EXPECT_TRUE(std::get<AskFailure>(outcome).closest.empty());
  EXPECT_TRUE(questions.empty());
}

TEST_F(Routing, RouteWithValuesAlternativesAndScore) {
  search_answer = R"([{"key":"other","score":3.0},{"key":"ph_weak_acid","score":1.25}])";
  reader_answer = parse(
      R"({"capability":"ph_weak_acid","name":"Weak acid pH","outcome":"SOLVED","message":"ok","answer":{"x":1},)"
      R"("request":{"inputs":{"c":"0.10 M","Ka":1.8e-5,"list":["H2","O2"]},"target":"pH"},"inputs":{"ignored":"1"},)"
      R"("alternatives":[{"capability":"ph_weak_acid"},{"capability":"a1","name":"A1"},{"capability":"a1"},{"name":"no id"},)"
      R"({"capability":"a2"},{"capability":"a3"},{"capability":"a4"},{"capability":"a5"},{"capability":"a6"},{"capability":"a7"}],)"
      R"("needs":["c",3,"Ka"],"target":"ignored"})");
  AskOutcome outcome = route_question(engine, "  what is the pH?  ");
  ASSERT_TRUE(std::holds_alternative<AskRoute>(outcome));
  const AskRoute& route = std::get<AskRoute>(outcome);
  EXPECT_EQ(questions, std::vector<std::string>{"what is the pH?"});
  EXPECT_EQ(route.hit.capability_id, "ph_weak_acid");
  EXPECT_EQ(route.hit.score, 1.25f);
  ASSERT_EQ(route.inputs.size(), 3u);
  EXPECT_EQ(route.inputs[0], (ReadInput{"c", "0.10", "M"}));
  EXPECT_EQ(route.inputs[1], (ReadInput{"Ka", "1.8e-5", ""}));
  EXPECT_EQ(route.inputs[2], (ReadInput{"list", "H2, O2", ""}));
  EXPECT_EQ(route.target, "pH");
  std::vector<std::string> alternatives;
  for (const SearchHit& h : route.alternatives) alternatives.push_back(h.capability_id);
  EXPECT_EQ(alternatives, (std::vector<std::string>{"a1", "a2", "a3", "a4", "a5", "a6"}));
  for (const SearchHit& h : route.alternatives) EXPECT_EQ(h.score, 0.0f);
  EXPECT_TRUE(route.answered);
  EXPECT_EQ(route.message, "ok");
  EXPECT_EQ(route.needs, (std::vector<std::string>{"c", "Ka"}));
  AskRoute copy = clone_ask_route(route);
  EXPECT_EQ(copy.inputs, route.inputs);
}

TEST_F(Routing, AnsweredFlagAndInputsFallback) {
  reader_answer = parse(R"({"capability":"x","outcome":"AMBIGUOUS","answer":{"v":1},"inputs":{"a":"5 kg"},"target":"v"})");
  AskRoute route = std::get<AskRoute>(route_question(engine, "q"));
  EXPECT_FALSE(route.answered);
  EXPECT_EQ(route.inputs, (std::vector<ReadInput>{{"a", "5", "kg"}}));
  EXPECT_EQ(route.hit.score, 0.0f);
  EXPECT_FALSE(route.target);
  reader_answer = parse(R"({"capability":"x","outcome":"NEEDS_INPUT","answer":null,"target":"v"})");
  EXPECT_FALSE(std::get<AskRoute>(route_question(engine, "q")).answered);
  reader_answer = parse(R"({"capability":"x","answer":{}})");
  EXPECT_TRUE(std::get<AskRoute>(route_question(engine, "q")).answered);
}

TEST_F(Routing, TheRouteKeepsTheReadersNameAndReasons) {
  reader_answer = parse(
      R"({"capability":"x","name":"Ideal gas law: pressure","outcome":"NEEDS_INPUT","needs":["T"],"target":"P"})");
  reader_reasons = {qv::ask::needs_reason({"T"}), qv::ask::unplaced_reason(1)};
  const AskRoute route = std::get<AskRoute>(route_question(engine, "q"));
  EXPECT_EQ(route.name, "Ideal gas law: pressure");
  ASSERT_EQ(route.reasons.size(), 2u);
  EXPECT_EQ(route.reasons[0].symbols, (std::vector<std::string>{"T"}));
  EXPECT_EQ(route.reasons[1].count, 1u);
  EXPECT_EQ(clone_ask_route(route).reasons.size(), 2u);
}

// A reading the reader could not complete that names no result the question asks for gives way to
// the offered reading that names one and placed the most values (no fewer than the reader's own); the
// reader's own reading is then offered first. Without such a reading the question is not read: the
// card gives the reader's reasons and links only the readings that give the asked result. A reading
// that names the asked result and fits the question stays unless one of the question's own of a
// capability nearer its quantities reads as many of its values; one that names it but does not fit
// gives way to one that does.
TEST_F(Routing, ARefusedQuestionOpensTheReadingThatGivesTheAskedQuantity) {
  const std::string offers = R"("alternatives":[{"capability":"a1","name":"A1"},{"capability":"a2","name":"A2"},)"
                             R"({"capability":"a3","name":"A3"}])";
  auto read_as = [](std::string_view json) { return qv::ask::ReadAnswer{parse(json), {}, {}}; };
  struct Case {
    std::string name;
    std::string reader;  // the reader's result, less its alternatives
    std::vector<std::pair<std::string, std::string>> offered;  // the reader's reading of each offered one
    std::string routed;  // empty: not read
    std::vector<std::string> alternatives;  // or the readings the card offers
    bool answered;
    bool fits = true;  // whether the reader's own reading fits the question
  };
  const Case cases[] = {
      {"the reading that names the result and placed the most",
       R"({"capability":"k","outcome":"NEEDS_INPUT","inputs":{"c":"1 M"},"target":null)",
       {{"a1", R"({"capability":"a1","outcome":"NEEDS_INPUT","inputs":{"c":"1 M"},"target":"pH"})"},
        {"a2", R"({"capability":"a2","outcome":"NEEDS_INPUT","inputs":{"c":"1 M","Ka":"1e-5"},"target":"pH"})"},
        {"a3", R"({"capability":"a3","outcome":"NEEDS_INPUT","inputs":{"c":"1 M","Ka":"1e-5","x":"1"}})"}},
       "a2", {"k", "a1", "a3"}, false},
      {"none that placed as many",
       R"({"capability":"k","outcome":"NEEDS_INPUT","inputs":{"c":"1 M","Ka":"1e-5"},"target":null)",
       {{"a1", R"({"capability":"a1","outcome":"NEEDS_INPUT","inputs":{"c":"1 M"},"target":"pH"})"}},
       "", {"a1"}, false},
      {"a reading of its own before one that does not fit",
       R"({"capability":"k","outcome":"NEEDS_INPUT","inputs":{"c":"1 M"},"target":"P2")",
       {{"a1", R"({"capability":"a1","outcome":"NEEDS_INPUT","inputs":{"c":"1 M"},"target":"P"})"}},
       "a1", {"k", "a2", "a3"}, false, false},
      {"the reader's reading names the result",
       R"({"capability":"k","outcome":"NEEDS_INPUT","inputs":{},"target":"pH")",
       {{"a1", R"({"capability":"a1","outcome":"NEEDS_INPUT","inputs":{"c":"1 M"},"target":"pH"})"}},
       "k", {"a1", "a2", "a3"}, false},
      // The reader asked the user to choose: the reading that names the result waits with its message.
      {"a choice the reader left to the user",
       R"({"capability":"k","outcome":"AMBIGUOUS","message":"choose one","inputs":{},"target":null)",
       {{"a1", R"({"capability":"a1","outcome":"SOLVED","answer":{},"inputs":{"c":"1 M"},"target":"pH"})"}},
       "a1", {"k", "a2", "a3"}, false},
  };
  qv::ask::ReadAnswer own;
  engine.reader = [&own](std::string_view) { return own; };
  for (const Case& c : cases) {
    reader_answer = parse(c.reader + "," + offers + "}");
    readings_as.clear();
    for (const auto& [key, json] : c.offered) readings_as[key] = read_as(json);
    own = qv::ask::ReadAnswer{reader_answer, reader_reasons, {}};
    own.fits = c.fits;
    const AskOutcome outcome = route_question(engine, "q");
    if (c.routed.empty()) {
      ASSERT_TRUE(std::holds_alternative<AskFailure>(outcome)) << c.name;
      const AskFailure& failure = std::get<AskFailure>(outcome);
      std::vector<std::string> closest;
      for (const SearchHit& h : failure.closest) closest.push_back(h.capability_id);
      EXPECT_EQ(closest, c.alternatives) << c.name;
      EXPECT_EQ(failure.message.rfind(kNoReadingAsked, 0), 0u) << failure.message;
      ASSERT_TRUE(failure.refused) << c.name;
      EXPECT_EQ(failure.refused->hit.capability_id, "k");
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<AskRoute>(outcome)) << c.name;
    const AskRoute& route = std::get<AskRoute>(outcome);
    EXPECT_EQ(route.hit.capability_id, c.routed) << c.name;
    std::vector<std::string> alternatives;
    for (const SearchHit& h : route.alternatives) alternatives.push_back(h.capability_id);
    EXPECT_EQ(alternatives, c.alternatives) << c.name;
    EXPECT_FALSE(route.chosen) << c.name;
    EXPECT_EQ(route.answered, c.answered) << c.name;
    EXPECT_EQ(route.question, "q") << c.name;
  }
  EXPECT_EQ(std::get<AskRoute>(route_question(engine, "q")).message, "choose one");
}

// A reading of a capability that gives no quantity of the kind the question's asking words ask for
// is no asked result, whatever result of it the reader found named ("mol" in "kJ/mol"): a reading
// that gives it opens, else the question is not read and the card leads with what the reader's
// reading does not give.
TEST_F(Routing, AReadingThatGivesNoQuantityOfTheAskedKindIsNoAskedResult) {
  const std::string question = "How many mol are in 4.11 g of CH4?";
  reader_answer = parse(R"({"capability":"reaction_enthalpy_from_formation","name":"Reaction enthalpy",)"
                        R"("outcome":"NEEDS_INPUT","inputs":{},"target":"dH_kJ","alternatives":[)"
                        R"({"capability":"mass_from_moles","name":"Mass from moles"},)"
                        R"({"capability":"moles_from_mass","name":"Moles from a mass"}]})");
  auto reading = [](std::string_view json) { return qv::ask::ReadAnswer{parse(json), {}, {}}; };
  readings_as["mass_from_moles"] =
      reading(R"({"capability":"mass_from_moles","outcome":"NEEDS_INPUT","inputs":{"n":"4.11 mol"},"target":"m"})");
  readings_as["moles_from_mass"] =
      reading(R"({"capability":"moles_from_mass","outcome":"NEEDS_INPUT","inputs":{"m":"4.11 g"},"target":"n"})");
  const AskOutcome opened = route_question(engine, question);
  ASSERT_TRUE(std::holds_alternative<AskRoute>(opened));
  EXPECT_EQ(std::get<AskRoute>(opened).hit.capability_id, "moles_from_mass");

  readings_as["moles_from_mass"] =
      reading(R"({"capability":"moles_from_mass","outcome":"NEEDS_INPUT","inputs":{"m":"4.11 g"},"target":null})");
  const AskOutcome refused = route_question(engine, question);
  ASSERT_TRUE(std::holds_alternative<AskFailure>(refused));
  const AskFailure& failure = std::get<AskFailure>(refused);
  EXPECT_EQ(failure.message,
            std::string(kNoReadingAsked) + " Reaction enthalpy: the question asks for an amount, which it does not give.");
  // The card's one link gives an amount, though the reader finds no result of it named; neither the
  // reader's own reading nor the mass of the other gives one.
  std::vector<std::string> closest;
  for (const SearchHit& h : failure.closest) closest.push_back(h.capability_id);
  EXPECT_EQ(closest, std::vector<std::string>{"moles_from_mass"});

  // "What is the [OH-] ...": a species in brackets asks for its concentration; the weak base's page,
  // which the reader fills whole, gives its pH and none of hydroxide: neither opened nor linked.
  readings_as.clear();
  reader_answer = parse(R"({"capability":"ph_weak_base","name":"pH of a weak base","outcome":"NEEDS_INPUT",)"
                        R"("inputs":{"Kb":4e-05,"c":"0.20 mol/L"},"needs":[],"target":"percent_ionized"})");
  const AskOutcome hydroxide = route_question(engine, "What is the [OH-] in a 0.20 M solution of a weak base with Kb = 4.0e-5?");
  ASSERT_TRUE(std::holds_alternative<AskFailure>(hydroxide));
  EXPECT_EQ(std::get<AskFailure>(hydroxide).message,
            std::string(kNoReadingAsked) +
                " pH of a weak base: the question asks for the concentration of hydroxide, which it does not give.");
  EXPECT_TRUE(std::get<AskFailure>(hydroxide).closest.empty());

  // A question whose words ask for no quantity the reader cannot tell keeps the reader's reading.
  readings_as.clear();
  reader_answer = parse(R"({"capability":"reaction_enthalpy_from_formation","name":"Reaction enthalpy",)"
                        R"("outcome":"NEEDS_INPUT","inputs":{},"target":"dH"})");
  const AskOutcome kept = route_question(engine, "What is the heat of combustion of methane?");
  ASSERT_TRUE(std::holds_alternative<AskRoute>(kept));
  EXPECT_EQ(std::get<AskRoute>(kept).hit.capability_id, "reaction_enthalpy_from_formation");
}

// The readings a page offers lead with those whose capability gives a quantity of the kind the
// question asks for; a reading opened that gives none is never said to be what the question looks
// like: its message leads with what the question asks for, which it does not give.
TEST_F(Routing, ReadingsOfTheAskedKindAreOfferedFirstAndNoOtherLooksLikeTheQuestion) {
  const std::string question = "How many mol are in 4.11 g of CH4?";
  reader_answer = parse(R"({"capability":"moles_from_mass","name":"Moles from a mass","outcome":"SOLVED","answer":{},)"
                        R"("inputs":{"formula":"CH4","m":"4.11 g"},"alternatives":[)"
                        R"({"capability":"mass_from_moles","name":"Mass from moles"},)"
                        R"({"capability":"reaction_enthalpy_from_formation","name":"Reaction enthalpy"},)"
                        R"({"capability":"particles_from_mass","name":"Number of molecules in a mass"}]})");
  const AskRoute route = std::get<AskRoute>(route_question(engine, question));
  std::vector<std::string> offered;
  for (const SearchHit* hit : offered_hits(route, kChemistryId, "moles_from_mass")) offered.push_back(hit->capability_id);
  EXPECT_EQ(offered, (std::vector<std::string>{"particles_from_mass", "mass_from_moles", "reaction_enthalpy_from_formation"}));
  EXPECT_TRUE(gives_asked(route, "particles_from_mass"));
  EXPECT_FALSE(gives_asked(route, "mass_from_moles"));

  readings_as["mass_from_moles"] = qv::ask::ReadAnswer{
      parse(R"({"capability":"mass_from_moles","name":"Mass from moles","outcome":"NEEDS_INPUT","inputs":{},"target":"m"})"),
      {qv::ask::needs_reason({"formula", "n"})},
      {}};
  const std::optional<AskRoute> opened = route_offered_reading(engine, route, "mass_from_moles");
  ASSERT_TRUE(opened);
  const std::string message = readout_message(*opened, {});
  EXPECT_EQ(message, "The question asks for an amount, which Mass from moles does not give. Read as Mass from moles, the "
                     "question could not be read completely (it needs: formula, n). Check the inputs and solve it from "
                     "the form.");
  // A reading of the asked kind keeps the reader's words.
  readings_as["particles_from_mass"] = qv::ask::ReadAnswer{
      parse(R"({"capability":"particles_from_mass","name":"Number of molecules in a mass","outcome":"NEEDS_INPUT",)"
            R"("inputs":{},"target":"n"})"),
      {qv::ask::needs_reason({"formula", "m"})},
      {}};
  const std::optional<AskRoute> kind = route_offered_reading(engine, route, "particles_from_mass");
  ASSERT_TRUE(kind);
  EXPECT_EQ(readout_message(*kind, {}), qv::ask::incomplete_reading_message("Number of molecules in a mass",
                                                                            {"it needs: formula, m"}));
}

// An offered reading is the reader's own reading of that capability, the reader's choice offered
// first beside it; the reader's choice opened from there is routed again as first.
TEST_F(Routing, AnOfferedReadingIsTheReadersReadingOfThatCapability) {
  reader_answer = parse(R"({"capability":"k","name":"K","outcome":"NEEDS_INPUT","inputs":{"c":"1 M"},"target":"x",)"
                        R"("alternatives":[{"capability":"a1","name":"A1"},{"capability":"a2","name":"A2"}]})");
  reader_reasons = {qv::ask::needs_reason({"Ka"})};
  readings_as["a1"] = qv::ask::ReadAnswer{
      parse(R"({"capability":"a1","name":"A1","outcome":"NEEDS_INPUT","inputs":{"h":"1 M"},"needs":["Ka"]})"),
      {qv::ask::AskReason{qv::ask::ReasonKind::Change, {}, 0, "the question says 'x', which changes"}},
      {}};
  const AskRoute first = std::get<AskRoute>(route_question(engine, "  q  "));
  const std::optional<AskRoute> a1 = route_offered_reading(engine, first, "a1");
  ASSERT_TRUE(a1);
  EXPECT_EQ(questions_as.back(), (std::pair<std::string, std::string>{"q", "a1"}));
  EXPECT_TRUE(a1->chosen);
  EXPECT_EQ(a1->hit.capability_id, "a1");
  EXPECT_EQ(a1->inputs, (std::vector<ReadInput>{{"h", "1", "M"}}));
  ASSERT_EQ(a1->reasons.size(), 1u);
  EXPECT_EQ(a1->reasons[0].kind, qv::ask::ReasonKind::Change);
  std::vector<std::string> alternatives;
  for (const SearchHit& h : a1->alternatives) alternatives.push_back(h.capability_id);
  EXPECT_EQ(alternatives, (std::vector<std::string>{"k", "a2"}));
  // From one offered reading to another, and back to the reader's choice.
  const std::optional<AskRoute> a2 = route_offered_reading(engine, *a1, "a2");
  ASSERT_TRUE(a2);
  alternatives.clear();
  for (const SearchHit& h : a2->alternatives) alternatives.push_back(h.capability_id);
  EXPECT_EQ(alternatives, (std::vector<std::string>{"k", "a1"}));
  const std::size_t reads = questions.size();
  const std::optional<AskRoute> back = route_offered_reading(engine, *a2, "k");
  ASSERT_TRUE(back);
  EXPECT_EQ(questions.size(), reads + 1);
  EXPECT_FALSE(back->chosen);
  EXPECT_EQ(back->hit.capability_id, "k");
  EXPECT_EQ(back->reasons.size(), 1u);
  // A reading not offered, or no reader for one capability: none.
  EXPECT_FALSE(route_offered_reading(engine, first, "z"));
  engine.reader_as.reset();
  EXPECT_FALSE(route_offered_reading(engine, first, "a1"));
}

// A page is filled only on positive evidence: a change the reader ties to no input ("diluted to the
// mark") concerns every value of a quantity the reading placed (a constant keeps its own); a reading
// of another kind of substance holds nothing of the question, is never the page opened while one of
// the question's own gives the asked result, and is offered after every other; a reading of a
// capability that gives no quantity of the asked kind holds nothing either.
TEST_F(Routing, APageHoldsTheQuestionsValuesOnlyOnPositiveEvidence) {
  using qv::ask::AskReason;
  using qv::ask::ReasonKind;
  reader_answer = parse(R"({"capability":"titration_ph_weak_acid_strong_base","outcome":"NEEDS_INPUT","target":"pH",)"
                        R"("inputs":{"Ka":1e-5,"c_a":"0.10 mol/L","V_a":"25.0 mL","c_b":"0.10 mol/L","V_b":"10.0 mL"}})");
  reader_reasons = {AskReason{ReasonKind::Change, {}, 0, "the question dilutes a solution ('diluted to the mark')"}};
  const AskRoute diluted = std::get<AskRoute>(route_question(engine, "What is the pH?"));
  EXPECT_EQ(diluted.inputs, (std::vector<ReadInput>{{"Ka", "1e-5", ""}}));
  ASSERT_EQ(diluted.reasons.size(), 1u);
  EXPECT_EQ(diluted.reasons[0].symbols, (std::vector<std::string>{"c_a", "V_a", "c_b", "V_b"}));

  AskReason acid{ReasonKind::Doubt, {}, 0, "the question says 'salt', which this capability does not take"};
  acid.other_substance = true;
  reader_answer = parse(R"({"capability":"ph_weak_acid","outcome":"NEEDS_INPUT","target":"pH",)"
                        R"("inputs":{"Ka":1e-5,"c":"0.10 mol/L"},"alternatives":[{"capability":"ph_from_hydronium"},)"
                        R"({"capability":"ph_salt_of_weak_acid"}]})");
  reader_reasons = {acid};
  readings_as["ph_from_hydronium"] = qv::ask::ReadAnswer{
      parse(R"({"capability":"ph_from_hydronium","outcome":"NEEDS_INPUT","inputs":{},"target":"pH","needs":["h"]})"), {}, {}};
  readings_as["ph_salt_of_weak_acid"] = qv::ask::ReadAnswer{
      parse(R"({"capability":"ph_salt_of_weak_acid","outcome":"SOLVED","answer":{},"inputs":{"Ka":1e-5,"c":"0.10 mol/L"},)"
            R"("target":"pH"})"),
      {}, {}};
  const AskRoute salt = std::get<AskRoute>(route_question(engine, "What is the pH of 0.10 M NaA? Ka of HA = 1.0e-5."));
  EXPECT_EQ(salt.hit.capability_id, "ph_salt_of_weak_acid");
  EXPECT_EQ(salt.inputs.size(), 2u);
  std::vector<std::string> offered;
  for (const SearchHit* hit : offered_hits(salt, kChemistryId, "ph_salt_of_weak_acid")) offered.push_back(hit->capability_id);
  EXPECT_EQ(offered, (std::vector<std::string>{"ph_from_hydronium", "ph_weak_acid"}));
  const std::optional<AskRoute> weak_acid = route_offered_reading(engine, salt, "ph_weak_acid");
  ASSERT_TRUE(weak_acid);
  EXPECT_TRUE(weak_acid->inputs.empty());  // the reader's reading of it: the question's values are none of its

  // "What is the pOH ...": pH from the hydronium concentration gives it; the weak acid's page does not.
  readings_as["ph_weak_acid"] = qv::ask::ReadAnswer{
      parse(R"({"capability":"ph_weak_acid","outcome":"SOLVED","answer":{},"inputs":{"Ka":1e-5,"c":"0.10 mol/L"},)"
            R"("target":"pH"})"),
      {}, {}};
  reader_answer = parse(R"({"capability":"ph_from_hydronium","outcome":"NEEDS_INPUT","inputs":{},"needs":["h"],)"
                        R"("target":"pOH","alternatives":[{"capability":"ph_weak_acid"}]})");
  reader_reasons = {qv::ask::needs_reason({"h"})};
  const AskRoute poh = std::get<AskRoute>(route_question(engine, "What is the pOH of 0.10 M HA?"));
  const std::optional<AskRoute> no_poh = route_offered_reading(engine, poh, "ph_weak_acid");
  ASSERT_TRUE(no_poh);
  EXPECT_TRUE(no_poh->inputs.empty());
  const std::optional<CapabilityForm> form = capability_form_spec("ph_weak_acid");
  ASSERT_TRUE(form);
  for (const std::string& note : row_notes(*no_poh, *form, {})) EXPECT_EQ(note, "the question asks for pOH, which it does not give");
}

TEST_F(Routing, NumbersOnDimensionedInputsAreShownWithTheSiUnitOfTheirKind) {
  // The reader's bare numbers are SI values (a documented question's 0.10 M is c_acid = 100.0):
  // without the unit a chemist would read 100 M.
  reader_answer = parse(
      R"({"capability":"buffer_ph","outcome":"SOLVED","answer":{},)"
      R"("request":{"inputs":{"Ka":1.7e-5,"c_acid":100.0,"c_base":"0.15 mol/L","other":2}}})");
  AskRoute route = std::get<AskRoute>(route_question(engine, "q"));
  EXPECT_EQ(route.inputs, (std::vector<ReadInput>{
                              {"Ka", "1.7e-5", ""},  // a pure number keeps no unit
                              {"c_acid", "100.0", "mol/m^3"},
                              {"c_base", "0.15", "mol/L"},
                              {"other", "2", ""},  // no input of the capability
                          }));
  reader_answer = parse(R"({"capability":"no_such_capability","answer":{},"request":{"inputs":{"c":100.0}}})");
  EXPECT_EQ(std::get<AskRoute>(route_question(engine, "q")).inputs, (std::vector<ReadInput>{{"c", "100.0", ""}}));
}

// A question the reader reads as no capability: the card links the readings the reader offered, else
// those of the keyword search's hits, that give a result the question asks for (the question's own
// first), or, where the reader left the user a choice, each capability it offered.
TEST_F(Routing, FailureMessagesAndClosest) {
  reader_answer = parse(
      R"({"capability":null,"outcome":"OUT_OF_SCOPE","message":"reader's words","alternatives":[{"capability":"b"},)"
      R"({"capability":"b"},{"capability":"c"}]})");
  auto reading = [](std::string_view json, bool fits, bool asked_said, std::vector<qv::ask::AskReason> reasons = {}) {
    qv::ask::ReadAnswer read{parse(json), std::move(reasons), {}};
    read.fits = fits;
    read.asked_said = asked_said;
    return read;
  };
  readings_as["b"] = reading(R"({"capability":"b","inputs":{},"target":"x"})", true, true);
  AskFailure failure = std::get<AskFailure>(route_question(engine, "q"));
  EXPECT_EQ(failure.message,
            "No model reads this question. Try other words, use a worked example's wording, or search on the left.");
  EXPECT_EQ(failure.question, "q");
  ASSERT_EQ(failure.closest.size(), 2u);  // repeats stay; c names no result
  EXPECT_EQ(failure.closest[1].capability_id, "b");
  EXPECT_TRUE(searches.empty());

  reader_answer = parse(R"({"capability":null,"outcome":"UNRECOGNIZED_FORMAT"})");
  search_answer = R"([{"key":"k1","score":3},{"key":"k2","score":2},{"key":"k3","score":1},{"key":"k4","score":0.5}])";
  readings_as["k1"] = reading(R"({"capability":"k1","inputs":{"v":"1 m"},"target":"x"})", true, false);
  readings_as["k2"] = reading(R"({"capability":"k2","inputs":{},"target":"x"})", true, true,
                              {qv::ask::AskReason{qv::ask::ReasonKind::Doubt, {}, 0, "another substance", false, true}});
  readings_as["k3"] = reading(R"({"capability":"k3","inputs":{},"target":"x"})", true, true);
  failure = std::get<AskFailure>(route_question(engine, "q1"));
  std::vector<std::string> closest;
  for (const SearchHit& h : failure.closest) closest.push_back(h.capability_id);
  EXPECT_EQ(closest, (std::vector<std::string>{"k3", "k1"}));
  clear_search_cache();
  searches.clear();

  reader_answer = parse(R"({"outcome":"AMBIGUOUS","message":"Which one?"})");
  search_answer = R"([{"key":"k1","score":1},{"key":"k2","score":2},{"key":"k3","score":3},{"key":"k4","score":4},)"
                  R"({"key":"k5","score":5},{"key":"k6","score":6},{"key":"k7","score":7}])";
  failure = std::get<AskFailure>(route_question(engine, "q"));
  EXPECT_EQ(failure.message, "Which one?");
  ASSERT_EQ(failure.closest.size(), 6u);
  EXPECT_EQ(failure.closest[0].capability_id, "k7");
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0].second, 6u);

  reader_answer = parse(R"({"outcome":"AMBIGUOUS","message":""})");
  EXPECT_EQ(std::get<AskFailure>(route_question(engine, "q2")).message.rfind("No model reads", 0), 0u);
}

// The routed page fills some of the inputs by the units of the question's plain values: its message,
// written again from the reader's reasons, says so, asks only for what is still empty, counts only the
// values still unplaced and keeps every doubt, each once, the doubt that matters first. It goes by
// the kinds of the reasons and the inputs they name, never by their words.
TEST(ReadoutMessage, SaysWhatTheUnitsPlacedAndKeepsEveryDoubtFirstThingsFirst) {
  using qv::ask::AskReason;
  using qv::ask::ReasonKind;
  const AskReason about_n{ReasonKind::ValueDoubt, {"n"}, 0, "the question does not plainly state the value of n"};
  const AskReason change{ReasonKind::Change, {}, 0, "the question says 'then half of the gas leaks out', which changes"};
  const AskReason other{ReasonKind::Doubt, {}, 0, "the reader does not know what 'a student records' says"};
  const std::string needs_vt = qv::ask::needs_reason({"V", "T"}).text;
  const std::string needs_t = qv::ask::needs_reason({"T"}).text;
  const std::string needs_v = qv::ask::needs_reason({"V"}).text;
  const std::string one_unplaced = qv::ask::unplaced_reason(1).text;
  struct Case {
    std::vector<AskReason> reasons;
    std::vector<std::string> placed;
    std::vector<std::string> expected;  // the reasons of the page's message; empty: the reader's message
  };
  const AskReason needs = qv::ask::needs_reason({"V", "T"});
  const AskReason unplaced = qv::ask::unplaced_reason(1);
  const AskReason two_unplaced = qv::ask::unplaced_reason(2);
  const Case cases[] = {
      // Nothing placed by a unit: the reader's reasons, in the page's order.
      {{needs, unplaced}, {}, {needs_vt, one_unplaced}},
      {{needs, unplaced, other, about_n, change}, {}, {change.text, about_n.text, needs_vt, one_unplaced, other.text}},
      // The unplaced value is the one placed.
      {{needs, unplaced}, {"V"}, {"V placed by its unit", needs_t}},
      {{needs, unplaced}, {"T"}, {"T placed by its unit", needs_v}},
      {{needs, two_unplaced}, {"V", "T"}, {"V, T placed by their units"}},
      // A row the reader did not need, filled by a value it could not place.
      {{needs, two_unplaced}, {"n"}, {"n placed by its unit", needs_vt, one_unplaced}},
      // Every doubt stays, the change first; a doubt given twice is said once.
      {{needs, unplaced, other, about_n, change, other}, {"V"}, {change.text, "V placed by its unit", about_n.text, needs_t, other.text}},
      // Reasons of any wording: the page reads their kinds and inputs only.
      {{AskReason{ReasonKind::Needs, {"V", "T"}, 0, "needs worded anew"}, AskReason{ReasonKind::Unplaced, {}, 1, "x"},
        AskReason{ReasonKind::ValueDoubt, {"n"}, 0, "y"}, AskReason{ReasonKind::Doubt, {}, 0, "it needs: V, T"}},
       {"V"},
       {"V placed by its unit", "y", needs_t, "it needs: V, T"}},
      // A complete reading's message has no reasons: it stays.
      {{}, {"V"}, {}},
  };
  for (const Case& c : cases) {
    AskRoute route;
    route.name = "Ideal gas law: pressure";
    route.reasons = c.reasons;
    route.message = "the reader's own message";
    const std::string expected =
        c.expected.empty() ? route.message : qv::ask::incomplete_reading_message(route.name, c.expected);
    EXPECT_EQ(readout_message(route, c.placed), expected) << c.reasons.size() << " reasons, " << c.placed.size() << " placed";
  }
  // What the reasons name: a doubt of a value, and with the needs, what is still missing.
  AskRoute route;
  route.reasons = {needs, about_n, change};
  EXPECT_TRUE(reason_names(route, "n", false));
  EXPECT_FALSE(reason_names(route, "V", false));
  EXPECT_TRUE(reason_names(route, "V", true));
  const AskReason n_needed = qv::ask::needs_reason({"n", "V"});
  route.reasons = {n_needed, about_n, change, about_n};
  EXPECT_EQ(leading_change(route), change.text);
  route.reasons = {n_needed, about_n};
  EXPECT_EQ(leading_change(route), "");
}

qv::ask::StatedNumber number(std::string written, std::string text, qv::ask::NumberUse use, std::string symbol = {},
                             std::string reason = {}) {
  const ReadInput read = split_read_value({}, text);
  qv::UnitParse unit = qv::parse_unit(read.unit);
  EXPECT_TRUE(unit.ok()) << text;
  return {std::move(text), std::stod(read.value), unit.ok() ? *unit.value : qv::UnitValue{}, use, std::move(symbol),
          std::move(written), std::move(reason)};
}

// The note under each row of the routed reading is true: a row the reader doubts has its doubts; a
// needed row left empty says what the question gives of its kind (nothing, or the numbers as the user
// wrote them that no row took, those the reader set apart with the doubt that did, or those other
// rows took, never a number of a plain quantity for a row without a unit); a row filled from the
// question carries every doubt that may concern its value (its number's own, a change the reader could
// not tie to a value, a clause it does not know), and the first row left empty leads with the
// changes. A reading of another substance says why under its first row only, and a form that stands
// complete says under its first row what may still be wrong.
TEST(RowNotes, EveryNoteIsTrueAndAChangeReachesEveryRowItMayConcern) {
  using qv::ask::AskReason;
  using qv::ask::NumberUse;
  using qv::ask::ReasonKind;
  const AskReason change{ReasonKind::Change, {}, 0, "the question says 'then half of the gas leaks out', which changes"};
  const AskReason about_v{ReasonKind::ValueDoubt, {"V1"}, 0, "the question does not plainly state the value of V1"};
  const AskReason change_of_t2{ReasonKind::Change, {"T2"}, 0, "the question gives a change of T2 ('raised by 60 K')"};
  AskReason unknown{ReasonKind::Doubt, {}, 0, "the reader does not know what 'P1 = 2.0 atm -- sorry' says about the values"};
  unknown.any_value = true;
  AskReason salt{ReasonKind::Doubt, {}, 0, "the question names 'acetic acid', a weak acid, and this capability takes a salt"};
  salt.other_substance = true;
  const AskReason not_said{ReasonKind::Doubt, {}, 0, "the question does not say 'base'"};
  const std::string raised = "the question gives a change of T2 ('raised by 60 K')";
  struct Case {
    std::string capability;
    std::vector<ReadInput> read;
    std::vector<AskReason> reasons;
    std::vector<qv::ask::StatedNumber> numbers;
    std::vector<std::string> placed_by_unit;  // rows the page filled by their unit, with the value given
    std::vector<std::pair<std::string, std::string>> notes;  // row -> note
  };
  const Case cases[] = {
      // A leak: the read n shows the change as well as the empty rows, the first of them leading with it.
      {"ideal_gas_pressure",
       {{"n", "2.0", "mol"}},
       {qv::ask::needs_reason({"V", "T"}), change},
       {number("2.0 mol", "2.0 mol", NumberUse::Placed, "n"), number("10.0 L", "10.0 L", NumberUse::Quoted, "", change.text),
        number("300 K", "300 K", NumberUse::Quoted, "", change.text)},
       {},
       {{"n", change.text},
        {"V", change.text + "; the question gives 10.0 L, which the reader doubts, and no plain value for V"},
        {"T", "the question gives 300 K, which the reader doubts (" + change.text + "), and no plain value for T"}}},
      // Two pressures and no tie to either state; as the user wrote them, and in the unit the row shows
      // (that of the first it names) where that is another.
      {"boyle_final_volume",
       {},
       {qv::ask::needs_reason({"P1", "V1", "P2"})},
       {number("2.5 atm", "2.5 atm", NumberUse::Plain), number("2.0 L", "2.0 L", NumberUse::Plain),
        number("760 torr", "101325 Pa", NumberUse::Plain)},
       {},
       {{"P1", "the question gives 2.5 atm and 760 torr (1 atm); the reader could not tell which is P1"},
        {"V1", "the question gives 2.0 L; the reader could not tell whether it is V1"},
        {"P2", "the question gives 2.5 atm and 760 torr (1 atm); the reader could not tell which is P2"}}},
      // A number the reader only could not place is said so, beside those it could not tie.
      {"boyle_final_volume",
       {},
       {qv::ask::needs_reason({"P1", "V1", "P2"})},
       {number("2.5 atm", "2.5 atm", NumberUse::Doubted), number("760 torr", "101325 Pa", NumberUse::Plain)},
       {},
       {{"P1", "the question gives 760 torr; the reader could not tell whether it is P1; it also gives 2.5 atm "
               "(253312.5 Pa), which the reader could not place"},
        {"V1", "the question does not give V1"}}},
      // A value taken by another row is no candidate; a kind the question gives nothing of is said so;
      // a row's own doubt replaces the note of its kind.
      {"boyle_final_volume",
       {{"P1", "1.0", "atm"}},
       {qv::ask::needs_reason({"V1", "P2"}), about_v},
       {number("1.0 atm", "1.0 atm", NumberUse::Placed, "P1")},
       {},
       {{"P1", ""}, {"V1", about_v.text}, {"P2", "the question gives 1.0 atm, read as P1, and no other value for P2"}}},
      {"ideal_gas_pressure",
       {{"n", "2", "mol"}},
       {qv::ask::needs_reason({"V", "T"})},
       {number("2 mol", "2 mol", NumberUse::Placed, "n"), number("10 L", "10 L", NumberUse::Plain)},
       {"V"},
       {{"n", ""}, {"V", ""}, {"T", "the question does not give T"}}},
      // A number the reader doubted is said so, never offered as the row's value; a rate constant
      // with no unit of its own is told by the units no other row takes.
      {"charles_final_volume",
       {{"V1", "4.0", "L"}},
       {qv::ask::needs_reason({"T1", "T2"})},
       {number("4.0 L", "4.0 L", NumberUse::Placed, "V1"), number("300 K", "300 K", NumberUse::Plain),
        number("60 K", "60 K", NumberUse::Doubted, "", raised)},
       {},
       {{"T1", "the question gives 300 K; the reader could not tell whether it is T1; it also gives 60 K, which the "
               "reader doubts (" + raised + ")"}}},
      {"charles_final_volume",
       {{"V1", "4.0", "L"}, {"T1", "300", "K"}},
       {qv::ask::needs_reason({"T2"})},
       {number("4.0 L", "4.0 L", NumberUse::Placed, "V1"), number("300 K", "300 K", NumberUse::Placed, "T1"),
        number("60 K", "60 K", NumberUse::Doubted, "", raised), number("50 K", "50 K", NumberUse::Doubted, "", raised)},
       {},
       {{"T2", "the question gives 60 K and 50 K, which the reader doubts (" + raised + "), and no plain value for T2"}}},
      {"activation_energy",
       {},
       {qv::ask::needs_reason({"k1", "T1", "k2", "T2"})},
       {number("0.0020 s^-1", "0.0020 s^-1", NumberUse::Plain), number("300 K", "300 K", NumberUse::Plain),
        number("0.0080 s^-1", "0.0080 s^-1", NumberUse::Plain), number("320 K", "320 K", NumberUse::Plain)},
       {},
       {{"k1", "the question gives 0.0020 s^-1 and 0.0080 s^-1; the reader could not tell which is k1"},
        {"T2", "the question gives 300 K and 320 K; the reader could not tell which is T2"}}},
      // A change tied to one input stands under it, and first under the first empty row.
      {"charles_final_volume",
       {{"V1", "4.0", "L"}, {"T1", "300", "K"}},
       {qv::ask::needs_reason({"T2"}), change_of_t2},
       {number("4.0 L", "4.0 L", NumberUse::Placed, "V1"), number("300 K", "300 K", NumberUse::Placed, "T1"),
        number("60 K", "60 K", NumberUse::Doubted, "", raised)},
       {},
       {{"V1", ""}, {"T1", ""}, {"T2", change_of_t2.text}}},
      {"charles_final_volume",
       {{"V1", "4.0", "L"}},
       {qv::ask::needs_reason({"T1", "T2"}), change_of_t2},
       {number("4.0 L", "4.0 L", NumberUse::Placed, "V1"), number("60 K", "60 K", NumberUse::Doubted, "", raised)},
       {},
       {{"V1", ""},
        {"T1", change_of_t2.text + "; the question gives 60 K, which the reader doubts, and no plain value for T1"},
        {"T2", change_of_t2.text}}},
      // A clause the reader does not know stands under every filled row; the number it quotes is said
      // once.
      {"boyle_final_volume",
       {{"P1", "2.0", "atm"}, {"V1", "6.0", "L"}},
       {qv::ask::needs_reason({"P2"}), unknown},
       {number("2.0 atm", "2.0 atm", NumberUse::Quoted, "", unknown.text), number("6.0 L", "6.0 L", NumberUse::Placed, "V1")},
       {},
       {{"P1", unknown.text}, {"V1", unknown.text}, {"P2", "the question gives 2.0 atm, which the reader doubts (" + unknown.text + "), and no plain value for P2"}}},
      // A row without a unit is offered no number of a plain quantity.
      {"ph_weak_acid",
       {{"c", "0.10", "M"}},
       {qv::ask::needs_reason({"Ka"})},
       {number("0.10 M", "0.10 mol/L", NumberUse::Placed, "c"), number("30 s", "30 s", NumberUse::Plain),
        number("5.0 L", "5.0 L", NumberUse::Plain)},
       {},
       {{"Ka", "the reader found no value for Ka in the question"}, {"c", ""}}},
      // Another substance's reading: every row speaks, and only of that.
      {"ph_salt_of_weak_acid",
       {},
       {not_said, salt},
       {number("0.10 M", "0.10 mol/L", NumberUse::Placed, "c")},
       {},
       {{"Ka", salt.text}, {"c", salt.text}}},
      // A mass the question writes in grams beside a container's in kilograms: both named, each also in
      // the unit the row shows.
      {"moles_from_mass",
       {},
       {qv::ask::needs_reason({"formula", "m"})},
       {number("2.00 kg", "2.00 kg", NumberUse::Doubted), number("500 g", "500 g", NumberUse::Doubted)},
       {},
       {{"m", "the question gives 2.00 kg and 500 g (0.5 kg), which the reader could not place, and no plain value for m"}}},
      // A form the question fills whole says under its first row what the reader could not read, and
      // the numbers no row holds.
      {"ph_weak_base",
       {{"Kb", "1.8e-5", ""}, {"c", "0.10", "M"}},
       {qv::ask::unplaced_reason(1), not_said},
       {number("0.10 M", "0.10 mol/L", NumberUse::Placed, "c"), number("25 °C", "25 °C", NumberUse::Doubted)},
       {},
       {{"Kb", not_said.text + "; the question also gives 25 °C, which no row holds"}, {"c", ""}}},
  };
  for (const Case& c : cases) {
    std::optional<CapabilityForm> form = capability_form_spec(c.capability);
    ASSERT_TRUE(form) << c.capability;
    AskRoute route;
    route.inputs = c.read;
    route.reasons = c.reasons;
    route.numbers = c.numbers;
    for (FormRow& row : form->rows) {
      row.value.clear();
      // An empty row shows the unit the page gives it, that of the numbers its note names.
      if (std::string unit = empty_row_unit(route, *form, row); !unit.empty()) row.unit = unit;
      for (const ReadInput& input : c.read) {
        if (input.name == row.key) row.value = input.value, row.unit = input.unit;
      }
      for (const qv::ask::StatedNumber& n : c.numbers) {
        const ReadInput input = split_read_value({}, n.text);
        if (std::find(c.placed_by_unit.begin(), c.placed_by_unit.end(), row.key) != c.placed_by_unit.end() &&
            n.use == NumberUse::Plain) {
          row.value = input.value, row.unit = input.unit;
        }
      }
    }
    const std::vector<std::string> notes = row_notes(route, *form, c.placed_by_unit);
    ASSERT_EQ(notes.size(), form->rows.size());
    for (const auto& [key, note] : c.notes) {
      const auto row = std::find_if(form->rows.begin(), form->rows.end(), [&key = key](const FormRow& r) { return r.key == key; });
      ASSERT_NE(row, form->rows.end()) << c.capability << " " << key;
      EXPECT_EQ(notes[static_cast<std::size_t>(row - form->rows.begin())], note) << c.capability << " " << key;
    }
  }
}

// In place of the card (the reader's own reading gives no asked result), a reading the reader did not
// choose opens, and the card links one, only where the question's values hold it: its page holds at
// least as many of them as it needs inputs of kinds the question states no number of. "ΔG° at 298 K
// ..., when Kc for a different reaction is 4.0" read as dG = dH - T dS holds the temperature alone and
// needs an enthalpy and an entropy the question says nothing of: the card, with no link. With the
// enthalpy stated and held too, that page opens.
TEST_F(Routing, InPlaceOfTheCardOnlyAReadingTheQuestionsValuesHoldOpensOrIsLinked) {
  using qv::ask::NumberUse;
  struct Case {
    std::string question;
    std::vector<qv::ask::StatedNumber> numbers;
    std::string gibbs;  // the reader's reading of dG = dH - T dS
    bool opens;
  };
  const Case cases[] = {
      {"What is \u0394G\u00B0 at 298 K for a reaction, when Kc for a different reaction is 4.0?",
       {number("298 K", "298 K", NumberUse::Plain)},
       R"({"capability":"gibbs_free_energy","outcome":"NEEDS_INPUT","inputs":{"T":"298 K"},"needs":["dH","dS"],)"
       R"("target":"dG"})",
       false},
      {"What is \u0394G\u00B0 at 298 K for a reaction with \u0394H = -92 kJ/mol?",
       {number("298 K", "298 K", NumberUse::Plain), number("-92 kJ/mol", "-92 kJ/mol", NumberUse::Plain)},
       R"({"capability":"gibbs_free_energy","outcome":"NEEDS_INPUT","inputs":{"T":"298 K","dH":"-92 kJ/mol"},)"
       R"("needs":["dS"],"target":"dG"})",
       true},
  };
  for (const Case& c : cases) {
    // The reader's own reading names no result of its capability: it gives none the question asks.
    reader_answer = parse(R"({"capability":"crossover_temperature","name":"Temperature at which dG = 0",)"
                          R"("outcome":"NEEDS_INPUT","inputs":{},"needs":["dH","dS"],"target":null,)"
                          R"("alternatives":[{"capability":"gibbs_free_energy"}]})");
    engine.reader = [&](std::string_view) { return qv::ask::ReadAnswer{reader_answer, {}, c.numbers}; };
    readings_as["gibbs_free_energy"] = qv::ask::ReadAnswer{parse(c.gibbs), {}, c.numbers};
    const AskOutcome outcome = route_question(engine, c.question);
    if (c.opens) {
      ASSERT_TRUE(std::holds_alternative<AskRoute>(outcome)) << c.question;
      EXPECT_EQ(std::get<AskRoute>(outcome).hit.capability_id, "gibbs_free_energy");
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<AskFailure>(outcome)) << c.question;
    EXPECT_TRUE(std::get<AskFailure>(outcome).closest.empty()) << c.question;
  }
}

TEST_F(Routing, WithoutAReaderTheFailureSaysSo) {
  engine.reader.reset();
  search_answer = R"([{"key":"k1","score":1}])";
  AskFailure failure = std::get<AskFailure>(route_question(engine, "what is the pH"));
  EXPECT_EQ(failure.message, "The question reader is not available in this build.");
  EXPECT_EQ(failure.closest.size(), 1u);
}

}  // namespace
}  // namespace desk

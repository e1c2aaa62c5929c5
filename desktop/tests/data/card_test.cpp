// The model card's record rules, and the form prefilled from it.
#include <gtest/gtest.h>

#include "data/data.hpp"
#include "model/model.hpp"
#include "panic/panic.hpp"

namespace desk {
namespace {

// Checks which model card texts load and how a loaded card fills the input form of a capability.
// read_model_card() returns either data or an error text, so the tests assert the data before
// looking up cards in it. The form tests pass such a card, or none, to build_capability_form()
// together with a model: the model supplies rows, labels and units, the card supplies example
// values and a preferred target. Models are either built by hand here or taken from the chemistry
// pack, which is forced before it is read. The raw string needs the delimiter J because the card's
// text itself contains a bracket followed by a quote.
constexpr std::string_view kBufferCard =
    R"J("buffer_ph":{"name":"Buffer pH (Henderson-Hasselbalch)","kind":"procedure","purpose":"The pH of a buffer.","eq":[["pH = pK",0],["a",2],[" + log",0],["10",2],["([A",0],["-",1],["])/([HA])",0]],"conditions":["both concentrations well above Ka and [H3O+]"],"outputs":[{"symbol":"pH","meaning":"pH","unit":""}],"question":"What is the pH of a buffer that is 0.10 M acetic acid and 0.15 M sodium acetate (pKa = 4.76)?","math":["g",[["r","pH"]]],"example":{"Ka":["1.7378008287493764e-05",""],"c_base":["150",""],"c_acid":["100",""]}})J";

// Puts caps inside the braces of the caps object and tail after them at the top level. So caps is
// a list of "key":{...} pairs without outer braces, and a tail must begin with its own comma.
std::string card_with(std::string_view caps, std::string_view tail = "") {
  return R"({"id":"chemistry","dist":"chemistry-norvel","display":"Chemistry","field":"F","summary":"S","version":"1.0.3","topics":[{"name":"x","caps":["buffer_ph"]}],"caps":{)" +
         std::string(caps) + "}" + std::string(tail) + "}";
}

TEST(ModelCard, ReadsTheWorkedExampleRecord) {
  CardRead read = read_model_card(card_with(kBufferCard, R"(,"explain":{"buffer_ph":{"short":"pH {out:pH}."}})"));
  ASSERT_TRUE(read.data) << read.error;
  const CapData* cap = read.data->card("buffer_ph");
  ASSERT_NE(cap, nullptr);
  EXPECT_EQ(cap->name, "Buffer pH (Henderson-Hasselbalch)");
  EXPECT_EQ(cap->eq.size(), 7u);
  // Each eq entry is a text with a style number; the second one is ["a",2].
  EXPECT_EQ(cap->eq[1].style, 2);
  ASSERT_TRUE(cap->math);
  EXPECT_EQ(cap->outputs.at(0).symbol, "pH");
  // The value stays text next to its unit, and the blank unit is kept as blank here; the form is
  // what replaces it.
  EXPECT_EQ(cap->example.at("c_base"), std::make_pair(std::string("150"), std::string()));
  ASSERT_NE(read.data->explanation("buffer_ph"), nullptr);
  EXPECT_EQ(read.data->explanation("buffer_ph")->short_text, "pH {out:pH}.");
  // The record gives only the short template, so the other one stays unset instead of making the
  // read fail.
  EXPECT_FALSE(read.data->explanation("buffer_ph")->standard);
  EXPECT_EQ(read.data->cap_ids, std::vector<std::string>{"buffer_ph"});
}

TEST(ModelCard, RecordRules) {
  struct Case {
    const char* name;
    std::string text;
    bool loads;
  };
  // Null is accepted for math but not for conditions, outputs or cond_math. Style 3 loads, while
  // 256 and -1, both outside an unsigned byte, fail the card. Undeclared keys are skipped, yet a
  // declared key given twice is an error. The array form holds eleven values in a fixed order, and
  // a twelfth is refused.
  const Case cases[] = {
      {"no dist, version or explain", R"({"id":"c","display":"C","caps":{}})", true},
      {"no display", R"({"id":"c","caps":{}})", false},
      {"no caps", R"({"id":"c","display":"C"})", false},
      {"a card with only a name", card_with(R"("a":{"name":"A"})"), true},
      {"a card without a name", card_with(R"("a":{"kind":"procedure"})"), false},
      {"math null", card_with(R"("a":{"name":"A","math":null})"), true},
      {"style 3", card_with(R"("a":{"name":"A","eq":[["x",3]]})"), true},
      {"style 256", card_with(R"("a":{"name":"A","eq":[["x",256]]})"), false},
      {"style -1", card_with(R"("a":{"name":"A","eq":[["x",-1]]})"), false},
      {"style as a string", card_with(R"("a":{"name":"A","eq":[["x","1"]]})"), false},
      {"span of three", card_with(R"("a":{"name":"A","eq":[["x",1,2]]})"), false},
      {"example value as a number", card_with(R"("a":{"name":"A","example":{"x":[1,""]}})"), false},
      {"cond_math null", card_with(R"("a":{"name":"A","cond_math":null})"), false},
      {"conditions null", card_with(R"("a":{"name":"A","conditions":null})"), false},
      {"outputs null", card_with(R"("a":{"name":"A","outputs":null})"), false},
      {"purpose twice", card_with(R"("a":{"name":"A","purpose":"p","purpose":"q"})"), false},
      {"explain with neither template", card_with(R"("a":{"name":"A"})", R"(,"explain":{"a":{}})"), true},
      {"undeclared keys anywhere", card_with(R"("a":{"name":"A","zz":[1,{}],"outputs":[{"symbol":"s","extra":1}]})", R"(,"more":{"x":1})"), true},
      {"card in array form", card_with(R"("a":["A","procedure","p",[],null,[],[],[],"q",null,{}])"), true},
      {"card array too long", card_with(R"("a":["A","procedure","p",[],null,[],[],[],"q",null,{},1])"), false},
  };
  for (const Case& c : cases) {
    CardRead read = read_model_card(c.text);
    // Compares only whether the text loaded; the reader's error is printed when the outcome
    // differs from the table.
    EXPECT_EQ(read.data.has_value(), c.loads) << c.name << ": " << read.error;
  }
}

// A repeated capability key replaces the earlier card, unlike a repeated field inside one card,
// which fails the read.
TEST(ModelCard, LaterRepeatedCapabilityWinsAndNullConditionStaysText) {
  CardRead read = read_model_card(card_with(
      R"("a":{"name":"First"},"a":{"name":"Second","conditions":["x > 0","y"],"cond_math":[["g",[]],null]})"));
  ASSERT_TRUE(read.data) << read.error;
  const CapData* cap = read.data->card("a");
  ASSERT_NE(cap, nullptr);
  EXPECT_EQ(cap->name, "Second");
  ASSERT_EQ(cap->cond_math.size(), 2u);
  // cond_math runs parallel to conditions: entry 0 has mathematics for "x > 0", and the null at
  // entry 1 leaves "y" as plain text.
  EXPECT_TRUE(cap->cond_math[0]);
  EXPECT_FALSE(cap->cond_math[1]);
  // The repeated key must be listed once, although it occurs twice in the text.
  EXPECT_EQ(read.data->cap_ids.size(), 1u);
}

TEST(ModelCard, CardsOfTheBuildAndTheIndexCheck) {
  EXPECT_EQ(computable_models().size(), 1u);
  EXPECT_EQ(chemistry_entry().id, "chemistry");
  (void)model_card(0);
  // With one model, index 1 is the first past the end and must panic rather than return a card.
  EXPECT_THROW((void)model_card(1), qv::Panic);
}

// The buffer capability as the pack declares it: Ka of the kind "number", which the kinds table lacks.
qv::Model buffer_model() {
  qv::Model model;
  // The only kind in the table. The lookup for Ka's "number" finds nothing, which is why its row
  // expects an empty unit.
  model.kinds["molar_concentration"] = qv::QuantityKind{"molar_concentration", "mol/m^3", {}, false};
  qv::Procedure p;
  p.key = "buffer_ph";
  // The values are positional, so their order must follow the members of the input type: symbol,
  // kind, description and so on.
  p.inputs = {{"Ka", "number", "acid dissociation constant", true, "", {}, {}, {}, {}, {}},
              {"c_base", "molar_concentration", "conjugate base concentration", true, "number", {}, {}, {}, {}, {}},
              {"c_acid", "molar_concentration", "weak acid concentration", true, "number", {}, {}, {}, {}, {}}};
  model.procedures.push_back(p);
  return model;
}

// The parameter picks the model: false for buffer_model(), true for the chemistry pack. Both must
// give the same rows.
class BufferForm : public ::testing::TestWithParam<bool> {};

// The declaration above, and the model pack's own, which carries the capability.
TEST_P(BufferForm, RowsFromTheWorkedExample) {
  CardRead read = read_model_card(card_with(kBufferCard));
  ASSERT_TRUE(read.data);
  qv::Model model = buffer_model();
  if (GetParam()) {
    chem::force_chemistry_model();
    // Asserted separately so that a pack without the procedure is reported as such, not as a form
    // that could not be built.
    ASSERT_NE(qv::find_procedure(chem::chemistry_model().procedures, "buffer_ph"), nullptr)
        << "the model pack has no buffer_ph";
  }
  std::optional<CapabilityForm> form =
      build_capability_form(GetParam() ? chem::chemistry_model() : model, read.data->card("buffer_ph"), "buffer_ph");
  ASSERT_TRUE(form);
  // A procedure computes fixed outputs, so there is no target to choose; relations behave
  // differently, as the last test shows.
  EXPECT_FALSE(form->target);
  EXPECT_FALSE(form->example_target);
  EXPECT_FALSE(form->chooses_target);
  EXPECT_EQ(form->model_id, "chemistry");
  struct Row {
    const char* key;
    const char* label;
    const char* kind_unit;
    const char* value;
    const char* unit;
  };
  // Values come from the card's example and labels from the declared inputs. The example gives
  // c_base as 150 with a blank unit, so the row takes the kind's mol/m^3; that is the 0.15 M of
  // the card's question. Ka has no kind unit to fall back on and stays blank.
  const Row expected[] = {
      {"Ka", "acid dissociation constant", "", "1.7378008287493764e-05", ""},
      {"c_base", "conjugate base concentration", "mol/m^3", "150", "mol/m^3"},
      {"c_acid", "weak acid concentration", "mol/m^3", "100", "mol/m^3"},
  };
  // Asserted first, since the loop indexes both lists by the same position.
  ASSERT_EQ(form->rows.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const FormRow& row = form->rows[i];
    EXPECT_EQ(row.key, expected[i].key);
    EXPECT_EQ(row.label, expected[i].label);
    EXPECT_EQ(row.kind_unit, expected[i].kind_unit);
    EXPECT_EQ(row.value, expected[i].value);
    EXPECT_EQ(row.unit, expected[i].unit);
    // A freshly built form holds the example twice, as the current value and as the example, and
    // the two must agree.
    EXPECT_EQ(row.example_value, row.value);
    EXPECT_EQ(row.example_unit, row.unit);
    EXPECT_EQ(row.input_type, "number");
  }
}

// Bool() supplies false and true, so the test above runs once for each model.
INSTANTIATE_TEST_SUITE_P(CapabilityForm, BufferForm, ::testing::Bool());

TEST(CapabilityForm, WithoutCardRowsAreEmptyAndUnknownIdsHaveNoForm) {
  chem::force_chemistry_model();
  const qv::Model& model = chem::chemistry_model();
  std::optional<CapabilityForm> form = build_capability_form(model, nullptr, "ph_weak_acid");
  ASSERT_TRUE(form);
  for (const FormRow& row : form->rows) {
    // Without a card there is no example to copy, but the unit is still filled in from the kind.
    EXPECT_TRUE(row.value.empty());
    EXPECT_EQ(row.unit, row.kind_unit);
  }
  EXPECT_FALSE(build_capability_form(model, nullptr, "no_such_capability"));
  // Ids are matched by exact case; ph_weak_acid exists, this spelling does not.
  EXPECT_FALSE(capability_form_spec("Ph_weak_acid"));
  // Every procedure has a form whose rows follow its declared inputs.
  for (const qv::Procedure& p : model.procedures) {
    // Looks the form up by key alone, without the model or card that build_capability_form() is
    // given.
    std::optional<CapabilityForm> f = capability_form_spec(p.key);
    ASSERT_TRUE(f) << p.key;
    ASSERT_EQ(f->rows.size(), p.inputs.size()) << p.key;
    for (std::size_t i = 0; i < p.inputs.size(); ++i) EXPECT_EQ(f->rows[i].key, p.inputs[i].symbol);
  }
}

TEST(CapabilityForm, RelationFormsChooseTheirTarget) {
  qv::Model model;
  model.kinds["pressure"] = qv::QuantityKind{"pressure", "Pa", {}, false};
  qv::Relation relation;
  relation.key = "boyle";
  relation.lhs = "p2";
  // The three symbols differ on purpose: p1 has neither description nor default, p2 has both, and
  // n names a kind that the model's table lacks.
  relation.symbols = {{"p1", "pressure", "plain", "any", "", std::nullopt},
                      {"p2", "pressure", "plain", "any", "final pressure", qv::SymbolDefault{1.0, "Pa", {}, {}}},
                      {"n", "amount_of_gas", "plain", "any", "", std::nullopt}};
  model.relations.push_back(relation);
  CapData card;
  card.name = "Boyle";
  card.target = "nothing_like_it";
  card.example["p1"] = {"3", "kPa"};
  std::optional<CapabilityForm> form = build_capability_form(model, &card, "boyle");
  ASSERT_TRUE(form);
  EXPECT_TRUE(form->chooses_target);
  EXPECT_EQ(form->target, "p2");  // the card's target names no symbol: the left-hand side
  // With no description the label falls back to the kind's name; for n below, the underscores of
  // amount_of_gas become spaces.
  EXPECT_EQ(form->rows[0].label, "pressure");
  // The example's own unit wins over the kind's Pa when it is not blank.
  EXPECT_EQ(form->rows[0].unit, "kPa");
  EXPECT_TRUE(form->rows[0].required);
  EXPECT_EQ(form->rows[1].label, "final pressure");
  // p2 has a default and is the target here, and need not be filled in; p1 is neither and is
  // required.
  EXPECT_FALSE(form->rows[1].required);
  EXPECT_EQ(form->rows[2].label, "amount of gas");
  EXPECT_EQ(form->rows[2].kind_unit, "");
  card.target = "p1";
  // A card target that names a symbol of the relation takes precedence over its left-hand side p2.
  EXPECT_EQ(build_capability_form(model, &card, "boyle")->target, "p1");
}

}  // namespace
}  // namespace desk

// The reply built from the engine's Answer text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "compute/compute.hpp"
#include "model/model.hpp"

namespace desk {
namespace {

// Feeds hand-written Answer texts to build_compute_reply and checks the reply field by field. The
// helpers keep the form, the elapsed time and the request text fixed, so a test changes only the
// answer and, where it matters, the card, the explanation templates or the inputs. The later tests
// turn to customary units, first as they show in replies and then by comparing customary_unit with
// the outputs of the chemistry model.
CapabilityForm form_with(std::optional<std::string> target = std::nullopt) {
  CapabilityForm form;
  form.capability_id = "cap";
  FormRow r;
  r.key = "c";
  r.label = "acid concentration";
  form.rows.push_back(r);
  form.target = std::move(target);
  return form;
}

// The 1.5 and "{req}" are marks that must come back unchanged in elapsed_ms and request_json. The
// card and explain are pointers so that a test can leave them out with null.
ComputeReply reply_of(std::string_view answer, const CapabilityForm& form = form_with(), const CapData* card = nullptr,
                      const Explain* explain = nullptr, const Json& inputs = Json::object()) {
  return build_compute_reply(answer, 1.5, "{req}", form, inputs, card, explain);
}

TEST(ComputeReply, NotSolvedKeepsOnlyOutcomeAndMessage) {
  // The text carries a value, a name and an assumption on purpose: the fields stay empty below
  // because of the outcome, not because there was nothing to copy.
  ComputeReply r = reply_of(R"({"outcome":"NEEDS_INPUT","message":"give c","value":1,"values":[["x",1,""]],"name":"N","assumptions":["a"]})");
  EXPECT_EQ(r.outcome, "NEEDS_INPUT");
  EXPECT_EQ(r.message, "give c");
  EXPECT_FALSE(r.solved);
  EXPECT_TRUE(r.values.empty());
  EXPECT_TRUE(r.equation_line.empty());
  EXPECT_TRUE(r.assumptions.empty());
  EXPECT_FALSE(r.explanation);
  EXPECT_EQ(r.elapsed_ms, 1.5);
  EXPECT_EQ(r.request_json, "{req}");

  // Text that cannot be parsed still gives a reply, with an outcome of its own and no message.
  ComputeReply broken = reply_of("not json");
  EXPECT_EQ(broken.outcome, "INTERNAL_ERROR");
  EXPECT_TRUE(broken.message.empty());
  EXPECT_FALSE(broken.solved);
}

TEST(ComputeReply, ValueEntries) {
  CapData card;
  // Only pH and flag are on the card, so c has to take its label from the form's row and the other
  // symbols end up with none.
  card.outputs = {{"pH", "the pH", ""}, {"flag", "a flag", ""}};
  ComputeReply r = reply_of(
      R"({"outcome":"SOLVED","message":"","value":null,"unit":null,"values":[["pH",2.8723,""],["c",12345678901234567890,"mol/m^3"],["flag",true,"1"],["none",null,""],["list",[1,2.5],""],[3],"bad"]})",
      form_with(), &card);
  ASSERT_TRUE(r.solved);
  ASSERT_EQ(r.values.size(), 7u);
  // The fields are symbol, label, shown text, exact text and unit. The shown and exact texts part
  // for null ("none" and "null") and for lists ("[1, 2.5]" and "[1,2.5]"). The number for c is
  // beyond a signed 64-bit integer yet keeps every digit, and the unit "1" shows as empty. The
  // malformed [3] and "bad" become blank entries, so that each entry keeps its position in the
  // answer.
  const ValueEntry expected[] = {
      {"pH", "the pH", "2.8723", "2.8723", ""},
      {"c", "acid concentration", "12345678901234567890", "12345678901234567890", "mol/m^3"},
      {"flag", "a flag", "true", "true", ""},
      {"none", "", "none", "null", ""},
      {"list", "", "[1, 2.5]", "[1,2.5]", ""},
      {"", "", "none", "null", ""},
      {"", "", "none", "null", ""},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(r.values[i], expected[i]) << i;
}

TEST(ComputeReply, SingleValueNamesFallBack) {
  // The symbol of a single value comes from the answer's target, else from the form's target, else
  // it is the word "value".
  EXPECT_EQ(reply_of(R"({"outcome":"SOLVED","message":"","value":2.0,"unit":"K","target":"T"})").values.at(0).symbol, "T");
  // An empty values list counts like a missing one, so the single value is still used.
  ComputeReply by_form = reply_of(R"({"outcome":"SOLVED","message":"","value":2.0,"unit":"1","values":[]})", form_with("p"));
  EXPECT_EQ(by_form.values.at(0).symbol, "p");
  EXPECT_EQ(by_form.values.at(0).unit, "");
  EXPECT_EQ(reply_of(R"({"outcome":"SOLVED","message":"","value":2.0,"unit":null})").values.at(0).symbol, "value");
  // A null single value makes no entry at all, unlike a null inside values, which shows as "none".
  EXPECT_TRUE(reply_of(R"({"outcome":"SOLVED","message":"","value":null,"unit":null})").values.empty());
}

TEST(ComputeReply, EquationLineAndAssumptions) {
  EXPECT_EQ(reply_of(R"({"outcome":"SOLVED","message":"","value":1,"name":"Weak acid","equation":"pH = -log x"})").equation_line,
            "Weak acid: pH = -log x");
  // When name and equation are the same text it is written once, not as "Same: Same".
  EXPECT_EQ(reply_of(R"({"outcome":"SOLVED","message":"","value":1,"name":"Same","equation":"Same"})").equation_line, "Same");
  EXPECT_EQ(reply_of(R"({"outcome":"SOLVED","message":"","value":1,"name":"Only"})").equation_line, "Only");
  // The 3 is skipped, not turned into text.
  EXPECT_EQ(reply_of(R"({"outcome":"SOLVED","message":"","value":1,"assumptions":["25 C",3,"ideal"]})").assumptions,
            (std::vector<std::string>{"25 C", "ideal"}));
}

TEST(ComputeReply, ExplanationFromStandardElseShort) {
  // The standard text asks for an output the answer lacks, so it cannot be filled and the short
  // one is used. {out:pH} is filled from the answer's values and {in:c} from the inputs, value and
  // unit together.
  Explain explain{"Standard {out:missing}.", "The pH is {out:pH} from {in:c}."};
  Json inputs = Json::object();
  Json c = Json::object();
  c.set("value", Json::integer(100));
  c.set("unit", Json::string("mol/m^3"));
  inputs.set("c", c);
  const char* solved = R"({"outcome":"SOLVED","message":"","value":null,"unit":null,"values":[["pH",2.87,"1"]]})";
  ComputeReply r = reply_of(solved, form_with(), nullptr, &explain, inputs);
  EXPECT_EQ(r.explanation, "The pH is 2.87 from 100 mol/m^3.");
  Explain good_standard{"pH {out:pH}.", "short"};
  EXPECT_EQ(reply_of(solved, form_with(), nullptr, &good_standard, inputs).explanation, "pH 2.87.");
  // With no short text to fall back on, the reply has no explanation; the unfilled template is not
  // shown.
  Explain neither{"{out:x}", std::nullopt};
  EXPECT_FALSE(reply_of(solved, form_with(), nullptr, &neither, inputs).explanation);
  // A template that is present but empty counts as no explanation.
  Explain empty{"", ""};
  EXPECT_FALSE(reply_of(solved, form_with(), nullptr, &empty, inputs).explanation);
  EXPECT_FALSE(reply_of(solved, form_with(), nullptr, nullptr, inputs).explanation);
}

// An output the engine writes as a plain number shows the customary unit its procedure gives it in;
// a unit the answer carries is kept, and the explanation still reads the answer's own unit (its
// templates write the customary unit themselves).
TEST(ComputeReply, CustomaryUnitsBesideTheirValues) {
  CapabilityForm form = form_with();
  // The customary unit is looked up by capability and symbol together, so the default id "cap"
  // would find none.
  form.capability_id = "ideal_gas_pressure";
  Explain explain{"{out:P_atm} atm.", std::nullopt};
  const char* answer =
      R"({"outcome":"SOLVED","message":"","value":498867.7,"unit":"Pa","values":[["P",498867.7,"Pa"],["P_atm",4.92344,""],["x",1,""]]})";
  ComputeReply r = reply_of(answer, form, nullptr, &explain);
  ASSERT_EQ(r.values.size(), 3u);
  EXPECT_EQ(r.values[0].unit, "Pa");
  EXPECT_EQ(r.values[1].unit, "atm");
  EXPECT_EQ(r.values[2].unit, "") << "x has a unit only in the ICE table";
  // Had the explanation used the unit shown beside the value, it would read "4.92344 atm atm."
  EXPECT_EQ(r.explanation, "4.92344 atm.");
  form.capability_id = "equilibrium_ice";
  r = reply_of(R"({"outcome":"SOLVED","message":"","value":null,"unit":null,"values":[["x",0.1,""],["equilibrium",[0.1,0.2],""]]})", form);
  // The same symbol x that had no unit above gets mol/L under this capability, and a list of
  // values gets its unit the same way as a single number.
  EXPECT_EQ(r.values.at(0).unit, "mol/L");
  EXPECT_EQ(r.values.at(1).unit, "mol/L");
}

// The unit shown beside an output is the model's customary unit of that output of that capability
// (the chemistry model's tests hold those to the topic tables and the pack).
TEST(ComputeReply, CustomaryUnitsAreTheModels) {
  const qv::Model& model = chem::chemistry_model();
  // Counts the outputs that have a unit; without it the comparison would also pass on a model
  // where all of them were empty.
  std::size_t with_unit = 0;
  for (const qv::Procedure& procedure : model.procedures) {
    for (const qv::OutputSpec& output : procedure.outputs) {
      EXPECT_EQ(customary_unit(procedure.key, output.symbol), output.customary_unit)
          << procedure.key << " " << output.symbol;
      with_unit += output.customary_unit.empty() ? 0 : 1;
    }
  }
  EXPECT_GT(with_unit, 0u);
  EXPECT_EQ(customary_unit("equilibrium_ice", "x"), "mol/L");
  EXPECT_EQ(customary_unit("mole_fraction", "x"), "");
  // An unknown capability gives an empty unit even for a symbol that has one elsewhere.
  EXPECT_EQ(customary_unit("no_such_capability", "P_atm"), "");
}

}  // namespace
}  // namespace desk

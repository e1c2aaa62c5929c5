// The compute request of a form, the typed values of the explanation, and a real solve.
#include <gtest/gtest.h>

#include "compute/compute.hpp"
#include "model/model.hpp"
#include "real_model.hpp"

namespace desk {
namespace {

// Takes filled forms through to solved replies. The first tests pin the exact text that
// build_compute_request writes and the typed values kept beside it, and a table pins how classify
// turns typed text into JSON. The others solve with compute_answer on the real chemistry model, or
// check the replies given when that fails. Solving shares state: each call to compute_answer
// changes what qv::last_figure_cache holds, so a check of the cache speaks only of the latest
// solve.
FormRow row(std::string key, std::string kind_unit, std::string value, std::string unit,
            std::string input_type = "number") {
  FormRow r;
  r.key = std::move(key);
  r.label = r.key;
  r.kind_unit = std::move(kind_unit);
  r.input_type = std::move(input_type);
  r.value = std::move(value);
  r.unit = std::move(unit);
  return r;
}

CapabilityForm buffer_form() {
  CapabilityForm form;
  form.capability_id = "buffer_ph";
  form.rows = {row("Ka", "", "1.7378008287493764e-05", ""), row("c_base", "mol/m^3", "150", "mol/m^3"),
               row("c_acid", "mol/m^3", "100", "mol/m^3")};
  return form;
}

TEST(ComputeRequest, BufferWorkedExampleBytes) {
  // Values travel as text, so Ka keeps the digits it was typed with. The inputs follow the order
  // of the rows, and a form without a target writes null.
  EXPECT_EQ(build_compute_request(buffer_form()).request_json,
            R"({"key":"buffer_ph","inputs":{"Ka":"1.7378008287493764e-05","c_base":"150 mol/m^3","c_acid":"100 mol/m^3"},"target":null})");
}

TEST(ComputeRequest, WhatIsSentOfEachRow) {
  CapabilityForm form;
  form.capability_id = "cap";
  form.target = "t";
  form.rows = {row("a", "", "5", "kg"),             // no kind unit: the typed unit is not sent
               row("b", "1", "6", "kg"),            // dimensionless: not sent either
               row("c", "m", "  2.5e3  ", " km "),  // trimmed both
               row("d", "m", "   ", "m"),           // blank value: the row is not sent
               row("t", "m", "9", "m"),             // the quantity to find
               row("e", "m", "7", "")};             // no unit typed: the value alone
  ComputeRequest request = build_compute_request(form);
  EXPECT_EQ(request.request_json, R"({"key":"cap","inputs":{"a":"5","b":"6","c":"2.5e3 km","e":"7"},"target":"t"})");
  // These values are typed, not text: "2.5e3" becomes 2500.0 while "5" stays the integer 5. The
  // unit is the one that was sent, so a and b have an empty one although "kg" was typed.
  EXPECT_EQ(request.explanation_inputs.dump(),
            R"({"a":{"value":5,"unit":""},"b":{"value":6,"unit":""},"c":{"value":2500.0,"unit":"km"},"e":{"value":7,"unit":""}})");
}

TEST(ComputeRequest, RepeatedKeyKeepsTheFirstPlace) {
  CapabilityForm form;
  form.capability_id = "cap";
  form.rows = {row("a", "", "1", ""), row("b", "", "2", ""), row("a", "", "3", "")};
  // The later value wins but the key stays where it first stood, so a is 3 and still comes before
  // b.
  EXPECT_EQ(build_compute_request(form).request_json, R"({"key":"cap","inputs":{"a":"3","b":"2"},"target":null})");
}

TEST(Classify, Table) {
  struct Case {
    const char* value;
    const char* type;
    const char* json;
  };
  // Whole numbers lose a plus sign and leading zeros and keep all their digits, even past 64 bits.
  // A point or an exponent makes a decimal, so "1." gives 1.0 and "1e5" gives 100000.0. Text that
  // is no complete number stays a string, and so does "1e400", which is too large for a double.
  // TRUE and fAlSe turn into booleans only under the type "boolean", where "1" is still the number
  // 1.
  const Case cases[] = {
      {"007", "number", "7"},
      {"-007", "number", "-7"},
      {"+42", "number", "42"},
      {"000", "number", "0"},
      {"123456789012345678901234567890", "number", "123456789012345678901234567890"},
      {"2.5e3", "number", "2500.0"},
      {".5", "number", "0.5"},
      {"1.", "number", "1.0"},
      {"+.5", "number", "0.5"},
      {"1e5", "number", "100000.0"},
      {"1e+5", "number", "100000.0"},
      {"1e5.0", "number", "\"1e5.0\""},
      {".", "number", "\".\""},
      {"5e", "number", "\"5e\""},
      {"-1.5e-3", "number", "-0.0015"},
      {"1e400", "number", "\"1e400\""},
      {"1.2.3", "number", "\"1.2.3\""},
      {"e5", "number", "\"e5\""},
      {"-", "number", "\"-\""},
      {"[1, 2, 3]", "vector", "\"[1, 2, 3]\""},
      {"CO2", "text", "\"CO2\""},
      {"TRUE", "boolean", "true"},
      {"fAlSe", "boolean", "false"},
      {"TRUE", "text", "\"TRUE\""},
      {"1", "boolean", "1"},
  };
  // Comparing the dumped text tells 7 from 7.0 and from "7", which a comparison of numbers would
  // miss.
  for (const Case& c : cases) EXPECT_EQ(classify(c.value, c.type).dump(), c.json) << c.value;
}

using test::real_model;

TEST(ComputeAnswer, SolvesAndCachesOnlySolvedRequests) {
  const ComputableModel entry{"chemistry", &real_model, "none"};
  CapabilityForm form;
  form.capability_id = "ph_weak_acid";
  form.rows = {row("Ka", "", "1.8e-05", ""), row("c", "mol/m^3", "100", "mol/m^3")};
  ComputeReply reply = compute_answer(entry, form);
  EXPECT_TRUE(reply.solved) << reply.outcome << " " << reply.message;
  EXPECT_EQ(reply.outcome, "SOLVED");
  ASSERT_FALSE(reply.values.empty());
  EXPECT_EQ(reply.values[0].symbol, "pH");
  EXPECT_GE(reply.elapsed_ms, 0.0);
  EXPECT_EQ(reply.request_json, build_compute_request(form).request_json);
  // The solve left its answer behind for the figures to reuse; the second half of the test depends
  // on this being filled first.
  EXPECT_FALSE(qv::last_figure_cache().empty());

  // A blank value is not sent, so the engine finds c missing.
  form.rows[1].value = " ";
  ComputeReply missing = compute_answer(entry, form);
  EXPECT_FALSE(missing.solved);
  EXPECT_EQ(missing.outcome, "NEEDS_INPUT") << missing.message;
  EXPECT_TRUE(missing.values.empty());
  // A request that was not solved also empties the cache; otherwise figures could be drawn from
  // the answer before it.
  EXPECT_TRUE(qv::last_figure_cache().empty());
}

TEST(ComputeAnswer, UnknownCapabilityIsAnOrdinaryReply) {
  const ComputableModel entry{"chemistry", &real_model, "none"};
  CapabilityForm form;
  form.capability_id = "no_such_capability";
  ComputeReply reply = compute_answer(entry, form);
  // An id the model does not have comes back as an outcome in the reply, so a caller needs no
  // separate path for it.
  EXPECT_EQ(reply.outcome, "INVALID_INPUT");
  EXPECT_FALSE(reply.solved);
}

TEST(ComputeAnswer, FailureReply) {
  // This reply is made without a form or an answer, which is why its request text is empty and its
  // time is zero.
  ComputeReply reply = failure_reply();
  EXPECT_EQ(reply.outcome, "INTERNAL_ERROR");
  EXPECT_EQ(reply.message, "This computation stopped unexpectedly. Try other inputs.");
  EXPECT_FALSE(reply.solved);
  EXPECT_TRUE(reply.request_json.empty());
  EXPECT_TRUE(reply.values.empty());
  EXPECT_FALSE(reply.explanation);
  EXPECT_EQ(reply.elapsed_ms, 0.0);
}

}  // namespace
}  // namespace desk

namespace desk {
namespace {

TEST(ComputeAnswer, TextThatIsNotUtf8IsAnUnreadableRequest) {
  const ComputableModel entry{"chemistry", &real_model, "none"};
  CapabilityForm form;
  form.capability_id = "ph_strong_acid";
  // The byte 0xBF can only continue a UTF-8 character, not start one. The literal is split because
  // a hex escape takes in every hex digit after it, and "\xbf0" would be read as one escape.
  form.rows = {row("c", "mol/m^3", "\xbf" "0.10", "M")};
  ComputeReply reply = compute_answer(entry, form);
  EXPECT_EQ(reply.outcome, "UNRECOGNIZED_FORMAT");
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(reply.message.rfind("not a JSON request: ", 0), 0u) << reply.message;
  EXPECT_FALSE(reply.solved);
}

}  // namespace
}  // namespace desk

namespace desk {
namespace {

TEST(ComputeAnswer, PrintedMinusSignsAndAUnitTypedWithTheValue) {
  const ComputableModel entry{"chemistry", &real_model, "none"};
  // Values as documents print them: the minus sign, an en dash, a hyphen.
  for (const char* minus : {"\u2212", "\u2013", "\u2010", "-"}) {
    CapabilityForm gibbs;
    gibbs.capability_id = "gibbs_free_energy";
    // The sign is put before both values, so each of the four characters has to be read as a minus
    // in two rows.
    gibbs.rows = {row("dH", "J/mol", std::string(minus) + "92.2", "kJ/mol"),
                  row("dS", "J/(mol*K)", std::string(minus) + "198.7", "J/(mol*K)"), row("T", "K", "298", "K")};
    const ComputeReply reply = compute_answer(entry, gibbs);
    ASSERT_TRUE(reply.solved) << minus << ": " << reply.message;
    ASSERT_FALSE(reply.values.empty());
    // The answer is dH - T*dS in J/mol: -92.2 kJ/mol is -92200, and 298 * 198.7 = 59212.6 is added
    // because dS is negative, giving -32987.4. A sign lost in either row would move the result far
    // outside the tolerance.
    EXPECT_NEAR(std::stod(reply.values[0].exact_text), -92200.0 + 298.0 * 198.7, 1e-6) << minus;
  }
  CapabilityForm charles;
  charles.capability_id = "charles_final_volume";
  charles.rows = {row("V1", "m^3", "2.0", "L"), row("T1", "K", "\u221210", "\u00B0C"), row("T2", "K", "50", "\u00B0C")};
  EXPECT_TRUE(compute_answer(entry, charles).solved);

  // "2 mol" in the value field beside the unit "mol" is sent once; "2 g" beside "mol" is refused
  // with a plain word on where the unit goes.
  CapabilityForm gas;
  gas.capability_id = "ideal_gas_pressure";
  gas.rows = {row("n", "mol", "2 mol", "mol"), row("V", "m^3", "10", "L"), row("T", "K", "300", "K")};
  // The unit is not doubled to "2 mol mol". V goes out as "10 L", in the unit typed and not in the
  // m^3 of its kind.
  EXPECT_EQ(build_compute_request(gas).request_json,
            R"({"key":"ideal_gas_pressure","inputs":{"n":"2 mol","V":"10 L","T":"300 K"},"target":null})");
  EXPECT_TRUE(compute_answer(entry, gas).solved);
  gas.rows[0].value = "2 g";
  const ComputeReply refused = compute_answer(entry, gas);
  // The refusal arrives as an ordinary reply, whose message names the row, the value and the unit
  // now in the unit field.
  EXPECT_EQ(refused.outcome, "INVALID_INPUT");
  EXPECT_EQ(refused.message,
            "n: the value '2 g' has a unit of its own; write the number in the value field and its unit in the unit "
            "field (now 'mol').");
  // The row for V holds a bare 10, and a typed unit that differs from the kind's is no conflict;
  // only a unit inside the value can be one.
  EXPECT_FALSE(value_unit_conflict(gas.rows[1]));
}

}  // namespace
}  // namespace desk

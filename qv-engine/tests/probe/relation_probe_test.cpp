/*
 * Drives the probe's solve op with a relation pack, which can arrive in two ways: inline in the
 * request line, or as a loaded model passed by pointer to handle_line. Both routes must give
 * identical reply texts. Other tests cover packs that fail to load, and lines that have neither a
 * pack nor a model.
 */
#include <gtest/gtest.h>

#include <string>

#include "../engine/relation_pack.hpp"
#include "probe/probe.hpp"

namespace {

using qv::probe::handle_line;

TEST(RelationProbe, AnInlinePackIsLoadedAndSolved) {
  const std::string pack = qv::test::relation_pack_text();
  // The text is spliced into each request below, where an empty pack would leave malformed JSON.
  ASSERT_FALSE(pack.empty());
  struct Case {
    std::string request;
    std::string reply;
  };
  // The rows cover each outcome: 2 A * 5 ohm gives 10 V; 10 V at 0 A would need a division by
  // zero; x^2 - 3x + 2 has the roots 2 and 1, so no single value is returned; an unknown key has
  // no "si" or "solved_for" member at all.
  const Case cases[] = {
      {R"({"key":"ohm","inputs":{"I":"2 A","R":"5 ohm"}})",
       R"({"outcome":"SOLVED","message":"","value":10.0,"unit":"V","solved_for":"V","si":[["I",2.0],["R",5.0]],)"
       R"("target":"V","phrase":"voltage","assumptions":["ohmic conductor","the situation is: electric circuit, )"
       R"(steady current"],"name":"Ohm's law","equation":"V = I*R"})"},
      {R"({"key":"ohm","inputs":{"V":"10 V","I":"0 A"},"target":"resistance"})",
       R"({"outcome":"INVALID_INPUT","message":"Ohm's law: with these inputs, no real value of resistance (R) )"
       R"(satisfies the formula (it would need, for example, the square root or logarithm of a negative number, or )"
       R"(a division by zero). These inputs cannot all hold at once: check each value and its unit.","value":null,)"
       R"("unit":null,"solved_for":"R","si":[["V",10.0],["I",0.0]]})"},
      {R"({"key":"quadratic","inputs":{"a":1,"b":-3,"c":2}})",
       R"({"outcome":"AMBIGUOUS","message":"Quadratic: these inputs allow 2 values of root (x): 2, 1. The formula )"
       R"(alone cannot choose between them; use a capability or a condition that tells them apart.","value":null,)"
       R"("unit":null,"solved_for":"x","si":[["a",1.0],["b",-3.0],["c",2.0]]})"},
      {R"({"key":"nope"})",
       R"({"outcome":"INVALID_INPUT","message":"unknown capability 'nope'","value":null,"unit":null})"},
  };
  // The same pack passed as the model of lines that bring none answers the same.
  const qv::PackLoad passed = qv::load_pack(pack);
  // Must hold before the loop, which dereferences passed.model. The pointer handed to handle_line
  // points into passed, so passed has to outlive the calls.
  ASSERT_TRUE(passed.ok()) << passed.error;
  for (const Case& c : cases) {
    // The pack goes in as a JSON value, not as a quoted string, so its text needs no escaping.
    const std::string line = R"({"op":"solve","pack":)" + pack + R"(,"request":)" + c.request + "}";
    EXPECT_EQ(handle_line(line, nullptr), c.reply) << c.request;
    EXPECT_EQ(handle_line(R"({"op":"solve","request":)" + c.request + "}", &*passed.model), c.reply) << c.request;
  }
}

TEST(RelationProbe, APackThatDoesNotLoadAnswersWithTheLoadersMessage) {
  // Each pack gets a little further than the one before: no kinds, then no relations, then a
  // relation without forms, then an order naming a symbol that is not defined. A pack that is not
  // an object, such as 3, is answered like an empty one.
  const std::pair<std::string, std::string> cases[] = {
      {"{}", "no kinds"},
      {"3", "no kinds"},
      {R"({"kinds":{}})", "no relations"},
      {R"({"kinds":{},"relations":[{"key":"r","symbols":{}}]})", "no forms"},
      {R"({"kinds":{},"relations":[{"key":"r","order":["x"],"symbols":{}}]})", "r: no symbol x"},
  };
  for (const auto& [pack, message] : cases) {
    EXPECT_EQ(handle_line(R"({"op":"solve","pack":)" + pack + R"(,"request":{"key":"r"}})", nullptr),
              R"({"error":{"kind":"Other","message":")" + message + R"("}})")
        << pack;
  }
}

TEST(RelationProbe, LinesWithoutAPackNeedTheModelTheCallerPasses) {
  // These lines are passed none (qv-probe passes the chemistry model); a null pack is no pack.
  const std::string no_model = R"({"error":{"kind":"Other","message":"no model answers lines without a \"pack\""}})";
  // The model check covers solve, figures, search and ask alike, with one shared message.
  for (const char* line : {R"({"op":"solve","pack":null,"request":{"key":"ohm"}})",
                           R"({"op":"solve","request":{"key":"ohm","inputs":{}}})",
                           R"({"op":"figures","request":{"key":"ohm"}})",
                           R"({"op":"search","query":"ohm","limit":3})",
                           R"({"op":"ask","question":"What is the resistance?"})"}) {
    EXPECT_EQ(handle_line(line, nullptr), no_model) << line;
  }
}

}  // namespace

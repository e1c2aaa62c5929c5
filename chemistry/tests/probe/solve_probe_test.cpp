/*
 * Sends hand-written solve requests to the engine probe and compares each reply as exact text, so
 * member order and null members count too.
 */
#include <gtest/gtest.h>

#include <string>

#include "probe_solve.hpp"

namespace {

using chem_probe::probe_line;

TEST(SolveProbe, AnswersWithTheChemistryPack) {
  struct Case {
    std::string line;
    std::string reply;
  };
  // A well-formed request with an unknown key gets an INVALID_INPUT outcome, while a malformed one
  // gets an error object. Inputs may be left out, as the third case shows. The key "k" with a list
  // for inputs is refused for the list, not as an unknown capability, so the shape of the request
  // is checked before the key is looked up.
  const Case cases[] = {
      {R"({"op":"solve","request":{"key":"nope","inputs":{}}})",
       R"({"outcome":"INVALID_INPUT","message":"unknown capability 'nope'","value":null,"unit":null})"},
      {R"({"op":"solve","request":{"key":"it's","inputs":{"a":1},"target":"x"}})",
       R"({"outcome":"INVALID_INPUT","message":"unknown capability 'it's'","value":null,"unit":null})"},
      {R"({"op":"solve","request":{"key":"nope"}})",
       R"({"outcome":"INVALID_INPUT","message":"unknown capability 'nope'","value":null,"unit":null})"},
      // A null pack is no pack: the chemistry model answers.
      {R"({"op":"solve","pack":null,"request":{"key":"ohm"}})",
       R"({"outcome":"INVALID_INPUT","message":"unknown capability 'ohm'","value":null,"unit":null})"},
      {R"({"op":"solve"})", R"({"error":{"kind":"Other","message":"\"request\" must be an object"}})"},
      {R"({"op":"solve","request":{"key":3}})", R"({"error":{"kind":"Other","message":"\"request.key\" must be a string"}})"},
      {R"({"op":"solve","request":{"key":"k","inputs":[1]}})",
       R"({"error":{"kind":"Other","message":"\"request.inputs\" must be an object"}})"},
      {R"({"op":"solve","request":{"key":"k","target":1}})",
       R"({"error":{"kind":"Other","message":"\"request.target\" must be a string"}})"},
  };
  for (const auto& c : cases) EXPECT_EQ(probe_line(c.line), c.reply) << c.line;
}

}  // namespace

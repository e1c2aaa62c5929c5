/*
 * Checks the probe's outermost layer: lines that are not JSON or name no known op still get an
 * error object as their reply, and echo hands a value back with its number spellings and member
 * order intact.
 */
#include <gtest/gtest.h>

#include <string>

#include "probe/probe.hpp"

namespace {

using qv::probe::handle_line;

TEST(Probe, UnknownOpsAndUnreadableLinesGetErrorObjects) {
  struct Case {
    std::string line;
    std::string reply;
  };
  // The explicit length 2 keeps the NUL byte; without it the string would end there and repeat the
  // empty-line case.
  const Case cases[] = {
      {R"({"op":"nope"})", R"({"error":{"kind":"Other","message":"unknown op 'nope'"}})"},
      {R"({"op":7})", R"({"error":{"kind":"Other","message":"unknown op 7"}})"},
      {R"({"x":1})", R"j({"error":{"kind":"Other","message":"unknown op (none)"}})j"},
      {R"([1])", R"j({"error":{"kind":"Other","message":"unknown op (none)"}})j"},
      {"", R"({"error":{"kind":"Other","message":"invalid JSON: EOF while parsing a value at line 1 column 1"}})"},
      {std::string("\x00\xff", 2),
       R"({"error":{"kind":"Other","message":"invalid JSON: expected value at line 1 column 1"}})"},
  };
  for (const auto& c : cases) EXPECT_EQ(handle_line(c.line, nullptr), c.reply);
}

TEST(Probe, EchoKeepsLiteralsAndOrder) {
  EXPECT_EQ(handle_line(R"({"op":"echo","value":{"b":3.0,"a":[1e400,-0,"\u00e9"]}})", nullptr),
            R"({"value":{"b":3.0,"a":[1e400,-0,"é"]}})");
  EXPECT_EQ(handle_line(R"({"op":"echo"})", nullptr), R"({"value":null})");
}

}  // namespace

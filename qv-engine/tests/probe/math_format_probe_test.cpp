/*
 * Sends complete request lines to the probe and compares whole reply texts, so the printed value,
 * the error kind and the JSON layout are checked together. Table rows run first; a final request
 * with a surplus argument is matched on a fragment only.
 */
#include <gtest/gtest.h>

#include <string>

#include "probe/probe.hpp"

namespace {

// format() and the math module driven through the probe's call op.
TEST(ProbeMathAndFormat, CallsReachTheRuntime) {
  struct Case {
    std::string line;
    std::string reply;
  };
  // The hex float 0x1.4p+1 is 1.25 * 2 = 2.5, three characters centred in seven, hence two spaces
  // on each side. 0x1.f4p+9 is 1000, whose exponential exceeds the double range. Floor goes
  // towards negative infinity, so -7/2 gives -4, and -1/10000 rounds to zero but keeps its sign.
  const Case cases[] = {
      {R"({"op":"call","fn":"format","args":[{"float":"0x1.4p+1"},{"str":"^7.1f"}]})", R"({"repr":"'  2.5  '"})"},
      {R"({"op":"call","fn":"format","args":[{"int":"255"},{"str":"#x"}]})", R"({"repr":"'0xff'"})"},
      {R"({"op":"call","fn":"format","args":[{"frac":["-1","10000"]},{"str":".3f"}]})", R"({"repr":"'-0.000'"})"},
      {R"({"op":"call","fn":"format","args":[{"int":"5"},{"str":".2"}]})",
       R"({"error":{"kind":"Value","message":"Precision not allowed in integer format specifier"}})"},
      {R"({"op":"call","fn":"math.sqrt","args":[{"int":"16"}]})", R"({"repr":"4.0"})"},
      {R"({"op":"call","fn":"math.floor","args":[{"frac":["-7","2"]}]})", R"({"repr":"-4"})"},
      {R"({"op":"call","fn":"math.log","args":[{"int":"0"}]})",
       R"({"error":{"kind":"Value","message":"math domain error"}})"},
      {R"({"op":"call","fn":"math.exp","args":[{"float":"0x1.f4p+9"}]})", R"({"error":{"kind":"Overflow","message":null}})"},
      {R"({"op":"call","fn":"math.gamma","args":[{"int":"5"}]})", R"({"repr":"24.0"})"},
      {R"({"op":"call","fn":"math.hypot","args":[{"int":"3"}]})",
       R"({"error":{"kind":"Unsupported","message":"math.hypot"}})"},
      {R"({"op":"call","fn":"math.gcd","args":[{"int":"12"},{"int":"18"}]})", R"({"repr":"6"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(qv::probe::handle_line(c.line, nullptr), c.reply) << c.line;
  std::string two_args =
      qv::probe::handle_line(R"({"op":"call","fn":"math.sqrt","args":[{"int":"1"},{"int":"2"}]})", nullptr);
  EXPECT_NE(two_args.find("bad request"), std::string::npos) << two_args;
}

}  // namespace

/*
 * Checks the runtime's operators, builtins and methods through the probe's binop, unary, call and
 * method ops. Two large tables of CPython answers are replayed through one shared helper, which
 * parses each line, sends the request and compares the reply. Hand-written cases then pin exact
 * reply texts, including those for malformed requests. The last tests cover size limits and
 * extreme nesting, where a request has to be refused or answered without exhausting memory or the
 * stack.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "json/json.hpp"
#include "probe/probe.hpp"
#include "probe_reply.hpp"

namespace {

using qv::Json;
using qv::probe::handle_line;

using qv::probe::testing::reply_to;

// What is wrong with a reply, or nothing: the repr must match exactly; an error must have the kind,
// and the message too when the table gives one (null for the kinds without text).
std::string operation_mismatch(const Json& got, const Json& expected) {
  // For a value the whole reply object is compared, so an additional member counts as a mismatch
  // too.
  if (const Json* repr = expected.find("repr")) {
    return got == expected ? std::string() : "expected " + repr->dump() + ", got " + got.dump();
  }
  // An expectation without "repr" must have "error", because it is dereferenced unchecked.
  const Json& want = *expected.find("error");
  const Json* error = got.find("error");
  // A reply that holds a value has no "error", so the null test has to come before the kind is
  // read.
  if (!error || !(*error->find("kind") == *want.find("kind"))) return "expected " + want.dump() + ", got " + got.dump();
  // A null message in the table is still a message and must be matched by null; only a missing
  // member leaves the text unchecked.
  if (const Json* message = want.find("message"); message && !(*error->find("message") == *message)) {
    return "expected " + want.dump() + ", got " + got.dump();
  }
  return {};
}

// Each line of a table: a request and CPython's answer. runtime_ops.jsonl walks fixed operand lists
// (tests/data/gen_runtime_ops.py); runtime_mix.jsonl draws mixed operands at random
// (tests/data/gen_runtime_mix.py).
void expect_table_agrees(const std::string& name) {
  std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/" + name);
  // An ASSERT returns from this helper only, which is why the helper has to be void.
  ASSERT_TRUE(in.good()) << name;
  std::string line;
  int count = 0, failures = 0;
  while (std::getline(in, line)) {
    auto parsed = qv::json_parse(line, qv::DuplicateKeys::Reject);
    ASSERT_TRUE(parsed.ok());
    const Json& request = *parsed.value->find("request");
    std::string problem = operation_mismatch(reply_to(request.dump()), *parsed.value->find("reply"));
    // Mismatches after the fortieth are counted but not printed, and long requests are cut to 300
    // characters to keep the log readable.
    if (!problem.empty() && ++failures <= 40) ADD_FAILURE() << request.dump().substr(0, 300) << ": " << problem;
    ++count;
  }
  EXPECT_EQ(failures, 0) << name;
  // Guards against a truncated table, which would otherwise pass simply by having nothing to
  // compare.
  EXPECT_GT(count, 3000) << name;
}

TEST(RuntimeOps, AgreeWithCPython) { expect_table_agrees("runtime_ops.jsonl"); }

TEST(RuntimeOps, MixedRandomOperandsAgreeWithCPython) { expect_table_agrees("runtime_mix.jsonl"); }

TEST(RuntimeOps, RepliesAndRefusals) {
  struct Case {
    std::string line;
    std::string reply;
  };
  // Several rows rest on Python's equality of numbers: 1 is found in a dict keyed by True, and the
  // keys 1 and 1.0 are one entry that keeps the first key and the last value, {1: 'b'}. The sum
  // adds 0.1 three times and must show the ordinary rounding error. The abs row gives 2^63, one
  // more than a signed 64-bit integer holds, so it has to widen. The "bad request" rows each break
  // one rule of the value encoding or the argument list.
  const Case cases[] = {
      {R"({"op":"call","fn":"max","args":[{"int":"3"},{"int":"7"}]})", R"({"repr":"7"})"},
      {R"({"op":"call","fn":"Fraction","args":[{"str":"1/0"}]})", R"({"error":{"kind":"ZeroDivision","message":null}})"},
      {R"({"op":"call","fn":"min","args":[{"list":[]}]})",
       R"({"error":{"kind":"Value","message":"min() arg is an empty sequence"}})"},
      {R"({"op":"binop","operator":"in","left":{"int":"1"},"right":{"dict":[[{"bool":true},{"none":null}]]}})",
       R"({"repr":"True"})"},
      {R"({"op":"binop","operator":"**","left":{"int":"2"},"right":{"int":"4194305"}})",
       R"({"error":{"kind":"Unsupported","message":"an integer beyond 64 bits"}})"},
      {R"({"op":"call","fn":"repr","args":[{"dict":[[{"int":"1"},{"str":"a"}],[{"float":"0x1p+0"},{"str":"b"}]]}]})",
       R"({"repr":"\"{1: 'b'}\""})"},
      {R"({"op":"call","fn":"set","args":[{"list":[{"int":"3"},{"int":"1"},{"int":"3"}]}]})", R"({"repr":"{3, 1}"})"},
      {R"({"op":"unary","operator":"-","operand":{"complex":["0x0p+0","-inf"]}})", R"j({"repr":"(-0+infj)"})j"},
      {R"({"op":"call","fn":"sum","args":[{"list":[{"float":"0x1.999999999999ap-4"},{"float":"0x1.999999999999ap-4"},{"float":"0x1.999999999999ap-4"}]}]})",
       R"({"repr":"0.30000000000000004"})"},
      {R"({"op":"call","fn":"abs","args":[{"int":"-9223372036854775808"}]})", R"({"repr":"9223372036854775808"})"},
      {R"({"op":"call","fn":"nope","args":[]})", R"({"error":{"kind":"Other","message":"bad request: unknown function 'nope'"}})"},
      {R"({"op":"call","fn":"len","args":[]})", R"({"error":{"kind":"Other","message":"bad request: len with 0 arguments"}})"},
      {R"({"op":"binop","operator":"%","left":{"int":"1"},"right":{"int":"1"}})",
       R"({"error":{"kind":"Other","message":"bad request: unknown operator '%'"}})"},
      {R"({"op":"call","fn":"abs","args":[{"int":"1.5"}]})",
       R"({"error":{"kind":"Other","message":"bad request: int must be decimal digits in a string"}})"},
      {R"({"op":"call","fn":"abs","args":[{"float":"0x1p+0 "}]})",
       R"({"error":{"kind":"Other","message":"bad request: float must be C99 hex text, inf, -inf or nan"}})"},
      {R"({"op":"call","fn":"abs","args":[{"frac":["1","0"]}]})",
       R"({"error":{"kind":"Other","message":"bad request: frac must hold two integers, the second not zero"}})"},
      {R"({"op":"call","fn":"abs","args":[{"int":"1","float":"0x1p+0"}]})",
       R"({"error":{"kind":"Other","message":"bad request: a value must be an object with one member"}})"},
      {R"({"op":"call","fn":"abs","args":{"int":"1"}})",
       R"({"error":{"kind":"Other","message":"bad request: items must be an array"}})"},
      {R"({"op":"unary","operator":"-"})", R"({"error":{"kind":"Other","message":"bad request: missing 'operand'"}})"},
      {R"({"op":"method","recv":{"str":"abc"},"name":"upper","args":[]})", R"({"repr":"'ABC'"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(handle_line(c.line, nullptr), c.reply) << c.line;
}

// A text that one operation multiplies is bounded as a list repetition is (8,388,608 bytes or
// items), and refused before it is built: a line asking for a hundred million characters is
// answered at once.
TEST(RuntimeOps, TextsThatGrowAreBoundedAsListRepetition) {
  // The text is put between quotes without escaping, so it must not contain quotes or backslashes.
  auto str = [](const std::string& text) { return R"({"str":")" + text + R"("})"; };
  std::string abab;
  // Makes 2,000 characters with 1,000 a's. Replacing each a with the 100,000 characters of wide
  // would give 100,001,000 bytes, from a request of only about 100 KB.
  for (int i = 0; i < 1000; ++i) abab += "ab";
  const std::string wide(100000, 'b');
  std::string hundreds = "[";
  // 300 items of 100,000 characters join to 30,000,000, above the bound although each item is well
  // below it.
  for (int i = 0; i < 300; ++i) hundreds += (i ? "," : "") + str(std::string(100000, 'x'));
  hundreds += "]";
  struct Case {
    std::string line;
    std::string message;
  };
  // 4194305 copies of "ab" are 8,388,610 bytes, just two over the bound. Repetition is tried with
  // the text on either side, since both orders are valid in Python.
  const Case cases[] = {
      {R"({"op":"method","recv":)" + str(abab) + R"(,"name":"replace","args":[)" + str("a") + "," + str(wide) + "]}",
       "str.replace result too large"},
      {R"({"op":"binop","operator":"*","left":)" + str("ab") + R"(,"right":{"int":"100000000"}})",
       "repetition result too large"},
      {R"({"op":"binop","operator":"*","left":{"int":"4194305"},"right":)" + str("ab") + "}",
       "repetition result too large"},
      {R"({"op":"method","recv":)" + str("ab") + R"(,"name":"join","args":[{"list":)" + hundreds + "}]}",
       "str.join result too large"},
      {R"({"op":"call","fn":"re.sub","args":[)" + str("a") + "," + str(wide) + "," + str(abab) + "]}",
       "re.sub result too large"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(handle_line(c.line, nullptr), R"({"error":{"kind":"Unsupported","message":")" + c.message + R"("}})")
        << c.line.substr(0, 120);
  }
  // At the bound itself the text is built.
  const Json at_bound =
      reply_to(R"({"op":"binop","operator":"*","left":)" + str("ab") + R"(,"right":{"int":"4194304"}})");
  // Checked first because the next line dereferences the repr; the dump is shortened as it may run
  // to megabytes.
  ASSERT_TRUE(at_bound.find("repr")) << at_bound.dump().substr(0, 200);
  // 4194304 * 2 is exactly 8,388,608, and the repr adds two quotes.
  EXPECT_EQ(at_bound.find("repr")->as_string().size(), 8388608u + 2);
}

// A list built from a text holds at most 1,048,576 items, and a concatenation is bounded as the
// texts above (8,388,608 bytes): each call just past its bound is refused at once, before any of
// its items is built. (The other forms: str_methods_test.cpp and pyre_test.cpp.)
TEST(RuntimeOps, ListsFromATextAndConcatenationsAreBounded) {
  constexpr std::size_t kListBound = 1048576;
  constexpr std::size_t kBound = 8388608;
  auto str = [](const std::string& text) { return R"({"str":")" + text + R"("})"; };
  // Takes plain texts and quotes them itself, whereas split below expects its args already written
  // as JSON.
  auto re_call = [&](const std::string& fn, const std::string& pattern, const std::string& text) {
    return R"({"op":"call","fn":"re.)" + fn + R"(","args":[)" + str(pattern) + "," + str(text) + "]}";
  };
  auto split = [&](const std::string& text, const std::string& args) {
    return R"({"op":"method","recv":)" + str(text) + R"(,"name":"split","args":[)" + args + "]}";
  };
  struct Case {
    std::string line;
    std::string message;
  };
  // Counts sit just past the bound where possible: n + 1 characters give n + 1 matches of ".", an
  // empty pattern also matches at the end and so gives n + 1 for n characters, and n commas
  // separate n + 1 pieces. The concatenation adds up to 8,388,609 bytes. The row of spaces shows
  // that split obeys the list bound and not the larger repetition bound.
  const Case cases[] = {
      {re_call("findall", ".", std::string(kListBound + 1, 'a')), "re.findall result too large"},
      {re_call("findall", "", std::string(kListBound, 'a')), "re.findall result too large"},
      {re_call("split", "", std::string(kListBound, 'a')), "re.split result too large"},
      // Five million pieces, fewer than a repeated list may hold.
      {split(std::string(5000000, ' '), str(" ")), "str.split result too large"},
      {split(std::string(kListBound, ','), str(",")), "str.split result too large"},
      {R"({"op":"binop","operator":"+","left":)" + str(std::string(kBound / 2, 'a')) + R"(,"right":)" +
           str(std::string(kBound / 2 + 1, 'b')) + "}",
       "concatenation result too large"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(handle_line(c.line, nullptr), R"({"error":{"kind":"Unsupported","message":")" + c.message + R"("}})")
        << c.line.substr(0, 120);
  }
}

// Goes from nesting that must be refused, through nesting that must work, to integers of 200,000
// digits.
TEST(RuntimeOps, DeepAndHugeValuesAreAnsweredWithoutCrashing) {
  std::string deep;
  // Each level opens an object and an array, so the line nests 200,000 JSON containers. Only the
  // error kind is checked; what matters is that a reply comes back.
  for (int i = 0; i < 100000; ++i) deep += R"({"list":[)";
  for (int i = 0; i < 100000; ++i) deep += "]}";
  const std::string reply = handle_line(R"({"op":"call","fn":"len","args":[)" + deep + "]}", nullptr);
  EXPECT_NE(reply.find(R"("kind":"Other")"), std::string::npos) << reply.substr(0, 200);

  // 150 levels are within what the probe accepts, and equality has to recurse through all of them
  // on both sides.
  std::string nested = R"({"int":"1"})";
  for (int i = 0; i < 150; ++i) nested = R"({"list":[)" + nested + "]}";
  EXPECT_EQ(handle_line(R"({"op":"binop","operator":"==","left":)" + nested + R"(,"right":)" + nested + "}", nullptr),
            R"({"repr":"True"})");

  // 200,000 digits take 200,000 * log2(10), about 664,385.6, so 664,386 bits. The repr of such an
  // integer gives its size instead of its digits.
  const std::string digits(200000, '9');
  EXPECT_EQ(handle_line(R"({"op":"call","fn":"repr","args":[{"int":")" + digits + R"("}]})", nullptr),
            R"({"repr":"'<int of 664386 bits>'"})");
  // The first 9 characters are just the opening of a value reply: the product must be computed,
  // not refused, and its printed form is left open. The 100th power below is refused.
  EXPECT_EQ(handle_line(R"({"op":"binop","operator":"*","left":{"int":")" + digits + R"("},"right":{"int":")" +
                        digits + R"("}})", nullptr)
                .substr(0, 9),
            R"({"repr":")");
  EXPECT_EQ(handle_line(R"({"op":"binop","operator":"**","left":{"int":")" + digits + R"("},"right":{"int":"100"}})",
                        nullptr),
            R"({"error":{"kind":"Unsupported","message":"an integer beyond 64 bits"}})");
}

}  // namespace

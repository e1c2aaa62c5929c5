// Method calls on str, list, tuple, dict, set and number values, sent through the probe and
// compared with CPython's results (tests/data/method_cases.jsonl, written by gen_method_cases.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "json/json.hpp"
#include "probe/probe.hpp"

namespace {

using qv::Json;

// The item reprs of a set's repr; the items of the table's sets print without ", " inside.
std::vector<std::string> set_items(const std::string& repr) {
  std::vector<std::string> items;
  // The size test must come before front() and back(), which are undefined on an empty string. An
  // empty set prints as "set()", not as a pair of braces.
  if (repr == "set()" || repr.size() < 2 || repr.front() != '{' || repr.back() != '}') return items;
  std::string body = repr.substr(1, repr.size() - 2);
  // For the body "3, 1" the first pass takes "3" and moves start to 3. The second finds no comma,
  // and npos - start is still a count past the end, so substr takes the rest, "1", before the loop
  // stops.
  for (std::size_t start = 0;;) {
    std::size_t comma = body.find(", ", start);
    items.push_back(body.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 2;
  }
  // Sorting removes the set's own print order. The order is that of strings, so "10" comes before
  // "9".
  std::sort(items.begin(), items.end());
  return items;
}

// A message for a reply that does not match the expectation, or nothing.
std::string method_mismatch(const Json& reply, const Json& expect) {
  const Json* got_repr = reply.find("repr");
  const Json* got_error = reply.find("error");
  // The expectation's shape picks the comparison: "error" first, then "set", else "repr". For an
  // error only the kind counts; a differing message still passes.
  if (const Json* kind = expect.find("error")) {
    if (got_error != nullptr && got_error->find("kind")->as_string() == kind->as_string()) return {};
    return "expected error " + kind->as_string();
  }
  if (got_repr == nullptr) return "expected a value";
  if (const Json* items = expect.find("set")) {
    std::vector<std::string> want;
    for (const Json& item : items->as_array()) want.push_back(item.as_string());
    // Only the reply's items are sorted, so the table must list the expected ones in the same
    // string order, duplicates included.
    return set_items(got_repr->as_string()) == want ? std::string() : "expected another set";
  }
  return got_repr->as_string() == expect.find("repr")->as_string() ? std::string() : "expected another value";
}

// Replays each stored request through the probe and judges the reply with method_mismatch. Both
// the table line and the reply are parsed as JSON, and either one being unreadable ends the test
// at once because its value is dereferenced next.
TEST(ProbeMethods, AgreeWithCPython) {
  std::ifstream in(std::string(QV_TEST_DATA_DIR) + "/method_cases.jsonl");
  ASSERT_TRUE(in) << "method_cases.jsonl";
  std::string line;
  int count = 0;
  int failures = 0;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    ++count;
    qv::JsonParse parsed = qv::json_parse(line);
    ASSERT_TRUE(parsed.value) << line;
    const Json& c = *parsed.value;
    std::string reply_text = qv::probe::handle_line(c.find("request")->dump(), nullptr);
    qv::JsonParse reply = qv::json_parse(reply_text);
    ASSERT_TRUE(reply.value) << reply_text;
    std::string m = method_mismatch(*reply.value, *c.find("expect"));
    // The && order matters: failures rises only on a mismatch, and it keeps rising after the first
    // 40 have been reported, so the final check still sees the full number.
    if (!m.empty() && ++failures <= 40) {
      ADD_FAILURE() << c.find("request")->dump() << "\n  " << m << " " << c.find("expect")->dump() << ", got "
                    << reply_text;
    }
  }
  // Without a minimum count, an empty or cut-off table would pass with no failures.
  EXPECT_GT(count, 5000);
  EXPECT_EQ(failures, 0);
}

// Refusals name what was asked for: type and method for str.startswith, only the method for None.
// Popping an empty list is a Python error, Index without text, rather than Unsupported. The ljust
// width of 100000000000 is far above the 1048576 limit and is refused instead of padded.
TEST(ProbeMethods, ReceiversWithoutMethodsAndUnknownNames) {
  using qv::probe::handle_line;
  EXPECT_EQ(handle_line(R"({"op":"method","recv":{"str":"ab"},"name":"startswith","args":[{"str":"a"}]})", nullptr),
            R"({"error":{"kind":"Unsupported","message":"str.startswith"}})");
  EXPECT_EQ(handle_line(R"({"op":"method","recv":{"none":null},"name":"conjugate","args":[]})", nullptr),
            R"({"error":{"kind":"Unsupported","message":"method .conjugate"}})");
  EXPECT_EQ(handle_line(R"({"op":"method","recv":{"set":[]},"name":"sort","args":[]})", nullptr),
            R"({"error":{"kind":"Unsupported","message":"method set.sort"}})");
  EXPECT_EQ(handle_line(R"({"op":"method","recv":{"list":[]},"name":"pop","args":[]})", nullptr),
            R"({"error":{"kind":"Index","message":null}})");
  EXPECT_EQ(handle_line(R"({"op":"method","recv":{"str":"x"},"name":"ljust","args":[{"int":"100000000000"}]})",
                        nullptr),
            R"({"error":{"kind":"Unsupported","message":"str.ljust width above 1048576"}})");
}

}  // namespace

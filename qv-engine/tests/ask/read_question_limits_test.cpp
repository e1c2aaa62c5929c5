// The question reader's own limits, asked of `read_question` directly: at most 2000 characters
// (counted as characters, not bytes), fewer than 400 tokens, and an empty question refused with the
// documented-examples hint; one character or token below each limit is still read.
#include <gtest/gtest.h>

#include <string>

#include "ask/ask.hpp"
#include "search_pack.hpp"

namespace qv::ask {
namespace {

std::string repeated(const std::string& piece, int times) {
  std::string s;
  for (int k = 0; k < times; ++k) s += piece;
  return s;
}

std::string field(const Json& result, const char* name) {
  const Json* v = result.find(name);
  return v && v->is_string() ? v->as_string() : std::string();
}

TEST(ReadQuestionLimits, RefusalsOfLengthTokensAndEmptyText) {
  struct Case {
    std::string question;
    const char* outcome;
    const char* message;
  };
  const Case cases[] = {
      {std::string(2001, 'a'), "INVALID_INPUT", "The question is longer than 2000 characters."},
      {std::string(1000, 'a') + std::string(1001, ' '), "INVALID_INPUT", "The question is longer than 2000 characters."},
      {repeated("\u00e9", 2001), "INVALID_INPUT", "The question is longer than 2000 characters."},
      {repeated("a ", 400), "INVALID_INPUT", "The question is too long to read."},
      {"", "UNRECOGNIZED_FORMAT", "Type a question, e.g. one of the documented examples."},
      {" \t\n ", "UNRECOGNIZED_FORMAT", "Type a question, e.g. one of the documented examples."},
  };
  for (const Case& c : cases) {
    const Json result = read_question(c.question, reader_pack());
    EXPECT_EQ(field(result, "outcome"), c.outcome) << c.question.substr(0, 40);
    EXPECT_EQ(field(result, "message"), c.message) << c.question.substr(0, 40);
    ASSERT_NE(result.find("inputs"), nullptr);
    EXPECT_EQ(result.find("inputs")->dump(), "{}");
  }
}

TEST(ReadQuestionLimits, OneBelowEachLimitIsRead) {
  // 2000 characters, however many bytes they take, and 399 tokens pass the size checks.
  for (const std::string& question : {std::string(2000, 'a'), repeated("\u00e9", 2000)}) {
    EXPECT_NE(field(read_question(question, reader_pack()), "message"), "The question is longer than 2000 characters.");
  }
  std::string tokens;
  for (int k = 0; k < 399; ++k) tokens += k % 2 ? "pH " : "? ";
  EXPECT_NE(field(read_question(tokens, reader_pack()), "message"), "The question is too long to read.");
}

}  // namespace
}  // namespace qv::ask

// A fake engine search and question reader, installed for one test and removed after it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/search.hpp"

namespace desk {

class FakeEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_search_ = capability_search();
    saved_reader_ = question_reader();
    clear_search_cache();
    capability_search() = [this](std::string_view query, std::size_t limit) {
      searches.emplace_back(std::string(query), limit);
      return search_answer;
    };
    question_reader() = [this](std::string_view question) {
      questions.emplace_back(question);
      return reader_answer;
    };
  }
  void TearDown() override {
    capability_search() = saved_search_;
    question_reader() = saved_reader_;
    clear_search_cache();
  }

  std::string search_answer = "[]";
  Json reader_answer;
  std::vector<std::pair<std::string, std::size_t>> searches;
  std::vector<std::string> questions;

 private:
  CapabilitySearch saved_search_;
  std::optional<QuestionReader> saved_reader_;
};

inline Json parse(std::string_view text) {
  qv::JsonParse parsed = qv::json_parse(text);
  EXPECT_TRUE(parsed.ok()) << text;
  return parsed.ok() ? *parsed.value : Json();
}

}  // namespace desk

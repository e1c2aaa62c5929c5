// A fake engine search and question reader, passed to the search and the router by each test. The
// keyword search's cache is the process's: it is emptied around every test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/search.hpp"

namespace desk {

class FakeEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_search_cache();
    engine.search = [this](std::string_view query, std::size_t limit) {
      searches.emplace_back(std::string(query), limit);
      return search_answer;
    };
    engine.reader = [this](std::string_view question) {
      questions.emplace_back(question);
      return qv::ask::ReadAnswer{reader_answer, reader_reasons, {}};
    };
  }
  void TearDown() override { clear_search_cache(); }

  SearchServices engine;
  std::string search_answer = "[]";
  Json reader_answer;
  std::vector<qv::ask::AskReason> reader_reasons;
  std::vector<std::pair<std::string, std::size_t>> searches;
  std::vector<std::string> questions;
};

inline Json parse(std::string_view text) {
  qv::JsonParse parsed = qv::json_parse(text);
  EXPECT_TRUE(parsed.ok()) << text;
  return parsed.ok() ? *parsed.value : Json();
}

}  // namespace desk

// A fake engine search and question reader, passed to the search and the router by each test. The
// keyword search's cache is the process's: it is emptied around every test.
#pragma once

#include <gtest/gtest.h>

#include <map>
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
    engine.reader_as = [this](std::string_view question, std::string_view capability) {
      questions_as.emplace_back(std::string(question), std::string(capability));
      const auto found = readings_as.find(std::string(capability));
      return found != readings_as.end() ? found->second : qv::ask::ReadAnswer{Json::object(), {}, {}};
    };
  }
  void TearDown() override { clear_search_cache(); }

  SearchServices engine;
  std::string search_answer = "[]";
  Json reader_answer;
  std::vector<qv::ask::AskReason> reader_reasons;
  std::vector<std::pair<std::string, std::size_t>> searches;
  std::vector<std::string> questions;
  // The reader's reading of each named capability (an empty object for any other), and the
  // (question, capability) pairs it was asked.
  std::map<std::string, qv::ask::ReadAnswer> readings_as;
  std::vector<std::pair<std::string, std::string>> questions_as;
};

inline Json parse(std::string_view text) {
  qv::JsonParse parsed = qv::json_parse(text);
  EXPECT_TRUE(parsed.ok()) << text;
  return parsed.ok() ? *parsed.value : Json();
}

}  // namespace desk

// The search op: capabilities found by typed prefixes and typos, as the search panel receives them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "json/json.hpp"
#include "probe_solve.hpp"

namespace {

using qv::Json;
using chem_probe::probe_line;

// Returns the pack as a JSON member with its leading comma, ready for search_line to splice in
// before the closing brace. Parsing the file and dumping it again makes the text compact, so the
// request stays on one line however the file is laid out.
std::string pack_member() {
  std::ifstream file(std::string(QV_ENGINE_TEST_DATA_DIR) + "/search_pack.json");
  std::stringstream text;
  text << file.rdbuf();
  return ",\"pack\":" + qv::json_parse(text.str()).value->dump();
}

// The query is quoted and escaped here, but pack is appended as it stands, so it must be empty or
// begin with a comma as pack_member's result does.
std::string search_line(std::string_view query, int limit, const std::string& pack = "") {
  return "{\"op\":\"search\",\"query\":" + qv::json_quote(query) + ",\"limit\":" + std::to_string(limit) + pack + "}";
}

// Keeps the order of the hits, which the ranking test relies on. A reply that is not an array,
// such as an error object, becomes a single entry holding the reply text, so a failed comparison
// of keys prints what the probe said.
std::vector<std::string> keys(const std::string& reply) {
  const Json hits = *qv::json_parse(reply).value;
  std::vector<std::string> out;
  if (!hits.is_array()) return {"not an array: " + reply};
  for (const Json& hit : hits.as_array()) out.push_back(hit.find("key")->as_string());
  return out;
}

TEST(SearchProbe, FindsTypedPrefixesAndTyposFirst) {
  const std::string pack = pack_member();
  struct Case {
    std::string query;
    std::string first;
    bool test_pack;
  };
  const Case cases[] = {
      {"idael gas volum", "ideal_gas_volume", true},
      {"titratoin", "titration_equivalence_volume", true},
      {"titratoin", "titration_equivalence_volume", false},
      {"idael gas volum", "ideal_gas_volume", false},
      {"ideal gas pressure", "ideal_gas_pressure", false},
      {"titration equivalence volume", "titration_equivalence_volume", false},
      {"osmotc pressure", "osmotic_pressure", false},
      {"rms sp", "rms_speed", false},
      {"vant hoff", "vant_hoff_k2", false},
      {"molality", "molality", false},
      // One edit from "yield": a five-letter word two edits away ("yeild") matches nothing, which
      // would leave "percent" alone to choose between mass_percent and percent_yield.
      {"percent yeld", "percent_yield", false},
  };
  // Only the first hit is compared, so lower hits may change freely. The ASSERT has to come before
  // found[0], because indexing an empty vector is undefined.
  for (const Case& c : cases) {
    const std::vector<std::string> found = keys(probe_line(search_line(c.query, 60, c.test_pack ? pack : "")));
    ASSERT_FALSE(found.empty()) << c.query;
    EXPECT_EQ(found[0], c.first) << c.query;
  }
}

TEST(SearchProbe, AnswersWithTheHitArray) {
  EXPECT_EQ(probe_line(search_line("?!", 10)), "[]");
  EXPECT_EQ(probe_line(search_line("the ", 10)), "[]");
  EXPECT_EQ(probe_line(search_line("ph", 0)), "[]");
  EXPECT_EQ(keys(probe_line(search_line("ph", 1))).size(), 1u);

  const std::string pack = pack_member();
  const std::string reply = probe_line(search_line("zebra", 2, pack));
  EXPECT_EQ(reply,
            R"([{"key":"snippet_exact","name":"Snippet length check","kind":"procedure","topic":"other","score":5.114,"snippet":")" +
                std::string(160, 'y') +
                R"("},{"key":"snippet_long","name":"Snippet length check","kind":"procedure","topic":"other","score":5.114,"snippet":")" +
                std::string(160, 'z') + "\u2026\"}]");
  // An integral score keeps its ".0".
  EXPECT_NE(probe_line(search_line("idael gas volum", 2, pack)).find("\"score\":8.0,"), std::string::npos);
}

// These lines are written out by hand because search_line cannot leave out a member or give it the
// wrong type. The first case lacks both query and limit yet is refused for the query, so the query
// is checked first.
TEST(SearchProbe, RefusesMalformedRequests) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"op":"search"})", R"({"error":{"kind":"Other","message":"\"query\" must be a string"}})"},
      {R"({"op":"search","query":3,"limit":1})", R"({"error":{"kind":"Other","message":"\"query\" must be a string"}})"},
      {R"({"op":"search","query":"ph"})",
       R"({"error":{"kind":"Other","message":"\"limit\" must be a whole number of 0 or more"}})"},
      {R"({"op":"search","query":"ph","limit":-1})",
       R"({"error":{"kind":"Other","message":"\"limit\" must be a whole number of 0 or more"}})"},
      {R"({"op":"search","query":"ph","limit":1.5})",
       R"({"error":{"kind":"Other","message":"\"limit\" must be a whole number of 0 or more"}})"},
      {R"({"op":"search","query":"ph","limit":1,"pack":{}})", R"({"error":{"kind":"Other","message":"no kinds"}})"},
  };
  for (const auto& [line, reply] : cases) EXPECT_EQ(probe_line(line), reply) << line;
}

}  // namespace

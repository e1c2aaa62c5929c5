// The catalogue's strict record rules: what loads, what fails the whole document, and the lookups.
#include <gtest/gtest.h>

#include "data/data.hpp"

namespace desk {
namespace {

// Checks how the catalogue text is read into models and how the lookups behave on the result.
// read_catalogue() takes the text and this list of ids to keep, and gives either the kept models
// or an error for the whole document. Records of other ids are dropped, but only after they pass
// the same rules. The lookup tests then count, search and title what was loaded.
const std::string_view kKeep[] = {"chemistry"};

// Inserts extra between version and topics, so it must begin with a comma. The record lists four
// rows over two topics, with ph_weak_acid in both.
std::string chemistry_record(std::string_view extra = "") {
  return R"({"id":"chemistry","display":"Chemistry","field":"Physical Sciences","summary":"s","version":"1.0.3")" +
         std::string(extra) +
         R"(,"topics":[{"name":"Acids and bases","caps":[["buffer_ph","Buffer pH","procedure"],["ph_weak_acid","Weak acid pH","procedure"]]},{"name":"Gases","caps":[["ph_weak_acid","Again","procedure"],["gas_density","Gas density","procedure"]]}]})";
}

TEST(Catalogue, LoadsTheChemistryRecordAndDropsOthers) {
  const std::string other = R"({"id":"astronomy","display":"Astronomy","field":"Physical Sciences","summary":"x","version":"1.0.0","topics":[]})";
  CatalogueRead read = read_catalogue("[" + other + "," + chemistry_record() + "]", kKeep);
  ASSERT_TRUE(read.models) << read.error;
  ASSERT_EQ(read.models->size(), 1u);
  const Catalogue& c = *read.models;
  EXPECT_EQ(window_title(c), "NORVEL Chemistry");
  // Rows are counted, not distinct ids: two in each topic make four, though ph_weak_acid appears
  // twice.
  EXPECT_EQ(capability_count(c[0]), 4u);
  auto row = find_capability_row(c, "chemistry", "ph_weak_acid");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->topic->name, "Acids and bases");  // the first topic listing it
  EXPECT_EQ(row->row->title, "Weak acid pH");
  EXPECT_FALSE(find_capability_row(c, "chemistry", "nothing"));
  EXPECT_EQ(model_rows(c, "chemistry").size(), 4u);
  EXPECT_EQ(catalogue_totals(c), std::make_pair(std::size_t{1}, std::size_t{4}));
  EXPECT_EQ(catalogue_fields(c), std::vector<std::string>{"Physical Sciences"});
}

TEST(Catalogue, RecordRules) {
  struct Case {
    const char* name;
    std::string text;
    bool loads;
  };
  // Ends inside an open caps list, so each case adds its row and then closes the list, topic,
  // topics, record and document with ]}]}].
  const std::string row_prefix = R"({"id":"chemistry","display":"C","field":"F","summary":"S","version":"1","topics":[{"name":"T","caps":[)";
  // A record may also be an array of exactly six values in the order id, display, field, summary,
  // version, topics; five or seven fail. A capability row always has three texts. Undeclared keys
  // are skipped whatever they hold, but a declared one may be neither missing, null nor repeated.
  const Case cases[] = {
      {"undeclared keys of any kind are skipped",
       "[" + chemistry_record(R"(,"extra":{"a":[1,2]},"n":3,"list":[{"x":null}])") + "]", true},
      {"version missing", R"([{"id":"chemistry","display":"C","field":"F","summary":"S","topics":[]}])", false},
      {"summary twice", "[" + chemistry_record(R"(,"summary":"again")") + "]", false},
      {"row of two", row_prefix + R"(["a","b"]]}]}])", false},
      {"row of four", row_prefix + R"(["a","b","c","d"]]}]}])", false},
      {"number in a row", row_prefix + R"(["a",2,"c"]]}]}])", false},
      {"array form of six values", R"([["chemistry","C","F","S","1",[["T",[["a","b","procedure"]]]]]])", true},
      {"array form of five values", R"([["chemistry","C","F","S","1"]])", false},
      {"array form of seven values", R"([["chemistry","C","F","S","1",[],"x"]])", false},
      {"null text", R"([{"id":"chemistry","display":null,"field":"F","summary":"S","version":"1","topics":[]}])", false},
      {"null list", R"([{"id":"chemistry","display":"C","field":"F","summary":"S","version":"1","topics":null}])", false},
      {"a dropped record must still be well formed", "[" + chemistry_record() + R"(,{"id":"other"}])", false},
      {"empty array", "[]", true},
      {"not an array", R"({"id":"chemistry"})", false},
      {"trailing text", "[] x", false},
  };
  for (const Case& c : cases) {
    CatalogueRead read = read_catalogue(c.text, kKeep);
    EXPECT_EQ(read.models.has_value(), c.loads) << c.name << ": " << read.error;
    if (!c.loads) {
      // A refused document must say why, since the missing models alone tell the caller nothing.
      EXPECT_FALSE(read.error.empty()) << c.name;
    }
  }
}

TEST(Catalogue, ErrorsSayWhatWasFound) {
  CatalogueRead read = read_catalogue(R"([{"id":"chemistry","display":"C","field":"F","summary":"S","topics":[]}])", kKeep);
  // Searches for a part of the message, so the text around the field name may change.
  EXPECT_NE(read.error.find("missing field `version`"), std::string::npos) << read.error;
  read = read_catalogue("[" + chemistry_record(R"(,"summary":"again")") + "]", kKeep);
  EXPECT_NE(read.error.find("duplicate field `summary`"), std::string::npos) << read.error;
  read = read_catalogue("[1,", kKeep);
  EXPECT_NE(read.error.find("line 1"), std::string::npos) << read.error;
}

TEST(Catalogue, EmptyAndDoubledRecords) {
  CatalogueRead empty = read_catalogue("[]", kKeep);
  ASSERT_TRUE(empty.models);
  // With no model loaded the title is the bare program name, without a display name after it.
  EXPECT_EQ(window_title(*empty.models), "NORVEL");
  EXPECT_EQ(catalogue_totals(*empty.models), std::make_pair(std::size_t{0}, std::size_t{0}));
  EXPECT_TRUE(model_rows(*empty.models, "chemistry").empty());

  CatalogueRead two = read_catalogue("[" + chemistry_record() + "," + chemistry_record() + "]", kKeep);
  ASSERT_TRUE(two.models);
  // Repeated records are not merged: both stay, and their rows add up to 4 + 4 = 8.
  EXPECT_EQ(two.models->size(), 2u);
  EXPECT_EQ(catalogue_totals(*two.models).second, 8u);
  // Compares addresses, because both records are equal in content and only this shows that the
  // first is returned.
  EXPECT_EQ(find_model(*two.models, "chemistry"), &(*two.models)[0]);
}

TEST(Catalogue, AppIdAndTitleOfTheBuild) {
  EXPECT_EQ(app_id(), "norvel-chemistry");
  const std::string title = window_title();
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the rest of the title open.
  EXPECT_EQ(title.rfind("NORVEL", 0), 0u);
}

}  // namespace
}  // namespace desk

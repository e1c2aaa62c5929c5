// Hit order, names from the catalogue and the one-entry cache.
#include "fakes.hpp"

namespace desk {
namespace {

using KeywordSearch = FakeEngine;

// Expected order is score descending, then id ascending: buffer_ph and ka_from_ph tie at 1.5,
// alpha and zeta at 0. A null or text score counts as 0, and the entry without a key is dropped
// despite its 9.
TEST_F(KeywordSearch, OrderByScoreThenIds) {
  search_answer =
      R"([{"key":"ka_from_ph","name":"Ka","topic":"A","score":1.5},{"key":"zeta","score":null},)"
      R"({"key":"buffer_ph","name":"Buffer","score":1.5},{"key":"alpha","name":"","score":"high"},)"
      R"({"name":"no key","score":9},{"key":"top","score":2.25,"topic":7}])";
  std::vector<SearchHit> hits = keyword_search(engine, "ph", 60);
  std::vector<std::string> ids;
  for (const SearchHit& h : hits) ids.push_back(h.capability_id);
  EXPECT_EQ(ids, (std::vector<std::string>{"top", "buffer_ph", "ka_from_ph", "alpha", "zeta"}));
  EXPECT_EQ(hits[0].score, 2.25f);
  EXPECT_EQ(hits[3].score, 0.0f);
  EXPECT_EQ(hits[4].score, 0.0f);
  // Without a catalogue row the engine's name and topic stay; an empty name gives the id.
  EXPECT_EQ(hits[2].title, find_capability_row(catalogue(), "chemistry", "ka_from_ph") ? hits[2].title : "Ka");
  EXPECT_EQ(hits[3].title, "alpha");
  EXPECT_EQ(hits[0].topic, "");
  EXPECT_EQ(hits[0].model_id, "chemistry");
  // The fake ignores the limit and returns all its entries again, so the cut to two hits is made
  // by keyword_search itself.
  EXPECT_EQ(keyword_search(engine, "ph", 2).size(), 2u);
}

TEST_F(KeywordSearch, CacheKeyIsTheQueryWithoutLeadingBlanksAndTheLimit) {
  search_answer = R"([{"key":"a","score":1}])";
  EXPECT_TRUE(keyword_search(engine, " \t ", 60).empty());
  EXPECT_TRUE(searches.empty());
  (void)keyword_search(engine, "gas", 60);
  (void)keyword_search(engine, "   gas", 60);
  // The second call differs only in leading blanks, so the cached hits answer it and the engine is
  // asked once.
  ASSERT_EQ(searches.size(), 1u);
  (void)keyword_search(engine, "gas ", 60);
  // A trailing blank stays in the key and in the text the engine receives.
  ASSERT_EQ(searches.size(), 2u);
  EXPECT_EQ(searches[1].first, "gas ");
  (void)keyword_search(engine, "gas ", 6);
  EXPECT_EQ(searches.size(), 3u);
  (void)keyword_search(engine, "gas ", 6);
  EXPECT_EQ(searches.size(), 3u);
  (void)keyword_search(engine, "gas ", 60);
  // The limit 6 search replaced the only entry, so going back to 60 asks the engine again.
  EXPECT_EQ(searches.size(), 4u);
  EXPECT_TRUE(keyword_search(engine, "\xe2\x80\x83", 60).empty());  // an em space only
}

TEST_F(KeywordSearch, UnusableEngineAnswersGiveNoHits) {
  for (const char* answer : {"not json", "{}", "[1,2]", R"([{"key":3}])"}) {
    // Each pass repeats the same query and limit, so a cached result could otherwise hide the new
    // answer.
    clear_search_cache();
    search_answer = answer;
    EXPECT_TRUE(keyword_search(engine, "x", 60).empty()) << answer;
  }
}

TEST(SearchHits, MakeHitAndOtherHits) {
  Catalogue c;
  c.push_back(IndexModel{"chemistry", "Chemistry", "F", "S", "1", {{"Acids", {{"buffer_ph", "Buffer pH", "procedure"}}}}});
  SearchHit known = make_hit(c, kChemistryId, "buffer_ph", "engine name", "engine topic", 1.0f);
  EXPECT_EQ(known.title, "Buffer pH");
  EXPECT_EQ(known.topic, "Acids");
  EXPECT_EQ(known.model_display, "Chemistry");
  SearchHit unknown = make_hit(c, kChemistryId, "x_y", "", "T", 0.5f);
  EXPECT_EQ(unknown.title, "x_y");
  EXPECT_EQ(unknown.topic, "T");
  EXPECT_EQ(make_hit(Catalogue{}, kChemistryId, "x", "X", "", 0).model_display, "chemistry");

  std::vector<SearchHit> rest = {known, unknown, known};
  // Both copies of known go, though its address is not in rest: hits match by ids, not by pointer.
  // The result points into rest, which must outlive it.
  EXPECT_EQ(other_hits(&known, rest, "chemistry", "buffer_ph"), (std::vector<const SearchHit*>{&rest[1]}));
  // The hit passed in decides what is left out, not the ids after it: unknown goes and both
  // buffer_ph hits stay.
  EXPECT_EQ(other_hits(&unknown, rest, "chemistry", "buffer_ph").size(), 2u);
  // Without a hit the ids decide, and the model must match too.
  EXPECT_EQ(other_hits(nullptr, rest, "other", "buffer_ph").size(), 3u);
}

}  // namespace
}  // namespace desk

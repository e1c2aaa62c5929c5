// The desktop's keyword search: the engine's hits named and placed by the catalogue, in one fixed
// order, behind a one-entry cache so that a search box searching every frame runs the engine only
// when its text changes.
#include <algorithm>
#include <cmath>
#include <mutex>

#include "model/model.hpp"
#include "search/search.hpp"
#include "search/white_space_internal.hpp"
#include "ask/ask.hpp"

namespace desk {

namespace {

// One remembered search: the lookup and the store in keyword_search and the reset in
// clear_search_cache each hold the lock while they touch the other fields. An empty query means
// nothing is kept, and an entry answers only when both text and limit match.
struct SearchCache {
  std::mutex lock;
  bool broken = false;
  std::optional<std::string> query;
  std::size_t limit = 0;
  std::vector<SearchHit> hits;
};

SearchCache& search_cache() {
  static SearchCache cache;
  return cache;
}

}  // namespace

CapabilitySearch engine_capability_search() {
  return [](std::string_view query, std::size_t limit) {
    // Routing scores the question and each reading it offers by the same search: the last one is
    // kept, per thread, since questions are also routed on compute workers.
    thread_local std::optional<std::string> last_query, last_hits;
    thread_local std::size_t last_limit = 0;
    // The three values are set together after a search returns, so a present last_hits implies a
    // present last_query.
    if (last_hits && last_limit == limit && *last_query == query) return *last_hits;
    last_hits = qv::ask::search_capabilities(chem::chemistry_model(), query, limit);
    last_query = std::string(query);
    last_limit = limit;
    return *last_hits;
  };
}

// The catalogue's row wins over the passed name and topic. Without a row the title is the name, or
// the capability id when the name is empty, so a hit still has something to show.
SearchHit make_hit(const Catalogue& models, std::string_view model_id, std::string_view capability_id,
                   std::string_view name, std::string_view topic, float score) {
  SearchHit hit;
  hit.capability_id = std::string(capability_id);
  if (std::optional<RowLookup> row = find_capability_row(models, model_id, capability_id)) {
    hit.title = row->row->title;
    hit.topic = row->topic->name;
  } else {
    hit.title = std::string(name.empty() ? capability_id : name);
    hit.topic = std::string(topic);
  }
  const IndexModel* model = find_model(models, model_id);
  hit.model_display = model ? model->display : std::string(model_id);
  hit.model_id = model_id == kChemistryId ? kChemistryId : model_id;
  hit.score = score;
  return hit;
}

SearchHit make_hit(std::string_view model_id, std::string_view capability_id, std::string_view name,
                   std::string_view topic, float score) {
  return make_hit(catalogue(), model_id, capability_id, name, topic, score);
}

// Higher scores come first, and ties fall back to the model id, then the capability id, which
// keeps the order independent of the engine's. A NaN score would break the comparison's ordering,
// so scores must be numbers.
void sort_hits(std::vector<SearchHit>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
    if (a.score != b.score) return a.score > b.score;
    if (a.model_id != b.model_id) return a.model_id < b.model_id;
    return a.capability_id < b.capability_id;
  });
}

std::vector<SearchHit> keyword_search(const SearchServices& engine, std::string_view query, std::size_t limit) {
  const std::string_view searched = trim_leading_white_space(query);
  if (qv::text::trim_white_space(searched).empty()) return {};
  SearchCache& cache = search_cache();
  {
    // The lock covers only the lookup and is released before the engine runs. Two threads that
    // miss together both search, and the later one's result stays.
    std::lock_guard guard(cache.lock);
    if (!cache.broken && cache.query && *cache.query == searched && cache.limit == limit) return cache.hits;
  }
  chem::force_chemistry_model();
  std::vector<SearchHit> hits;
  qv::JsonParse parsed = qv::json_parse(engine.search(searched, limit));
  // Output that does not parse as an array leaves the hits empty, and that empty result is cached
  // like any other.
  if (parsed.ok() && parsed.value->is_array()) {
    for (const Json& item : parsed.value->as_array()) {
      const Json* key = item.find("key");
      if (key == nullptr || !key->is_string()) continue;
      const Json* name = item.find("name");
      const Json* topic = item.find("topic");
      const Json* score = item.find("score");
      float s = 0.0f;
      if (score != nullptr && score->is_number()) {
        std::optional<double> d = score->as_double();
        // A missing, non-numeric or non-finite score counts as 0, which keeps NaN out of
        // sort_hits.
        if (d && std::isfinite(*d)) s = static_cast<float>(*d);
      }
      hits.push_back(make_hit(kChemistryId, key->as_string(), name && name->is_string() ? name->as_string() : "",
                              topic && topic->is_string() ? topic->as_string() : "", s));
    }
  }
  sort_hits(hits);
  // Cutting after the sort keeps the best: with limit 2, scores 0.2, 0.9 and 0.5 leave 0.9 and
  // 0.5.
  if (hits.size() > limit) hits.resize(limit);
  {
    std::lock_guard guard(cache.lock);
    if (!cache.broken) {
      cache.query = std::string(searched);
      cache.limit = limit;
      cache.hits = hits;
    }
  }
  return hits;
}

void clear_search_cache() {
  SearchCache& cache = search_cache();
  std::lock_guard guard(cache.lock);
  // Without a query no lookup can match, so the old limit may stay.
  cache.query.reset();
  cache.hits.clear();
}

// The pointers refer to front and to the elements of rest, so both must outlive the result and
// rest must not be resized meanwhile. A front that also appears in rest is listed twice.
std::vector<const SearchHit*> other_hits(const SearchHit* front, const std::vector<SearchHit>& rest,
                                         std::string_view model_id, std::string_view capability_id) {
  std::vector<const SearchHit*> out;
  auto keep = [&](const SearchHit& h) { return !(h.model_id == model_id && h.capability_id == capability_id); };
  if (front != nullptr && keep(*front)) out.push_back(front);
  for (const SearchHit& h : rest) {
    if (keep(h)) out.push_back(&h);
  }
  return out;
}

}  // namespace desk

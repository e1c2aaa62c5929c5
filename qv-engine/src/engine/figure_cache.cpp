// The per-thread figure cache. Compute threads live for one job, so the record of a computation
// serves the figure request that follows it on the same thread.
#include "engine/engine_internal.hpp"

namespace qv {

namespace {

const Json& member_or_null(const Json& request, std::string_view key) {
  static const Json kNull;
  const Json* v = request.is_object() ? request.find(key) : nullptr;
  return v ? *v : kNull;
}

}  // namespace

std::string figure_request_key(const Json& request) {
  return Json::array({member_or_null(request, "key"), member_or_null(request, "inputs"),
                      member_or_null(request, "target")})
      .dump();
}

void FigureCache::store(const Json& request, const SolveResult& result, std::uint64_t work) {
  std::string key = figure_request_key(request);
  record_.reset();
  if (result.outcome == Outcome::Solved) record_ = Record{result, std::move(key), work};
}

std::optional<CachedAnswer> FigureCache::lookup(const Json& request) const {
  if (!record_ || record_->key != figure_request_key(request)) return std::nullopt;
  return CachedAnswer{record_->result, record_->work};
}

FigureCache& last_figure_cache() {
  thread_local FigureCache cache;
  return cache;
}

}  // namespace qv

// The app's real compute without its figures, for tests that check a computed answer in SI: the
// solve it kept for the figures goes into `solved` (reset first, left empty when nothing solved), and
// `computes`, where given, counts the computes.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/app.hpp"
#include "engine/engine.hpp"

namespace desk {

inline JobCompute solving_compute(std::shared_ptr<std::optional<qv::SolveResult>> solved,
                                  std::shared_ptr<std::size_t> computes = nullptr) {
  return [solved = std::move(solved), computes = std::move(computes)](const ComputeJob& job) {
    if (computes) ++*computes;
    ComputeReply reply = compute_answer(*job.model_entry, job.form);
    solved->reset();
    if (reply.solved) {
      if (qv::JsonParse request = qv::json_parse(reply.request_json); request.ok()) {
        if (std::optional<qv::CachedAnswer> cached = qv::last_figure_cache().lookup(*request.value)) {
          *solved = std::move(cached->result);
        }
      }
    }
    return std::make_pair(std::move(reply), std::vector<DrawnFigure>{});
  };
}

}  // namespace desk

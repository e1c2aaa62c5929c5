// Any bytes as a request to a formula capability: input names, quantity texts and a target as a
// user could type them, or raw doubles as the known values of the root finder. Every request is
// answered with a result whose Answer writes, and the root finder never fails on any value.
//
// Layout: byte 0 picks the relation and the mode. Text mode: the rest is split at '\n' into
// name, value, name, value, ... and, when the count is odd, a target last. Number mode: the rest
// is read as doubles, one per symbol of the relation in order; the last symbol is the target.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "engine/relations_internal.hpp"
#include "../tests/engine/relation_pack.hpp"

namespace {

std::vector<std::string> fields(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    out.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const qv::Model& m = qv::test::relation_model();
  const qv::Relation& relation = m.relations[data[0] % m.relations.size()];
  const bool numbers = (data[0] & 0x80) != 0;
  ++data;
  --size;

  if (numbers) {
    if (relation.symbols.empty()) return 0;
    qv::SymbolValues known;
    for (std::size_t i = 0; i + 1 < relation.symbols.size(); ++i) {
      double x = 0.0;
      if ((i + 1) * sizeof x <= size) std::memcpy(&x, data + i * sizeof x, sizeof x);
      known.insert_or_assign(relation.symbols[i].name, x);
    }
    const std::string& target = relation.symbols.back().name;
    qv::CandidateOutcome outcome = qv::solve_candidates(relation, target, known);
    if (!outcome.as<qv::CandidateOutcome::Found>()) {
      (void)qv::diagnose_inputs(relation.symbols, m, outcome, {});
    }
    return 0;
  }

  const std::vector<std::string> parts = fields(std::string_view(reinterpret_cast<const char*>(data), size));
  qv::RequestInputs inputs;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) inputs.emplace_back(parts[i], qv::RawInput::text(parts[i + 1]));
  std::optional<std::string_view> target;
  if (parts.size() % 2 == 1) target = parts.back();
  qv::SolveResult r;
  qv::solve(r, m, relation.key, inputs, target);
  (void)qv::answer_json(r).dump();
  return 0;
}

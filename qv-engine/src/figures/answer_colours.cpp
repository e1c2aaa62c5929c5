// The colours one answer's figures share: a series or a category keeps the style it first took, so
// that "H2" or "non-spontaneous" looks the same in every figure of the answer.
#include <algorithm>
#include <array>
#include <map>

#include "figures/svg_write_internal.hpp"

namespace qv::figures {

namespace {

constexpr std::size_t kStyles = 4;

struct StyleTable {
  std::map<std::string, std::size_t, std::less<>> given;

  bool used(std::size_t style) const {
    return std::any_of(given.begin(), given.end(), [&](const auto& g) { return g.second == style; });
  }
};

struct AnswerColours {
  StyleTable series;
  StyleTable categories;
};

thread_local AnswerColours* active = nullptr;

// Names with a style keep it unless another name of this figure took it first; the others take
// the first style free in this figure, one no name of the answer has yet when there is one.
std::vector<std::size_t> styles_of(StyleTable* table, const std::vector<std::string>& names) {
  std::vector<std::size_t> out(names.size(), 0);
  if (!table || names.size() > kStyles) {
    for (std::size_t i = 0; i < names.size(); ++i) out[i] = i % kStyles;
    return out;
  }
  std::array<bool, kStyles> taken{};
  std::vector<bool> done(names.size(), false);
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto at = table->given.find(names[i]);
    if (at == table->given.end() || taken[at->second]) continue;
    out[i] = at->second;
    taken[at->second] = true;
    done[i] = true;
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (done[i]) continue;
    std::size_t pick = kStyles;
    for (std::size_t s = 0; s < kStyles && pick == kStyles; ++s) {
      if (!taken[s] && !table->used(s)) pick = s;
    }
    for (std::size_t s = 0; s < kStyles && pick == kStyles; ++s) {
      if (!taken[s]) pick = s;
    }
    out[i] = pick;
    taken[pick] = true;
    table->given.emplace(names[i], pick);
  }
  return out;
}

}  // namespace

AnswerColoursScope::AnswerColoursScope() : previous_(active) { active = new AnswerColours(); }

AnswerColoursScope::~AnswerColoursScope() {
  delete active;
  active = static_cast<AnswerColours*>(previous_);
}

std::vector<std::size_t> series_styles(const std::vector<std::string>& names) {
  return styles_of(active ? &active->series : nullptr, names);
}

std::vector<std::size_t> category_styles(const std::vector<std::string>& texts) {
  return styles_of(active ? &active->categories : nullptr, texts);
}

}  // namespace qv::figures

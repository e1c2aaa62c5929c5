// The re.Pattern and re.Match records and the engine calls behind them (private to the module).
#pragma once

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

#include "panic/panic.hpp"
#include "pyre/pyre.hpp"

namespace qv::re_detail {

struct CodeFree {
  void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
using Code = std::unique_ptr<pcre2_code, CodeFree>;

// The four ways a pattern is compiled.
enum class Variant : std::uint8_t { Search, Match, Fullmatch, Tail };

// A compiled pattern: immutable once built, shared by Pattern values and the thread's cache.
class PatternRecord final : public PyKindBlock {
 public:
  Code search_regex;     // T
  Code match_regex;      // T anchored at the start of the text
  Code fullmatch_regex;  // T anchored at both ends
  Code tail_regex;       // T anchored at the end of the text
  std::string text;      // as the script wrote it
  std::vector<ReGroupName> group_names;
  std::int64_t group_count = 0;
  std::string translated;  // T

  const pcre2_code* regex(Variant variant) const;
  // The variant compiled with a step count before every pattern item, made the first time a
  // search has to count its steps; nullptr when the engine cannot hold a pattern that large.
  const pcre2_code* counted_regex(Variant variant) const;

  std::string repr(const PyValue& self) const override;
  PyResult call_method(const PyValue& self, std::string_view name, std::span<const PyValue> args) const override {
    return pattern_method(self, name, args);
  }

 private:
  // Filled on first use; the record never leaves its thread.
  mutable Code counted_[4];
  mutable bool counted_made_[4] = {false, false, false, false};
};

// One match: group spans in bytes, the pattern's group names and the searched str.
class MatchRecord final : public PyKindBlock {
 public:
  ReGroups spans;
  std::vector<ReGroupName> group_names;
  PyValue subject;

  std::string_view subject_text() const { return subject.str(); }
  std::string repr(const PyValue& self) const override;
  PyResult call_method(const PyValue& self, std::string_view name, std::span<const PyValue> args) const override {
    return match_method(self, name, args);
  }
  PyResult subscript(const PyValue& self, const PyValue& key) const override { return match_group(self, key); }
};

// The records behind Pattern and Match values; a value of another kind here is a routing fault.
inline const PatternRecord& pattern_record(const PyValue& v) {
  if (!v.is(PyKind::Pattern)) panic("re: a Pattern method reached with a " + std::string(py_type_name(v.kind())));
  return static_cast<const PatternRecord&>(v.kind_block());
}
inline const MatchRecord& match_record(const PyValue& v) {
  if (!v.is(PyKind::Match)) panic("re: a Match method reached with a " + std::string(py_type_name(v.kind())));
  return static_cast<const MatchRecord&>(v.kind_block());
}

// Runs one variant of a pattern over a text, reusing its match data between searches.
class Searcher {
 public:
  Searcher(const PatternRecord& pattern, Variant variant);
  ~Searcher();
  Searcher(const Searcher&) = delete;
  Searcher& operator=(const Searcher&) = delete;

  // True on a match at or after byte offset `start` (only one that the engine begins at `start`
  // when `at_start_only`); Other "re.error: {}" when the engine fails. Each call is one search,
  // with kSearchSteps steps over all the start positions it tries; past them it fails with
  // "re.error: match limit exceeded".
  PyResultOf<bool> find(std::string_view text, std::size_t start, bool at_start_only = false);
  // Group 0 of the last match.
  ReGroupSpan whole() const;
  // Groups 0 to group_count of the last match, and one of them.
  ReGroups groups(std::int64_t group_count) const;
  ReGroupSpan group(std::size_t number) const;

 private:
  const PatternRecord& pattern_;
  Variant variant_;
  const pcre2_code* code_;
  bool anchored_;  // the engine tries one start position only
  pcre2_match_data* data_;
  std::uint64_t large_allocations_;  // the thread's count of large engine allocations at the start
};

// The backtracking steps one search may take over all its start positions.
inline constexpr std::uint32_t kSearchSteps = 1'000'000;

// Other "re.error: {}" with the engine's message for an error code of a search.
PyError engine_error(int code);

// The text of one group: its bytes, empty when it took no part.
std::string_view group_text(std::string_view subject, const ReGroupSpan& span);

}  // namespace qv::re_detail

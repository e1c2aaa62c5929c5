// Private to the str methods: exact substring search over UTF-8 bytes, in time linear in the text.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "py/methods/byte_blocks_internal.hpp"

namespace qv::methods {

// Finds one needle again and again. Needles of up to kShortNeedle bytes are searched sixteen places
// at a time (bounded by the needle's length per place); longer ones check the places of their last
// byte until that has cost as much as the text, then go on with a prefix-function automaton, so that
// no text and needle make a search quadratic.
class SubstringFinder {
 public:
  static constexpr std::size_t kShortNeedle = 32;

  // The needle is not empty and outlives the finder.
  explicit SubstringFinder(std::string_view needle) : needle_(needle) {
    if (needle.size() > kShortNeedle) {
      build_borders();
      return;
    }
#if defined(__SSE2__)
    first_ = _mm_set1_epi8(needle.front());
    last_ = _mm_set1_epi8(needle.back());
#endif
  }

  // Byte offset of the first occurrence at or after `from`, or npos.
  std::size_t find(std::string_view hay, std::size_t from) const;

 private:
  void build_borders();
  std::size_t find_long(std::string_view hay, std::size_t from) const;
  std::size_t automaton_find(std::string_view hay, std::size_t from) const;

  std::string_view needle_;
  std::vector<std::size_t> border_;  // long needles only
#if defined(__SSE2__)
  __m128i first_{};  // short needles: their first byte in every byte
  __m128i last_{};   // and their last
#endif
};

// Calls f with the byte offset of each non-overlapping occurrence of a non-empty needle, left to
// right, and returns their number.
template <class F>
std::size_t for_each_occurrence(std::string_view hay, std::string_view needle, F f) {
  SubstringFinder finder(needle);
  std::size_t count = 0;
  for (std::size_t at = finder.find(hay, 0); at != std::string_view::npos; at = finder.find(hay, at + needle.size())) {
    f(at);
    ++count;
  }
  return count;
}

}  // namespace qv::methods

#include <cstdint>
#include <cstring>

#include "py/methods/substring_search_internal.hpp"
#include "py/py.hpp"

namespace qv::methods {

namespace {
constexpr std::size_t npos = std::string_view::npos;
}  // namespace

void SubstringFinder::build_borders() {
  const std::string_view needle = needle_;
  border_.assign(needle.size(), 0);
  for (std::size_t i = 1, k = 0; i < needle.size(); ++i) {
    while (k > 0 && needle[i] != needle[k]) k = border_[k - 1];
    if (needle[i] == needle[k]) ++k;
    border_[i] = k;
  }
}

std::size_t SubstringFinder::find(std::string_view hay, std::size_t from) const {
  const std::size_t m = needle_.size();
  if (from > hay.size() || hay.size() - from < m) return npos;
  if (m > kShortNeedle) return find_long(hay, from);
  const char* p = hay.data();
  const std::size_t last_start = hay.size() - m;  // the last place where the needle fits
  // A place where the needle's first and last bytes stand: the bytes between must match too.
  auto matches_between = [&](std::size_t at) {
    if (m <= 2) return true;
    if (m == 3) return p[at + 1] == needle_[1];
    return same_text(std::string_view(p + at + 1, m - 2), std::string_view(needle_.data() + 1, m - 2));
  };
#if defined(__SSE2__)
  // Sixteen places at a time: those where the needle's first and last bytes both stand are the
  // candidates, and each is checked whole. Bit i of `mask` stands for place base + i.
  const __m128i first = first_;
  const __m128i last = last_;
  auto candidates = [&](std::size_t at) {
    return bytes_equal(load_16(p + at), first) & bytes_equal(load_16(p + at + m - 1), last);
  };
  std::size_t base = from;
  unsigned mask = 0;
  if (last_start - from < 15) {
    // Fewer than sixteen places: one block, whose loads must not run past the text.
    const std::size_t places = last_start - from + 1;
    if (hay.size() - from >= 16) {
      // First bytes from the sixteen at `from`, last bytes from the text's last sixteen.
      mask = bytes_equal(load_16(p + from), first) &
             (bytes_equal(load_16(p + hay.size() - 16), last) >> (16 - places));
    } else {
      const __m128i rest = load_up_to_16(p + from, hay.size() - from);
      mask = bytes_equal(rest, first) & (bytes_equal(rest, last) >> (m - 1));
    }
    mask &= (1u << places) - 1;
  } else {
    mask = candidates(base);
  }
  while (true) {
    for (; mask != 0; mask &= mask - 1) {
      const std::size_t at = base + static_cast<std::size_t>(__builtin_ctz(mask));
      if (matches_between(at)) return at;
    }
    base += 16;
    if (base > last_start) return npos;
    if (base + 15 <= last_start) {
      mask = candidates(base);
    } else {
      // The places left, from the block that ends at the last place; those before `base` were seen.
      const std::size_t end_block = last_start - 15;
      mask = candidates(end_block) & (0xFFFFu << (base - end_block));
      base = end_block;
    }
  }
#else
  if (hay.size() - from > 256) return hay.find(needle_, from);
  for (std::size_t at = from; at <= last_start; ++at) {
    if (p[at] == needle_[0] && p[at + m - 1] == needle_[m - 1] && matches_between(at)) return at;
  }
  return npos;
#endif
}

std::size_t SubstringFinder::find_long(std::string_view hay, std::size_t from) const {
  // The places of the needle's last byte are found by memchr and each is checked whole. Once the
  // checks have compared as many bytes as the text holds, the automaton takes over from there,
  // so the search stays linear however often the last byte recurs.
  const std::size_t m = needle_.size();
  std::size_t budget = hay.size();
  for (std::size_t start = from; start + m <= hay.size(); ++start) {
    const std::size_t last = start + m - 1;
    const void* hit = std::memchr(hay.data() + last, needle_[m - 1], hay.size() - last);
    if (hit == nullptr) return npos;
    start = static_cast<std::size_t>(static_cast<const char*>(hit) - hay.data()) + 1 - m;
    if (std::memcmp(hay.data() + start, needle_.data(), m - 1) == 0) return start;
    if (budget < m) return automaton_find(hay, start + 1);
    budget -= m;
  }
  return npos;
}

std::size_t SubstringFinder::automaton_find(std::string_view hay, std::size_t from) const {
  for (std::size_t i = from, k = 0; i < hay.size(); ++i) {
    while (k > 0 && hay[i] != needle_[k]) k = border_[k - 1];
    if (hay[i] == needle_[k]) ++k;
    if (k == needle_.size()) return i + 1 - k;
  }
  return npos;
}

}  // namespace qv::methods

// Private to the str methods: sixteen bytes of a text at a time in an SSE2 register (baseline on
// x86-64; other machines take the byte-by-byte paths beside each use).
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qv::methods {

inline __m128i load_16(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// The n <= 16 bytes at p, the rest of the register zero, without reading past them.
inline __m128i load_up_to_16(const char* p, std::size_t n) {
  if (n == 16) return load_16(p);
  std::uint64_t low = 0;
  std::uint64_t high = 0;
  if (n >= 8) {
    std::memcpy(&low, p, 8);
    if (n > 8) {
      // The last eight bytes, shifted down past those `low` holds.
      std::memcpy(&high, p + n - 8, 8);
      high >>= 8 * (16 - n);
    }
  } else if (n >= 4) {
    // Two overlapping halves: where they overlap they hold the same bytes.
    std::uint32_t head;
    std::uint32_t tail;
    std::memcpy(&head, p, 4);
    std::memcpy(&tail, p + n - 4, 4);
    low = head | (std::uint64_t{tail} << (8 * (n - 4)));
  } else {
    for (std::size_t i = 0; i < n; ++i) low |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
  }
  return _mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(low));
}

// Bit i set where byte i of `bytes` equals the byte that fills `b`.
inline unsigned bytes_equal(__m128i bytes, __m128i b) {
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, b)));
}

// Bit i set where byte i of `bytes` is not ASCII.
inline unsigned bytes_beyond_ascii(__m128i bytes) { return static_cast<unsigned>(_mm_movemask_epi8(bytes)); }

}  // namespace qv::methods

#endif

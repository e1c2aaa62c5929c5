/*
 * Decodes, checks, repairs and encodes UTF-8. The checked and replacing readers rest on
 * decode_utf8_at, whose length 0 means ill-formed; each caller then chooses whether to refuse the
 * text, stop, or put in U+FFFD. Positions move by the length of the character just read, or past
 * the ill-formed bytes, so every loop makes progress. Writing goes through append_utf8, which
 * relies on write_utf8 from the header.
 */
#include "text/text.hpp"

namespace qv::text {

namespace {

bool is_continuation(unsigned char b) { return is_utf8_continuation(static_cast<char>(b)); }

// The bytes at `pos`, which do not start a well-formed character, that the Unicode Standard counts
// as one ill-formed sequence: the lead byte and the trail bytes that could still have completed
// it, the second one in the range its lead allows (E0 A0..BF, ED 80..9F, F0 90..BF, F4 80..8F).
std::size_t maximal_subpart_length(std::string_view s, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  unsigned char low = 0x80, high = 0xBF;
  std::size_t len = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    len = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    // 80..C1 and F5..FF can start no well-formed sequence, so such a byte stands alone.
    return 1;
  }
  std::size_t n = 1;
  // E2 82 41 gives 2, as 41 is no trail byte; ED A0 80 gives 1, as A0 lies above the 9F that ED
  // allows.
  for (; n < len && pos + n < s.size(); ++n) {
    const auto b = static_cast<unsigned char>(s[pos + n]);
    if (n == 1 ? (b < low || b > high) : !is_continuation(b)) break;
  }
  return n;
}

}  // namespace

Utf8Char decode_utf8_at(std::string_view s, std::size_t pos, Utf8Rules rules) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  if (lead < 0x80) return {lead, 1};
  std::size_t len = 0;
  char32_t c = 0;
  char32_t smallest = 0;
  if ((lead & 0xE0) == 0xC0) {
    len = 2, c = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    len = 3, c = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    len = 4, c = lead & 0x07, smallest = 0x10000;
  } else {
    return {};
  }
  // Must come before the loop, which reads len bytes without looking at the size again.
  if (len > s.size() - pos) return {};
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[pos + k]);
    if (!is_continuation(b)) return {};
    // Each trail byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    c = (c << 6) | (b & 0x3F);
  }
  // `smallest` catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
  // reach.
  if (rules == Utf8Rules::Strict && (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) return {};
  return {c, len};
}

Utf8Char decode_utf8_before(std::string_view s, std::size_t end, Utf8Rules rules) {
  for (std::size_t len = 1; len <= 4 && len <= end; ++len) {
    if (is_continuation(static_cast<unsigned char>(s[end - len]))) continue;
    const Utf8Char c = decode_utf8_at(s, end - len, rules);
    // The character must end exactly at `end`. In "A" followed by a stray 80, the walk back finds
    // "A" at distance 2, but it decodes to length 1 and the result is refused.
    return c.length == len ? c : Utf8Char{};
  }
  return {};
}

bool is_valid_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t len = decode_utf8_at(s, i).length;
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::optional<std::u32string> decode_utf8(std::string_view s) {
  std::u32string out;
  // A character takes at least one byte, so the byte count is room enough.
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const Utf8Char c = decode_utf8_at(s, i);
    if (c.length == 0) return std::nullopt;
    out.push_back(c.code_point);
    i += c.length;
  }
  return out;
}

char32_t decode_utf8_next(std::string_view s, std::size_t& pos, IllFormedBytes policy) {
  const Utf8Char c = decode_utf8_at(s, pos);
  if (c.length != 0) {
    pos += c.length;
    return c.code_point;
  }
  // The subpart length is at least 1, so `pos` advances under either policy.
  pos += policy == IllFormedBytes::EachByte ? 1 : maximal_subpart_length(s, pos);
  return kReplacementCharacter;
}

std::u32string decode_utf8_replacing(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) out.push_back(decode_utf8_next(s, i));
  return out;
}

std::string replace_invalid_utf8(std::string_view s) {
  if (is_valid_utf8(s)) return std::string(s);
  std::string out;
  // U+FFFD takes three bytes in place of one, so the spare eight cover four bad bytes before the
  // string has to grow.
  out.reserve(s.size() + 8);
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t len = decode_utf8_at(s, i).length;
    if (len == 0) {
      append_utf8(out, kReplacementCharacter);
      ++i;
    } else {
      out.append(s.substr(i, len));
      i += len;
    }
  }
  return out;
}

void append_utf8(std::string& out, char32_t c) {
  char bytes[kMaxUtf8Length];
  out.append(bytes, write_utf8(bytes, c));
}

std::string encode_utf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) append_utf8(out, c);
  return out;
}

}  // namespace qv::text

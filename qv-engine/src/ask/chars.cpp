#include "chars_internal.hpp"

#include <unicode/uchar.h>
#include <unicode/ucasemap.h>

#include <algorithm>
#include <memory>

#include "ask/ask_internal.hpp"
#include "pack/pack.hpp"
#include "text/text.hpp"

namespace qv::ask {

namespace {

struct CaseMapCloser {
  void operator()(UCaseMap* m) const { ucasemap_close(m); }
};

}  // namespace

char32_t next_char(std::string_view s, std::size_t& pos) { return text::decode_utf8_next(s, pos); }

std::vector<char32_t> decode_chars(std::string_view text, std::size_t limit) {
  std::vector<char32_t> out;
  out.reserve(std::min(text.size(), limit));
  std::size_t pos = 0;
  while (pos < text.size() && out.size() < limit) out.push_back(next_char(text, pos));
  return out;
}

bool is_space_char(char32_t c) { return text::is_white_space(c); }

bool is_letter_char(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

bool is_alnum_char(char32_t c) {
  if (c < 0x80) return is_ascii_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC) ||
         (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_N_MASK) != 0;
}

std::size_t char_count(std::string_view text) {
  std::size_t n = 0;
  std::size_t pos = 0;
  while (pos < text.size()) next_char(text, pos), ++n;
  return n;
}

std::string lower_text(std::string_view text) {
  bool ascii = true;
  for (char ch : text) ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
  std::string out(text);
  if (ascii) {
    for (char& ch : out) ch = text::ascii_lower(ch);
    return out;
  }
  // Malformed bytes become U+FFFD first, so the case map only ever sees valid UTF-8.
  std::string valid;
  valid.reserve(text.size());
  for (char32_t c : decode_chars(text, text.size())) text::append_utf8(valid, c);
  thread_local std::unique_ptr<UCaseMap, CaseMapCloser> map = [] {
    UErrorCode status = U_ZERO_ERROR;
    return std::unique_ptr<UCaseMap, CaseMapCloser>(ucasemap_open("", U_FOLD_CASE_DEFAULT, &status));
  }();
  std::string lowered(valid.size() * 3 + 4, '\0');
  UErrorCode status = U_ZERO_ERROR;
  const int32_t n = ucasemap_utf8ToLower(map.get(), lowered.data(), static_cast<int32_t>(lowered.size()),
                                         valid.data(), static_cast<int32_t>(valid.size()), &status);
  if (U_FAILURE(status) || n < 0) return valid;
  lowered.resize(static_cast<std::size_t>(n));
  return lowered;
}

std::string take_chars(std::string_view text, std::size_t n) {
  std::size_t pos = 0;
  std::size_t count = 0;
  while (pos < text.size() && count < n) next_char(text, pos), ++count;
  return std::string(text.substr(0, pos));
}

}  // namespace qv::ask

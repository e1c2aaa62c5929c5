// Unicode letter case through ICU's full case mappings in the root locale.
#include <unicode/ucasemap.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "text/text.hpp"

namespace qv::text {

namespace {

bool all_ascii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

template <class MapByte>
std::string map_bytes(std::string_view text, MapByte map) {
  std::string out(text);
  for (char& c : out) c = map(c);
  return out;
}

struct CaseMapCloser {
  void operator()(UCaseMap* m) const { ucasemap_close(m); }
};

// One case map per thread: ICU case maps are not meant to be shared between threads. Null when ICU
// could not open one.
const UCaseMap* root_case_map() {
  thread_local std::unique_ptr<UCaseMap, CaseMapCloser> map = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCaseMap, CaseMapCloser> m(ucasemap_open("", U_FOLD_CASE_DEFAULT, &status));
    if (U_FAILURE(status)) m.reset();
    return m;
  }();
  return map.get();
}

using Utf8CaseFn = int32_t (*)(const UCaseMap*, char*, int32_t, const char*, int32_t, UErrorCode*);

// The mapped text, or nothing when ICU cannot map it (beyond its 32-bit lengths, or out of memory).
std::optional<std::string> icu_map(std::string_view text, Utf8CaseFn fn) {
  const UCaseMap* map = root_case_map();
  if (map == nullptr || text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
  // Most mappings keep the length; a longer result is mapped again into a buffer of its size.
  std::string out(text.size() + 16, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = fn(map, out.data(), static_cast<int32_t>(out.size()), text.data(),
                         static_cast<int32_t>(text.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR && n > 0) {
      out.assign(static_cast<std::size_t>(n), '\0');
      continue;
    }
    if (U_FAILURE(status) || n < 0) return std::nullopt;
    out.resize(static_cast<std::size_t>(n));
    return out;
  }
  return std::nullopt;
}

}  // namespace

std::string lower_case(std::string_view text) {
  if (!all_ascii(text)) {
    if (std::optional<std::string> mapped = icu_map(text, ucasemap_utf8ToLower)) return std::move(*mapped);
  }
  return map_bytes(text, ascii_lower);
}

std::string upper_case(std::string_view text) {
  if (!all_ascii(text)) {
    if (std::optional<std::string> mapped = icu_map(text, ucasemap_utf8ToUpper)) return std::move(*mapped);
  }
  return map_bytes(text, ascii_upper);
}

}  // namespace qv::text

// Unicode character properties and full case mappings for the str methods, from ICU with the root
// locale, so the user's locale (a Turkish one, say) never changes what 'i'.upper() gives.
#include <unicode/ucasemap.h>
#include <unicode/uchar.h>

#include <memory>

#include "panic/panic.hpp"
#include "py/methods/methods.hpp"
#include "text/text.hpp"

namespace qv {

namespace {

bool all_ascii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

struct CaseMapCloser {
  void operator()(UCaseMap* m) const { ucasemap_close(m); }
};

// One case map per thread: ICU case maps are not meant to be shared between threads.
UCaseMap* root_case_map() {
  thread_local std::unique_ptr<UCaseMap, CaseMapCloser> map = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UCaseMap, CaseMapCloser> m(ucasemap_open("", U_FOLD_CASE_DEFAULT, &status));
    if (U_FAILURE(status)) panic("ICU case map could not be opened");
    return m;
  }();
  return map.get();
}

using Utf8CaseFn = int32_t (*)(const UCaseMap*, char*, int32_t, const char*, int32_t, UErrorCode*);

std::string map_case(std::string_view text, Utf8CaseFn fn) {
  std::string out(text.size() + 16, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t n = fn(root_case_map(), out.data(), static_cast<int32_t>(out.size()), text.data(),
                   static_cast<int32_t>(text.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      out.assign(static_cast<std::size_t>(n), '\0');
      continue;
    }
    if (U_FAILURE(status)) panic("ICU case mapping failed");
    out.resize(static_cast<std::size_t>(n));
    return out;
  }
  panic("ICU case mapping failed");
}

}  // namespace

bool is_unicode_alphabetic(char32_t c) { return u_isUAlphabetic(static_cast<UChar32>(c)); }
bool is_unicode_uppercase(char32_t c) { return u_isUUppercase(static_cast<UChar32>(c)); }
bool is_unicode_lowercase(char32_t c) { return u_isULowercase(static_cast<UChar32>(c)); }

std::string unicode_to_upper(std::string_view text) {
  if (all_ascii(text)) {
    std::string out(text);
    for (char& c : out) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
  }
  return map_case(text, ucasemap_utf8ToUpper);
}

std::string unicode_to_lower(std::string_view text) {
  if (all_ascii(text)) {
    std::string out(text);
    for (char& c : out) c = text::ascii_lower(c);
    return out;
  }
  return map_case(text, ucasemap_utf8ToLower);
}

}  // namespace qv

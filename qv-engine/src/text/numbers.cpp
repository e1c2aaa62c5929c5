#include <locale.h>
#include <stdlib.h>

#include <string>

#include "text/text.hpp"

namespace qv::text {

double decimal_to_double(std::string_view checked_text) {
  const std::string text(checked_text);
  return strtod_c_locale(text.c_str(), nullptr);
}

// The Windows build's reader is in numbers_windows.cpp: its runtimes have no strtod_l.
#ifndef _WIN32

namespace {

// The "C" locale as a value, made once: strtod_l reads with it whatever setlocale or uselocale
// another library (a GUI toolkit, say) has applied to the process or thread.
locale_t c_numeric_locale() {
  static const locale_t loc = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

}  // namespace

double strtod_c_locale(const char* text, char** end) { return strtod_l(text, end, c_numeric_locale()); }

#endif

std::size_t printed_minus_length(std::string_view text, std::size_t pos) {
  if (pos >= text.size() || static_cast<unsigned char>(text[pos]) < 0x80) return 0;
  const Utf8Char c = decode_utf8_at(text, pos);
  switch (c.code_point) {
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2212: case 0xFE63: case 0xFF0D:
      return c.length;
    default:
      return 0;
  }
}

bool written_nonzero(std::string_view number_text) {
  const std::string_view text = trim_white_space(number_text);
  for (std::size_t pos = printed_minus_length(text); pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c >= '1' && c <= '9') return true;
    if (std::string_view("0.,_+-").find(c) == std::string_view::npos) return false;
  }
  return false;
}

}  // namespace qv::text

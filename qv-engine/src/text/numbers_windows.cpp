// The locale-free number reader of the Windows build (the Debian build's is in numbers.cpp).
#ifdef _WIN32

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "text/text.hpp"

namespace qv::text {

namespace {

bool is_c_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

// Windows has no strtod_l with a POSIX locale, and its runtimes' readers follow the thread's
// locale. std::from_chars reads locale-free and correctly rounded; around it, what strtod also
// takes: leading white space, a sign, and hexadecimal after 0x. A result past the double range is
// an infinity or a zero, as strtod gives.
double strtod_c_locale(const char* text, char** end) {
  const char* p = text;
  while (is_c_space(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  const char* last = p + std::strlen(p);
  double value = 0.0;
  std::from_chars_result read{p, std::errc::invalid_argument};
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    read = std::from_chars(p + 2, last, value, std::chars_format::hex);
    if (read.ptr == p + 2) read = {p + 1, std::errc()};  // "0x" without digits is the number 0
  } else {
    read = std::from_chars(p, last, value);
  }
  if (read.ptr == p || (read.ec != std::errc() && read.ec != std::errc::result_out_of_range)) {
    if (end) *end = const_cast<char*>(text);
    return 0.0;
  }
  if (read.ec == std::errc::result_out_of_range) {
    // Which way it left the range: the place of the first significant digit, plus one, and the
    // exponent (the digits are hexadecimal after 0x; the sign of the sum decides all the same).
    long long order = 0;
    const char* q = p[0] == '0' && (p[1] == 'x' || p[1] == 'X') ? p + 2 : p;
    while (q < read.ptr && *q == '0') ++q;
    for (; q < read.ptr && std::isxdigit(static_cast<unsigned char>(*q)) && *q != 'e' && *q != 'E'; ++q) ++order;
    if (q < read.ptr && *q == '.') {
      ++q;
      if (order == 0)
        for (; q < read.ptr && *q == '0'; ++q) --order;
    }
    while (q < read.ptr && *q != 'e' && *q != 'E' && *q != 'p' && *q != 'P') ++q;
    if (q < read.ptr) {
      const long long exponent = std::strtoll(q + 1, nullptr, 10);
      order = exponent > 0 ? (order > 0 || exponent > -order ? 1 : order + exponent) : order + std::max(exponent, -(1LL << 40));
    }
    value = order > 0 ? HUGE_VAL : 0.0;
  }
  if (end) *end = const_cast<char*>(read.ptr);
  return negative ? -value : value;
}

}  // namespace qv::text

#endif

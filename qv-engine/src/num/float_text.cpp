#include "num/float_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace qv {

namespace {

char* put(char* out, const char* text) {
  const std::size_t n = std::strlen(text);
  std::memcpy(out, text, n);
  return out + n;
}

char* put_repeated(char* out, std::size_t count, char c) {
  std::memset(out, c, count);
  return out + count;
}

// Writes the text at out (room for kFloatReprMax bytes) and returns its end. Works in fixed
// buffers: a repr is made at nearly every print, and strings of its pieces cost more than the digits.
char* write_float_repr(double x, char* out) {
  if (std::isnan(x)) return put(out, "nan");
  if (std::isinf(x)) return put(out, x > 0 ? "inf" : "-inf");
  if (x == 0.0) return put(out, std::signbit(x) ? "-0.0" : "0.0");

  // Shortest round-trip digits in scientific form: d[.ddd]e±XX.
  char sci[64];
  const char* end = std::to_chars(sci, sci + sizeof sci, std::fabs(x), std::chars_format::scientific).ptr;
  char digits[32];
  int n = 0;
  const char* p = sci;
  for (; p < end && *p != 'e'; ++p) {
    if (*p != '.') digits[n++] = *p;
  }
  while (n > 1 && digits[n - 1] == '0') --n;
  int e = 0;
  const bool negative_exponent = p + 1 < end && p[1] == '-';
  for (p += 2; p < end; ++p) e = e * 10 + (*p - '0');
  if (negative_exponent) e = -e;

  if (x < 0) *out++ = '-';
  if (e < -4 || e > 15) {
    *out++ = digits[0];
    if (n > 1) {
      *out++ = '.';
      out = std::copy(digits + 1, digits + n, out);
    }
    *out++ = 'e';
    *out++ = e < 0 ? '-' : '+';
    const int ae = std::abs(e);
    if (ae < 10) *out++ = '0';
    return std::to_chars(out, out + 4, ae).ptr;
  }
  if (e < 0) {
    out = put(out, "0.");
    out = put_repeated(out, static_cast<std::size_t>(-e - 1), '0');
    return std::copy(digits, digits + n, out);
  }
  if (e + 1 < n) {
    out = std::copy(digits, digits + e + 1, out);
    *out++ = '.';
    return std::copy(digits + e + 1, digits + n, out);
  }
  out = std::copy(digits, digits + n, out);
  out = put_repeated(out, static_cast<std::size_t>(e - n + 1), '0');
  return put(out, ".0");
}

// "-" + "0." + three zeros + 17 digits, or "-d." + 16 digits + "e-308", fit with room to spare.
constexpr std::size_t kFloatReprMax = 40;

}  // namespace

std::string float_repr(double x) {
  char buf[kFloatReprMax];
  return std::string(buf, write_float_repr(x, buf));
}

void append_float_repr(double x, std::string& out) {
  char buf[kFloatReprMax];
  out.append(buf, write_float_repr(x, buf));
}

}  // namespace qv

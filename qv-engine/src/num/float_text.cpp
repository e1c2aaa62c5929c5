#include "num/float_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace qv {

std::string float_repr(double x) {
  if (std::isnan(x)) return "nan";
  if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
  if (x == 0.0) return std::signbit(x) ? "-0.0" : "0.0";

  // Shortest round-trip digits in scientific form: d[.ddd]e±XX.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
  std::string sci(buf, res.ptr);
  auto epos = sci.find('e');
  std::string digits;
  for (std::size_t i = 0; i < epos; ++i) {
    if (sci[i] != '.') digits.push_back(sci[i]);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int e = std::atoi(sci.c_str() + epos + 1);
  int n = static_cast<int>(digits.size());

  std::string out = x < 0 ? "-" : "";
  if (e < -4 || e > 15) {
    out += digits[0];
    if (n > 1) {
      out += '.';
      out.append(digits, 1, std::string::npos);
    }
    out += 'e';
    out += e < 0 ? '-' : '+';
    int ae = std::abs(e);
    if (ae < 10) out += '0';
    out += std::to_string(ae);
  } else if (e < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-e - 1), '0');
    out += digits;
  } else if (e + 1 < n) {
    out.append(digits, 0, static_cast<std::size_t>(e + 1));
    out += '.';
    out.append(digits, static_cast<std::size_t>(e + 1), std::string::npos);
  } else {
    out += digits;
    out.append(static_cast<std::size_t>(e - n + 1), '0');
    out += ".0";
  }
  return out;
}

}  // namespace qv

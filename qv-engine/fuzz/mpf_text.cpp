// Decimal texts read as arbitrary-precision floats: any bytes give a number or nothing at every
// precision alike, and the texts read at 200 and at 53 bits end on the same double or a neighbour.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pympf/pympf.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<qv::MpfFloat> wide = qv::parse_mpf(text, 200);
  std::optional<qv::MpfFloat> narrow = qv::parse_mpf(text, 53);
  if (wide.has_value() != narrow.has_value()) std::abort();
  if (narrow && !mpfr_nan_p(narrow->get())) {
    // Rounding the 200-bit value again to 53 bits may differ only by double rounding: one ulp.
    double a = qv::mpf_to_f64(*narrow), b = qv::mpf_to_f64(*wide);
    if (a != b && std::nextafter(a, b) != b) std::abort();
  }
  return 0;
}

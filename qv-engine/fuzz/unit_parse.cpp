// Any bytes as a unit text: the reader answers with a unit or a message, never crashes, and every
// exponent it gives is in lowest terms with a positive denominator.
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string_view>

#include "units/units.hpp"

namespace {

void check_rational(const qv::Rational& r) {
  if (r.den <= 0) std::abort();
  // Magnitudes as unsigned: the numerator may be the most negative 64-bit value.
  std::uint64_t num = r.num < 0 ? 0 - static_cast<std::uint64_t>(r.num) : static_cast<std::uint64_t>(r.num);
  if (r.num == 0 ? r.den != 1 : std::gcd(num, static_cast<std::uint64_t>(r.den)) != 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto unit = qv::parse_unit(text);
  if (unit.ok()) {
    for (const auto& e : unit.value->exponents) check_rational(e);
    if (!unit.error.empty()) std::abort();
  } else if (unit.error.empty()) {
    std::abort();
  }
  if (auto r = qv::parse_rational(text)) check_rational(*r);
  return 0;
}

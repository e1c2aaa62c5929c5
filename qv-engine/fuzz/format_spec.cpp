// format(value, spec) with any spec text: a str or an error, never a crash, and never a text
// longer than the width cap and the precision cap allow.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pyfmt/pyfmt.hpp"

namespace {

bool valid_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

qv::PyValue pick_value(unsigned char selector) {
  switch (selector % 10) {
    case 0: return qv::PyValue::integer(-1234567);
    case 1: return qv::PyValue::floating(-0.0);
    case 2: return qv::PyValue::floating(1e300);
    case 3: return qv::PyValue::floating(std::nan(""));
    case 4: return qv::py_int_from_bigint(mpz_class("-123456789012345678901234567890"));
    case 5: return qv::py_fraction_new(mpq_class(-1, 3));
    case 6: return qv::PyValue::complex(1.5, -2.25);
    case 7: return qv::PyValue::boolean(true);
    case 8: return qv::py_str_new("text");
    default: return qv::PyValue::floating(5e-324);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view spec(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (!valid_utf8(spec)) return 0;  // specs come from str values, which are valid UTF-8
  qv::PyResult r = qv::py_format(pick_value(data[0]), spec);
  if (r.ok()) {
    if (!r.value().is(qv::PyKind::Str)) std::abort();
    // Width and precision are capped; the complex form holds two parts.
    if (r.value().str().size() > 2 * (4 * qv::kMaxFormatWidth + qv::kMaxFormatDecimals + 400)) std::abort();
  }
  return 0;
}

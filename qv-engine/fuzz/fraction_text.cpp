// Any bytes: the Fraction text reader answers with a reduced rational or a refusal, and a rational it
// reads prints back to a ratio text that reads to the same value. The short-decimal reader takes
// only texts the full reader takes, and gives the same value.
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>

#include "py/fraction_pool_internal.hpp"
#include "py/numbers_internal.hpp"
#include "py/py.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  mpq_class q;
  const bool read = qv::read_fraction_text(text, q) == qv::FractionTextStatus::Ok;
  std::int64_t num = 0, den = 0;
  if (qv::read_short_fraction_text(text, num, den)) {
    if (!read || q != mpq_class(mpz_class(static_cast<long>(num)), mpz_class(static_cast<long>(den)))) std::abort();
    if (den <= 0 || std::gcd(num, den) != 1) std::abort();
  }
  if (!read) return 0;
  if (q.get_den() <= 0) std::abort();
  mpz_class g;
  mpz_gcd(g.get_mpz_t(), q.get_num().get_mpz_t(), q.get_den().get_mpz_t());
  if (g != 1) std::abort();
  mpq_class again;
  const std::string ratio = q.get_str();  // "n/d", or "n" when d is 1
  if (qv::read_fraction_text(ratio, again) != qv::FractionTextStatus::Ok || again != q) std::abort();
  return 0;
}

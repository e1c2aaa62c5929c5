// Any bytes as a JSON expression node: reading refuses what it cannot represent, and whatever it
// reads can be evaluated and inspected without reaching outside the tree.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "expr/expr.hpp"
#include "json/json.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = qv::json_parse(text);
  if (!parsed.ok()) return 0;
  auto read = qv::numexpr_from_json(*parsed.value);
  if (!read.ok()) {
    if (read.error.empty()) std::abort();
    return 0;
  }
  const qv::SymbolValues symbols{{"x", 0.5}, {"y", -2.0}, {"z", 0.0}, {"big", 1e300}};
  const qv::NumExpr& e = *read.expr;
  (void)qv::eval_complex(e, symbols);
  (void)qv::eval_with_error(e, symbols);
  (void)qv::within_half(e, symbols);
  (void)qv::magnitude_exponent(e, symbols);
  (void)qv::value_is_reliable(e, symbols);
  (void)qv::known_sign(e, symbols);
  (void)qv::contains_log1p(e);
  (void)qv::residual_sum_at({e}, symbols, "x", -1.5);
  return 0;
}

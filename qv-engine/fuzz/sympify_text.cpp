// Any bytes: sympify answers with an expression or a message, never crashes or hangs; what it reads
// prints, evaluates, differentiates and expands within the bounds of those operations.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sym/calculus.hpp"
#include "symparse/symparse.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  qv::symparse::ReadResult r = qv::symparse::sympify(text);
  if (auto* m = std::get_if<qv::symparse::ReaderMessage>(&r)) {
    if (m->text.empty()) std::abort();
    return 0;
  }
  const qv::sym::Expr& e = std::get<qv::sym::Expr>(r);
  if (qv::symparse::expr_has_nonfinite(e)) std::abort();
  (void)qv::sym::expr_to_text(e);
  (void)qv::sym::expr_to_f64(e);
  (void)qv::sym::differentiate(e, "x");
  (void)qv::sym::expr_expand(e);
  return 0;
}

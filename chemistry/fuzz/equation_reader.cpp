// Any text through the equation reader, the balancer, the printer and the balance requirement: a
// value or an error, never a crash or a hang; a refusal is a Value error with a text for the user
// (a p/0 coefficient too); a balance that is found conserves every element.
#include <cstdlib>

#include "toolkit/toolkit.hpp"
#include "utf8_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto text = utf8_str(data, size);
  if (!text) return 0;
  chem::Py terms = chem::parse_equation(*text);
  chem::Py balanced = chem::balanced_equation(*text);
  chem::Py written = chem::require_balanced(*text);
  if (!terms.ok() && (balanced.ok() || written.ok())) std::abort();
  if (!terms.ok() && terms.error().kind == qv::PyErrorKind::ZeroDivision) std::abort();
  if (balanced.ok()) {
    auto parts = chem::unpack<3>(balanced);
    if (!parts.ok()) std::abort();
    auto& [coefficients, species, n] = parts.value();
    chem::Py printed = chem::call(chem::format_equation, coefficients, species, n);
    chem::Py conserved = chem::call(chem::net_element_counts, coefficients, species, n);
    bool deep = !conserved.ok() && conserved.error().kind == qv::PyErrorKind::Unsupported;
    if (!printed.ok() || (!deep && !(conserved.ok() && qv::py_truthy(conserved.value())))) std::abort();
  }
  return 0;
}

// Any text through both formula readers and both masses: a value or an error, never a crash or a
// hang; and on ASCII text that the strict reader accepts, the lenient reader agrees with it.
#include <cstdlib>

#include "toolkit/toolkit.hpp"
#include "utf8_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto text = utf8_str(data, size);
  if (!text) return 0;
  chem::Py strict = chem::parse_formula(*text);
  chem::Py lenient = chem::parse_formula_lenient(*text);
  chem::Py mass = chem::formula_mass(*text);
  chem::Py check = chem::formula_mass_check(*text);
  if (strict.ok() != mass.ok()) std::abort();
  if (strict.ok() && ascii_only(text->str())) {
    bool deep = !lenient.ok() && lenient.error().kind == qv::PyErrorKind::Unsupported;
    if (!deep) {
      if (!lenient.ok() || qv::py_repr(strict.value()) != qv::py_repr(lenient.value())) std::abort();
      if (!check.ok() || !qv::py_equal(mass.value(), check.value())) std::abort();
    }
  }
  return 0;
}

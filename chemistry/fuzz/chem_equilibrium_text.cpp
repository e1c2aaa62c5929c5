// Any text typed as a percent composition or as an equilibrium equation: the readers answer with
// a value or an error, never crash or hang. A composition reads into positive floats by element; an
// equation into as many signed coefficients as species, whose ICE search from equal starting
// concentrations stays inside its bounds.
// Input: a selector byte (even: composition, odd: equation), then the text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "py/values_internal.hpp"
#include "toolkit/composition.hpp"
#include "toolkit/equilibrium.hpp"
#include "utf8_text.hpp"

namespace {

void check_composition(const qv::PyValue& text) {
  chem::Py r = chem::call(chem::parse_percentages, text);
  if (!r.ok()) {
    if (r.error().kind != qv::PyErrorKind::Value) std::abort();
    return;
  }
  if (!r.is(qv::PyKind::Dict) || qv::py_container_size(r.value()) < 2) std::abort();
  for (const auto& entry : r.value().dict().table) {
    if (!entry.key.is(qv::PyKind::Str) || !entry.value.is(qv::PyKind::Float)) std::abort();
    if (!(entry.value.as_float() > 0)) std::abort();
  }
  chem::Py formula = chem::call(chem::formula_from_counts, r.value(), r.value());
  if (!formula.is(qv::PyKind::Str)) std::abort();
}

void check_equation(const qv::PyValue& text) {
  chem::Py r = chem::call(chem::parse_equilibrium_expression, text);
  if (!r.ok()) return;
  const auto& parts = r.value().seq().items;
  if (parts.size() != 2) std::abort();
  std::size_t n = qv::py_container_size(parts[0]);
  if (n != qv::py_container_size(parts[1]) || n < 2) std::abort();
  for (const auto& nu : parts[0].seq().items) {
    if (!nu.is(qv::PyKind::Float) || !std::isfinite(nu.as_float())) std::abort();
  }
  std::vector<double> ones(n, 1.0);
  qv::PyValue c0s = qv::py_float_list_new(ones.data(), ones.size());
  chem::Py bounds = chem::call(chem::ice_extent_bounds, parts[0], c0s);
  if (!bounds.ok()) return;
  double lo = bounds.value().seq().items[0].as_float(), hi = bounds.value().seq().items[1].as_float();
  if (!(lo < hi)) std::abort();
  chem::Py f = chem::call(chem::make_ice_log_residual, parts[0], c0s, 0.0);
  chem::Py x = chem::call(chem::bisect_root, f, bounds.value().seq().items[0], bounds.value().seq().items[1], 400);
  if (!x.is(qv::PyKind::Float) || !(x.value().as_float() >= lo && x.value().as_float() <= hi)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (!valid_utf8(text)) return 0;
  qv::PyValue value = qv::py_str_new(text);
  if (data[0] % 2 == 0)
    check_composition(value);
  else
    check_equation(value);
  return 0;
}

#include "procedures/finish_frame.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "num/float_text.hpp"
#include "text/text.hpp"

namespace chem {

namespace {
// The largest residual that passes; only the debug line compares with it here.
constexpr double kResidualLimit = 1e-9;

// The refusal for an error of a compute step that only the float range explains, if it is one.
std::optional<std::string> range_refusal(const PyError& error) {
  switch (error.kind) {
    case qv::PyErrorKind::Overflow: return std::string(kRangeTooLarge);
    case qv::PyErrorKind::ZeroDivision: return std::string(kRangeZeroDivisor);
    case qv::PyErrorKind::Value:
      if (error.message == "math domain error") return std::string(kRangeOutsideDomain);
      return std::nullopt;
    default: return std::nullopt;
  }
}

// The key of the first output that is a float beyond the range (infinite or NaN), if any.
std::optional<std::string> first_non_finite(const Py& outputs) {
  auto items = iterate(outputs.method("items"));
  if (!items.ok()) return std::nullopt;
  for (const Py& item : items.value()) {
    auto parts = qv::py_iterate(item.value());
    if (!parts.ok() || parts.value().size() != 2) continue;
    const PyValue& value = parts.value()[1];
    if (value.kind() == PyKind::Float && !std::isfinite(value.as_float())) return qv::py_str(parts.value()[0]);
  }
  return std::nullopt;
}
}  // namespace

bool debug_enabled() { return std::getenv("QV_DEBUG") != nullptr; }

void debug_line(std::string_view text) { qv::text::write_debug_line(text); }

std::string positional_text(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-inf" : "inf";
  // The shortest round-trip digits come from the float repr; only their layout changes here.
  std::string repr = qv::float_repr(x);
  std::string sign;
  if (!repr.empty() && repr[0] == '-') {
    sign = "-";
    repr.erase(0, 1);
  }
  int exponent = 0;
  if (const std::size_t e = repr.find('e'); e != std::string::npos) {
    exponent = std::stoi(repr.substr(e + 1));
    repr.resize(e);
  }
  std::string digits;
  int point = 0;  // digits before the decimal point
  bool seen_point = false;
  for (char c : repr) {
    if (c == '.') {
      seen_point = true;
      continue;
    }
    digits.push_back(c);
    if (!seen_point) ++point;
  }
  point += exponent;
  std::string whole, fraction;
  if (point <= 0) {
    whole = "0";
    fraction = std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (static_cast<std::size_t>(point) >= digits.size()) {
    whole = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    whole = digits.substr(0, static_cast<std::size_t>(point));
    fraction = digits.substr(static_cast<std::size_t>(point));
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::size_t lead = 0;
  while (lead + 1 < whole.size() && whole[lead] == '0') ++lead;
  whole.erase(0, lead);
  return sign + whole + (fraction.empty() ? "" : "." + fraction);
}

Py inputs_dict(const TypedInputs& inputs) {
  std::vector<qv::PyDictEntry> entries;
  entries.reserve(inputs.size());
  for (const auto& [symbol, value] : inputs) entries.push_back({qv::py_str_new(symbol), qv::input_to_py(value)});
  return qv::py_dict_new(std::move(entries));
}

void finish_frame(NativeOutcome& out, Py result, const TypedInputs& inputs, const CheckRelation& check) {
  if (!result.ok()) {
    PyError error = std::move(result).error();
    if (std::optional<std::string> refusal = range_refusal(error)) {
      out.result = NativeOutcome::Rejected{std::move(*refusal)};
      return;
    }
    if (error.kind == qv::PyErrorKind::Value) {
      out.result = NativeOutcome::Rejected{std::move(error.message)};
      return;
    }
    if (debug_enabled()) debug_line("internal error: " + qv::pyerror_debug_text(error));
    out.result = NativeOutcome::Declined{};
    return;
  }
  if (!result.is(PyKind::Dict)) {
    out.result = NativeOutcome::Declined{};
    return;
  }

  // The entries are made before the check runs, so that the check cannot change them.
  NativeOutcome::Solved solved;
  auto items = iterate(result.method("items"));
  if (!items.ok()) {
    out.result = NativeOutcome::Declined{};
    return;
  }
  for (const Py& item : items.value()) {
    const PyValue& pair = item.value();
    auto parts = qv::py_iterate(pair);
    if (!parts.ok() || parts.value().size() != 2) {
      out.result = NativeOutcome::Declined{};
      return;
    }
    // A secondary output beyond the float range (infinite, or NaN where it fell below) is absent
    // from the answer; the check below still sees the dict as computed.
    const PyValue& value = parts.value()[1];
    if (value.kind() == PyKind::Float && !std::isfinite(value.as_float())) continue;
    solved.outputs.push_back({qv::py_str(parts.value()[0]), qv::py_to_json(value)});
  }

  Py in = inputs_dict(inputs);
  Py relation = check(in, result);
  double residual = std::nan("");
  if (relation.ok()) {
    qv::PyResultOf<double> value = qv::py_to_float(relation.value());
    if (value.ok()) {
      residual = value.value();
    } else if (debug_enabled()) {
      debug_line("check error: " + qv::pyerror_debug_text(value.error()));
    }
  } else if (debug_enabled()) {
    debug_line("check error: " + qv::pyerror_debug_text(relation.error()));
  }
  if (!(residual <= kResidualLimit) && debug_enabled()) {
    debug_line("check failed: residual " + positional_text(residual));
  }
  // An output beyond the float range is shown as absent when the answer still passes its check;
  // when it does not, the range is the reason, and the user is told which result left it.
  if (!(residual <= kResidualLimit)) {
    if (std::optional<std::string> key = first_non_finite(result)) {
      out.result = NativeOutcome::Rejected{beyond_range_text(*key)};
      return;
    }
  }
  solved.residual = residual;
  out.result = std::move(solved);
}

Py p_function(Py x) { return -math("log10", x); }

Py reciprocal_gap(const Py& a, const Py& b) { return (Py(1) / a) - (Py(1) / b); }

std::string beyond_range_text(std::string_view key) {
  return "the result " + std::string(key) + " lies beyond the range of numbers that can be computed";
}

std::string below_range_text(std::string_view key) {
  return "the result " + std::string(key) +
         " is below about 1e-308 in SI units, too small for the range of numbers that can be computed";
}

namespace {
bool is_subnormal(const Py& x) {
  return x.ok() && x.is(PyKind::Float) && std::fpclassify(x.value().as_float()) == FP_SUBNORMAL;
}

bool is_zero(const Py& x) { return x.ok() && x.is(PyKind::Float) && x.value().as_float() == 0.0; }

// Whether x, or an element of x when it is a list, is below the float range: subnormal, or with
// `zero_too` exactly 0.0.
bool below_range(const Py& x, bool zero_too) {
  if (x.is(PyKind::List)) {
    auto items = iterate(x);
    if (!items.ok()) return false;
    for (const Py& item : items.value()) {
      if (is_subnormal(item) || (zero_too && is_zero(item))) return true;
    }
    return false;
  }
  return is_subnormal(x) || (zero_too && is_zero(x));
}

// The key of the first output, the primary of every capability but two, which name theirs.
std::optional<std::string> first_key(const Py& outputs) {
  auto keys = iterate(outputs);
  if (!keys.ok() || keys.value().empty()) return std::nullopt;
  return qv::py_str(keys.value().front().value());
}

// The test of finite_outputs; with `zero_too`, 0.0 counts as below the range.
Py range_outputs(Py outputs, std::string_view primary, bool zero_too) {
  Py key = Py(std::string(primary));
  Py value = PY_TRY(outputs.method("get", key));
  if (value.is(PyKind::Float) && !std::isfinite(value.value().as_float())) return value_error(beyond_range_text(primary));
  if (below_range(value, zero_too)) return value_error(below_range_text(primary));
  std::vector<Py> underflowed;
  for (Py item : PY_TRY(iterate(outputs.method("items")))) {
    auto [name, v] = PY_TRY(unpack<2>(item));
    if (below_range(v, zero_too)) underflowed.push_back(name);
  }
  for (const Py& name : underflowed) PY_TRY(setitem(outputs, name, Py(std::numeric_limits<double>::quiet_NaN())));
  return outputs;
}
}  // namespace

Py finite_outputs(Py outputs) {
  std::optional<std::string> primary = first_key(outputs);
  if (!primary) return outputs;
  return finite_outputs(std::move(outputs), *primary);
}

Py finite_outputs(Py outputs, std::string_view primary) { return range_outputs(std::move(outputs), primary, false); }

Py positive_outputs(Py outputs) {
  std::optional<std::string> primary = first_key(outputs);
  if (!primary) return outputs;
  return range_outputs(std::move(outputs), *primary, true);
}

Py nonzero_primary_outputs(Py outputs) {
  std::optional<std::string> primary = first_key(outputs);
  if (!primary) return outputs;
  Py value = PY_TRY(outputs[Py(*primary)]);
  if (is_zero(value)) return value_error(below_range_text(*primary));
  return finite_outputs(std::move(outputs), *primary);
}

bool is_infinity(const Py& x) { return x.ok() && x.is(PyKind::Float) && std::isinf(x.value().as_float()); }

Py zero_as_absent(Py outputs, const char* key) {
  Py value = PY_TRY(outputs[key]);
  if (is_zero(value)) PY_TRY(setitem(outputs, Py(key), Py(std::numeric_limits<double>::quiet_NaN())));
  return outputs;
}

Py absent_as_zero(const Py& x) {
  if (x.ok() && x.is(PyKind::Float) && std::isnan(x.value().as_float())) return Py(0.0);
  return x;
}

bool is_absent(const Py& x) { return x.ok() && x.is(PyKind::Float) && !std::isfinite(x.value().as_float()); }

Py exp_or_infinity(const Py& x) {
  Py e = math("exp", x);
  if (!e.ok() && e.error().kind == qv::PyErrorKind::Overflow) return Py(std::numeric_limits<double>::infinity());
  return e;
}

Py exp_in_range(const Py& x) {
  Py e = PY_TRY(exp_or_infinity(x));
  if (e.value().as_float() < std::numeric_limits<double>::min()) return Py(std::numeric_limits<double>::quiet_NaN());
  return e;
}

}  // namespace chem

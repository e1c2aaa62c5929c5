// Input validators of the compute steps and the residual of the self-checks.
#include <limits>

#include "toolkit/toolkit.hpp"

namespace chem {

namespace {
bool is_number(const Py& v) {
  return v.is(PyKind::Bool) || v.is(PyKind::Int) || v.is(PyKind::BigInt) || v.is(PyKind::Float);
}

// The walk both validators share; `positive` adds the test value <= 0 for finite numbers.
Py require_inputs(const PyValue& named, bool positive, const char* requirement) {
  for (Py item : PY_TRY(iterate(Py(named).method("items")))) {
    auto [name, value] = PY_TRY(unpack<2>(item));
    bool number = is_number(value);
    bool passes = number && PY_TRUE(math("isfinite", value));
    if (passes && positive) passes = !PY_TRUE(value <= 0);
    if (!passes) return value_error(fstr(name, requirement));
  }
  return Py();
}
}  // namespace

Py require_positive_inputs(const PyValue& named) {
  return require_inputs(named, true, " must be a positive number");
}

Py require_finite_inputs(const PyValue& named) {
  return require_inputs(named, false, " must be a finite number");
}

Py relative_residual(const PyValue& x, const PyValue& y) {
  Py a = PY_TRY(float_(x));
  Py b = PY_TRY(float_(y));
  Py m = max(abs(a), abs(b));
  // A NaN side must fail the check: max() keeps 0.0 over a later NaN, which alone would make
  // relative_residual(0.0, NaN) an exact agreement.
  if (PY_TRUE(a != a) || PY_TRUE(b != b)) return Py(std::numeric_limits<double>::quiet_NaN());
  if (PY_TRUE(m == 0)) return Py(0.0);
  return abs(a - b) / m;
}

}  // namespace chem

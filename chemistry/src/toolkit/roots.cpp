#include "toolkit/constants.hpp"
#include "toolkit/equilibrium.hpp"

namespace chem {

Py bisect_root(const PyValue& function, const PyValue& lo_end, const PyValue& hi_end, const PyValue& n) {
  // The callable check comes before anything is evaluated, even when lo is a root.
  if (!callable(function)) return PyError::type("object is not callable");
  Py f = function, lo = lo_end, hi = hi_end;
  Py flo = PY_TRY(f(lo));
  if (PY_TRUE(flo == 0)) return lo;
  std::int64_t count = PY_TRY(qv::py_to_index(n));
  for (std::int64_t i = 0; i < count; ++i) {
    Py mid = PY_TRY(0.5 * (lo + hi));
    // The interval cannot be split any further.
    if (PY_TRUE(mid == lo) || PY_TRUE(mid == hi)) break;
    Py fmid = PY_TRY(f(mid));
    if (PY_TRUE(fmid == 0)) return mid;
    Py mid_negative = PY_TRY(fmid < 0);
    Py lo_negative = PY_TRY(flo < 0);
    if (PY_TRUE(mid_negative == lo_negative)) {
      lo = mid;
      flo = fmid;
    } else {
      hi = mid;
    }
  }
  return 0.5 * (lo + hi);
}

Py solve_charge_balance(const PyValue& K_value, const PyValue& c_value) {
  Py K = K_value, c = c_value;
  // Searched in ln h, where the residual grows with h over the whole bracket.
  Py log_residual = def<1>([c, K](Py u) -> Py {
    Py residual = def<1>([K, c](Py h) -> Py {
      Py t1 = K * c;
      Py t2 = K + h;
      Py t3 = t1 / t2;
      Py t4 = h - t3;
      Py t5 = get_kw() / h;
      return t4 - t5;
    });
    Py h = PY_TRY(math("exp", u));
    return residual(h);
  });
  Py lo = PY_TRY(math("log", 1e-7) - 1e-9);
  Py hi = PY_TRY(math("log", c + 1e-6));
  Py u = PY_TRY(call(bisect_root, log_residual, lo, hi, 400));
  return math("exp", u);
}

}  // namespace chem

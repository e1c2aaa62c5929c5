// The per-thread work counter that bounds and measures script work.
#include "py/py.hpp"

namespace qv {

// Holds one work budget per thread, whose allowance is kept as an absolute limit on the running
// counter.
constinit thread_local WorkBudget work_budget_slot;

PyError work_limit_error() { return PyError::unsupported("work limit"); }

std::uint64_t work_count() { return work_budget_slot.counter; }

void set_work_allowance(std::uint64_t allowance) {
  WorkBudget& b = work_budget_slot;
  std::uint64_t max = ~std::uint64_t(0);
  // The sum saturates: an allowance that would pass the largest 64-bit value sets that maximum
  // instead of wrapping to a small limit.
  b.limit = allowance > max - b.counter ? max : b.counter + allowance;
  b.exceeded = false;
}

void clear_work_limit() { work_budget_slot.limit = ~std::uint64_t(0); }

bool take_work_exceeded() { return std::exchange(work_budget_slot.exceeded, false); }

}  // namespace qv

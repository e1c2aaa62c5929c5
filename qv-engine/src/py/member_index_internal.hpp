// Membership among items with `py_equal`: a walk through a few, a hash index (PyKeyIndex) over
// more, so that combining two large sets takes time in proportion to their sizes.
#pragma once

#include <vector>

#include "py/compare_internal.hpp"
#include "py/py.hpp"

namespace qv {

class MemberIndex {
 public:
  // `items` outlives the index; items pushed onto it later are taken in by `sync`.
  explicit MemberIndex(const std::vector<PyValue>& items) : items_(items) { sync(); }

  bool contains(const PyValue& x) const {
    if (indexed_ > 0) return index_.find(x, items_) != PyDictTable::npos;
    const PyValue* const last = items_.data() + items_.size();
    return py_find_equal(items_.data(), last, x) != last;
  }

  void sync() {
    if (indexed_ == 0) {
      if (items_.size() <= kWalkUpTo) return;
      index_.reserve(items_.capacity());  // the room the caller made is what the items grow to
    }
    for (; indexed_ < items_.size(); ++indexed_) index_.add(items_[indexed_]);
  }

 private:
  // Up to this many items a walk costs less than hashing the item sought.
  static constexpr std::size_t kWalkUpTo = 8;
  const std::vector<PyValue>& items_;
  PyKeyIndex index_;
  std::size_t indexed_ = 0;
};

}  // namespace qv

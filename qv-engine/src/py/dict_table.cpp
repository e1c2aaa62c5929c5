// The entries of a dict and the search for a key.
#include "py/py.hpp"

namespace qv {

PyDictTable::PyDictTable(std::vector<PyDictEntry> entries) : entries_(std::move(entries)) {}

std::size_t PyDictTable::find(const PyValue& key) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (py_equal(entries_[i].key, key)) return i;
  }
  return npos;
}

PyValue PyDictTable::replace_value(std::size_t pos, PyValue value) {
  return std::exchange(entries_[pos].value, std::move(value));
}

void PyDictTable::append(PyValue key, PyValue value) { entries_.push_back({std::move(key), std::move(value)}); }

void PyDictTable::assign(const PyValue& key, PyValue value) {
  std::size_t pos = find(key);
  if (pos != npos) {
    entries_[pos].value = std::move(value);
  } else {
    append(key, std::move(value));
  }
}

PyDictEntry PyDictTable::erase(std::size_t pos) {
  PyDictEntry gone = std::move(entries_[pos]);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
  return gone;
}

std::vector<PyDictEntry> PyDictTable::take_entries() { return std::exchange(entries_, {}); }

}  // namespace qv

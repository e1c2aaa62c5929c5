// Private to the runtime: the makers its own files use (values built in place, in storage a
// released container left behind or in a str block the caller writes), the layout of a function
// block, the for-loop iterator, and the copy and drop the value tests spell out.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "py/py.hpp"

namespace qv {

// A str of `size` bytes that the caller writes at `*bytes` (valid UTF-8) before the value is used:
// a text whose length is known up front is built in its block, without a copy.
PyValue py_str_alloc(std::size_t size, char** bytes);
// Empty storage for at least `capacity` items: for a short container, storage that a released
// one left behind, so that making it allocates nothing.
std::vector<PyValue> py_item_storage(std::size_t capacity);
// An empty list, tuple or set with room for `capacity` items, which the caller puts into
// seq().items before the value is used (for a set: pairwise unequal items). A short container is
// made in a released one's head and storage, so that making it allocates nothing.
PyValue py_seq_with_room(PyKind kind, std::size_t capacity);
// The tuple (first, second), made in storage a released small tuple or list left behind.
PyValue py_tuple_pair(const PyValue& first, const PyValue& second);
// A list of `count` floats.
PyValue py_float_list_new(const double* values, std::size_t count);

// Where the environment lives inside a function block of the given alignment.
inline std::size_t py_function_env_offset(std::size_t align) {
  return (sizeof(PyFunctionBlock) + align - 1) / align * align;
}

// The for-loop iterator: a live list with an index, or a snapshot of any other iterable.
class PyIter {
 public:
  static PyIter owned(std::vector<PyValue> items);
  static PyIter shared(const PyValue& list);

 private:
  friend std::optional<PyValue> py_iter_next(PyIter& it);
  PyValue list_;  // None for an owned iterator
  std::vector<PyValue> items_;
  std::size_t pos_ = 0;
};
PyResultOf<PyIter> py_iter(const PyValue& v);
// The next item, or nothing at the end.
std::optional<PyValue> py_iter_next(PyIter& it);

// A copy (sharing the block) and a drop, spelled out.
inline PyValue py_clone(const PyValue& v) { return v; }
inline void drop_py_value(PyValue v) { (void)v; }

}  // namespace qv

// The methods of dicts. Keys are found with `py_equal` (PyDictTable), so 1, 1.0 and True find the
// same entry. Changes are made under a write borrow after every argument has been read, so
// d.update(d) reads d before it changes.
#include <string>

#include "py/methods/method_table_internal.hpp"
#include "py/methods/methods.hpp"
#include "py/values_internal.hpp"

namespace qv::methods {

namespace {

PyDictTable dict_snapshot(const PyValue& dict) {
  PyReadBorrow borrow(dict);
  return dict.dict().table;
}

// Position of the entry whose key equals `key`, found under a read borrow, or npos.
std::size_t key_position(const PyValue& dict, const PyValue& key) {
  PyReadBorrow borrow(dict);
  return dict.dict().table.find(key);
}

PyResult dict_get(const PyValue& dict, Args args, std::string_view name) {
  if (args.empty()) return missing_method_arg(name);
  PyReadBorrow borrow(dict);
  const PyDictTable& entries = dict.dict().table;
  std::size_t i = entries.find(args[0]);
  if (i != PyDictTable::npos) return entries[i].value;
  return args.size() >= 2 ? args[1] : PyValue::none();
}

PyResult dict_pop(const PyValue& dict, Args args, std::string_view name) {
  PyResult key = method_arg(args, 0, name);
  if (!key.ok()) return key;
  std::size_t i = key_position(dict, key.value());
  if (i == PyDictTable::npos) {
    if (args.size() >= 2) return args[1];
    return PyError::key(py_repr(key.value()));
  }
  PyDictEntry entry;
  {
    PyWriteBorrow borrow(dict);
    entry = dict.dict().table.erase(i);
  }
  return std::move(entry.value);
}

// A list with one item per entry, made under a read borrow (making items runs no script code).
// Flattened: the appends are known to fit, and a call per append would cost more than the work.
template <class Item>
[[gnu::flatten]] PyValue list_of_entries(const PyValue& dict, Item item) {
  PyReadBorrow borrow(dict);
  const PyDictTable& entries = dict.dict().table;
  PyValue out = py_seq_with_room(PyKind::List, entries.size());
  std::vector<PyValue>& items = out.seq().items;
  for (const PyDictEntry& e : entries) items.push_back(item(e));
  return out;
}

PyResult dict_keys(const PyValue& dict, Args, std::string_view) {
  return list_of_entries(dict, [](const PyDictEntry& e) { return e.key; });
}

PyResult dict_values(const PyValue& dict, Args, std::string_view) {
  return list_of_entries(dict, [](const PyDictEntry& e) { return e.value; });
}

PyResult dict_items(const PyValue& dict, Args, std::string_view) {
  return list_of_entries(dict, [](const PyDictEntry& e) { return py_tuple_pair(e.key, e.value); });
}

PyResult dict_copy(const PyValue& dict, Args, std::string_view) {
  return py_dict_new(dict_snapshot(dict).take_entries());
}

PyResult dict_clear(const PyValue& dict, Args, std::string_view) {
  std::vector<PyDictEntry> gone;
  {
    PyWriteBorrow borrow(dict);
    gone = dict.dict().table.take_entries();
  }
  return PyValue::none();
}

// An equal key keeps its place and takes the new value; a new key goes to the end.
PyResult dict_update(const PyValue& dict, Args args, std::string_view name) {
  PyResult other = method_arg(args, 0, name);
  if (!other.ok()) return other;
  if (!other.value().is(PyKind::Dict)) return PyError::unsupported("dict.update with a non-dict");
  std::vector<PyDictEntry> updates = dict_snapshot(other.value()).take_entries();
  for (const PyDictEntry& u : updates) {
    for (const PyValue* v : {&u.key, &u.value}) {
      if (PyStatus refused = methods::refuse_self_insertion(dict, *v)) return std::move(*refused);
    }
  }
  PyDictTable entries = dict_snapshot(dict);
  for (PyDictEntry& u : updates) entries.assign(u.key, std::move(u.value));
  {
    PyWriteBorrow borrow(dict);
    std::swap(dict.dict().table, entries);
  }
  return PyValue::none();
}

constexpr MethodEntry kDictEntries[] = {
    {"pop", dict_pop},     {"get", dict_get},     {"copy", dict_copy},     {"keys", dict_keys},
    {"clear", dict_clear}, {"items", dict_items}, {"values", dict_values}, {"update", dict_update},
};

}  // namespace

constexpr MethodsByNumber kDictMethods = number_methods(kDictEntries);

}  // namespace qv::methods

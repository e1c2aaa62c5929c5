// The methods of dicts. Keys are found by walking the entries in order with `py_equal` (the
// entry's key on the left), so 1, 1.0 and True find the same entry. Changes are made under a
// write borrow after every argument has been read, so d.update(d) reads d before it changes.
#include <string>

#include "py/methods/method_table_internal.hpp"
#include "py/methods/methods.hpp"

namespace qv::methods {

namespace {

using DictFn = PyResult (*)(const PyValue& dict, Args args, std::string_view name);

std::vector<PyDictEntry> snapshot(const PyValue& dict) {
  PyReadBorrow borrow(dict);
  return dict.dict().entries;
}

std::ptrdiff_t key_position(const std::vector<PyDictEntry>& entries, const PyValue& key) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (py_equal(entries[i].key, key)) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

PyResult dict_get(const PyValue& dict, Args args, std::string_view name) {
  PyResult key = method_arg(args, 0, name);
  if (!key.ok()) return key;
  PyReadBorrow borrow(dict);
  const auto& entries = dict.dict().entries;
  std::ptrdiff_t i = key_position(entries, key.value());
  if (i >= 0) return entries[static_cast<std::size_t>(i)].value;
  return args.size() >= 2 ? args[1] : PyValue::none();
}

PyResult dict_pop(const PyValue& dict, Args args, std::string_view name) {
  PyResult key = method_arg(args, 0, name);
  if (!key.ok()) return key;
  std::ptrdiff_t i;
  {
    PyReadBorrow borrow(dict);
    i = key_position(dict.dict().entries, key.value());
  }
  if (i < 0) {
    if (args.size() >= 2) return args[1];
    return PyError::key(py_repr(key.value()));
  }
  PyDictEntry entry;
  {
    PyWriteBorrow borrow(dict);
    auto& entries = dict.dict().entries;
    entry = std::move(entries[static_cast<std::size_t>(i)]);
    entries.erase(entries.begin() + i);
  }
  return std::move(entry.value);
}

// A list with one item per entry, made under a read borrow (making items runs no script code).
template <class Item>
PyValue list_of_entries(const PyValue& dict, Item item) {
  PyReadBorrow borrow(dict);
  const auto& entries = dict.dict().entries;
  std::vector<PyValue> out;
  out.reserve(entries.size());
  for (const PyDictEntry& e : entries) out.push_back(item(e));
  return py_list_new(std::move(out));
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

PyResult dict_copy(const PyValue& dict, Args, std::string_view) { return py_dict_new(snapshot(dict)); }

PyResult dict_clear(const PyValue& dict, Args, std::string_view) {
  std::vector<PyDictEntry> gone;
  {
    PyWriteBorrow borrow(dict);
    gone.swap(dict.dict().entries);
  }
  return PyValue::none();
}

// An equal key keeps its place and takes the new value; a new key goes to the end.
PyResult dict_update(const PyValue& dict, Args args, std::string_view name) {
  PyResult other = method_arg(args, 0, name);
  if (!other.ok()) return other;
  if (!other.value().is(PyKind::Dict)) return PyError::unsupported("dict.update with a non-dict");
  std::vector<PyDictEntry> updates = snapshot(other.value());
  for (const PyDictEntry& u : updates) {
    for (const PyValue* v : {&u.key, &u.value}) {
      if (PyStatus refused = methods::refuse_self_insertion(dict, *v)) return std::move(*refused);
    }
  }
  std::vector<PyDictEntry> entries = snapshot(dict);
  for (PyDictEntry& u : updates) {
    std::ptrdiff_t i = key_position(entries, u.key);
    if (i >= 0) {
      entries[static_cast<std::size_t>(i)].value = std::move(u.value);
    } else {
      entries.push_back(std::move(u));
    }
  }
  {
    PyWriteBorrow borrow(dict);
    dict.dict().entries.swap(entries);
  }
  return PyValue::none();
}

const MethodEntry<DictFn> kDictMethods[] = {
    {"pop", dict_pop},     {"get", dict_get},     {"copy", dict_copy},     {"keys", dict_keys},
    {"clear", dict_clear}, {"items", dict_items}, {"values", dict_values}, {"update", dict_update},
};

}  // namespace

PyResult dict_method(const PyValue& dict, std::string_view name, Args args) {
  if (const DictFn* fn = find_method(kDictMethods, name)) return (*fn)(dict, args, name);
  return no_such_method(name);
}

}  // namespace qv::methods

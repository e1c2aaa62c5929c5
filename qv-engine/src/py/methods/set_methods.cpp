// The methods of set values. Each call works on a snapshot of the elements taken on entry: the set
// is read once, for that copy, and written at most once, at the end, after every argument has been
// read and every check has passed.
#include <string>

#include "py/item_view_internal.hpp"
#include "py/member_index_internal.hpp"
#include "py/methods/method_table_internal.hpp"
#include "py/methods/methods.hpp"
#include "py/values_internal.hpp"

namespace qv {

namespace {

using methods::Args;
using Items = std::vector<PyValue>;

// One membership index per argument.
std::vector<MemberIndex> index_each(std::span<const Items> args) {
  std::vector<MemberIndex> out;
  out.reserve(args.size());
  for (const Items& arg : args) out.emplace_back(arg);
  return out;
}

void replace_elements(const PyValue& set, Items elements) {
  PyWriteBorrow borrow(set);
  set.seq().items.swap(elements);
}

// The arguments of a set method, each as the vector of its items.
struct SetCall {
  const PyValue& set;
  Items snapshot;
  std::span<const Items> args;
  std::string_view name;
};

PyResultOf<const Items*> first_arg(const SetCall& call) {
  if (call.args.empty()) return PyError::type(std::string(call.name) + "() missing an argument");
  return &call.args[0];
}

// Adds to `out` (indexed by `members`) each of `items` that it does not hold yet.
[[gnu::flatten]] void add_missing(Items& out, MemberIndex& members, std::span<const PyValue> items) {
  for (const PyValue& item : items) {
    if (members.contains(item)) continue;
    out.push_back(item);
    members.sync();
  }
}

Items union_of(SetCall& call) {
  Items out = std::move(call.snapshot);  // read by no one after the combination
  MemberIndex members(out);
  for (const Items& arg : call.args) add_missing(out, members, arg);
  return out;
}

// The set's elements, in storage with room for `extra` more.
Items snapshot_of(const PyValue& set, std::size_t extra) {
  PyReadBorrow borrow(set);
  const Items& items = set.seq().items;
  Items out = py_item_storage(items.size() + extra);
  out.assign(items.begin(), items.end());
  return out;
}

// A new set of the set's elements, with room for `extra` more: a copy, or the start of a union.
// Flattened, as are add and the union's additions: their appends stay in line.
[[gnu::flatten]] PyValue copy_of(const PyValue& set, std::size_t extra) {
  PyReadBorrow borrow(set);
  const Items& items = set.seq().items;
  PyValue out = py_seq_with_room(PyKind::Set, items.size() + extra);
  out.seq().items.assign(items.begin(), items.end());
  return out;
}

Items intersection_of(SetCall& call) {
  Items out;
  const std::vector<MemberIndex> args = index_each(call.args);
  for (const PyValue& e : call.snapshot) {
    bool everywhere = true;
    for (const MemberIndex& arg : args) everywhere = everywhere && arg.contains(e);
    if (everywhere) out.push_back(e);
  }
  return out;
}

Items difference_of(SetCall& call) {
  Items out;
  const std::vector<MemberIndex> args = index_each(call.args);
  for (const PyValue& e : call.snapshot) {
    bool anywhere = false;
    for (const MemberIndex& arg : args) anywhere = anywhere || arg.contains(e);
    if (!anywhere) out.push_back(e);
  }
  return out;
}

PyResult set_pop(SetCall& call) {
  if (call.snapshot.empty()) return PyError::key("'pop from an empty set'");
  return methods::take_item(call.set, 0);
}


PyResult set_copy(SetCall& call) { return py_set_from_distinct(std::move(call.snapshot)); }

PyResult set_clear(SetCall& call) {
  replace_elements(call.set, {});
  return PyValue::none();
}

PyResult set_union(SetCall& call) { return py_set_from_distinct(union_of(call)); }
PyResult set_intersection(SetCall& call) { return py_set_from_distinct(intersection_of(call)); }
PyResult set_difference(SetCall& call) { return py_set_from_distinct(difference_of(call)); }

template <Items (*combine)(SetCall&)>
PyResult in_place(SetCall& call) {
  Items elements = combine(call);
  for (const PyValue& e : elements) {
    if (PyStatus refused = methods::refuse_self_insertion(call.set, e)) return std::move(*refused);
  }
  replace_elements(call.set, std::move(elements));
  return PyValue::none();
}

PyResult set_symmetric_difference(SetCall& call) {
  auto arg = first_arg(call);
  if (!arg.ok()) return std::move(arg).error();
  Items other;
  MemberIndex in_other(other);
  for (const PyValue& item : *arg.value()) {
    if (in_other.contains(item)) continue;
    other.push_back(item);
    in_other.sync();
  }
  const MemberIndex in_set(call.snapshot);
  Items out;
  for (const PyValue& e : call.snapshot) {
    if (!in_other.contains(e)) out.push_back(e);
  }
  for (const PyValue& item : other) {
    if (!in_set.contains(item)) out.push_back(item);
  }
  return py_set_from_distinct(std::move(out));
}

PyResult set_issubset(SetCall& call) {
  auto arg = first_arg(call);
  if (!arg.ok()) return std::move(arg).error();
  const MemberIndex in_arg(*arg.value());
  for (const PyValue& e : call.snapshot) {
    if (!in_arg.contains(e)) return PyValue::boolean(false);
  }
  return PyValue::boolean(true);
}

PyResult set_issuperset(SetCall& call) {
  auto arg = first_arg(call);
  if (!arg.ok()) return std::move(arg).error();
  const MemberIndex in_set(call.snapshot);
  for (const PyValue& item : *arg.value()) {
    if (!in_set.contains(item)) return PyValue::boolean(false);
  }
  return PyValue::boolean(true);
}

PyResult set_isdisjoint(SetCall& call) {
  auto arg = first_arg(call);
  if (!arg.ok()) return std::move(arg).error();
  const MemberIndex in_arg(*arg.value());
  for (const PyValue& e : call.snapshot) {
    if (in_arg.contains(e)) return PyValue::boolean(false);
  }
  return PyValue::boolean(true);
}

using SetFn = PyResult (*)(SetCall& call);

// The call of a set method on a snapshot of the set and the items of each argument.
PyResult with_set_call(const PyValue& set, Args args, std::string_view name, SetFn method) {
  SetCall call{set, {}, {}, name};
  // The items of each argument; one argument, the usual case, needs no list of them.
  Items first;
  std::vector<Items> several;
  std::size_t arg_items = 0;
  for (std::size_t k = 0; k < args.size(); ++k) {
    auto items = py_iterate(args[k]);
    if (!items.ok()) return std::move(items).error();
    arg_items += items.value().size();
    if (k == 0) {
      first = std::move(items).value();
      continue;
    }
    if (several.empty()) {
      several.reserve(args.size());
      several.push_back(std::move(first));
    }
    several.push_back(std::move(items).value());
  }
  call.args = several.empty() ? std::span<const Items>(&first, args.empty() ? 0 : 1) : std::span<const Items>(several);
  // Room for every argument's items, so that a union grows without moving.
  call.snapshot = snapshot_of(set, arg_items);
  if (method == nullptr) return PyError::unsupported(std::string("method set.") + std::string(name));
  return method(call);
}

template <SetFn method>
PyResult on_snapshot(const PyValue& set, Args args, std::string_view name) {
  return with_set_call(set, args, name, method);
}

// add, remove and discard: one element, found in the set in place.
enum class Change { Add, Remove, Discard };
template <Change change>
[[gnu::flatten]] PyResult change_element(const PyValue& set, Args args, std::string_view name) {
  if (args.empty()) return missing_method_arg(name);
  const PyValue& x = args[0];
  std::ptrdiff_t i;
  {
    PyReadBorrow borrow(set);
    i = methods::find_equal(set.seq().items, x);
  }
  if constexpr (change == Change::Add) {
    if (PyStatus refused = methods::refuse_self_insertion(set, x)) return std::move(*refused);
    if (i < 0) {
      PyWriteBorrow borrow(set);
      set.seq().items.push_back(x);
    }
  } else if (i >= 0) {
    methods::take_item(set, static_cast<std::size_t>(i));
  } else if (change == Change::Remove) {
    return PyError::key(py_repr(x));
  }
  return PyValue::none();
}

// A union with one argument, the usual case, reads a list, tuple or set argument in place.
PyResult union_method(const PyValue& set, Args args, std::string_view name) {
  if (args.size() != 1) return with_set_call(set, args, name, set_union);
  return with_items<PyResult>(args[0], [&](std::span<const PyValue> items) -> PyResult {
    PyValue out = copy_of(set, items.size());
    Items& elements = out.seq().items;
    MemberIndex members(elements);
    add_missing(elements, members, items);
    return out;
  });
}

PyResult copy_method(const PyValue& set, Args args, std::string_view name) {
  if (args.empty()) return copy_of(set, 0);
  return with_set_call(set, args, name, set_copy);
}

constexpr methods::MethodEntry kSetEntries[] = {
    {"add", change_element<Change::Add>},
    {"remove", change_element<Change::Remove>},
    {"discard", change_element<Change::Discard>},
    {"pop", on_snapshot<set_pop>},
    {"copy", copy_method},
    {"clear", on_snapshot<set_clear>},
    {"union", union_method},
    {"update", on_snapshot<in_place<union_of>>},
    {"issubset", on_snapshot<set_issubset>},
    {"difference", on_snapshot<set_difference>},
    {"isdisjoint", on_snapshot<set_isdisjoint>},
    {"issuperset", on_snapshot<set_issuperset>},
    {"intersection", on_snapshot<set_intersection>},
    {"difference_update", on_snapshot<in_place<difference_of>>},
    {"intersection_update", on_snapshot<in_place<intersection_of>>},
    {"symmetric_difference", on_snapshot<set_symmetric_difference>},
};

}  // namespace

namespace methods {

constexpr MethodsByNumber kSetMethods = number_methods(kSetEntries);

PyResult unknown_set_method(const PyValue& set, Args args, std::string_view name) {
  return with_set_call(set, args, name, nullptr);
}

}  // namespace methods

}  // namespace qv

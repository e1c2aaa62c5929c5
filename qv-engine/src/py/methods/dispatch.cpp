// Method dispatch by receiver kind, the number methods, and the routing of receivers whose
// methods live in other modules (re, the symbolic bridge, mpf) to their kind blocks.
#include <array>
#include <string>
#include <unordered_set>

#include "py/compare_internal.hpp"
#include "py/methods/method_table_internal.hpp"
#include "py/methods/methods.hpp"

namespace qv {

namespace methods {

PyResult no_such_method(std::string_view name) {
  return PyError::unsupported(std::string("method .") + std::string(name));
}

// The result is signed so that -1 can mean "not found"; callers test for it before using it as an
// index.
std::ptrdiff_t find_equal(const std::vector<PyValue>& items, const PyValue& x) {
  const PyValue* const first = items.data();
  const PyValue* const last = first + items.size();
  const PyValue* found = py_find_equal(first, last, x);
  return found == last ? -1 : found - first;
}

// Walks everything reachable from `value` and compares blocks by identity, not equality. With a =
// [1] and b = (a,), adding b to a pops b, pushes a, and finds a's block to be the target. `value`
// must itself be a container, because the walk reads it as a dict or a sequence without asking.
PyStatus refuse_container_in_itself(const PyValue& container, const PyValue& value) {
  auto is_container = [](const PyValue& v) {
    return v.is(PyKind::List) || v.is(PyKind::Tuple) || v.is(PyKind::Dict) || v.is(PyKind::Set);
  };
  const PyBlock* target = container.block();
  // An explicit stack instead of recursion, so deep nesting cannot exhaust the call stack. The
  // pointers lead into the containers' own storage, which must not change during the walk.
  std::vector<const PyValue*> pending{&value};
  std::unordered_set<const PyBlock*> seen;
  while (!pending.empty()) {
    const PyValue& v = *pending.back();
    pending.pop_back();
    if (v.block() == target) return PyError::unsupported("a container cannot hold itself");
    // A container reached by several paths is walked once. Without this, thirty levels of [x, x]
    // would take about 2^30 visits.
    if (!seen.insert(v.block()).second) continue;
    if (v.is(PyKind::Dict)) {
      for (const PyDictEntry& e : v.dict().table) {
        if (is_container(e.key)) pending.push_back(&e.key);
        if (is_container(e.value)) pending.push_back(&e.value);
      }
    } else {
      for (const PyValue& item : v.seq().items) {
        if (is_container(item)) pending.push_back(&item);
      }
    }
  }
  return std::nullopt;
}

// `i` must be below the size; nothing here checks it. The item is moved out before its slot goes
// and is handed to the caller, so it outlives the write borrow. Taking any but the last item moves
// all later ones down, which costs time in proportion to their number.
PyValue take_item(const PyValue& container, std::size_t i) {
  PyWriteBorrow borrow(container);
  auto& items = container.seq().items;
  PyValue item = std::move(items[i]);
  if (i + 1 == items.size()) {
    items.pop_back();  // the usual pop: nothing to move up
  } else {
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return item;
}

}  // namespace methods

namespace {

using methods::Args;

// conjugate is the one method of the numbers.
PyResult number_method(const PyValue& recv, std::string_view name) {
  if (name != "conjugate") return methods::no_such_method(name);
  switch (recv.kind()) {
    // A bool becomes an integer, so True.conjugate() is 1 and not True.
    case PyKind::Bool:
      return PyValue::integer(recv.as_bool() ? 1 : 0);
    case PyKind::Complex:
      return PyValue::complex(recv.re(), -recv.im());
    // `rare_receiver_method` lets only number kinds through, so what is left here is real and its
    // own conjugate.
    default:
      return recv;
  }
}

}  // namespace

PyError missing_method_arg(std::string_view name) { return PyError::type(std::string(name) + "() missing an argument"); }

namespace {

// The numbers, functions and None.
PyResult rare_receiver_method(const PyValue& recv, std::string_view name) {
  switch (recv.kind()) {
    case PyKind::Bool:
    case PyKind::Int:
    case PyKind::BigInt:
    case PyKind::Float:
    case PyKind::Complex:
    case PyKind::Fraction:
      return number_method(recv, name);
    default:
      return methods::no_such_method(name);
  }
}

// A name that the receiver's table does not hold: each kind words its refusal its own way.
PyResult unknown_method(const PyValue& recv, std::string_view name, methods::Args args) {
  switch (recv.kind()) {
    case PyKind::Str:
      return methods::unknown_str_method(name);
    case PyKind::Set:
      return methods::unknown_set_method(recv, args, name);
    default:
      return methods::no_such_method(name);
  }
}

// Where a name starts its search in the index of all names.
constexpr std::size_t name_slot(std::string_view name) {
  // The name must not be empty, since its first and last characters are read. For "pop" the sum is
  // 21 + 336 + 112 = 469, and the mask 127 leaves slot 85.
  return (name.size() * 7 + static_cast<unsigned char>(name.front()) * 3 + static_cast<unsigned char>(name.back())) & 127;
}

// The numbered names in open-addressed slots (number; 0 is free), made at compile time.
constexpr auto kNameIndex = [] {
  std::array<std::uint8_t, 128> slots{};
  for (std::size_t k = 0; k < std::size(kPyMethodNames); ++k) {
    std::size_t i = name_slot(kPyMethodNames[k]);
    while (slots[i] != 0) i = (i + 1) & 127;
    // Stored as k + 1 so that 0 can mark a free slot; a name whose slot is taken has moved on to
    // the next free one, wrapping at 128.
    slots[i] = static_cast<std::uint8_t>(k + 1);
  }
  return slots;
}();
// The bound also keeps at least 33 slots free, so every search meets a free slot and ends, and
// each number fits in a byte.
static_assert(std::size(kPyMethodNames) < 96, "the index of method names stays sparse");

}  // namespace

// Gives the name's position in `kPyMethodNames` plus one, or 0 for an unknown name. A free slot
// proves absence, because the index was filled with the same probing steps.
std::uint32_t py_method_number(std::string_view name) {
  if (name.empty()) return 0;
  for (std::size_t i = name_slot(name); kNameIndex[i] != 0; i = (i + 1) & 127) {
    if (same_text(kPyMethodNames[kNameIndex[i] - 1], name)) return kNameIndex[i];
  }
  return 0;
}

// Kinds not listed keep a null table, which `py_call_method_elsewhere` uses to tell them apart.
constinit const std::array<const PyMethodFn*, kPyKindCount> kPyMethodTables = [] {
  std::array<const PyMethodFn*, kPyKindCount> tables{};
  tables[static_cast<int>(PyKind::Str)] = methods::kStrMethods.fns;
  tables[static_cast<int>(PyKind::List)] = methods::kListMethods.fns;
  tables[static_cast<int>(PyKind::Tuple)] = methods::kTupleMethods.fns;
  tables[static_cast<int>(PyKind::Dict)] = methods::kDictMethods.fns;
  tables[static_cast<int>(PyKind::Set)] = methods::kSetMethods.fns;
  return tables;
}();

// The order of the tests matters. A kind with a table gets here only for a name to refuse, so look
// in its table before calling this. The second test relies on the order of PyKind: Pattern and
// every kind after it must have a kind block.
PyResult py_call_method_elsewhere(const PyValue& recv, std::string_view name, std::span<const PyValue> args) {
  if (kPyMethodTables[static_cast<int>(recv.kind())] != nullptr) return unknown_method(recv, name, args);
  if (recv.kind() >= PyKind::Pattern) return recv.kind_block().call_method(recv, name, args);
  return rare_receiver_method(recv, name);
}

}  // namespace qv

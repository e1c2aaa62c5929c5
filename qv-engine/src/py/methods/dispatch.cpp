// Method dispatch by receiver kind, the number methods, and the routing of receivers whose
// methods live in other modules (re, the symbolic bridge, mpf) to their kind blocks.
#include <unordered_set>
#include <string>

#include "py/methods/method_table_internal.hpp"
#include "py/methods/methods.hpp"

namespace qv {

namespace methods {

PyResult no_such_method(std::string_view name) {
  return PyError::unsupported(std::string("method .") + std::string(name));
}

std::ptrdiff_t find_equal(const std::vector<PyValue>& items, const PyValue& x) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (py_equal(items[i], x)) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

PyStatus refuse_container_in_itself(const PyValue& container, const PyValue& value) {
  auto is_container = [](const PyValue& v) {
    return v.is(PyKind::List) || v.is(PyKind::Tuple) || v.is(PyKind::Dict) || v.is(PyKind::Set);
  };
  const PyBlock* target = container.block();
  std::vector<const PyValue*> pending{&value};
  std::unordered_set<const PyBlock*> seen;
  while (!pending.empty()) {
    const PyValue& v = *pending.back();
    pending.pop_back();
    if (v.block() == target) return PyError::unsupported("a container cannot hold itself");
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
    case PyKind::Bool:
      return PyValue::integer(recv.as_bool() ? 1 : 0);
    case PyKind::Complex:
      return PyValue::complex(recv.re(), -recv.im());
    default:
      return recv;
  }
}

}  // namespace

PyError missing_method_arg(std::string_view name) { return PyError::type(std::string(name) + "() missing an argument"); }

namespace {

// The receivers whose methods are rare, out of line, so that the dispatch of the common ones stays
// a jump.
[[gnu::noinline]] PyResult rare_receiver_method(const PyValue& recv, std::string_view name) {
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

}  // namespace

PyResult py_call_method(const PyValue& recv, std::string_view name, std::span<const PyValue> args) {
  switch (recv.kind()) {
    case PyKind::Str:
      return py_str_method(recv.str(), name, args);
    case PyKind::List:
      return methods::list_method(recv, name, args);
    case PyKind::Tuple:
      return methods::tuple_method(recv, name, args);
    case PyKind::Dict:
      return methods::dict_method(recv, name, args);
    case PyKind::Set:
      return set_method(recv, name, args);
    case PyKind::Pattern:
    case PyKind::Match:
    case PyKind::Expr:
    case PyKind::Poly:
    case PyKind::Mpf:
      return recv.kind_block().call_method(recv, name, args);
    default:
      return rare_receiver_method(recv, name);
  }
}

}  // namespace qv
